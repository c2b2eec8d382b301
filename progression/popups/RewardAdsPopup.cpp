/*
 * Shows an advert reward with its gold and a countdown, and declines by itself when the time is
 * up. UpdateData takes the reward and its end time from the popup's data, and the tick set in
 * Start compares that time with the clock. Until a reward is set, the ticks do nothing.
 */
#include "progression/popups/RewardAdsPopup.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/progression/RewardModel.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Popups {

namespace {

// A decimal integer of the reward's custom data; none when absent or not one.
std::optional<std::int64_t> Integer(const std::map<std::string, std::string>& data, const std::string& key) {
  const auto found = data.find(key);
  if (found == data.end()) return std::nullopt;
  std::int64_t value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "120" gives 120, while "120s", an empty text or a value too
  // large for 64 bits gives none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void RewardAdsPopup::Start() {
  auto& c = _basePopupControls;
  // A confirmed offer takes no second answer.
  if (c.yesButton) {
    // The listener holds handles to the buttons and tests each one, so a template without a No
    // button works too.
    const engine::Handle<engine::Button> yes = c.yesButton;
    const engine::Handle<engine::Button> no = c.noButton;
    c.yesButton->onClick().AddListener([yes, no] {
      if (yes) yes->interactable(false);
      if (no) no->interactable(false);
    });
  }
  SetSecondsTickUpdate([](IPopup& popup) { static_cast<RewardAdsPopup&>(popup).OnTikTakHandler(); });
}

void RewardAdsPopup::UpdateData() {
  // The pointer form of any_cast yields null instead of throwing when the data is empty or of
  // another type. The stored type must be exactly this shared_ptr.
  const auto* reward = std::any_cast<std::shared_ptr<Models::RewardModel>>(&_data);
  _reward = reward != nullptr ? *reward : nullptr;
  SetTitle(TitleKey);
  if (!_reward) {
    engine::Log::Warning("RewardAdsPopup: no advert reward to offer");
    return;
  }
  const auto& custom = _reward->CustomData();
  // A missing or unreadable end time leaves _endTime as it was; only the unreadable one is logged.
  if (const auto end = Integer(custom, "endShowTime")) {
    _endTime = *end;
  } else if (custom.count("endShowTime") != 0) {
    engine::Log::Warning("RewardAdsPopup: the offer's end time is not a number");
  }
  (void)Integer(custom, "count");
  auto& controls = _basePopupControls.controls;
  // Slot 0 holds the gold and slot 1 the countdown, so the template must add its controls in that
  // order.
  if (!controls.empty() && controls[0]) {
    controls[0]->gameObject().SetActive(true);
    controls[0]->SetText(_reward->Data().Gold);
  }
}

void RewardAdsPopup::OnTikTakHandler() {
  // Without a reward there is no offer to run out: the empty state stays.
  if (!_reward) return;
  auto& controls = _basePopupControls.controls;
  // A missing or inactive countdown control also turns off the automatic decline, as the return
  // comes before the time check.
  if (controls.size() < 2 || !controls[1] || !controls[1]->gameObject().activeSelf()) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(_endTime);
  // One second left is still shown; zero or less declines.
  if (left < 1) {
    // The opener's decline runs, as for a tap.
    if (_basePopupControls.noButton) _basePopupControls.noButton->onClick().Invoke();
    return;
  }
  controls[1]->SetText(GameTimer::GetGameTimeString(left));
}

}  // namespace Tamvire::Game::Popups
