/*
 * Balances two groups of sliders against a fixed minute budget and reports the result without
 * storing it. Awake wires the controls once; after that each slider move goes through
 * OnSliderChanged, which corrects the moved slider, then refreshes the minutes left, the apply
 * button and the value label. The sliders themselves hold the only state.
 */
#include "team/views/EchelonsTimeView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Panels {

namespace {

int Minutes(const engine::Handle<engine::Slider>& slider) {
  return slider ? static_cast<int>(slider->value()) : 0;
}

}  // namespace

void EchelonsTimeView::Awake() {
  for (std::size_t i = 0; i < _sliders.size(); ++i) {
    if (!_sliders[i]) continue;
    // The event passes only the new value, so each listener captures its own slider's index.
    const int index = static_cast<int>(i);
    _sliders[i]->onValueChanged().AddListener([this, index](float) { OnSliderChanged(index); });
  }
  if (_apply) _apply->onClick().AddListener([this] { Apply(); });
}

void EchelonsTimeView::OnEnable() {
  // Apply stays off after every enable until a slider moves, because only OnSliderChanged tests
  // the sums.
  if (_apply) _apply->interactable(false);
  SetApplyLabel();
}

int EchelonsTimeView::Sum(bool attack, int skip) const {
  int sum = 0;
  for (std::size_t i = 0; i < _sliders.size(); ++i) {
    const int index = static_cast<int>(i);
    if ((index < kAttackLines) != attack || index == skip) continue;
    sum += Minutes(_sliders[i]);
  }
  return sum;
}

void EchelonsTimeView::OnSliderChanged(int index) {
  if (index < 0 || index >= static_cast<int>(_sliders.size()) || !_sliders[index]) return;
  const bool attack = index < kAttackLines;
  if (Sum(attack) > kMinutes) {
    // Pulled back so that the group uses exactly its 60 minutes.
    _sliders[index]->SetValueWithoutNotify(static_cast<float>(kMinutes - Sum(attack, index)));
  }
  const engine::Handle<engine::Label>& left = attack ? _attackLeft : _defenseLeft;
  if (left) left->text(std::to_string(kMinutes - Sum(attack)));
  if (_apply) _apply->interactable(Sum(true) == kMinutes && Sum(false) == kMinutes);
  SetApplyLabel();
  if (index < static_cast<int>(_values.size()) && _values[index]) {
    _values[index]->text(engine::TextFormat::ToString(_sliders[index]->value(), "f0"));
  }
}

void EchelonsTimeView::Apply() {
  std::string minutes;
  for (const auto& slider : _sliders) minutes += (minutes.empty() ? "" : ", ") + std::to_string(Minutes(slider));
  engine::Log::Warning("Ice time: the server keeps no line minutes; {} not stored", minutes);
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup)) {
    popup->SetTitle(LocNotStored).HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
  }
}

void EchelonsTimeView::SetApplyLabel() {
  if (_applyLoc) _applyLoc->text(ZRTools::Localization::LocaleManager::Instance().GetText(LocApply));
}

}  // namespace Tamvire::Game::Views::Panels
