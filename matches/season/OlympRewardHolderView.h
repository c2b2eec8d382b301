#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views {

// The reward line of a match result popup: the title with one reward kind
// and its amount, or, for a reward the line cannot name, only its button.
// A tap on the button raises OnClick. Main thread only.
class OlympRewardHolderView final : public engine::Component {
 public:
  // The reward kinds of the line, as the olymp rewards number them.
  enum class Kind : int {
    Money = 512,
    Gold = 1024,
    CityTokens = 8192,
    CityVouchers = 32768,
    PartyMaterial = 65536,
    Exp = 131072,
    CareerCurrency = 150001,
    CareerUniTokens = 150002,
    CareerTokens1 = 150003,
    CareerTokens5 = 150007,
  };

  void SetReward(int kind, int amount);
  // Hides the title and shows the button alone.
  void ShowButtonOnly();
  std::optional<int> ShownKind() const { return _kind; }

  engine::Handle<engine::GameObject> _title;
  engine::Handle<engine::Label> _amount;
  engine::Handle<engine::Button> _button;
  engine::Event<> OnClick;

 protected:
  void Awake() override;

 private:
  std::optional<int> _kind;
};

}  // namespace Tamvire::Game::Views
