#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "data/enums/IRushRewardDto.h"

namespace Network::Data::ResultModels::Dtos {

// The ladder step view of a reward record that carries the six members of
// IRushRewardDto itself (RushRewardDto, FussRewardDto). It shares the record,
// so a reward marked collected through the view is seen by every holder.
template <class Record>
class RushRewardOf : public IRushRewardDto {
 public:
  explicit RushRewardOf(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  int Id() const override { return record_->Id; }
  void Id(int value) override { record_->Id = value; }
  RushRewardType RewardType() const override { return record_->RewardType; }
  void RewardType(RushRewardType value) override { record_->RewardType = value; }
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity() const override { return record_->Rarity; }
  void Rarity(std::optional<JQW::Domain::Models::Enums::Rarity> value) override { record_->Rarity = value; }
  std::optional<int> PlatinumStudyLevel() const override { return record_->PlatinumStudyLevel; }
  void PlatinumStudyLevel(std::optional<int> value) override { record_->PlatinumStudyLevel = value; }
  std::optional<int> Amount() const override { return record_->Amount; }
  void Amount(std::optional<int> value) override { record_->Amount = value; }
  bool IsCollected() const override { return record_->IsCollected; }
  void IsCollected(bool value) override { record_->IsCollected = value; }

  const std::shared_ptr<Record>& Model() const { return record_; }

 private:
  std::shared_ptr<Record> record_;
};

}  // namespace Network::Data::ResultModels::Dtos
