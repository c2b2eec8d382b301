#pragma once

#include <memory>
#include <optional>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"

namespace Network::Data::DataModels::Career {

// A rung of the career ladder.
struct CareerBot {
  int Id = 0;
  int Power = 0;
  int Reward = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CareerBot::Id>("Id"), Field<&CareerBot::Power>("Power"),
                  Field<&CareerBot::Reward>("Reward"));
  }
};

// A row of the captain-level table: a captain of at most MaxCaptainLevel may
// play bots up to MaxBotId.
struct CareerMetaDto {
  int MaxCaptainLevel = 0;
  int MaxBotPower = 0;
  int MaxBotId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CareerMetaDto;
    return Fields(Field<&T::MaxCaptainLevel>("MaxCaptainLevel"), Field<&T::MaxBotPower>("MaxBotPower"),
                  Field<&T::MaxBotId>("MaxBotId"));
  }
};

// The career state of the club. A nullable member is copied with its
// presence: a null in the source clears the target.
struct CareerDto {
  Network::Data::SharedList<CareerMetaDto> Meta;
  int LastBotPassed = 0;
  std::optional<int> MaxTokensCount;
  std::optional<int> CurrentTokensCount;
  std::optional<engine::DateTime> NextTokenTime;
  std::optional<int> TokenPriceInGold;
  int Currency = 0;
  int TokenUniversal = 0;
  int TokenBranch1 = 0;
  int TokenBranch2 = 0;
  int TokenBranch3 = 0;
  int TokenBranch4 = 0;
  int TokenBranch5 = 0;
  // Null when the whole ladder is beaten.
  std::shared_ptr<CareerBot> Bot;

  // Copies the token count and time and the currencies.
  void ParseTokens(const CareerDto& data) {
    CurrentTokensCount = data.CurrentTokensCount;
    NextTokenTime = data.NextTokenTime;
    Currency = data.Currency;
    TokenUniversal = data.TokenUniversal;
    TokenBranch1 = data.TokenBranch1;
    TokenBranch2 = data.TokenBranch2;
    TokenBranch3 = data.TokenBranch3;
    TokenBranch4 = data.TokenBranch4;
    TokenBranch5 = data.TokenBranch5;
  }

  // Copies everything but the captain-level table.
  void Parse(const CareerDto& data) {
    ParseTokens(data);
    Bot = data.Bot;
    TokenPriceInGold = data.TokenPriceInGold;
    MaxTokensCount = data.MaxTokensCount;
    LastBotPassed = data.LastBotPassed;
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CareerDto;
    return Fields(Field<&T::Meta>("Meta"), Field<&T::LastBotPassed>("LastBotPassed"),
                  Field<&T::MaxTokensCount>("MaxTokensCount"),
                  Field<&T::CurrentTokensCount>("CurrentTokensCount"),
                  Field<&T::NextTokenTime>("NextTokenTime"), Field<&T::TokenPriceInGold>("TokenPriceInGold"),
                  Field<&T::Currency>("Currency"), Field<&T::TokenUniversal>("TokenUniversal"),
                  Field<&T::TokenBranch1>("TokenBranch1"), Field<&T::TokenBranch2>("TokenBranch2"),
                  Field<&T::TokenBranch3>("TokenBranch3"), Field<&T::TokenBranch4>("TokenBranch4"),
                  Field<&T::TokenBranch5>("TokenBranch5"), Field<&T::Bot>("Bot"));
  }
};

// The answer of a career match.
struct MatchInfoDto {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  // The career state after the match; may be null.
  std::shared_ptr<CareerDto> UserInfo;
  std::shared_ptr<CareerBot> BotReward;
  std::optional<int> CurrencyReward;
  double TeamPower = 0;
  double BotPower = 0;
  // The hall of fame building's new cap and rate, when the match changed them.
  std::optional<int> ExternalMetaPassiveIncomeMaximum;
  std::optional<int> ExternalMetaPassiveIncome;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MatchInfoDto;
    return Fields(Field<&T::IsWin>("IsWin"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::UserInfo>("UserInfo"),
                  Field<&T::BotReward>("BotReward"), Field<&T::CurrencyReward>("CurrencyReward"),
                  Field<&T::TeamPower>("TeamPower"), Field<&T::BotPower>("BotPower"),
                  Field<&T::ExternalMetaPassiveIncomeMaximum>("ExternalMetaPassiveIncomeMaximum"),
                  Field<&T::ExternalMetaPassiveIncome>("ExternalMetaPassiveIncome"));
  }
};

}  // namespace Network::Data::DataModels::Career
