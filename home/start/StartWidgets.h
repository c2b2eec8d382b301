#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "home/start/SelectLogoIndicator.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace Tamvire::Game::Start {

// The controls that team creation and the rename popup build alike, in the
// look of StartStyle. Positions are centred horizontally, `y` below the
// parent's top edge.
namespace StartWidgets {

engine::RectTransform* Place(engine::GameObject& parent, std::string name, float y, engine::Vector2 size,
                             float x = 0);
// A label over the whole parent; a key makes it follow the language.
engine::Label* AddText(engine::GameObject& parent, std::string name, std::string_view key, float fontSize,
                       engine::Color color);
engine::InputField* AddField(engine::GameObject& parent, std::string name, float y, std::string_view hintKey,
                             int limit);
engine::Button* AddButton(engine::GameObject& parent, std::string name, float y, engine::Vector2 size,
                          std::string_view key, engine::Color color, float x = 0);
// A slider at `y`; `captionKey` names what it sets, written in its track.
engine::Slider* AddSlider(engine::GameObject& parent, std::string name, float y, std::string_view captionKey);

struct LogoStrip {
  PageSnapScroller* scroller = nullptr;
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
};
// The logo pages (one tinted logo each) with their page dots below and the
// arrows beside them, filling the indicator's lists.
LogoStrip BuildLogoStrip(engine::GameObject& parent, float y, SelectLogoIndicator& indicator);
// The tuner of a logo page of the strip, or null past its pages.
UI::Components::HSVShaderTuner* TunerOf(const PageSnapScroller* scroller, int page);
// The arrows follow the page: left off on the first, right off on the last.
void FollowPageButtons(const PageSnapScroller* scroller, engine::Button* left, engine::Button* right, int page);

}  // namespace StartWidgets

}  // namespace Tamvire::Game::Start
