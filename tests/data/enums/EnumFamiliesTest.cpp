/*
 * Pins the numeric values, widths and text forms of several enum families, because they travel
 * through JSON as numbers or names. Flag tests, the JSON reader and writer, and the name
 * conversions are each run on chosen members, including composites, sign-bit values and numbers
 * without a name. The last test turns to the cost model helper and adds costs through a small
 * in-memory implementation of its interface.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/enums/ICostModel.h"
#include "data/enums/NetworkEnums.h"
#include "data/json/Json.h"

namespace {

namespace Domain = JQW::Domain::Models::Enums;
namespace OldEnums = BrelloqDraskel::Data::Enums;
namespace Dtos = Network::Data::ResultModels::Dtos;
using data::json::Deserialize;
using data::json::EnumToString;
using data::json::EnumTryParse;
using data::json::Serialize;

TEST(DomainEnumsTest, CompositeRolesNeedAllTheirBits) {
  // 992 is 32 + 64 + 128 + 256 + 512, five adjacent bits, and Staff's 15 is the four lowest.
  // Renumbering a role would break these masks.
  EXPECT_EQ(static_cast<int>(Domain::Role::FieldPlayers), 992);
  EXPECT_EQ(static_cast<int>(Domain::Role::Staff), 15);
  EXPECT_TRUE(HasFlag(Domain::Role::FieldPlayers, Domain::Role::LeftAttacker));
  EXPECT_FALSE(HasFlag(Domain::Role::FieldPlayers, Domain::Role::GoalKeeper));
  // Doctor shares a bit with Staff but lacks the rest, so HasFlag has to compare the whole mask
  // and not merely look for an overlap.
  EXPECT_FALSE(HasFlag(Domain::Role::Doctor, Domain::Role::Staff));
  EXPECT_TRUE(HasFlag(Domain::Role::MainTrainer | Domain::Role::GoalkeeperTrainer |
                          Domain::Role::SecondTrainer | Domain::Role::Doctor,
                      Domain::Role::Staff));
  // Every bit is set in StudyAny, so a flag test on it is true for any member.
  EXPECT_TRUE(HasFlag(Domain::Role::StudyAny, Domain::Role::GoalKeeper));
  EXPECT_TRUE(HasFlag(Domain::Role::StudyAny, Domain::Role::FieldPlayers));
}

TEST(DomainEnumsTest, SignBitMembersTravelAsNegativeNumbers) {
  // The member is bit 31 alone, which as a signed 32-bit number is -2147483648; the wire carries
  // that and not the unsigned 2147483648.
  EXPECT_EQ(Serialize(Domain::Rarity::Empty), "-2147483648");
  EXPECT_EQ(Deserialize<Domain::Rarity>("-2147483648").Value, Domain::Rarity::Empty);
  EXPECT_EQ(Deserialize<Domain::Skills>("-2147483648").Value, Domain::Skills::Attendance);
  const auto compensation = Deserialize<OldEnums::RewardTypeEnum>("-2147483648").Value;
  EXPECT_EQ(compensation, OldEnums::RewardTypeEnum::AdminCompensation);
  // With only the sign bit set, the value must not pass for a member that uses lower bits, even
  // though it is negative.
  EXPECT_FALSE(HasFlag(compensation, OldEnums::RewardTypeEnum::Achievement));
  EXPECT_EQ(Deserialize<Domain::Rarity>("\"Violet\"").Value, Domain::Rarity::Violet);
}

TEST(DomainEnumsTest, TextFormIsTheMemberNameEvenForComposites) {
  EXPECT_EQ(EnumToString(Domain::Skills::FieldSkills), "FieldSkills");
  EXPECT_EQ(EnumToString(Domain::Skills::GoalkeeperSkills), "GoalkeeperSkills");
  EXPECT_EQ(EnumToString(Domain::Role::GoalKeeper), "GoalKeeper");
  EXPECT_EQ(EnumToString(Domain::Rarity::Gray | Domain::Rarity::Blue), "Gray, Blue");
  // 1008 is 16 + 992. The composite's own name is preferred to its five single roles, and the
  // lower value is printed first.
  EXPECT_EQ(EnumToString(static_cast<Domain::Role>(1008)), "GoalKeeper, FieldPlayers");
  // No member name is printed for zero here, so the text falls back to the number.
  EXPECT_EQ(EnumToString(static_cast<Domain::Skills>(0)), "0");
  // Parsing ignores case, and a comma-separated list is combined bit by bit, as the 5 for "Gray,
  // Blue" below shows.
  EXPECT_EQ(EnumTryParse<Domain::Skills>("fieldskills"), Domain::Skills::FieldSkills);
  EXPECT_EQ(EnumTryParse<Domain::Rarity>("Gray, Blue"), static_cast<Domain::Rarity>(5));
}

TEST(DtoEnumsTest, GapsAndMixedValuesStayNumbers) {
  // PartyModes has no member 2; it reads and prints as the number.
  EXPECT_EQ(Deserialize<Dtos::PartyModes>("2").Value, static_cast<Dtos::PartyModes>(2));
  EXPECT_EQ(EnumToString(static_cast<Dtos::PartyModes>(2)), "2");
  EXPECT_EQ(EnumToString(Dtos::OlympBotRewardType::ExcTokenBranch3), "ExcTokenBranch3");
  EXPECT_EQ(EnumToString(Dtos::TutorialStepType::CityAll), "CityAll");
  EXPECT_EQ(EnumToString(static_cast<Dtos::TutorialStepType>(6)), "6");
  // Text has to match a member's name to parse, whereas the number on the next line is accepted as
  // it is.
  EXPECT_FALSE(EnumTryParse<Dtos::MarketPromotionType>("Anything").has_value());
  EXPECT_EQ(Deserialize<Dtos::MarketPromotionType>("3").Value, static_cast<Dtos::MarketPromotionType>(3));
}

TEST(NetworkEnumsTest, LeagueStandingComposites) {
  using Network::Data::Enums::UserLeagueState;
  // The order of arguments matters: InLeague contains all of Captain's bits, while Captain alone
  // does not make up IsStaff.
  EXPECT_TRUE(HasFlag(UserLeagueState::InLeague, UserLeagueState::Captain));
  EXPECT_FALSE(HasFlag(UserLeagueState::Captain, UserLeagueState::IsStaff));
  EXPECT_EQ(EnumToString(UserLeagueState::NotInLeague), "NotInLeague");
}

TEST(DataEnumsTest, WidthsAndSignedMembers) {
  static_assert(sizeof(OldEnums::EquipmentTypeEnum) == 2);
  static_assert(sizeof(OldEnums::TypePlayerCardEnum) == 1);
  // 256 needs nine bits and would narrow to 0 in a one-byte enum, so the reader must report an
  // error instead of storing it.
  EXPECT_FALSE(Deserialize<OldEnums::TypePlayerCardEnum>("256").Ok());
  // 40000 would fit an unsigned 16-bit number but exceeds the signed maximum of 32767, so this
  // also pins the signedness.
  EXPECT_FALSE(Deserialize<OldEnums::EquipmentTypeEnum>("40000").Ok());
  EXPECT_EQ(static_cast<int>(OldEnums::GameActionStateEnum::None), -1);
  EXPECT_EQ(Deserialize<OldEnums::CurrencyTypeEnum>("1").Value, OldEnums::CurrencyTypeEnum::CurrencyCoins);
}

// A record whose absent GameState keeps the construction's Training (0), not None.
struct StateHolder {
  OldEnums::GameActionStateEnum GameState{};
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&StateHolder::GameState>("GameState"));
  }
};

TEST(DataEnumsTest, AbsentStateReadsAsTheZeroMember) {
  EXPECT_EQ(Deserialize<StateHolder>("{}").Value.GameState, OldEnums::GameActionStateEnum::Training);
  // None is -1 and so has to be sent explicitly; leaving the key out gives Training.
  EXPECT_EQ(Deserialize<StateHolder>(R"({"GameState":-1})").Value.GameState,
            OldEnums::GameActionStateEnum::None);
}

// Plain storage behind the interface: each getter and setter pair shares a name and differs by its
// argument, and values are stored unclamped, so the overflow result below is Add's own.
class Cost final : public BrelloqDraskel::Data::Interfaces::ICostModel {
 public:
  Cost(std::int32_t money, std::int32_t gold, std::int32_t fans) : money_(money), gold_(gold), fans_(fans) {}
  std::int32_t Money() const override { return money_; }
  void Money(std::int32_t value) override { money_ = value; }
  std::int32_t Gold() const override { return gold_; }
  void Gold(std::int32_t value) override { gold_ = value; }
  std::int32_t Fans() const override { return fans_; }
  void Fans(std::int32_t value) override { fans_ = value; }

 private:
  std::int32_t money_, gold_, fans_;
};

TEST(CostModelExtensionsTest, AddsWrapsAndDoublesItself) {
  using BrelloqDraskel::Data::Interfaces::CostModelExtensions;
  Cost cost(1, 2, 3);
  const Cost data(10, 20, 30);
  // The sum goes into the first argument, 1 + 10 = 11 for money, and the second stays as it was.
  CostModelExtensions::Add(cost, data);
  EXPECT_EQ(cost.Money(), 11);
  EXPECT_EQ(cost.Gold(), 22);
  EXPECT_EQ(cost.Fans(), 33);
  EXPECT_EQ(data.Money(), 10);

  // Source and target are now one object, so each currency doubles, 11 to 22 for money, and
  // writing one must not disturb the others.
  CostModelExtensions::Add(cost, cost);
  EXPECT_EQ(cost.Money(), 22);
  EXPECT_EQ(cost.Gold(), 44);
  EXPECT_EQ(cost.Fans(), 66);

  Cost top(2147483647, 0, 0);
  // Signed overflow is undefined in C++, so a plain int sum would not guarantee the wrapped result
  // expected here.
  CostModelExtensions::Add(top, Cost(1, 0, 0));
  // The minimum is spelled as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  EXPECT_EQ(top.Money(), -2147483647 - 1);
}

}  // namespace
