/*
 * Carries a change of one user's balances as a JSON body. AllUnchanged creates a request whose
 * amounts are all marked as untouched through Balances; the caller then fills in the amounts to
 * change and picks the mode with SetIsAdd. One mode applies to the whole request, so adding to one
 * balance and setting another takes two requests.
 */
#pragma once

#include <cstdint>
#include <array>
#include <limits>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Admin {

// One change of one balance of one user. A balance holding Unchanged (the
// smallest 32-bit integer) is left as it is; IsAdd adds the value, else the
// balance is set to it.
struct AdminChangeCurrencyRequest {
  // A separate marker is needed because 0 is a real balance and a negative amount is a real
  // decrease: Gold = -50 with IsAdd takes 50 away.
  static constexpr std::int32_t Unchanged = std::numeric_limits<std::int32_t>::min();

  engine::Guid UserId;
  std::int32_t Money = 0;
  std::int32_t Gold = 0;
  std::int32_t LeagueCurrency = 0;
  std::int32_t SoloTokens = 0;
  std::int32_t CityTokens = 0;
  std::int32_t CityFans = 0;
  std::int32_t CityCurrency = 0;
  std::int32_t CityVouchers = 0;
  std::int32_t CityOlympTokens = 0;
  // Unlike the other amounts, the career ones start as Unchanged. A default 0 elsewhere is a
  // value, and without IsAdd it sets the balance to 0.
  std::int32_t CareerCurrency = Unchanged;
  std::int32_t CareerUniversal = Unchanged;
  std::int32_t CareerBranch1 = Unchanged;
  std::int32_t CareerBranch2 = Unchanged;
  std::int32_t CareerBranch3 = Unchanged;
  std::int32_t CareerBranch4 = Unchanged;
  std::int32_t CareerBranch5 = Unchanged;
  std::int32_t PartyMaterial = 0;
  std::int32_t Exp = 0;
  std::int32_t Exp2 = 0;
  bool IsAdd = false;

  AdminChangeCurrencyRequest& SetIsAdd(bool value) {
    IsAdd = value;
    return *this;
  }

  // A request for `userId` that leaves every balance unchanged.
  static AdminChangeCurrencyRequest AllUnchanged(const engine::Guid& userId) {
    AdminChangeCurrencyRequest r;
    r.UserId = userId;
    // Writes through pointers into r, so an amount missing from Balances would keep its default
    // instead of the marker.
    for (std::int32_t* field : r.Balances()) *field = Unchanged;
    return r;
  }

  // Every balance field, in declared order.
  std::array<std::int32_t*, 19> Balances() {
    // The size must match the list: an extra entry does not compile, but a size larger than the
    // list leaves null pointers, which AllUnchanged would dereference. The pointers refer to this
    // object and are valid only while it lives.
    return std::array<std::int32_t*, 19>{&Money,          &Gold,          &LeagueCurrency, &SoloTokens,
                                         &CityTokens,     &CityFans,      &CityCurrency,   &CityVouchers,
                                         &CityOlympTokens, &CareerCurrency, &CareerUniversal, &CareerBranch1,
                                         &CareerBranch2,  &CareerBranch3, &CareerBranch4,  &CareerBranch5,
                                         &PartyMaterial,  &Exp,           &Exp2};
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminChangeCurrencyRequest;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Money>("Money"), Field<&T::Gold>("Gold"),
                  Field<&T::LeagueCurrency>("LeagueCurrency"), Field<&T::SoloTokens>("SoloTokens"),
                  Field<&T::CityTokens>("CityTokens"), Field<&T::CityFans>("CityFans"),
                  Field<&T::CityCurrency>("CityCurrency"), Field<&T::CityVouchers>("CityVouchers"),
                  Field<&T::CityOlympTokens>("CityOlympTokens"), Field<&T::CareerCurrency>("CareerCurrency"),
                  Field<&T::CareerUniversal>("CareerUniversal"), Field<&T::CareerBranch1>("CareerBranch1"),
                  Field<&T::CareerBranch2>("CareerBranch2"), Field<&T::CareerBranch3>("CareerBranch3"),
                  Field<&T::CareerBranch4>("CareerBranch4"), Field<&T::CareerBranch5>("CareerBranch5"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::Exp>("Exp"), Field<&T::Exp2>("Exp2"),
                  Field<&T::IsAdd>("IsAdd"));
  }
};

}  // namespace Network::Admin
