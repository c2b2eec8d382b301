#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Popups {

// The optional controls a popup template wires up; any of them may be absent.
// `tmpTitle` and `tmpTextfield` are rich-text labels, used when the plain
// label of the same role is absent.
struct BasePopupControls {
  engine::Handle<engine::Button> yesButton;
  engine::Handle<engine::Button> yesButtonAlt;
  engine::Handle<engine::Button> noButton;
  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> textField;
  engine::Handle<engine::Label> winTextField;
  engine::Handle<engine::Label> loseTextField;
  engine::Handle<engine::Label> cashTextField;
  std::vector<engine::Handle<UI::Components::TextIconControl>> controls;
  std::vector<engine::Handle<engine::RectTransform>> holders;
  engine::Handle<engine::Label> tmpTitle;
  engine::Handle<engine::Label> tmpTextfield;
};

}  // namespace Tamvire::Game::Popups
