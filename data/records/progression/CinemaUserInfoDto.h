#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"

namespace Network::Data::ResultModels::Dtos {

enum class CinemaItemType : std::int32_t {
  Money = 1,
  Gold = 2,
  Energy = 3,
  BluePack = 4,
};
inline constexpr data::json::EnumEntry<CinemaItemType> kCinemaItemTypeNames[] = {
    {CinemaItemType::Money, "Money"},
    {CinemaItemType::Gold, "Gold"},
    {CinemaItemType::Energy, "Energy"},
    {CinemaItemType::BluePack, "BluePack"}};
constexpr std::span<const data::json::EnumEntry<CinemaItemType>> EnumNames(CinemaItemType) {
  return kCinemaItemTypeNames;
}

// A video offer of the cinema; an absent UsedLimit counts as 0.
struct CinemaItemDto {
  CinemaItemType Type{};
  int Limit = 0;
  std::optional<int> UsedLimit;
  std::optional<int> Amount;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CinemaItemDto;
    return Fields(Field<&T::Type>("Type"), Field<&T::Limit>("Limit"), Field<&T::UsedLimit>("UsedLimit"),
                  Field<&T::Amount>("Amount"));
  }
};

struct CinemaUserInfoDto {
  Network::Data::SharedList<CinemaItemDto> Items;
  // When the limits renew.
  engine::DateTime EndTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CinemaUserInfoDto::Items>("Items"), Field<&CinemaUserInfoDto::EndTime>("EndTime"));
  }
};

// The body of a watched-video report. The sender sets IsRealAds for an
// advert and for its substitute alike and leaves AdId empty.
struct CinemaVideoWatchedRequest {
  CinemaItemType Type{};
  bool IsRealAds = false;
  std::string AdId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CinemaVideoWatchedRequest;
    return Fields(Field<&T::Type>("Type"), Field<&T::IsRealAds>("IsRealAds"), Field<&T::AdId>("AdId"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
