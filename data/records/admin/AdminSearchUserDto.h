/*
 * Carries one search hit of the administration as a flat snapshot: identity, balances, premium
 * flags, points, activity times and block state, plus a nested list for party members. The data
 * has no behaviour beyond JsonFields, which maps members to JSON keys for the outer record and,
 * separately, for each Sibling. Some members are optional and others plain with a default, and
 * that choice decides whether a missing value can still be recognised later.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/TeamParts.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Admin {

// One user (or, from the party searches, one party) as the administration
// searches return it.
struct AdminSearchUserDto {
  // One member of a party record.
  struct Sibling {
    // May be empty, whereas the Id of the outer record is a plain Guid, so a member's id needs a
    // presence check before use.
    std::optional<engine::Guid> UserId;
    std::string TeamName;
    int LogoId = 0;
    bool IsLeader = false;

    static constexpr auto JsonFields() {
      using namespace data::json;
      using T = Sibling;
      // Sibling needs a field list of its own, because the outer list names only the vector and
      // not what its elements contain.
      return Fields(Field<&T::UserId>("UserId"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                    Field<&T::IsLeader>("IsLeader"));
    }
  };

  // An empty vector is the only way to express no members; there is no separate null state.
  std::vector<Sibling> Siblings;
  // Has three states: absent, present but empty, and filled. Check presence before asking for the
  // size.
  std::optional<std::vector<int>> ExcellencePlayers;
  std::string TeamName;
  std::string Email;
  std::string NickName;
  std::string Promocodes;
  // From here to Energy an empty optional differs from a balance of 0. The counters after them are
  // plain integers, where an unfilled value and a true 0 look alike.
  std::optional<int> Gold;
  std::optional<int> Money;
  std::optional<int> LeagueCurrency;
  std::optional<int> Energy;
  int SoloTokens = 0;
  int CityTokens = 0;
  int CityFans = 0;
  int CityCurrency = 0;
  int CityVouchers = 0;
  int CityVouchersUsed = 0;
  int CityOlympTokens = 0;
  int PartyMaterial = 0;
  bool PartyPremiumSmall = false;
  bool PartyPremiumBig = false;
  int CareerCurrency = 0;
  int CareerUniversal = 0;
  int CareerBranch1 = 0;
  int CareerBranch2 = 0;
  int CareerBranch3 = 0;
  int CareerBranch4 = 0;
  int CareerBranch5 = 0;
  int CaptainExp = 0;
  int CaptainExp2 = 0;
  bool RushPremiumSmall = false;
  bool RushPremiumBig = false;
  bool S3x3PremiumSmall = false;
  bool S3x3PremiumBig = false;
  int PartyPoints = 0;
  int RushPoints = 0;
  // A double, unlike PartyPoints and RushPoints, so storing it in an int would drop any fraction.
  double S3x3Points = 0;
  // These three times aren't optional, so they can't say that a moment is unknown.
  engine::DateTime EnergyLastTake;
  engine::DateTime LatestActivity;
  engine::DateTime Created;
  // End of the current ban (UTC).
  std::optional<engine::DateTime> BlockExpired;
  std::optional<bool> IsConfirmed;
  // Three states again: testing the optional itself only asks whether a value is present, so an
  // optional holding false still counts as true in a condition. Read the contained value.
  std::optional<bool> IsBlocked;
  std::optional<bool> IsChatBlocked;
  std::optional<int> Locale;
  engine::Guid Id;
  JQW::Application::Managers::DTOs::VipStatusDto Vip;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminSearchUserDto;
    // Many neighbours share a type, such as CareerBranch1 to CareerBranch5, so a key paired with
    // the wrong one compiles. Compare key and member when adding a line.
    return Fields(
        Field<&T::Siblings>("Siblings"), Field<&T::ExcellencePlayers>("ExcellencePlayers"),
        Field<&T::TeamName>("TeamName"), Field<&T::Email>("Email"), Field<&T::NickName>("NickName"),
        Field<&T::Promocodes>("Promocodes"), Field<&T::Gold>("Gold"), Field<&T::Money>("Money"),
        Field<&T::LeagueCurrency>("LeagueCurrency"), Field<&T::Energy>("Energy"),
        Field<&T::SoloTokens>("SoloTokens"), Field<&T::CityTokens>("CityTokens"), Field<&T::CityFans>("CityFans"),
        Field<&T::CityCurrency>("CityCurrency"), Field<&T::CityVouchers>("CityVouchers"),
        Field<&T::CityVouchersUsed>("CityVouchersUsed"), Field<&T::CityOlympTokens>("CityOlympTokens"),
        Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::PartyPremiumSmall>("PartyPremiumSmall"),
        Field<&T::PartyPremiumBig>("PartyPremiumBig"), Field<&T::CareerCurrency>("CareerCurrency"),
        Field<&T::CareerUniversal>("CareerUniversal"), Field<&T::CareerBranch1>("CareerBranch1"),
        Field<&T::CareerBranch2>("CareerBranch2"), Field<&T::CareerBranch3>("CareerBranch3"),
        Field<&T::CareerBranch4>("CareerBranch4"), Field<&T::CareerBranch5>("CareerBranch5"),
        Field<&T::CaptainExp>("CaptainExp"), Field<&T::CaptainExp2>("CaptainExp2"),
        Field<&T::RushPremiumSmall>("RushPremiumSmall"), Field<&T::RushPremiumBig>("RushPremiumBig"),
        Field<&T::S3x3PremiumSmall>("S3x3PremiumSmall"), Field<&T::S3x3PremiumBig>("S3x3PremiumBig"),
        Field<&T::PartyPoints>("PartyPoints"), Field<&T::RushPoints>("RushPoints"),
        Field<&T::S3x3Points>("S3x3Points"), Field<&T::EnergyLastTake>("EnergyLastTake"),
        Field<&T::LatestActivity>("LatestActivity"), Field<&T::Created>("Created"),
        Field<&T::BlockExpired>("BlockExpired"), Field<&T::IsConfirmed>("IsConfirmed"),
        Field<&T::IsBlocked>("IsBlocked"), Field<&T::IsChatBlocked>("IsChatBlocked"), Field<&T::Locale>("Locale"),
        Field<&T::Id>("Id"), Field<&T::Vip>("Vip"));
  }
};

}  // namespace Network::Admin
