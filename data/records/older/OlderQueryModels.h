/*
 * Defines small request records, each with its defaults and a table that ties its members to JSON
 * keys. They stand apart from one another, and only the private message needs another record, the
 * chat user of ChatRecords.h. None of them checks its values, so ranges and required members are
 * the caller's concern.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/older/ChatRecords.h"
#include "engine/types/Guid.h"

// Request records of the older protocol that no operation of the client sends.
namespace BrelloqDraskel::Data::QueryModels {

// Names both sides by id. The order matters, since the keys tell first from second.
struct CalculateBattleQueryModel {
  engine::Guid FirstPlayerId;
  engine::Guid SecondPlayerId;
  bool IsTutorial = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CalculateBattleQueryModel;
    return Fields(Field<&M::FirstPlayerId>("FirstPlayerId"), Field<&M::SecondPlayerId>("SecondPlayerId"),
                  Field<&M::IsTutorial>("IsTutorial"));
  }
};

// Describes a score by goals for a first and a second side, the same naming as in
// CalculateBattleQueryModel, but without ids.
struct CalculateVisualGoalsQueryModel {
  std::int32_t FirstPlayerGoals = 0;
  std::int32_t SecondPlayerGoals = 0;
  std::int64_t LastTime = 0;
  bool IsBullites = false;
  bool IsLeagueCup = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CalculateVisualGoalsQueryModel;
    return Fields(Field<&M::FirstPlayerGoals>("FirstPlayerGoals"),
                  Field<&M::SecondPlayerGoals>("SecondPlayerGoals"), Field<&M::LastTime>("LastTime"),
                  Field<&M::IsBullites>("IsBullites"), Field<&M::IsLeagueCup>("IsLeagueCup"));
  }
};

struct ChatMessageQueryModel {
  Enums::ChatRoom Room{};
  // Empty when no user is addressed, so no special id is needed to say so.
  std::optional<engine::Guid> ReferTo;
  std::string Message;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ChatMessageQueryModel;
    return Fields(Field<&M::Room>("Room"), Field<&M::ReferTo>("ReferTo"), Field<&M::Message>("Message"));
  }
};

// Describes a league to create, with the user's id inside the record itself.
struct CreateLeagueQueryModel {
  engine::Guid UserId;
  std::string Name;
  std::string Prefix;
  // A plain integer; the type does not limit it to the hours of a day.
  std::int32_t Hour = 0;
  // TypePrice and PriceSize share one type, so the compiler does not notice if they are swapped.
  std::int32_t TypePrice = 0;
  std::int32_t PriceSize = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CreateLeagueQueryModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::Name>("Name"), Field<&M::Prefix>("Prefix"),
                  Field<&M::Hour>("Hour"), Field<&M::TypePrice>("TypePrice"),
                  Field<&M::PriceSize>("PriceSize"));
  }
};

struct EmployeeUpgradeQueryModel {
  Enums::EmployeeTypeEnum Id{};
  // Stays false unless set, so the fast variant has to be asked for explicitly.
  bool Fast = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = EmployeeUpgradeQueryModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Fast>("Fast"));
  }
};

// The amount says little without its currency, so set both; left alone, they are zero.
struct ExchangeCurrencyQueryModel {
  Enums::CurrencyTypeEnum CurrencyType{};
  std::int32_t Amount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ExchangeCurrencyQueryModel;
    return Fields(Field<&M::CurrencyType>("CurrencyType"), Field<&M::Amount>("Amount"));
  }
};

struct PrivateMessageQueryModel {
  // Takes a whole chat user, where ChatMessageQueryModel takes only an id. It is null until a
  // recipient is set.
  std::shared_ptr<DataModels::ChatUserDataModel> To;
  std::string Message;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PrivateMessageQueryModel;
    return Fields(Field<&M::To>("To"), Field<&M::Message>("Message"));
  }
};

// The new player comes before the old one. Both are 32-bit integers, so brace initialisation in
// the wrong order still compiles.
struct ReplacementTeamPlayerQueryModel {
  std::int32_t NewTeamPlayerId = 0;
  std::int32_t OldTeamPlayerId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ReplacementTeamPlayerQueryModel;
    return Fields(Field<&M::NewTeamPlayerId>("NewTeamPlayerId"),
                  Field<&M::OldTeamPlayerId>("OldTeamPlayerId"));
  }
};

// The id is the entire request; no price is carried.
struct SellCardQueryModel {
  engine::Guid CardId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = SellCardQueryModel;
    return Fields(Field<&M::CardId>("CardId"));
  }
};

// Two choices from the same enum. Nothing here stops both from holding the same value.
struct SetMainCouchSkillBonusQueryModel {
  Enums::EmployeeStateEnum FirstSkill{};
  Enums::EmployeeStateEnum SecondSkill{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = SetMainCouchSkillBonusQueryModel;
    return Fields(Field<&M::FirstSkill>("FirstSkill"), Field<&M::SecondSkill>("SecondSkill"));
  }
};

// Five separate values, with no total stored or checked beside them.
struct SetMainCouchSkillsQueryModel {
  std::int32_t SkillAttack = 0;
  std::int32_t SkillDefense = 0;
  std::int32_t SkillGoalkeeper = 0;
  std::int32_t SkillMotivation = 0;
  std::int32_t SkillPhysical = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = SetMainCouchSkillsQueryModel;
    return Fields(Field<&M::SkillAttack>("SkillAttack"), Field<&M::SkillDefense>("SkillDefense"),
                  Field<&M::SkillGoalkeeper>("SkillGoalkeeper"),
                  Field<&M::SkillMotivation>("SkillMotivation"), Field<&M::SkillPhysical>("SkillPhysical"));
  }
};

struct TakeRewardQueryModel {
  Enums::RewardTypeEnum Type{};
  // Read it together with Type. The integer type matches EquipmentUpgradeInfoModel::RewardId,
  // where kind 2 at level 5 gives 20005.
  std::int32_t RewardId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TakeRewardQueryModel;
    return Fields(Field<&M::Type>("Type"), Field<&M::RewardId>("RewardId"));
  }
};

struct UpdateCardQueryModel {
  engine::Guid CardId;
  // Empty and 0 are different values here and in CharacterTeamId, so test for presence, not for
  // zero.
  std::optional<std::int32_t> SlotId;
  std::optional<std::int32_t> CharacterTeamId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UpdateCardQueryModel;
    return Fields(Field<&M::CardId>("CardId"), Field<&M::SlotId>("SlotId"),
                  Field<&M::CharacterTeamId>("CharacterTeamId"));
  }
};

// Holds only the vote; the player it concerns is not part of the record.
struct VoteForPlayerQueryModel {
  // An untouched record reads as a vote without approval.
  bool Approve = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = VoteForPlayerQueryModel;
    return Fields(Field<&M::Approve>("Approve"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels
