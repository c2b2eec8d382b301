/*
 * Holds plain data records for rooms, queue answers, the captains' leaderboard and prices,
 * followed by a group of reward and card requests. They have almost no behaviour: a record gets
 * its values through the key table in its JsonFields, and members without a value in the reply
 * keep the defaults declared here. Optional members therefore tell a missing value from a zero,
 * while plain ones cannot.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// One match or cup room.
struct BattleRoomDto {
  int RoomNumber = 0;
  // Absent is distinct from 0 here, so test for a value before comparing a squad's power with it.
  std::optional<int> MinMediaPower;
  // Absent means no upper limit.
  std::optional<int> MaxMediaPower;
  // Costs and rewards come in two sets, one for a single match and one for a tournament; code that
  // handles a room must read the set that fits the chosen mode.
  std::optional<int> SingleMatchCost;
  std::optional<int> SingleTournamentCost;
  std::optional<int> MatchMoneyWinnerReward;
  std::optional<int> MatchGoldWinnerReward;
  std::optional<int> MatchGoalsMoneyBonus;
  std::optional<int> TournamentMoneyWinnerReward;
  std::optional<int> TournamentGoldWinnerReward;
  std::optional<int> TournamentGoalsMoneyBonus;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattleRoomDto;
    return Fields(Field<&T::RoomNumber>("RoomNumber"), Field<&T::MinMediaPower>("MinMediaPower"),
                  Field<&T::MaxMediaPower>("MaxMediaPower"), Field<&T::SingleMatchCost>("SingleMatchCost"),
                  Field<&T::SingleTournamentCost>("SingleTournamentCost"),
                  Field<&T::MatchMoneyWinnerReward>("MatchMoneyWinnerReward"),
                  Field<&T::MatchGoldWinnerReward>("MatchGoldWinnerReward"),
                  Field<&T::MatchGoalsMoneyBonus>("MatchGoalsMoneyBonus"),
                  Field<&T::TournamentMoneyWinnerReward>("TournamentMoneyWinnerReward"),
                  Field<&T::TournamentGoldWinnerReward>("TournamentGoldWinnerReward"),
                  Field<&T::TournamentGoalsMoneyBonus>("TournamentGoalsMoneyBonus"));
  }
};

// The answer of leaving the match or cup queue.
struct BreakQueueResponse {
  // Both counters are plain integers, so a reply without the key reads the same as one that says
  // 0.
  int TokensPayed = 0;
  int TokensPassed = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&BreakQueueResponse::TokensPayed>("TokensPayed"),
                  Field<&BreakQueueResponse::TokensPassed>("TokensPassed"));
  }
};

// One captain in the captains' leaderboard.
struct CaptainLeaderLookup {
  engine::Guid UserId;
  std::string Name;
  // May be absent, as in PlayerDto, where a present level is what marks a captain.
  std::optional<int> CaptainLevel;
  JQW::Domain::Models::Enums::Role Role{};
  JQW::Domain::Models::Enums::Rarity Rarity{};
  int Place1 = 0;
  int Place2 = 0;
  int Place3 = 0;
  // The face parts arrive as separate numbers, so no unpacking step is needed as it is for light
  // records.
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainLeaderLookup;
    // The short keys belong to this record alone and clash with those of PlayerDto: "a" is
    // FaceOval here but State there, and "y" is Rarity here but PlatinumStudy there. Never reuse
    // one table for the other.
    return Fields(Field<&T::UserId>("id"), Field<&T::Name>("j"), Field<&T::CaptainLevel>("i"),
                  Field<&T::Role>("u"), Field<&T::Rarity>("y"), Field<&T::Place1>("p1"),
                  Field<&T::Place2>("p2"), Field<&T::Place3>("p3"), Field<&T::FaceOval>("a"),
                  Field<&T::FaceLips>("b"), Field<&T::FaceHair>("c"), Field<&T::FaceBeard>("d"),
                  Field<&T::FaceEyes>("e"), Field<&T::FaceNose>("f"), Field<&T::FaceColor>("g"));
  }
};

// One in-game price; readers look prices up by the exact product name.
struct ProductPriceDto {
  std::string Product;
  // An entry can exist without a price, so finding the product is not enough; check the value
  // before using it.
  std::optional<int> Price;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&ProductPriceDto::Product>("Product"), Field<&ProductPriceDto::Price>("Price"));
  }
};

// A skill of a tour card; nothing exchanges it.
struct TourSkillDto {
  // The keys are full words here, while SkillDto uses single letters for its type and points, so
  // the two are not interchangeable in JSON.
  std::optional<JQW::Domain::Models::Enums::Skills> Type;
  std::optional<double> Points;
  bool IsMain = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TourSkillDto::Type>("Type"), Field<&TourSkillDto::Points>("Points"),
                  Field<&TourSkillDto::IsMain>("IsMain"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

// Requests and results that nothing in the client sends or receives; they
// exist so that the record set is complete.
namespace JQW::Application::Managers::DTOs {

// A reward whose four members may each be absent; CopyOf accepts a null source and then returns a
// record with none set.
struct RewardDto {
  std::optional<JQW::Domain::Models::Enums::RewardType> Type;
  std::optional<int> Id;
  std::optional<int> Money;
  std::optional<int> Gold;

  // All four members of the source; all absent without one.
  static RewardDto CopyOf(const RewardDto* source) { return source != nullptr ? *source : RewardDto{}; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&RewardDto::Type>("Type"), Field<&RewardDto::Id>("Id"),
                  Field<&RewardDto::Money>("Money"), Field<&RewardDto::Gold>("Gold"));
  }
};

struct AppendRewardRequest {
  std::optional<int> Gold;
  std::optional<int> Money;
  std::optional<JQW::Domain::Models::Enums::RewardType> Type;
  // Keys are unique and kept in sorted order by the map, so the order in which entries were added
  // is lost.
  std::map<std::string, std::string> Data;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AppendRewardRequest;
    return Fields(Field<&T::Gold>("Gold"), Field<&T::Money>("Money"), Field<&T::Type>("Type"),
                  Field<&T::Data>("Data"));
  }
};

struct SetCardRequest {
  // An optional identifier separates one that was not given from a default-constructed Guid.
  std::optional<engine::Guid> ItemId;
  std::optional<engine::Guid> PlayerId;
  std::optional<int> SlotId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&SetCardRequest::ItemId>("ItemId"), Field<&SetCardRequest::PlayerId>("PlayerId"),
                  Field<&SetCardRequest::SlotId>("SlotId"));
  }
};

// Has the same two identifiers as SetCardRequest but no slot.
struct SetItemRequest {
  std::optional<engine::Guid> ItemId;
  std::optional<engine::Guid> PlayerId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&SetItemRequest::ItemId>("ItemId"), Field<&SetItemRequest::PlayerId>("PlayerId"));
  }
};

}  // namespace JQW::Application::Managers::DTOs
