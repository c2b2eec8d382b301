/*
 * Models the olymp bot ladder: the club's standing with its token wallet, the bot to beat, the
 * outcome of a match and the leaderboard rows. A match outcome carries a fresh standing in
 * UserOlympInfo, the same type that Parse and ParseTokens copy from, so a standing held elsewhere
 * can be updated in place. The standing and the leaderboard row also serve as the Record of the
 * OlympTokensOf and RatingPlayerOf templates, which reach their members by name.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/PackDto.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// A bot of the olymp ladder with the reward for beating it. Money holds the
// amount of every amount reward but gold.
struct OlympBotDto {
  int LogoId = 0;
  int FootballPower = 0;
  OlympBotRewardType RewardType{};
  // The optional reward members keep "not part of this reward" apart from a value of zero; check
  // for a value before reading one.
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  std::optional<int> PlatinumStudyLevel;
  std::optional<int> Money;
  std::optional<int> Gold;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = OlympBotDto;
    return Fields(Field<&T::LogoId>("LogoId"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::RewardType>("RewardType"), Field<&T::Rarity>("Rarity"),
                  Field<&T::PlatinumStudyLevel>("PlatinumStudyLevel"), Field<&T::Money>("Money"),
                  Field<&T::Gold>("Gold"));
  }
};

// The club's standing in the olymp bot ladder. Its token wallet is
// OlympTokensOf<NewOlympDto>.
struct NewOlympDto {
  std::optional<int> Place;
  int LastBotPassed = 0;
  std::optional<engine::DateTime> LastBotWin;
  // OlympTokensOf reads and writes MaxTokensCount, CurrentTokensCount and TokenPriceInGold by
  // these exact names, so renaming one breaks the wallet template for this record.
  int MaxTokensCount = 0;
  int CurrentTokensCount = 0;
  // Absent when the wallet is full.
  std::optional<engine::DateTime> NextTokenTime;
  int TokenPriceInGold = 0;
  // Null when no bot is left.
  std::shared_ptr<OlympBotDto> Bot;

  // Refreshes the wallet alone and leaves the ladder progress untouched. It writes into the
  // existing object, so a wallet view or any other holder sharing this record sees the new counts
  // without being rebuilt.
  void ParseTokens(const NewOlympDto& other) {
    MaxTokensCount = other.MaxTokensCount;
    CurrentTokensCount = other.CurrentTokensCount;
    // Copied even when absent: that clears an old time once the wallet is full.
    NextTokenTime = other.NextTokenTime;
    TokenPriceInGold = other.TokenPriceInGold;
  }

  // Takes the wallet through ParseTokens and then the ladder position; LastBotWin keeps the value
  // this record already had.
  void Parse(const NewOlympDto& other) {
    ParseTokens(other);
    Place = other.Place;
    LastBotPassed = other.LastBotPassed;
    // Copies the pointer, not the bot, so both records then share one OlympBotDto and a change
    // through either is seen by both. A null here replaces the previous bot.
    Bot = other.Bot;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = NewOlympDto;
    return Fields(Field<&T::Place>("Place"), Field<&T::LastBotPassed>("LastBotPassed"),
                  Field<&T::LastBotWin>("LastBotWin"), Field<&T::MaxTokensCount>("MaxTokensCount"),
                  Field<&T::CurrentTokensCount>("CurrentTokensCount"),
                  Field<&T::NextTokenTime>("NextTokenTime"), Field<&T::TokenPriceInGold>("TokenPriceInGold"),
                  Field<&T::Bot>("Bot"));
  }
};

// The result of a ladder match.
struct OlympMatchInfoDto {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  std::shared_ptr<NewOlympDto> UserOlympInfo;
  std::shared_ptr<OlympBotDto> BotReward;
  // The member has the same name as its type, so the type is written with its namespace; the plain
  // name would change meaning inside the struct.
  std::shared_ptr<Dtos::OlympRewardDto> OlympRewardDto;
  double TeamPower = 0;
  double BotPower = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = OlympMatchInfoDto;
    return Fields(Field<&T::IsWin>("IsWin"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::UserOlympInfo>("UserOlympInfo"),
                  Field<&T::BotReward>("BotReward"), Field<&T::OlympRewardDto>("OlympRewardDto"),
                  Field<&T::TeamPower>("TeamPower"), Field<&T::BotPower>("BotPower"));
  }
};

// One row of the ladder leaderboard; seen as a row through
// RatingPlayerOf<OlympTeamDto>.
struct OlympTeamDto {
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;
  engine::Guid TeamId;
  std::string TeamName;
  int LastBotPassed = 0;

  // RatingPlayerOf checks whether Id and CurrentRating can be called and then uses these functions
  // instead of data members.
  engine::Guid Id() const { return TeamId; }
  // The ladder has no separate rating, so the last bot passed stands in for it. The result always
  // has a value: a team with LastBotPassed 0 gives 0, not an absent rating.
  std::optional<int> CurrentRating() const { return LastBotPassed; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = OlympTeamDto;
    // Id and CurrentRating are listed with Computed because they are functions with no storage
    // behind them; the values come from TeamId and LastBotPassed.
    return Fields(Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::TeamId>("TeamId"),
                  Field<&T::TeamName>("TeamName"), Field<&T::LastBotPassed>("LastBotPassed"),
                  Computed<&T::Id>("Id"), Computed<&T::CurrentRating>("CurrentRating"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
