/*
 * Gathers the different reward records into one PackDto. Single rewards become lists of one, and
 * the rush and season rewards share FromLadder for their common part.
 */
#include "data/records/PackDto.h"

#include <fmt/format.h>

namespace JQW::Application::Managers::DTOs {

// An absent amount leaves its place blank: Money 5 without Gold gives "M:5; G:".
std::string ChangeCurrencyDto::ToString() const {
  auto text = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); };
  return "M:" + text(Money) + "; G:" + text(Gold);
}

}  // namespace JQW::Application::Managers::DTOs

namespace Network::Data::ResultModels::Dtos {

namespace {

template <class T>
SharedRecords<T> OneEntry(const std::shared_ptr<T>& entry) {
  // No entry gives no list, rather than a list holding a null pointer.
  if (!entry) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<T>>>(1, entry);
}

// A new list with the same entries, or none.
template <class T>
SharedRecords<T> NewListOf(const SharedRecords<T>& source) {
  // Only the list is new; its entries are still shared with the source, so changing an entry shows
  // in both. An empty source gives an empty list, not null.
  return source ? std::make_shared<std::vector<std::shared_ptr<T>>>(*source) : nullptr;
}

// Turns an empty list into null, so the result is either absent or has at least one entry.
template <class T>
SharedRecords<T> NewListUnlessEmpty(const SharedRecords<T>& source) {
  return source && !source->empty() ? NewListOf(source) : nullptr;
}

}  // namespace

PackDto PackDto::CreateFromOlympMatchResult(const OlympRewardDto& rewardDto) {
  PackDto pack;
  pack.Players = OneEntry(rewardDto.Player);
  pack.Presidents = OneEntry(rewardDto.President);
  pack.Trainers = OneEntry(rewardDto.Trainer);
  pack.Contracts = rewardDto.Contracts;
  pack.Equipments = rewardDto.Equipments;
  pack.Cards = rewardDto.Cards;
  return pack;
}

// Players get a list of their own, so adding to or removing from the pack's players leaves the
// reward untouched. The other three are assigned as they come.
PackDto PackDto::FromLadder(const SharedRecords<DTOs::PlayerDto>& players,
                            const SharedRecords<DTOs::CardDto>& cards,
                            const SharedRecords<DTOs::EquipmentDto>& equipments,
                            const SharedRecords<ContractDto>& contracts) {
  PackDto pack;
  pack.Players = NewListOf(players);
  pack.Contracts = contracts;
  pack.Equipments = equipments;
  pack.Cards = cards;
  return pack;
}

// Sets neither presidents nor trainers, which keep the values of a new PackDto.
PackDto PackDto::CreateFromRushRewardResult(const RushTakenRewardDto& rewardDto) {
  return FromLadder(rewardDto.Players, rewardDto.Cards, rewardDto.Equipments, rewardDto.Contracts);
}

PackDto PackDto::CreateFromSeasonRewardResult(const SeasonRewardDto& rewardDto) {
  PackDto pack = FromLadder(rewardDto.Players, rewardDto.Cards, rewardDto.Equipments, rewardDto.Contracts);
  // Unlike players, an empty list of presidents or trainers is stored as null.
  pack.Presidents = NewListUnlessEmpty(rewardDto.Presidents);
  pack.Trainers = NewListUnlessEmpty(rewardDto.Trainers);
  return pack;
}

}  // namespace Network::Data::ResultModels::Dtos
