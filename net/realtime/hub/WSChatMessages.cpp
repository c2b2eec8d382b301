/*
 * Binds the hub's incoming messages to a WSChat, one registration per target name. Most go through
 * Raise, which takes a pointer to an event member and lets EventOf derive the wire argument types
 * from that member's type, so a message and its event cannot disagree on their arguments. The
 * resulting handler checks that the WSChat still exists, writes a log line if one was given, and
 * invokes the event. Five messages call private WSChat methods instead and repeat the lifetime
 * check by hand. Register must run on a connection before the messages it should deliver arrive.
 */
#include "net/realtime/hub/WSChatMessages.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.h"
#include "net/realtime/hub/HubLogText.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatPayloads.h"
#include "net/realtime/hubclient/HubConnection.h"

namespace Network::Hub {

namespace {

using namespace LogText;
using C = WSChat;

// A message without a log line.
struct NoLine {};

// A fixed log line.
struct Fixed {
  // A view, not a copy: the handler keeps it for as long as the registration lasts, so it must
  // point at text that outlives the connection, as the string literals in Register do.
  std::string_view text;
  // Accepts and ignores any arguments, so the same type serves events with no arguments and events
  // carrying records. The payload of such a message therefore does not appear in its line.
  template <class... A>
  std::string_view operator()(const A&...) const {
    return text;
  }
};

// Declared without a definition on purpose of matching: only the specialization below has a body,
// so passing Raise a member that is not a WSChat event fails to compile.
template <class M>
struct EventOf;

// Unpacks the argument list from the type of a pointer to an event member. For
// &WSChat::OnPartyNewInviteMessage, A... is shared_ptr<PartyInviteDto>, bool, and the handler is
// registered with exactly those two. Changing an event's arguments in WSChat.h thus also changes
// what is expected from the server for its message.
template <class... A>
struct EventOf<WSChat::Event<A...> WSChat::*> {
  // Member is a template argument, so the handler has the event built in and captures only the
  // watch, the pointer and the line.
  template <auto Member, class Line>
  static void On(HubConnection& hub, WSChat& chat, std::string_view target, Line line) {
    // The raw pointer is used only after the watch shows the WSChat is still there, since the
    // connection can hold this handler longer than the WSChat lives. The check does not keep the
    // object alive, so it relies on handlers and destruction sharing the main thread. The
    // arguments go to the line and then to the event as the same local values, not moved, so
    // formatting leaves them intact for the listeners. With NoLine the logging statement is not
    // compiled in at all.
    hub.On<A...>(target, [watch = chat.LifetimeWatch(), chat = &chat, line](A... args) {
      if (watch.expired()) return;
      if constexpr (!std::is_same_v<Line, NoLine>) engine::Log::Warning(line(args...));
      (chat->*Member).Invoke(args...);
    });
  }
};

// Registers `target` to write its line and raise the event `Member` with the
// event's own argument types.
template <auto Member, class Line = NoLine>
void Raise(HubConnection& hub, WSChat& chat, std::string_view target, Line line = {}) {
  // The type of Member selects the specialization; the template keyword is needed because On
  // belongs to a type that depends on a template parameter.
  EventOf<decltype(Member)>::template On<Member>(hub, chat, target, line);
}

// Returns views of literals, so the result stays valid after the call.
std::string_view StartOrEnd(bool started) { return started ? "START" : "END"; }

}  // namespace

// Adding a message takes an entry here, an event or method in WSChat, and a new Count in the
// header, which is a plain constant and not derived from this table. A new record type also
// belongs in one of the lists in WSChatPayloads.h.
void WSChatMessages::Register(HubConnection& hub, WSChat& chat) {
  using Record = std::shared_ptr<C::UserBlockedMessage>;
  // Copied into the handlers below that call WSChat directly; Raise takes its own watch for each
  // event.
  const auto watch = chat.LifetimeWatch();
  WSChat* self = &chat;

  // The target is a separate literal from the member name, and the spelling varies: a lower-case x
  // here, an upper-case X in the next four. Keep each as it is when renaming members.
  Raise<&C::Season3x3StatusChanged>(hub, chat, "Season3x3StatusChanged", Fixed{"[EVENT] Season3x3StatusChanged"});
  Raise<&C::UpdateSeason3X3TeamPowerMessage>(hub, chat, "UpdateSeason3X3TeamPowerMessage",
                                             Fixed{"[EVENT] UpdateSeason3X3TeamPowerMessage"});
  Raise<&C::Update3X3TokensCount>(hub, chat, "Update3X3TokensCount", Fixed{"[EVENT] Update3X3TokensCount"});
  Raise<&C::Begin3X3MatchMessage>(hub, chat, "Begin3X3MatchMessage", Fixed{"[EVENT] Begin3X3MatchMessage"});
  Raise<&C::Complete3X3MatchMessage>(hub, chat, "Complete3X3MatchMessage",
                                     Fixed{"[EVENT] Complete3X3MatchMessage"});
  // The flag arrives as a second argument beside the record and reaches listeners too, as the
  // event is declared with both.
  Raise<&C::OnPartyNewInviteMessage>(hub, chat, "PartyNewInvite",
                                     [](const std::shared_ptr<C::PartyInviteDto>& invite, bool isCaptain) {
                                       return Format("[EVENT] PartyNewInvite team name: {0} (IsCap:{1})",
                                                     Of(invite, &C::PartyInviteDto::UserName), isCaptain);
                                     });
  Raise<&C::OnPartyCancelInviteMessage>(hub, chat, "PartyCancelInvite", [](const engine::Guid& id, bool isCaptain) {
    return Format("[EVENT] PartyCancelInvite inviteId: {0} IsCap:{1}", id, isCaptain);
  });
  Raise<&C::OnExcludeFromPartyMessage>(hub, chat, "ExcludeFromParty", [](bool isCaptain) {
    return Format("[EVENT] ExcludeFromParty IsCap:{0}", isCaptain);
  });
  Raise<&C::OnPartyBoostUpdateMessage>(hub, chat, "PartyBoostUpdate", Fixed{"[EVENT] PartyBoostUpdate"});
  Raise<&C::OnUpdatePartyTaskMessage>(hub, chat, "UpdatePartyTask", [](const std::shared_ptr<C::PartyMemberDto>& m) {
    return Format("[EVENT] UpdatePartyTask member: {0}", Of(m, &C::PartyMemberDto::TeamName));
  });
  Raise<&C::OnPartyMissionStateMessage>(hub, chat, "PartyMissionState", [](bool started) {
    // The view is turned into a string first because a literal and a string_view cannot be joined
    // with +. A value of true gives "[EVENT] PartyMissionState: START".
    return "[EVENT] PartyMissionState: " + std::string(StartOrEnd(started));
  });
  Raise<&C::OnFussStartedMessage>(hub, chat, "FussStarted", Fixed{"[EVENT] FussStarted."});
  Raise<&C::OnUpdateUserFussMessage>(hub, chat, "UpdateUserFuss", Fixed{"[EVENT] UpdateUserFuss."});
  Raise<&C::OnUpdateVipStatusMessage>(
      hub, chat, "UpdateVipStatus", [](const std::shared_ptr<C::UpdateVipStatusMessage>& vip) {
        using V = C::UpdateVipStatusMessage;
        // Progress, then level: experience 120 of 500 at level 3 reads "[EVENT] UpdateVipStatus.
        // 120/500 > 3".
        return Format("[EVENT] UpdateVipStatus. {0}/{1} > {2}", Of(vip, &V::Experience), Of(vip, &V::NextLevelExp),
                      Of(vip, &V::CurrentLevel));
      });
  Raise<&C::OnAchievementReachedMessage>(hub, chat, "AchievementReachedMessage",
                                         Fixed{"[EVENT] AchievementReachedMessage"});
  Raise<&C::RushPointsEarned>(hub, chat, "RushPointsEarned",
                              [](int points) { return Format("[EVENT] RushPointsEarned: {0}", points); });
  Raise<&C::RushStarted>(hub, chat, "RushStarted", Fixed{"[EVENT] RushStarted"});
  Raise<&C::OnCaptainLevelMessage>(hub, chat, "CaptainLevel", [](const std::shared_ptr<C::CaptainData>& captain) {
    return "[EVENT] CaptainLevel: " + Json(captain);
  });
  Raise<&C::OnCaptainPartyUpdateMessage>(hub, chat, "CaptainPartyUpdate", Fixed{"[EVENT] CaptainPartyUpdate"});
  // The chat messages pass no line, so these handlers put neither their text nor their arrival in
  // the log.
  Raise<&C::ChatMessageReceived>(hub, chat, "MainChat");
  Raise<&C::LeagueChatMessage>(hub, chat, "LeagueChat");
  Raise<&C::PartyChatMessage>(hub, chat, "PartyChat");
  Raise<&C::CapPartyChatMessage>(hub, chat, "CapPartyChat");
  Raise<&C::OnPrivateChatMessageReceived>(hub, chat, "Private");
  Raise<&C::OnMainChatDeletedMessageMessage>(hub, chat, "MainChatDeletedMessage");
  Raise<&C::OnUpdateSoloTokensReceived>(hub, chat, "UpdateSingleModeTokensCount");
  // Cannot use Raise, because the target is a private method and not an event. The lambda may call
  // it since WSChatMessages is a friend of WSChat.
  hub.On<int>("UpdateSingleModeTokensPayedCount", [watch, self](int count) {
    if (!watch.expired()) self->OnSingleModeTokensPayed(count);
  });
  Raise<&C::ReloadChatsMessage>(hub, chat, "ReloadChats");
  Raise<&C::OnBeginMatchPreparingMessage>(hub, chat, "BeginMatchPreparingMessage",
                                          [](const std::shared_ptr<C::Match>& match) {
                                            return Format("[EVENT] BeginMatchPreparingMessage id: {0}",
                                                          Of(match, &C::Match::Id));
                                          });
  Raise<&C::OnBeginMatchMessage>(hub, chat, "BeginMatchMessage", [](const std::shared_ptr<C::Match>& match) {
    return Format("[EVENT] BeginMatchMessage id: {0}", Of(match, &C::Match::Id));
  });
  Raise<&C::OnCompleteMatchMessage>(
      hub, chat, "CompleteMatchMessage", [](const std::shared_ptr<C::CompleteMatchResultModel>& result) {
        using R = C::CompleteMatchResultModel;
        // A 3 to 2 result reads "[EVENT] CompleteMatchMessage : 3:2".
        return Format("[EVENT] CompleteMatchMessage : {0}:{1}", Of(result, &R::FirstPlayerGoals),
                      Of(result, &R::SecondPlayerGoals));
      });
  Raise<&C::OnBeginCallMatchMessage>(hub, chat, "BeginCallMatchMessage", [](const std::shared_ptr<C::Match>& match) {
    return Format("[EVENT] BeginCallMatchMessage id: {0}", Of(match, &C::Match::Id));
  });
  Raise<&C::OnCompleteCallMatchMessage>(
      hub, chat, "CompleteCallMatchMessage", [](const std::shared_ptr<C::CompleteMatchResultModel>& result) {
        using R = C::CompleteMatchResultModel;
        return Format("[EVENT] CompleteCallMatchMessage : {0}:{1}", Of(result, &R::FirstPlayerGoals),
                      Of(result, &R::SecondPlayerGoals));
      });
  Raise<&C::OnUpdateLeagueCallTokensCountMessage>(hub, chat, "UpdateLeagueCallTokensCount", [](int count) {
    return Format("[EVENT] UpdateLeagueCallTokensCount : {0}", count);
  });
  Raise<&C::OnLeagueCallCompletedMessage>(hub, chat, "LeagueCallCompletedMessage", [](int place) {
    return Format("[EVENT] LeagueCallCompletedMessage : {0}", place);
  });
  Raise<&C::OnUpdateCurrenciesReceived>(
      hub, chat, "UpdateCurrencies", [](const std::shared_ptr<C::UpdateCurrenciesInfoModel>& currencies) {
        using U = C::UpdateCurrenciesInfoModel;
        // The transaction id is quoted, so an empty one still shows up as ''.
        return Format("[EVENT] updateCurrencies G:{0}; M:{1}; LC:{2} Id: '{3}'", Of(currencies, &U::Gold),
                      Of(currencies, &U::Money), Of(currencies, &U::LeagueCurrency),
                      Of(currencies, &U::TransactionId));
      });
  Raise<&C::OnEnergyUpdatedMessageReceived>(hub, chat, "UpdateEnergy",
                                            [](int energy) { return Format("[EVENT] UpdateEnergy: {0}", energy); });
  // Target and event names differ here, so search for the target when tracing this message from
  // the server side. It leaves no log line.
  Raise<&C::OnCompleteTrainingMessageReceived>(hub, chat, "CompleteClubEventMessage");
  Raise<&C::OnRewardsCountMessageReceived>(hub, chat, "UpdateRewardsCount", [](int count) {
    return Format("[EVENT] UpdateRewardsCount: {0}", count);
  });
  Raise<&C::OnDailyQuestsCountMessageReceived>(hub, chat, "UpdateDailyQuestsStatus", [](int hasReward) {
    return Format("[EVENT] UpdateDailyQuestsStatus: {0}", hasReward);
  });
  Raise<&C::OnUpdatePowersReceived>(hub, chat, "UpdateTeamPowerMessage",
                                    [](const std::shared_ptr<C::UpdateTeamPowerMessage>& powers) {
                                      return "[EVENT] UpdateTeamPowerMessage: " + TextForm(powers);
                                    });
  // Carries the same record type as the message above but feeds its own event. The line spells the
  // name with "SEASON" and spaces, so searching the log for the target name will not find it.
  Raise<&C::OnUpdateSeasonPowersReceived>(hub, chat, "UpdateSeasonTeamPowerMessage",
                                          [](const std::shared_ptr<C::UpdateTeamPowerMessage>& powers) {
                                            return "[EVENT] Update SEASON TeamPowerMessage: " + TextForm(powers);
                                          });
  Raise<&C::OnUpdateSeasonCoinsReceived>(hub, chat, "UpdateSeasonCoins",
                                         [](int coins) { return Format("[EVENT] Update SEASON Coins: {0}", coins); });
  // WSChat::CallOnUpdateSeasonStatusReceived raises this event as well, so listeners may hear it
  // without a server message behind it.
  Raise<&C::OnUpdateSeasonStatusReceived>(hub, chat, "SeasonStatusChanged", [](bool active) {
    return Format("[EVENT] SeasonStatusChanged: {0}", active);
  });
  // A bare signal without data, whereas the user quest message that follows delivers the quest
  // record itself.
  Raise<&C::OnUpdateRegularQuestReceived>(hub, chat, "UpdateRegularQuestMessage",
                                          Fixed{"[EVENT] UpdateRegularQuestMessage"});
  Raise<&C::OnUpdateUserRegularQuestReceived>(hub, chat, "UpdateUserRegularQuestMessage",
                                              [](const std::shared_ptr<C::UserRegularQuestDataModel>& quest) {
                                                return "[EVENT] UpdateUserRegularQuestMessage: " + TextForm(quest);
                                              });
  Raise<&C::OnConsumablesRealizedMessageReceived>(hub, chat, "ConsumablesRealizedMessage",
                                                  [](const std::shared_ptr<C::ConsumablesDto>& consumables) {
                                                    return "[EVENT] ConsumablesRealizedMessage: " +
                                                           TextForm(consumables);
                                                  });
  Raise<&C::OnRatingSeasonCompletedMessageReceived>(hub, chat, "RatingSeasonCompletedMessage", [](int place) {
    return Format("[EVENT] RatingSeasonCompletedMessage: {0}", place);
  });
  Raise<&C::OnClubEventEffectExpiredMessageReceived>(
      hub, chat, "ClubEventEffectExpiredMessage", [](const std::shared_ptr<C::ClubEventEffectDto>& effect) {
        return Format("[EVENT] ClubEventEffectExpiredMessage: {0}", Of(effect, &C::ClubEventEffectDto::Id));
      });
  // Builds the line for the four tournament messages, which differ only in name. The returned
  // closure holds its own copy of the view, so it stays usable after Register returns, provided
  // the name is a literal.
  const auto cupLine = [](std::string_view name) {
    return [name](const std::shared_ptr<C::Tournament>& cup) {
      // The state is read straight through the pointer, so a null record has to be caught here;
      // its line then ends with an empty state after the slashes.
      const std::string state = cup ? data::json::EnumToString(cup->State) : std::string();
      return Format("[EVENT] {0}: {1} // {2}", name, Of(cup, &C::Tournament::Id), state);
    };
  };
  Raise<&C::OnBeginTournamentPreparingMessage>(hub, chat, "BeginTournamentPreparingMessage",
                                               cupLine("BeginTournamentPreparingMessage"));
  Raise<&C::OnBeginTournamentMessage>(hub, chat, "BeginTournamentMessage", cupLine("BeginTournamentMessage"));
  Raise<&C::OnCompleteTournamentMessage>(hub, chat, "CompleteTournamentMessage", cupLine("CompleteTournamentMessage"));
  Raise<&C::OnFinishTournamentRoundMessage>(hub, chat, "FinishTournamentRoundMessage",
                                            cupLine("FinishTournamentRoundMessage"));
  Raise<&C::OnRegularkaNewParticipant>(
      hub, chat, "NewRegularCupParticipant", [](const std::shared_ptr<C::RegularCupParticipant>& participant) {
        return Format("[EVENT] NewRegularCupParticipant. {0}", Of(participant, &C::RegularCupParticipant::TeamName));
      });
  Raise<&C::OnRegularkaBeginOfCups>(hub, chat, "MatchesRegularCup", Fixed{"[EVENT] MatchesRegularCup"});
  Raise<&C::OnRegularkaEndOfCups>(hub, chat, "EndOfRegularCup", Fixed{"[EVENT] EndOfRegularCup"});
  // The event carries a DateTime for its listeners, but the fixed line leaves it out of the log.
  Raise<&C::OnRegularkaStartRegistration>(hub, chat, "StartRegistrationRegularCup",
                                          Fixed{"[EVENT] StartRegistrationRegularCup"});
  Raise<&C::OnRegularkaNewParticipantCap>(
      hub, chat, "NewRegularCupCapParticipant", [](const std::shared_ptr<C::MemberForEvent>& member) {
        return Format("[EVENT] NewRegularCup CAP Participant. {0}", Of(member, &C::MemberForEvent::UserId));
      });
  // Uses the same record type as the joining message above, so only the target and the event tell
  // a leave from a join.
  Raise<&C::OnRegularkaLeaveCap>(hub, chat, "NewRegularCupCapLeave",
                                 [](const std::shared_ptr<C::MemberForEvent>& member) {
                                   return Format("[EVENT] NewRegularCupCapLeave. {0}",
                                                 Of(member, &C::MemberForEvent::UserId));
                                 });
  Raise<&C::OnRegularkaBeginOfCupsCap>(hub, chat, "MatchesRegularCupCap", Fixed{"[EVENT] MatchesRegularCup CAP"});
  Raise<&C::OnRegularkaEndOfCupsCap>(hub, chat, "EndOfRegularCupCap", Fixed{"[EVENT] EndOfRegularCup CAP"});
  Raise<&C::OnRegularkaStartRegistrationCap>(hub, chat, "StartRegistrationRegularCupCap",
                                             Fixed{"[EVENT] StartRegistrationRegularCup CAP"});
  Raise<&C::CityIncomeChanged>(hub, chat, "IncomeChanged", Fixed{"[EVENT] IncomeChanged"});
  // No event is raised from here: the record goes to the private method, and what follows is
  // decided there. The method takes it by const reference, so it must copy the pointer to keep the
  // record.
  hub.On<Record>("UserBlockedMessage", [watch, self](Record message) {
    if (!watch.expired()) self->OnUserBlocked(message);
  });
  hub.On<Record>("UserUnblockedMessage", [watch, self](Record message) {
    if (!watch.expired()) self->OnUserUnblocked(message);
  });
  // The empty argument list registers a message without data; this one and its counterpart below
  // are told apart by target alone.
  hub.On<>("OnMaintenanceMode", [watch, self] {
    if (!watch.expired()) self->OnMaintenanceMode();
  });
  hub.On<>("OnDisableMaintenanceMode", [watch, self] {
    if (!watch.expired()) self->OnDisableMaintenanceMode();
  });
  // The league messages from here on are raised without a log line.
  Raise<&C::LeagueNewInvite>(hub, chat, "LeagueNewInvite");
  Raise<&C::LeagueCancelInvite>(hub, chat, "LeagueCancelInvite");
  // The target is ExcludeFromLeague while the event is LeagueExcluded; its argument is a plain
  // string, not a record.
  Raise<&C::LeagueExcluded>(hub, chat, "ExcludeFromLeague");
  Raise<&C::UpdateLeagueTokensCount>(hub, chat, "UpdateLeagueTokensCount");
  Raise<&C::LeagueBattleCompletedMessage>(hub, chat, "LeagueBattleCompletedMessage");
  Raise<&C::UpdateLeagueBattleGoalsCount>(hub, chat, "UpdateLeagueBattleGoalsCount");
  Raise<&C::LeagueBattleNewBot>(hub, chat, "LeagueBattleNewBot");
}

}  // namespace Network::Hub
