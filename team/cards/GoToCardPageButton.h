#pragma once

#include "engine/core/Component.h"

// A button that opens the team page on the player cards: the lines page,
// then the card page's default view two frames later.
class GoToCardPageButton final : public engine::Component {
 protected:
  void Start() override;
};
