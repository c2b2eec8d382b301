#pragma once

#include <memory>

#include "data/records/RecordCodecs.h"
#include "net/realtime/hub/WSChat.h"

// The readers and writers of the records the hub's messages carry, as their
// handlers take them (a shared pointer) and as the record itself, compiled
// once in WSChatPayloads{Chat,Matches,Progress}.cpp instead of in every unit
// that registers, raises or inspects the messages. Each group's list names the
// unit that compiles it.
#define HOCKEY_WSCHAT_PAYLOADS_CHAT(X) \
  X(WSChat::ChatMessageDto)            \
  X(WSChat::LeagueInviteDto)           \
  X(WSChat::LeagueBattleTeamUpdateDto) \
  X(WSChat::LeagueBotDto)              \
  X(WSChat::PartyInviteDto)            \
  X(WSChat::PartyMemberDto)            \
  X(WSChat::CaptainData)               \
  X(WSChat::UserBlockedMessage)

#define HOCKEY_WSCHAT_PAYLOADS_MATCHES(X) \
  X(WSChat::Match)                        \
  X(WSChat::CompleteMatchResultModel)     \
  X(WSChat::Tournament)                   \
  X(WSChat::RegularCupParticipant)        \
  X(WSChat::MemberForEvent)               \
  X(WSChat::UpdateTeamPowerMessage)

#define HOCKEY_WSCHAT_PAYLOADS_PROGRESS(X) \
  X(WSChat::UpdateCurrenciesInfoModel)     \
  X(WSChat::ClubEventDto)                  \
  X(WSChat::ClubEventEffectDto)            \
  X(WSChat::UserRegularQuestDataModel)     \
  X(WSChat::ConsumablesDto)                \
  X(WSChat::UserFussDto)                   \
  X(WSChat::UpdateVipStatusMessage)        \
  X(WSChat::AchievementResultModel)

#define HOCKEY_WSCHAT_PAYLOAD_ELSEWHERE(Type) \
  HOCKEY_RECORD_CODEC_ELSEWHERE(Type)         \
  HOCKEY_RECORD_CODEC_ELSEWHERE(::std::shared_ptr<Type>)
#define HOCKEY_WSCHAT_PAYLOAD_HERE(Type) \
  HOCKEY_RECORD_CODEC_HERE(Type)         \
  HOCKEY_RECORD_CODEC_HERE(::std::shared_ptr<Type>)

HOCKEY_WSCHAT_PAYLOADS_CHAT(HOCKEY_WSCHAT_PAYLOAD_ELSEWHERE)
HOCKEY_WSCHAT_PAYLOADS_MATCHES(HOCKEY_WSCHAT_PAYLOAD_ELSEWHERE)
HOCKEY_WSCHAT_PAYLOADS_PROGRESS(HOCKEY_WSCHAT_PAYLOAD_ELSEWHERE)
