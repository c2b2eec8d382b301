/*
 * Holds a team's league membership and can present its call tokens through the IOlympTokens
 * interface. TokensImpl copies the numbers of a membership or a career into its own fields, so
 * setting a count on the wallet leaves the source record unchanged. Only the fields beginning with
 * Call feed a wallet; Tokens and MaxTokensCount are separate. Currency is the one value behind
 * accessors, since its reading is clamped.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "data/records/city/IOlympTokens.h"
#include "data/records/competitions/AcademySkillDto.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/enums/NetworkEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels::Career {
// A declaration is enough for a constructor that takes a reference, and it spares this header the
// include of the whole career record.
struct CareerDto;
}

// One team's league membership: the user's own and each member's inside a
// league.
struct UserLeagueDto {
  // A token wallet fixed when it is made: later changes of its source do not
  // reach it.
  class TokensImpl : public Network::Data::ResultModels::Dtos::IOlympTokens {
   public:
    TokensImpl() = default;
    TokensImpl(int maxTokensCount, int currentTokensCount, int tokenPriceInGold)
        : max_(maxTokensCount), current_(currentTokensCount), price_(tokenPriceInGold) {}
    // The league call tokens of a member.
    explicit TokensImpl(const UserLeagueDto& league);
    // The career match tokens; the career holds at most 10, and a count or
    // price the server left out counts as 0.
    explicit TokensImpl(const Network::Data::DataModels::Career::CareerDto& career);

    int MaxTokensCount() const override { return max_; }
    // The setters are independent: the current count is not limited to the maximum, nor is a
    // negative value refused.
    void MaxTokensCount(int value) override { max_ = value; }
    int CurrentTokensCount() const override { return current_; }
    void CurrentTokensCount(int value) override { current_ = value; }
    int TokenPriceInGold() const override { return price_; }
    void TokenPriceInGold(int value) override { price_ = value; }

   private:
    int max_ = 0;
    int current_ = 0;
    int price_ = 0;
  };

  // Both lists start as null pointers, so a reader must test them before walking them.
  Network::Data::SharedList<Network::Data::DataModels::LeagueInviteDto> Invites;
  Network::Data::SharedList<Network::Data::DataModels::AcademySkillDto> AcademySkills;
  // Empty means no value is present, which differs from 0 wins.
  std::optional<int> CallWins;
  std::optional<int> CallLooses;
  bool IsCallBusy = false;
  engine::Guid UserId;
  std::string UserName;
  int UserLogoId = 0;
  std::optional<engine::Guid> LeagueId;
  std::string LeagueName;
  std::string LeaguePrefix;
  Network::Data::Enums::UserLeagueState State{};
  std::optional<engine::DateTime> ExitPenaltyEnd;
  std::optional<double> TotalFootballPower;
  int Tokens = 0;
  // Not used by TokensImpl: with 5 here and 3 in CallMaxTokensCount, a wallet made from this
  // record has a maximum of 3.
  int MaxTokensCount = 0;
  int CallTokenPriceInGold = 0;
  std::optional<engine::DateTime> NextTokenTime;
  int Goals = 0;
  int CallRating = 0;
  int CallPoints = 0;
  int CallMaxTokensCount = 0;
  int CallTokens = 0;
  std::optional<engine::DateTime> CallNextTokenTime;

  // The league currency is kept as received and never reads below 0.
  int Currency() const { return std::max(currency_, 0); }
  // Stores the value unclamped: after -5 the getter returns 0 while the field still holds -5.
  void Currency(int value) { currency_ = value; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserLeagueDto;
    return Fields(
        Field<&T::Invites>("Invites"), Field<&T::AcademySkills>("AcademySkills"),
        Field<&T::CallWins>("CallWins"), Field<&T::CallLooses>("CallLooses"),
        Field<&T::IsCallBusy>("IsCallBusy"), Field<&T::UserId>("UserId"), Field<&T::UserName>("UserName"),
        Field<&T::UserLogoId>("UserLogoId"), Field<&T::LeagueId>("LeagueId"),
        Field<&T::LeagueName>("LeagueName"), Field<&T::LeaguePrefix>("LeaguePrefix"),
        Field<&T::State>("State"), Field<&T::ExitPenaltyEnd>("ExitPenaltyEnd"),
        Field<&T::currency_>("Currency"), Field<&T::TotalFootballPower>("TotalFootballPower"),
        Field<&T::Tokens>("Tokens"), Field<&T::MaxTokensCount>("MaxTokensCount"),
        Field<&T::CallTokenPriceInGold>("CallTokenPriceInGold"), Field<&T::NextTokenTime>("NextTokenTime"),
        Field<&T::Goals>("Goals"), Field<&T::CallRating>("CallRating"), Field<&T::CallPoints>("CallPoints"),
        Field<&T::CallMaxTokensCount>("CallMaxTokensCount"), Field<&T::CallTokens>("CallTokens"),
        Field<&T::CallNextTokenTime>("CallNextTokenTime"));
  }

 private:
  // Bound to JSON directly as "Currency", past the accessors, so a negative amount is not clamped
  // there.
  int currency_ = 0;
};
