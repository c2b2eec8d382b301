/*
 * Turns the player's token balance into a slider range, and the slider's position into a token
 * target with matching texts. UpdateData reads the mode from the popup's data and the balance from
 * the signed-in user, sets up the slider, then calls OnSliderChanged itself. Later moves reach the
 * same method through the listener added in Awake, so the target, the number and the button text
 * change together.
 */
#include "matches/popups/SoloQueuePopup.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "data/records/UserRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/team/TeamController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/root/GameRoot.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::Localization::LocaleManager;

// Free and paid tokens count alike. A missing controller, team or user gives 0, which leaves the
// slider disabled.
int Tokens(const Controllers::TeamController* team) {
  if (!team || !team->TeamData() || !team->TeamData()->TeamInfo().UserInfo()) return 0;
  const auto& user = *team->TeamData()->TeamInfo().UserInfo();
  return user.CurrentSingleModeTokens + user.CurrentSingleModeTokensPayed;
}

}  // namespace

// The integer division drops tokens that do not fill a cup: 100 tokens give 33 cups, so a top of
// 99. With 200 tokens a match queue stops at 198, itself a multiple of 3, so the cap never splits
// a cup.
int SoloQueuePopup::SliderMax(int tokens, bool cups) {
  const int top = cups ? tokens / CupTokens * CupTokens : tokens;
  return std::min(SliderMaxValue, top);
}

// A value of 10 is 3.33 cups and gives 9 tokens; 11 is 3.67 cups and gives 12.
int SoloQueuePopup::CupTarget(float value, float sliderMax) {
  // std::round takes halves away from zero: 10.5 tokens are 3.5 cups, so 4.
  const int cups = static_cast<int>(std::round(value / CupTokens));
  return std::min(cups * CupTokens, static_cast<int>(sliderMax));
}

void SoloQueuePopup::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  _teamController = root ? root->GetController<Controllers::TeamController>() : nullptr;
  if (_slider) {
    _slider->wholeNumbers(true);
    _slider->onValueChanged().AddListener([this](float value) { OnSliderChanged(value); });
  }
}

void SoloQueuePopup::UpdateData() {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // and the popup then works as a match queue.
  const bool* cups = std::any_cast<bool>(&_data);
  _isTournament = cups && *cups;
  const int tokens = Tokens(_teamController);
  const bool enough = tokens > SliderMinValue - 1;
  if (_slider) {
    _slider->wholeNumbers(false);
    _slider->minValue(SliderMinValue);
    _slider->maxValue(static_cast<float>(SliderMax(tokens, _isTournament)));
    _slider->SetValueWithoutNotify(SliderMinValue);
    // Must be set before OnSliderChanged runs below, which reads it to choose between the count
    // and the minimum text.
    _slider->interactable(enough);
  }
  if (!enough && _basePopupControls.yesButton) _basePopupControls.yesButton->interactable(false);
  // The value was set without notifying, so the listener has not run; this call fills in the
  // target and the texts.
  OnSliderChanged(_slider ? _slider->value() : static_cast<float>(SliderMinValue));
}

void SoloQueuePopup::OnSliderChanged(float value) {
  const float sliderMax = _slider ? _slider->maxValue() : static_cast<float>(SliderMinValue);
  // A slider whose top lies below its bottom still never asks for more than the top.
  _targetTokensCount = _isTournament ? CupTarget(value, sliderMax)
                                     : std::min(static_cast<int>(value), static_cast<int>(sliderMax));
  if (_sliderValue) _sliderValue->text(std::to_string(_targetTokensCount));
  if (!_buttonValue) return;
  const LocaleManager& locale = LocaleManager::Instance();
  if (_slider && _slider->interactable()) {
    // The target stays in tokens in both modes and only the button text counts cups: 12 tokens
    // read as 4.
    const int n = _isTournament ? _targetTokensCount / CupTokens : _targetTokensCount;
    const auto& keys = _isTournament ? CupKeys : MatchKeys;
    _buttonValue->text(locale.GetText(LocaleManager::Numeral(n, keys[0], keys[1], keys[2]), {n}));
  } else {
    _buttonValue->text(locale.GetText(TokensMinKey, {SliderMinValue}));
  }
}

}  // namespace Tamvire::Game::Popups
