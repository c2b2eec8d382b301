/*
 * Draws one building's picture and income badge from the city controller's record and turns a tap
 * into a popup request or an income collection. Both events heard while enabled lead to
 * UpdateView, which redraws once the map is loaded and otherwise sets a flag that Update polls.
 * Collecting starts two independent things: the controller's call, whose callback redraws, and the
 * currency fly, whose end raises UpdCursEvent and clears the shared IsFlying flag. _incomeAcc
 * carries the amount from the last redraw to the fly.
 */
#include "city/views/CityBuildingView.h"

#include <algorithm>

#include "city/olymp/OlympPageText.h"
#include "city/views/CityStyle.h"
#include "common/VisualEffectsManager.h"
#include "data/records/progression/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/city/CityController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;

// These types keep their first picture at whatever level they are; the others choose one through
// StageFor.
bool FirstPictureOnly(CityBuildingView::BuildingType type) {
  using T = CityBuildingView::BuildingType;
  return type == T::Bank || type == T::HallOfFame || type == T::Olymp;
}

}  // namespace

// Each threshold is an inclusive upper bound, so the lists must ascend. With 15, 30, 50, 60 a
// level 15 gives stage 0, level 16 gives stage 1 and level 61 gives none. A top other than 12 uses
// _levels60, including the 0 passed when no level entries are found.
std::optional<std::size_t> CityBuildingView::StageFor(int level, int top) const {
  const std::vector<int>& thresholds = top == 12 ? _levels12 : _levels60;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] >= level) return i;
  }
  return std::nullopt;
}

// The level entry's maximum wins over the one carried by the building. An income of 30 with a
// maximum of 120 reads "30/120" and fills 0.25; 150 of 120 keeps its true text but fills to 1.
// With no maximum the text shows 0 as the bound.
CityBuildingView::Badge CityBuildingView::BadgeOf(const BuildingDto& building, const BuildingInfo* info) {
  std::optional<int> maximum = info ? info->PassiveIncomeMaximum : std::nullopt;
  if (!maximum) maximum = building.ExternalMetaPassiveIncomeMaximum;
  Badge badge;
  badge.shown = building.IncomeAccumulator > 0;
  badge.text = Pages::OlympText::Format(CityStyle::BadgeFormat, building.IncomeAccumulator, maximum.value_or(0));
  if (maximum && *maximum > 0) {
    badge.fill = std::clamp(static_cast<float>(building.IncomeAccumulator) / static_cast<float>(*maximum), 0.0f, 1.0f);
  } else if (badge.shown) {
    engine::Log::Warning("CityBuildingView: no income maximum for building {}", static_cast<int>(building.Type));
  }
  return badge;
}

void CityBuildingView::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  _controller = root ? root->GetController<Controllers::CityController>() : nullptr;
  if (_incomeAccGo) _incomeAccGo->SetActive(false);
}

void CityBuildingView::OnEnable() {
  UpdateView();
  if (_listening) return;
  _listening = true;
  Bus::Instance().Add(CityStyle::BuildingUpdateEvent, this, &CityBuildingView::UpdateView);
  WSChat::Instance().CityIncomeChanged.Add(engine::MakeDelegate(this, &CityBuildingView::OnIncomeChanged));
}

void CityBuildingView::OnDisable() {
  _waiting = false;
  if (!_listening) return;
  _listening = false;
  Bus::Instance().Remove(CityStyle::BuildingUpdateEvent, this, &CityBuildingView::UpdateView);
  WSChat::Instance().CityIncomeChanged.Remove(engine::MakeDelegate(this, &CityBuildingView::OnIncomeChanged));
}

void CityBuildingView::OnIncomeChanged() { UpdateView(); }

void CityBuildingView::UpdateView() {
  if (_controller == nullptr || !_controller->MapLoaded) {
    _waiting = true;
    return;
  }
  _waiting = false;
  Redraw();
}

// Map loading need not raise an event this view hears, so a view enabled too early checks here
// until MapLoaded turns true.
void CityBuildingView::Update() {
  if (_waiting && _controller != nullptr && _controller->MapLoaded) UpdateView();
}

