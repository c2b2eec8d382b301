#pragma once

#include <string>

#include "game/account/NewsData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One news row: the publication date ("dd/MM/yy", UTC, in the device's
// culture) and the localised title on the first line, the localised text
// below.
class NewsItemRenderer : public engine::Component {
 public:
  engine::Handle<engine::Label> titleLabel;
  engine::Handle<engine::Label> descriptionLabel;

  void SetData(const Models::NewsData& news);
  // The title line of an entry.
  static std::string TitleLine(const Models::NewsData& news);
};

}  // namespace Tamvire::Game::Views::Renderers
