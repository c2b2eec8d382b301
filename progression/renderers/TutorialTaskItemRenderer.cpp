/*
 * Draws one checklist step and turns taps on its buttons into events or page changes. SetModel
 * stores the step and works out from its completed and collected flags which control the action
 * area shows. A take tap swaps the take button for the spinner and raises an event, and
 * HideSpinner later settles the row with the outcome. Between those two calls the spinner's active
 * state is the row's record that a take is running, and SetModel reads it on every redraw. Build
 * lays the parts out with the action controls hidden, so SetModel has to run before the row offers
 * anything.
 */
#include "progression/renderers/TutorialTaskItemRenderer.h"

#include <string>
#include <utility>

#include "data/enums/NetworkEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;
using Type = Network::Data::ResultModels::Dtos::TutorialStepType;
using Network::Data::Enums::BuildingType;
using ZRTools::EventsSystem::EventsManager;

// A part that was not assigned is skipped, so a row with some parts left out can still be filled.
void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}
void SetActive(engine::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

// Hides the panel for a missing, zero or negative amount. The text is written either way: a value
// of 0 leaves "0" in a hidden panel, while a missing value clears it.
void Panel(engine::GameObject* panel, engine::Label* text, const std::optional<int>& value) {
  SetActive(panel, value.value_or(0) > 0);
  if (text) text->text(value ? std::to_string(*value) : std::string());
}

// These steps have no case in OnGotoClicked, so SetModel gives them the not-complete mark instead
// of a go-to button.
bool IsSummary(Type type) { return type == Type::AllTutorial || type == Type::CityAll; }

}  // namespace

void TutorialTaskItemRenderer::Awake() {
  if (_buttonGainReward) _buttonGainReward->onClick().AddListener([this] { OnGainRewardClickedHandler(); });
  if (_buttonGoto) _buttonGoto->onClick().AddListener([this] { OnGotoClicked(); });
}

// A null step is still stored, which disarms both click handlers, but the row keeps its previous
// look.
void TutorialTaskItemRenderer::SetModel(std::shared_ptr<TutorialStepDto> step, bool isActiv) {
  _step = std::move(step);
  _isActiv = isActiv;
  if (!_step) return;
  if (_title) {
    // The number of the step type completes the key: a type whose value is 7 reads
    // "jqw.tutorial.id_7". Renumbering the enum would therefore change the titles.
    _title->text(ZRTools::Localization::LocaleManager::Instance().GetText(
        std::string(TitleKeyPrefix) + std::to_string(static_cast<int>(_step->Type))));
  }
  Panel(_moneyPanel, _moneyText, _step->MoneyReward);
  Panel(_goldPanel, _goldText, _step->GoldReward);
  Panel(_cityPanel, _cityText, _step->CityReward);
  // The spinner is stopped here only for a collected step. A redraw during a running take leaves
  // it turning.
  if (_step->IsRewardCollected) SetActive(_spinner, false);
  // An unfinished step shows one of two controls. With isActiv false an ordinary step gets the
  // go-to button; with isActiv true, or for a summary step, it gets the not-complete mark.
  const bool pending = !_step->IsCompleted && !_step->IsRewardCollected;
  const bool notComplete = IsSummary(_step->Type) || _isActiv;
  SetActive(_buttonNotComplete, pending && notComplete);
  SetActive(_buttonGoto, pending && !notComplete);
  // Without this check a redraw before the answer would bring the take button back beside the
  // spinner and allow a second take.
  const bool collecting = _spinner && _spinner->activeSelf();
  SetActive(_buttonGainReward, _step->IsCompleted && !_step->IsRewardCollected && !collecting);
  SetActive(taken, _step->IsRewardCollected);
}

// One kind is reported even when several panels show: 100 coins and 5 gold give Gold. Missing,
// zero and negative amounts do not count.
TutorialTaskItemRenderer::RTE TutorialTaskItemRenderer::KindOf(const TutorialStepDto& step) {
  if (step.GoldReward.value_or(0) > 0) return RTE::Gold;
  if (step.MoneyReward.value_or(0) > 0) return RTE::Money;
  if (step.CityReward.value_or(0) > 0) return RTE::CityMoney;
  return RTE::Money;
}

// The button is hidden before the event goes out, so the same reward cannot be tapped again unless
// HideSpinner(false) or a later SetModel brings it back.
void TutorialTaskItemRenderer::OnGainRewardClickedHandler() {
  if (!_step) return;
  const RTE kind = KindOf(*_step);
  SetActive(_buttonGainReward, false);
  SetActive(_spinner, true);
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->PlaySFXOnGameObject(PickupSound, &gameObject());
  }
  // The row travels with the event, which gives a listener access to SpinnerRect for the flight
  // and HideSpinner for the outcome.
  TutorialTaskItemRenderer* row = this;
  EventsManager::Instance().Call(OnGainRewardClicked, kind, row, _isActiv);
}

// Failure returns the take button for another try. Success leaves it as the click handler left it,
// hidden, and adds the taken mark without waiting for a new SetModel.
void TutorialTaskItemRenderer::HideSpinner(bool success) {
  SetActive(_spinner, false);
  if (!success) SetActive(_buttonGainReward, true);
  if (success) SetActive(taken, true);
}

