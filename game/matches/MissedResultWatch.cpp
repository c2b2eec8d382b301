/*
 * Follows one room match at a time from its begin message to its result, and reads the match
 * record from the server when the hub connection broke in between. The begin message arms the
 * wait, the frame poll and the close event mark it as possibly missed, and the step of each second
 * decides whether to ask, wait or give up. These paths share awaited_ and missed_, and an empty
 * awaited_ turns them idle. Start subscribes to no result event, so the owner must call OnResult
 * when a result arrives another way.
 */
#include "game/matches/MissedResultWatch.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using JQW::Application::Managers::DTOs::Battles::MatchState;

MissedResultWatch::MissedResultWatch(Deliver deliver) : deliver_(std::move(deliver)) {}

MissedResultWatch::~MissedResultWatch() { Stop(); }

void MissedResultWatch::Start() {
  if (started_) return;
  started_ = true;
  WSChat& hub = WSChat::Instance();
  hub.OnBeginMatchMessage.Add(engine::MakeDelegate(this, &MissedResultWatch::OnMatchBegun));
  hub.OnDisconnected.Add(engine::MakeDelegate(this, &MissedResultWatch::OnHubClosed));
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &MissedResultWatch::OnSecond));
}

void MissedResultWatch::Stop() {
  if (!started_) return;
  started_ = false;
  WSChat& hub = WSChat::Instance();
  // Built from the same object and method as in Start; a handler added there needs its removal
  // here.
  hub.OnBeginMatchMessage.Remove(engine::MakeDelegate(this, &MissedResultWatch::OnMatchBegun));
  hub.OnDisconnected.Remove(engine::MakeDelegate(this, &MissedResultWatch::OnHubClosed));
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &MissedResultWatch::OnSecond));
  hubPoll_.Cancel();
}

// A new match replaces the one awaited before. The end is the later of the two times:
// EndBattleTime 1000 with EndBullits 0 gives 1000, with EndBullits 1090 it gives 1090.
void MissedResultWatch::OnMatchBegun(std::shared_ptr<Match> match) {
  if (!match) return;
  // A shoot-out ends at EndBullits, regulation at EndBattleTime.
  awaited_ = Awaited{match->Id, std::max(match->EndBattleTime, match->EndBullits)};
  missed_ = false;
  // A request for the former match may still be under way; its reply is dropped by its id, so it
  // need not hold up this match.
  asking_ = false;
  nextAsk_ = 0;
  // A lost connection that reconnects raises no event: its state is read
  // every frame while the result is awaited.
  hubPoll_.Cancel();
  // The poll only sets the mark. After a reconnect missed_ stays true until a result or another
  // match clears it, because the message may have been sent during the gap.
  hubPoll_ = engine::Timers::Repeat(0, 0, engine::WhileAlive(*this, [this] {
                                      if (WSChat::State() != Network::Hub::HubConnectionState::Connected) missed_ = true;
                                    }),
                                    engine::TimeKind::Unscaled);
}

void MissedResultWatch::OnResult() {
  // Also makes a reply still on its way be dropped; that reply resets asking_ itself.
  awaited_.reset();
  missed_ = false;
  hubPoll_.Cancel();
}

void MissedResultWatch::OnHubClosed() {
  // A close with no match awaited loses no result.
  if (awaited_) missed_ = true;
}

void MissedResultWatch::OnSecond() {
  if (!awaited_) return;
  const std::int64_t now = GameTimer::TimeStamp();
  // With an end of 1000 the wait is dropped from 1061 on, even while a request is open. If the
  // connection was never seen lost, it ends without a warning.
  if (now > awaited_->end + GiveUpAfterEndSeconds) {
    if (missed_) GiveUp("no answer named it finished within a minute of its end");
    OnResult();
    return;
  }
  // With an end of 1000 the first request goes out at 1001 at the earliest, and one at a time. A
  // reply taken at 1002 allows the next at 1004, since the pause counts from the reply.
  if (!missed_ || asking_ || now < awaited_->end + CheckAfterEndSeconds || now < nextAsk_) return;
  if (WSChat::State() != Network::Hub::HubConnectionState::Connected) return;
  Ask();
}

void MissedResultWatch::Ask() {
  asking_ = true;
  // Copied, because awaited_ may be empty or hold another match when the reply comes.
  const engine::Guid id = awaited_->id;
  Assets::Scripts::Network::KVServerRequests::PvpCurrentState(
      engine::WhileAlive(*this,
                         [this, id](const auto& reply) {
                           // Cleared before the id check, or an outdated reply would block later
                           // requests.
                           asking_ = false;
                           // The hub's result came first, or another match began meanwhile.
                           if (!awaited_ || awaited_->id != id) return;
                           // Set before the outcome is looked at, so a failed request waits as
                           // long as an unfinished match.
                           nextAsk_ = GameTimer::TimeStamp() + RetrySeconds;
                           if (!reply.IsSuccess()) return;
                           const std::shared_ptr<Match>& match = reply.Data;
                           if (!match || match->Id != id) {
                             // Must come before OnResult: the warning reads the id from awaited_.
                             GiveUp("the server holds no such match any more");
                             OnResult();
                             return;
                           }
                           if (match->State != MatchState::Finished) return;
                           std::shared_ptr<CompleteMatchResultModel> result = ResultOf(*match);
                           // The wait ends before delivery, so the receiver already finds
                           // Awaiting() false and may call OnResult again without effect.
                           OnResult();
                           if (!result) {
                             engine::Log::Warning("MissedResultWatch: the finished match {0} names fewer than two clubs",
                                                  id.ToString());
                             return;
                           }
                           engine::Log::Info("MissedResultWatch: the result of match {0} read after the hub came back",
                                             id.ToString());
                           if (deliver_) deliver_(std::move(result));
                         }),
      true);
}

void MissedResultWatch::GiveUp(const char* why) {
  if (!awaited_) return;
  engine::Log::Warning("MissedResultWatch: the result of match {0} was lost with the hub connection: {1}",
                       awaited_->id.ToString(), why);
}

std::shared_ptr<MissedResultWatch::CompleteMatchResultModel> MissedResultWatch::ResultOf(const Match& match) {
  if (!match.Players || match.Players->size() < 2 || !match.Players->at(0) || !match.Players->at(1)) return nullptr;
  auto result = std::make_shared<CompleteMatchResultModel>();
  result->FirstPlayerId = match.Players->at(0)->UserId;
  result->SecondPlayerId = match.Players->at(1)->UserId;
  int first = 0;
  int second = 0;
  // The last step holds the final score: 3 and 2 make the first player the winner. Without steps
  // the result is 0:0, and equal scores leave both win flags false.
  if (match.VisualGoals && !match.VisualGoals->empty() && match.VisualGoals->back()) {
    first = match.VisualGoals->back()->Attacker;
    second = match.VisualGoals->back()->Attacked;
  }
  result->FirstPlayerGoals = first;
  result->SecondPlayerGoals = second;
  result->IsFirstPlayerWin = first > second;
  result->IsSecondPlayerWIn = second > first;
  result->IsBullites = match.IsBullites;
  return result;
}

}  // namespace Tamvire::Game::Controllers
