#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectId.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Label.h"
#include "matches/season/ExpiryBackoff.h"
#include "matches/season/OlympRewardHolderView.h"

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views {

// The steps of playing an olymp match that the city olymp popup, the career
// panel and the olymp ladder take alike: the play button's fill while the
// match runs, the popups that ask for and sell match tokens, the token
// countdown and the end-of-match popup. Each view keeps its own state and
// hands it in. Main thread only.
namespace OlympMatchSteps {

// Starts the play button's fill over `width` (see PlayBar::Start) and marks a
// match as running; `done` runs when the fill ends. Nothing without a mask.
void StartFill(const Renderers::AnimButton& button, float width, float dur, bool fromFull, bool& running,
               std::function<void()> done);
// Stops the fill; when a match was running it no longer is and the page
// navigation is unlocked. Nothing without a mask.
void StopFill(const Renderers::AnimButton& button, float width, bool enablePlay, bool& running);
// StartFill whose end stops the view's fill again (view->StopAnim(true)).
template <class View>
void StartFill(engine::Handle<View> view, const Renderers::AnimButton& button, float width, float dur, bool fromFull,
               bool& running) {
  StartFill(button, width, dur, fromFull, running, [view] {
    if (view) view->StopAnim(true);
  });
}
// Runs `show` (the result popup and the fill after a match) `seconds` later
// on the unscaled clock, unless the view `owner` is gone by then.
void AfterReveal(float seconds, engine::ObjectId owner, std::function<void()> show);

// The popup that a match needs a token, titled `titleKey`: its button closes
// it and runs `addTokens`.
void AskForTokens(std::string_view titleKey, std::function<void()> addTokens);
// The token purchase popup: `prepare` sees its chooser first. On confirm,
// while `ready` holds, a club that cannot pay the chooser's price in gold is
// sent to the shop, and a positive count is bought through `buy(count, price)`.
void OfferTokens(const Controllers::TeamController* team, std::function<bool()> ready,
                 const std::function<void(Popups::OlympPayTokensPopup&)>& prepare,
                 std::function<void(int count, int price)> buy);

// The countdown to the next match token on `timer`, whose `holder` shows only
// while a next-token time is known. A time the server keeps answering as
// past runs `reload` on the back-off, never while a match runs.
void TokenCountdown(engine::GameObject* holder, const std::optional<engine::DateTime>& next,
                    const engine::Handle<engine::Label>& timer, ExpiryBackoff& backoff, bool matchRunning,
                    const std::function<void()>& reload);

// The end-of-match popup: the win sound, the win or loss title, holders and
// score. `shown` is false when no popup could be opened; `line` is the
// popup's reward line, when it has one.
struct Result {
  bool shown = false;
  OlympRewardHolderView* line = nullptr;
};
Result ShowResult(bool win, const std::string& score);
// ShowResult for a popup whose reward line shows only on a win: the shown
// line of a won match, else null (the line hidden).
OlympRewardHolderView* ShowResultWithLine(bool win, const std::string& score);
// Closes the end-of-match popup (its reward line's and close button's action).
void CloseResult();

}  // namespace OlympMatchSteps

}  // namespace Tamvire::Game::Views