// A row without a spinner answers with its own rectangle, and an object without a RectTransform
// gives an empty one.
engine::Rect TutorialTaskItemRenderer::SpinnerRect() const {
  const engine::GameObject* object = _spinner ? _spinner : &gameObject();
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

// The navigator check comes before the switch, so a locked or absent navigator also stops the
// steps that only call the hook or raise an event.
void TutorialTaskItemRenderer::OnGotoClicked() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (!_step || navigator == nullptr || navigator->IsLocked()) return;
  const auto go = [navigator](NavigationPageTypes page) { navigator->GotoPage(page); };
  // The popup event follows the page change by CityPopupDelay, giving the city page time to open.
  // Unscaled time keeps the wait independent of the game's time scale, and the timer captures only
  // the building, so it does not need this row to live on.
  const auto city = [&go](BuildingType building) {
    go(NavigationPageTypes::City);
    engine::Timers::After(CityPopupDelay, [building] { EventsManager::Instance().Call(CityShowPopupEvent, building); },
                          engine::TimeKind::Unscaled);
  };
  switch (_step->Type) {
    case Type::AllDailyTasks: go(NavigationPageTypes::DailyTasks); break;
    case Type::OpenDailyPack: go(NavigationPageTypes::Home); break;
    case Type::OpenPaidPack: go(NavigationPageTypes::Collection); break;
    case Type::Replacement:
    case Type::Castling:
    case Type::SetEquipment:
    case Type::SetCard:
    case Type::FootballPower: go(NavigationPageTypes::Skills); break;
    case Type::CollectReward: go(NavigationPageTypes::Rewards); break;
    case Type::LinkEmail:
    case Type::CommunityGroup:
      // The hook's answer is not used; with no hook set, the tap does nothing.
      if (gotoHook_) gotoHook_(_step->Type);
      break;
    case Type::CreateCaptain: EventsManager::Instance().Call(ShowCaptainEvent); break;
    case Type::CityIncomeCashbox:
    case Type::CityIncomeShop:
    case Type::CityOpenPack: go(NavigationPageTypes::City); break;
    case Type::CityPlayMatch:
    case Type::CityUpgradeArena: city(BuildingType::Arena); break;
    case Type::CityExchangeVoucher: city(BuildingType::Bank); break;
    case Type::CitySetCentralPlayer:
    case Type::CitySetSatellitePlayer:
    case Type::CityUpgradeSlot: city(BuildingType::Headquarter); break;
    default: break;
  }
}

void TutorialTaskItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, 150});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(1000);
  element->preferredHeight(150);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<TutorialTaskItemRenderer>();
  row->_title = Parts::Text(Parts::Place(root, "Title", {0, 1}, {300, -45}, {560, 70}), Style::SmallFontSize,
                            engine::TextAnchor::MiddleLeft);
  // Makes one amount panel, returns its holder and hands the value label back through the
  // reference, so each call fills two fields of the row.
  const auto panel = [&root](const char* name, float x, engine::Color color, engine::Label*& text) {
    engine::RectTransform* holder = Parts::Place(root, name, {0, 0}, {x, 45}, {170, 60});
    Parts::Picture(Parts::Place(holder->gameObject(), "Icon", {0, 0.5f}, {22, 0}, {44, 44}), color);
    text = Parts::Text(Parts::Place(holder->gameObject(), "Value", {0, 0.5f}, {110, 0}, {110, 50}),
                       Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
    return &holder->gameObject();
  };
  row->_moneyPanel = panel("Money", 110, Style::Spinner, row->_moneyText);
  row->_goldPanel = panel("Gold", 290, Style::Gained, row->_goldText);
  row->_cityPanel = panel("CityMoney", 470, Style::Fill, row->_cityText);
  // The buttons, the spinner and the taken mark share this one area. Each starts hidden, because
  // they would cover one another.
  engine::RectTransform* action = Parts::Place(root, "Action", {1, 0.5f}, {-140, 0}, {240, 100});
  // The caption is looked up once, while the row is built; SetModel does not refresh it.
  const auto button = [&action](const char* name, engine::Color color, const char* label) {
    engine::Button* b = Parts::TapArea(Parts::Fill(action->gameObject(), name), color);
    Parts::Text(Parts::Fill(b->gameObject(), "Label"), Style::SmallFontSize, engine::TextAnchor::MiddleCenter)
        ->text(ZRTools::Localization::LocaleManager::Instance().GetText(label));
    b->gameObject().SetActive(false);
    return b;
  };
  row->_buttonNotComplete = button("NotComplete", Style::StarOff, "jqw.tutorial.notcomplete");
  row->_buttonGoto = button("Goto", Style::Fill, "jqw.tutorial.goto");
  row->_buttonGainReward = button("GainReward", Style::Button, "game.main.rewards.take");
  row->_spinner = Parts::Mark(action->gameObject(), "Spinner", {0.5f, 0.5f}, {80, 80}, Style::Spinner);
  row->_spinner->SetActive(false);
  row->taken = Parts::Mark(action->gameObject(), "Taken", {0.5f, 0.5f}, {200, 90}, Style::Gained);
  row->taken->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Renderers