void CityBuildingView::Redraw() {
  // With no such building the badge is hidden and the amount zeroed, so a tap opens the popup
  // instead of collecting.
  const BuildingDto* building = _controller->FindBuilding(_type);
  if (building == nullptr) {
    engine::Log::Warning("CityBuildingView: building {} is not on the map", static_cast<int>(_type));
    if (_incomeAccGo) _incomeAccGo->SetActive(false);
    _incomeAcc = 0;
    return;
  }
  const BuildingInfo* info = nullptr;
  int top = 0;
  // One pass gathers both the type's highest level and the entry for the current level, so it must
  // not stop at the match: top decides which threshold list StageFor reads.
  if (_controller->BuildingsMeta) {
    for (const BuildingInfo& entry : *_controller->BuildingsMeta) {
      if (entry.Type != _type) continue;
      top = std::max(top, entry.Level);
      if (info == nullptr && entry.Level == building->Level) info = &entry;
    }
  }
  if (FirstPictureOnly(_type)) {
    if (!_levels.empty() && _levels.front()) _levels.front()->SetActive(true);
  } else {
    const std::optional<std::size_t> stage = StageFor(building->Level, top);
    for (std::size_t i = 0; i < _levels.size(); ++i) {
      // An empty stage switches off all the pictures.
      if (_levels[i]) _levels[i]->SetActive(stage && *stage == i);
    }
  }
  if (!_incomeAccGo) return;
  if (info == nullptr) engine::Log::Warning("CityBuildingView: no level entry for building {}", static_cast<int>(_type));
  const Badge badge = BadgeOf(*building, info);
  _incomeAccGo->SetActive(badge.shown);
  if (_incomeValue) _incomeValue->text(badge.text);
  if (_incomeProgress) _incomeProgress->fillAmount(badge.fill);
  _incomeAcc = building->IncomeAccumulator;
}

std::shared_ptr<const engine::Sprite> CityBuildingView::GetCurrentIcon() const {
  for (const auto& level : _levels) {
    if (!level || !level->activeSelf()) continue;
    if (auto* image = level->GetComponent<engine::Image>()) return image->sprite();
  }
  return nullptr;
}

void CityBuildingView::OnPointerClick(engine::PointerEventData* /*eventData*/) {
  if (!_incomeAccGo || !_incomeAccGo->activeSelf()) {
    Bus::Instance().Call(CityStyle::ShowPopupEvent, _type);
    return;
  }
  Collect();
}

void CityBuildingView::Collect() {
  if (_controller == nullptr) return;
  engine::Handle<CityBuildingView> self(this);
  _controller->CollectIncome(_type, [self](const auto&) {
    if (self) self->UpdateView();
  });
  // Hidden before the answer, so a second tap goes to the popup instead of collecting again. The
  // callback's UpdateView shows the badge again if income is still recorded.
  _incomeAccGo->SetActive(false);
  // While this is set, CityPage stores pushed currencies but leaves its counters still.
  // OnFlyComplete clears it, called directly or through the effects manager's event.
  IsFlying = true;
  VisualEffectsManager* effects = VisualEffectsManager::Instance();
  engine::Vector2 from{};
  if (_incomeValue) {
    if (auto* rect = engine::RectTransform::Of(&_incomeValue->gameObject())) {
      from = engine::RectTransformUtility::GetScreenRect(*rect).center();
    }
  }
  if (effects == nullptr || _incomeAcc <= 0) {
    // Nothing to fly: the fly ends at once.
    OnFlyComplete();
    return;
  }
  _flyListening = true;
  effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(this, &CityBuildingView::OnFlyComplete));
  switch (_type) {
    case BuildingType::Shop: effects->FlyRewardsCityMoney(from, _incomeAcc, false); break;
    case BuildingType::CashBox: effects->FlyRewardsCityFans(from, _incomeAcc, false); break;
    // The same amount flies twice here, once as career currency and once as captain experience.
    case BuildingType::HallOfFame: {
      effects->FlyRewardsCityCareerCur(from, _incomeAcc);
      Network::Data::ResultModels::Dtos::RewardData reward;
      reward.CaptainExp = _incomeAcc;
      effects->FlyRewards(from, reward, true);
      break;
    }
    case BuildingType::Olymp: effects->FlyRewardsCityOlympCur(from, _incomeAcc); break;
    default: OnFlyComplete(); break;
  }
}

// Also reached without a subscription, when nothing flies, hence the flag around Remove. The event
// makes the page's counters animate to the controller's values, catching up with pushes that came
// during the fly.
void CityBuildingView::OnFlyComplete() {
  if (_flyListening) {
    _flyListening = false;
    if (VisualEffectsManager* effects = VisualEffectsManager::Instance()) {
      effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &CityBuildingView::OnFlyComplete));
    }
  }
  Bus::Instance().Call(CityStyle::UpdCursEvent);
  IsFlying = false;
}

}  // namespace Tamvire::Game::Views
