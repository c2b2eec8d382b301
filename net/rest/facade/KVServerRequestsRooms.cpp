/*
 * Turns each match and cup room operation into one Send call that names the reply type, a mode, a
 * URL and, where there are arguments, a JSON body made by RequestBody before the call. The rooms
 * list is the exception: once a complete list has arrived it is answered from a process-wide cache
 * until ClearRoomsCache drops it. The single-play operations of matches and cups share PlaySingle,
 * which picks the URL and the body together so that the two cannot disagree.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/RoomRecords.h"

// Match and cup room operations.

namespace Assets::Scripts::Network {

using B = RequestBody;

namespace {

// The queued path with both keys when a queue is given, else the plain path with the room alone.
void PlaySingle(const char* queuedUrl, const char* plainUrl, int roomNumber, std::optional<int> queue,
                RequestBody::Writer& body, std::string& url) {
  // The test is for presence, not value: a queue of 0 still takes the queued path and is sent as
  // 0.
  if (queue) {
    url = queuedUrl;
    body = B::Object({B::Key("roomNumber", roomNumber), B::Key("queue", *queue)});
  } else {
    url = plainUrl;
    body = B::Object({B::Key("roomNumber", roomNumber)});
  }
}

// The complete envelope of the first qualifying rooms reply. Main thread only.
std::optional<KVServerRequests::Result<KVServerRequests::List<BattleRoomDto>>>& RoomsCache() {
  // A function-local static is built on first use, so it does not depend on the initialisation
  // order of other files. An empty optional means that no qualifying reply is held.
  static std::optional<KVServerRequests::Result<KVServerRequests::List<BattleRoomDto>>> cache;
  return cache;
}

}  // namespace

// With a filled cache the callback runs before this method returns and isBackground has no effect.
// Callers must therefore cope with an answer that arrives inside the call.
void KVServerRequests::PvpGetRoomsList(OnResult<List<BattleRoomDto>> onResult, bool isBackground) {
  if (RoomsCache()) {
    if (onResult) onResult(*RoomsCache());
    return;
  }
  Send<List<BattleRoomDto>>(Background(isBackground), PvpGetRoomsListUrl,
                            [onResult = std::move(onResult)](Result<List<BattleRoomDto>> result) {
                              // Only a successful reply with exactly RoomsCount rooms is kept, so
                              // a failed or shorter list is asked for again on the next call. Data
                              // is tested for null before its size is read.
                              if (result.IsSuccess() && result.Data && result.Data->size() == RoomsCount) {
                                // Stored before the result is moved into the callback below; the
                                // other order could cache an emptied envelope.
                                RoomsCache() = result;
                              }
                              if (onResult) onResult(std::move(result));
                            });
}

void KVServerRequests::PvpFindMatch(int roomNumber, OnResult<> onResult) {
  Send<>(Mode::Silent, PvpFindMatchUrl, std::move(onResult), B::Object({B::Key("roomNumber", roomNumber)}));
}

// Room 3 with queue 2 sends {"roomNumber":3,"queue":2} to the queued URL; without a queue,
// {"roomNumber":3} goes to the plain one.
void KVServerRequests::PvpSinglePlayMatch(int roomNumber, std::optional<int> queue, OnResult<> onResult) {
  std::string url;
  RequestBody::Writer body;
  PlaySingle(PvpSinglePlayMatchQueuedUrl, PvpSinglePlayMatchUrl, roomNumber, queue, body, url);
  Send<>(Mode::Announcing, url, std::move(onResult), std::move(body));
}

void KVServerRequests::PvpCancelSearchingMatch(OnResult<> onResult) {
  Send<>(Mode::Silent, PvpCancelSearchingMatchUrl, std::move(onResult));
}

// The GUID is the whole body, a bare JSON value with no key around it.
void KVServerRequests::PvpReadyToBattle(Guid battleId, OnResult<> onResult) {
  Send<>(Mode::Silent, PvpReadyToBattleUrl, std::move(onResult), B::Value(battleId));
}

// The tacticId key is sent even when no tactic is given, since Object writes each member it
// receives.
void KVServerRequests::PvpSetTactic(Guid matchId, const std::optional<std::string>& tacticId,
                                    OnResult<Ptr<Match>> onResult) {
  Send<Ptr<Match>>(Mode::Announcing, PvpSetTacticUrl, std::move(onResult),
                   B::Object({B::Key("matchId", matchId), B::Key("tacticId", tacticId)}));
}

// Both players are plain Guids with the new one first, so swapped arguments would compile and ask
// for the reverse replacement.
void KVServerRequests::PvpReplacement(Guid matchId, Guid newPlayerId, Guid oldPlayerId,
                                      OnResult<Ptr<Match>> onResult) {
  Send<Ptr<Match>>(Mode::Announcing, PvpReplacementUrl, std::move(onResult),
                   B::Object({B::Key("matchId", matchId), B::Key("newPlayerId", newPlayerId),
                              B::Key("oldPlayerId", oldPlayerId)}));
}

void KVServerRequests::PvpCurrentState(OnResult<Ptr<Match>> onResult, bool isBackground) {
  Send<Ptr<Match>>(Background(isBackground), PvpCurrentStateUrl, std::move(onResult));
}

void KVServerRequests::PvpGetHistory(OnResult<List<MatchHistoryDto>> onResult) {
  Send<List<MatchHistoryDto>>(Mode::Announcing, PvpGetHistoryUrl, std::move(onResult));
}

void KVServerRequests::BreakMatchesQueue(OnResult<Ptr<BreakQueueResponse>> onResult) {
  Send<Ptr<BreakQueueResponse>>(Mode::Announcing, BreakMatchesQueueUrl, std::move(onResult));
}

void KVServerRequests::CupFindTournament(int roomNumber, OnResult<> onResult) {
  Send<>(Mode::Silent, CupFindTournamentUrl, std::move(onResult),
         B::Object({B::Key("roomNumber", roomNumber)}));
}

// Same rules as PvpSinglePlayMatch. PlaySingle takes the queued URL before the plain one;
// reversed, the queue key would go to the plain path.
void KVServerRequests::CupPlaySingleTournament(int roomNumber, std::optional<int> queue,
                                               OnResult<> onResult) {
  std::string url;
  RequestBody::Writer body;
  PlaySingle(CupPlaySingleTournamentQueuedUrl, CupPlaySingleTournamentUrl, roomNumber, queue, body, url);
  Send<>(Mode::Announcing, url, std::move(onResult), std::move(body));
}

void KVServerRequests::CupCancelSearchingTournament(OnResult<> onResult) {
  Send<>(Mode::Announcing, CupCancelSearchingTournamentUrl, std::move(onResult));
}

void KVServerRequests::CupReadyToBattle(Guid tournamentId, OnResult<> onResult) {
  Send<>(Mode::Silent, CupReadyToBattleUrl, std::move(onResult), B::Value(tournamentId));
}

void KVServerRequests::CupSetTactic(Guid tournamentId, const std::optional<std::string>& tacticId,
                                    OnResult<Ptr<Tournament>> onResult) {
  Send<Ptr<Tournament>>(Mode::Announcing, CupSetTacticUrl, std::move(onResult),
                        B::Object({B::Key("tournamentId", tournamentId), B::Key("tacticId", tacticId)}));
}

void KVServerRequests::CupReplacement(Guid tournamentId, Guid newPlayerId, Guid oldPlayerId,
                                      OnResult<Ptr<Tournament>> onResult) {
  Send<Ptr<Tournament>>(Mode::Announcing, CupReplacementUrl, std::move(onResult),
                        B::Object({B::Key("tournamentId", tournamentId), B::Key("newPlayerId", newPlayerId),
                                   B::Key("oldPlayerId", oldPlayerId)}));
}

void KVServerRequests::CupCurrentState(OnResult<Ptr<Tournament>> onResult, bool isBackground) {
  Send<Ptr<Tournament>>(Background(isBackground), CupCurrentStateUrl, std::move(onResult));
}

void KVServerRequests::CupGetHistory(OnResult<List<TournamentHistoryDto>> onResult) {
  Send<List<TournamentHistoryDto>>(Mode::Announcing, CupGetHistoryUrl, std::move(onResult));
}

void KVServerRequests::CupGetHistoryDetails(Guid id, OnResult<Ptr<Tournament>> onResult) {
  Send<Ptr<Tournament>>(Mode::Announcing, CupGetHistoryDetailsUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::BreakCupsQueue(OnResult<Ptr<BreakQueueResponse>> onResult) {
  Send<Ptr<BreakQueueResponse>>(Mode::Announcing, BreakCupsQueueUrl, std::move(onResult));
}

// The next PvpGetRoomsList goes to the server again. A reply already on its way at this moment can
// still fill the cache.
void KVServerRequests::ClearRoomsCache() { RoomsCache().reset(); }

}  // namespace Assets::Scripts::Network
