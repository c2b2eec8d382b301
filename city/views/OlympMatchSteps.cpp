/*
 * Carries out the shared steps of an olymp match without keeping state of its own: the running
 * flag and the back-off are references owned by the calling view. StartFill sets the flag and
 * StopFill clears it, so a view must hand both the same one. The popup functions ask PopupsManager
 * for a popup, fill it in and may leave callbacks for a later click, which is why those callbacks
 * look the manager up again or hold handles.
 */
#include "city/views/OlympMatchSteps.h"

#include <algorithm>
#include <span>
#include <utility>

#include "city/olymp/OlympPageText.h"
#include "city/olymp/PlayBar.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/team/TeamController.h"
#include "matches/season/ExpiryBackoff.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::OlympMatchSteps {

namespace {

struct Holder {
  std::string_view name;
  bool on;
};

// Applies the entries in list order. A Holder keeps only a string_view, so the names must outlive
// the call, as the string literals used below do.
void SetHolders(Popups::IPopup& popup, std::initializer_list<Holder> holders) {
  for (const Holder& holder : holders) popup.SetHolderVisibility(holder.name, holder.on);
}

}  // namespace

void StartFill(const Renderers::AnimButton& button, float width, float dur, bool fromFull, bool& running,
               std::function<void()> done) {
  // Returning before the flag is set keeps a view without a mask from being marked as running with
  // no fill to end it; `done` is then dropped.
  if (!button._animMask) return;
  running = true;
  Pages::PlayBar::Start(button, width, dur, fromFull, std::move(done));
}

void StopFill(const Renderers::AnimButton& button, float width, bool enablePlay, bool& running) {
  if (!button._animMask) return;
  Pages::PlayBar::Stop(button, width, enablePlay);
  // The bar is stopped on each call, but navigation is unlocked once per running match: a second
  // StopFill finds the flag false and ends here.
  if (!running) return;
  running = false;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

void AfterReveal(float seconds, engine::ObjectId owner, std::function<void()> show) {
  engine::Timers::After(seconds, std::move(show), engine::TimeKind::Unscaled, owner);
}

void AskForTokens(std::string_view titleKey, std::function<void()> addTokens) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::NotEnoughTokensOlympPopup, false, true) : nullptr;
  if (popup == nullptr) return;
  popup->SetTitle(std::string(titleKey));
  popup->SetCallbacks([addTokens = std::move(addTokens)] {
    if (auto* manager = Popups::PopupsManager::Instance()) {
      manager->RemovePopup(PopupType::NotEnoughTokensOlympPopup, true);
    }
    // Runs after the removal is requested, so a popup that `addTokens` opens comes after this one.
    // It is called unchecked and must not be empty.
    addTokens();
  });
}

// `prepare` runs before this returns and may be empty; `ready` and `buy` are kept for the click
// and may not be. `team` is captured as a plain pointer, so it has to live as long as the popup
// can be confirmed.
void OfferTokens(const Controllers::TeamController* team, std::function<bool()> ready,
                 const std::function<void(Popups::OlympPayTokensPopup&)>& prepare,
                 std::function<void(int count, int price)> buy) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::OlympPayTokentsPopup, true, true, false) : nullptr;
  if (popup == nullptr) return;
  engine::Handle<Popups::OlympPayTokensPopup> chooser(popup->PopupObject().GetComponent<Popups::OlympPayTokensPopup>());
  if (chooser && prepare) prepare(*chooser);
  popup->SetHolderVisibility("TokensGreen", false)
      .SetHolderVisibility("Token G", false)
      .SetHolderVisibility("TokensGray", true)
      .SetHolderVisibility("Token BW", true);
  popup->SetCallbacks([team, chooser, ready = std::move(ready), buy = std::move(buy)] {
    if (!chooser || !ready()) return;
    // The price is tested before the count, so a price out of reach leads to the shop even at a
    // count of 0; without a team the test is skipped. Count 3 at price 30 opens the shop for a
    // club with 20 gold and ends in buy(3, 30) for one with 50.
    if (team != nullptr && !team->CanBuyForGold(chooser->Price())) {
      Pages::OlympText::Navigate(NavigationPageTypes::Shop);
      return;
    }
    if (chooser->Count() <= 0) return;
    buy(chooser->Count(), chooser->Price());
  });
}

