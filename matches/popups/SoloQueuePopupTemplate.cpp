/*
 * Assembles the queue popup in code and connects its widgets to the SoloQueuePopup component,
 * which later supplies the number and the yes button's text. Register makes Build available under
 * the popup's type and adds a way to open the screen from a fixture. That route first writes the
 * fixture's token counts into the signed-in user's record, then opens the popup, so the slider
 * range follows from those counts.
 */
#include "matches/popups/SoloQueuePopupTemplate.h"

#include <string>

#include "data/records/UserRecords.h"
#include "data/records/team/SoloTokensInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/team/TeamController.h"
#include "matches/pages/MatchStyle.h"
#include "matches/popups/SoloQueuePopup.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"

namespace Tamvire::Game::Popups {

namespace {

using Views::Pages::Placement::Place;
using Views::Pages::PageWidgets;
using Style = Views::Pages::MatchStyle;

constexpr engine::Vector2 kPanel{860, 620};
constexpr engine::Vector2 kTrack{640, 40};
constexpr engine::Vector2 kHandle{60, 80};
constexpr engine::Color kTrackColor{0.10f, 0.14f, 0.22f, 1};
constexpr engine::Color kFillColor{0.95f, 0.75f, 0.20f, 1};
constexpr engine::Color kNoColor{0.45f, 0.20f, 0.22f, 1};
constexpr std::string_view kTokensFixture = "Club/GetSingleTokensInfo";

// Both buttons sit on the panel's bottom edge and differ only in `x`. Offsets of -200 and 200 put
// them 400 apart, which leaves a gap of 20 between widths of 380.
engine::Button* Button(engine::GameObject& panel, std::string name, std::string_view text, float x, engine::Color color) {
  engine::Button* button = PageWidgets::AddButton(panel, std::move(name), text, Style::LineFontSize, color, Style::Text);
  engine::RectTransform* rect = engine::RectTransform::Of(&button->gameObject());
  Views::Pages::Placement::Pin(*rect, {0.5f, 0}, {380, 110}, {x, 40});
  return button;
}

// Opens the popup for the match lobby with the stand-in's token counts.
std::string OpenWithTokens(const Network::Data::ResultModels::Dtos::SoloTokensInfo& tokens) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root ? root->GetController<Controllers::TeamController>() : nullptr;
  // The counts have to be written into an existing user record, so without one the opening stops
  // with a reason. An empty result means the popup opened.
  if (!team || !team->TeamData() || !team->TeamData()->TeamInfo().UserInfo()) return "no signed-in club";
  auto& user = *team->TeamData()->TeamInfo().UserInfo();
  // A count the fixture leaves out keeps the record's present value, while the next token time is
  // overwritten in every case. This happens before the popup opens because SoloQueuePopup computes
  // its range from the same record.
  if (tokens.CurrentSingleModeTokens) user.CurrentSingleModeTokens = *tokens.CurrentSingleModeTokens;
  if (tokens.CurrentSingleModeTokensPayed) user.CurrentSingleModeTokensPayed = *tokens.CurrentSingleModeTokensPayed;
  user.SingleModeNextTokenTime = tokens.SingleModeNextTokenTime;
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups ? popups->AddPopup(PopupType::SoloQueuePopup, true, true, true) : nullptr;
  // The cast gives null for a null pointer too, so this one check covers a missing manager, a
  // popup that was not created and one of another type.
  if (!dynamic_cast<SoloQueuePopup*>(popup)) return "the queue popup did not open";
  // False selects the match queue, where the target moves by single tokens rather than by cups.
  popup->SetData(false);
  return {};
}

}  // namespace

// The shade and the popup component go on the stretched root, while everything visible in the
// window hangs under the centred panel. The component's handles are filled here, and
// SoloQueuePopup skips a slider or label whose handle is empty.
void SoloQueuePopupTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(PopupStyle::ShadeColor);
  auto* popup = root.AddComponent<SoloQueuePopup>();
  engine::RectTransform* panel = Place(root, "Popup", {0.5f, 0.5f}, kPanel);
  panel->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = PageWidgets::AddLabel(
      Place(body, "Title", {0.5f, 1}, {kPanel.x - 80, 90}, {0, -30})->gameObject(), "Text", "SOLO QUEUE",
      Style::NameFontSize, Style::Text);
  // Starts empty because OnSliderChanged writes the chosen count.
  popup->_sliderValue = PageWidgets::AddLabel(Place(body, "Value", {0.5f, 1}, {300, 90}, {0, -140})->gameObject(),
                                              "Text", "", Style::ScoreFontSize * 0.75f, Style::MinuteText);

  engine::RectTransform* track = Place(body, "Slider", {0.5f, 0.5f}, kTrack, {0, 0});
  auto* back = track->gameObject().AddComponent<engine::Image>();
  back->color(kTrackColor);
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &track->gameObject());
  fill->Stretch();
  fill->gameObject().AddComponent<engine::Image>()->color(kFillColor);
  // The slider sits on the track object itself, so the track's image serves as its target graphic,
  // with the fill and the handle as its children.
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  slider->targetGraphic(back);
  slider->fillRect(fill);
  engine::RectTransform* handle = engine::RectTransform::Create("Handle", &track->gameObject());
  // At 80 high the handle is twice as tall as the 40 high track.
  handle->sizeDelta(kHandle);
  handle->gameObject().AddComponent<engine::Image>()->color(Style::Text);
  slider->handleRect(handle);
  popup->_slider = slider;

  engine::Button* yes = Button(body, "Yes", "", -200, Style::Button);
  popup->_basePopupControls.yesButton = yes;
  // The label is the one AddButton made inside the yes button. Its text depends on the mode and
  // the count, so the button is created without any.
  popup->_buttonValue = yes->gameObject().GetComponentInChildren<engine::Label>(true);
  popup->_basePopupControls.noButton = Button(body, "No", "CLOSE", 200, kNoColor);
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  // The animation is given the inner panel, not the root that carries the shade.
  animation->panel = panel;
}

void SoloQueuePopupTemplate::Register() {
  RegisterPopupTemplate(PopupType::SoloQueuePopup, Build);
  // The fixture is read as SoloTokensInfo and passed to OpenWithTokens.
  OpenScreenRegistry::RegisterWithFixture<Network::Data::ResultModels::Dtos::SoloTokensInfo>(
      ScreenName::Popup(PopupType::SoloQueuePopup), std::string(kTokensFixture), OpenWithTokens);
}

}  // namespace Tamvire::Game::Popups