void TokenCountdown(engine::GameObject* holder, const std::optional<engine::DateTime>& next,
                    const engine::Handle<engine::Label>& timer, ExpiryBackoff& backoff, bool matchRunning,
                    const std::function<void()>& reload) {
  // With no next time the holder is hidden, while the timer text and the back-off stay as they
  // were.
  if (!next) {
    if (holder != nullptr && holder->activeSelf()) holder->SetActive(false);
    return;
  }
  if (holder != nullptr && !holder->activeSelf()) holder->SetActive(true);
  const std::int64_t now = GameTimer::TimeStamp();
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*next));
  // Exactly 0 seconds left still counts as not past. Below that, `matchRunning` is tested first,
  // so Decide is not called during a match and no back-off step is used up.
  if (left >= 0) {
    backoff.Reset();
  } else if (!matchRunning && backoff.Decide(now) != ExpiryBackoff::Decision::None) {
    // A next-token time that stays past is asked for again after a growing
    // wait, not after every fill; a refresh that never answered does not stop it.
    reload();
  }
  // A past time is written as zero: 75 seconds left gives the text for 75, -5 the text for 0.
  Pages::OlympText::Write(timer, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
}

Result ShowResult(bool win, const std::string& score) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return {};
  // The sound comes before the popup is opened, so a win is heard even when opening fails and
  // `shown` comes back false.
  if (win) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLooseOlympPopup, true, true);
  if (popup == nullptr) return {};
  const std::string noTexts[] = {std::string(), std::string()};
  popup->SetTextIconControls(std::span<const std::string>(noTexts));
  Result result{true, popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true)};
  // A loss returns from inside this branch, so CloseResult is registered as a callback for a win
  // alone. Both branches set both backdrop pairs, leaving exactly one pair on.
  if (!win) {
    popup->SetTitle(engine::TextCase::ToUpper(Pages::OlympText::Locale("game.main.matchcompletepopup.loosetitle")),
                    false);
    SetHolders(*popup, {{"PenaltyBox", true}, {"FullBackLoose", true}, {"BackLoose", true}, {"WinRatingIcon", true},
                        {"LoseRatingIcon", true}, {"FullBackWin", false}, {"BackWin", false}, {"Bullites1G", false},
                        {"Bullites2G", false}, {"Bullites3G", false}, {"WinMatchIcon", false},
                        {"LoseMatchIcon", false}, {"Rays", false}, {"Rating2", false}});
    popup->SetLoseText(score, false);
    return result;
  }
  popup->SetTitle(engine::TextCase::ToUpper(Pages::OlympText::Locale("game.main.matchcompletepopup.wintitle")), false);
  SetHolders(*popup, {{"FullBackWin", true}, {"BackWin", true}, {"WinRatingIcon", true}, {"LoseRatingIcon", true},
                      {"FullBackLoose", false}, {"BackLoose", false}, {"Bullites1", false}, {"Bullites2", false},
                      {"Bullites3", false}, {"WinMatchIcon", false}, {"LoseMatchIcon", false}, {"Rays", false},
                      {"Rating1", false}});
  popup->SetWinText(score, false).SetCallbacks({}, CloseResult);
  return result;
}

OlympRewardHolderView* ShowResultWithLine(bool win, const std::string& score) {
  const Result result = ShowResult(win, score);
  // A null answer covers three cases: no popup, a popup without a line, and a lost match. A caller
  // that must tell them apart needs ShowResult.
  if (result.line == nullptr) return nullptr;
  result.line->gameObject().SetActive(win);
  return win ? result.line : nullptr;
}

void CloseResult() {
  if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLooseOlympPopup);
}

}  // namespace Tamvire::Game::Views::OlympMatchSteps
