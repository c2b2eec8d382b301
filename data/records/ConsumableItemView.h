#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/enums/IConsumableItem.h"

namespace Network::Data {

namespace DomainEnums = JQW::Domain::Models::Enums;

// A card, equipment or contract record seen through the consumable-item
// interface. It shares the record, so changes through either side are seen by
// both; the renderers hold it like any other item.
template <class TRecord>
class ConsumableItemView final : public Interfaces::IConsumableItem {
 public:
  explicit ConsumableItemView(std::shared_ptr<TRecord> record) : record_(std::move(record)) {}

  const std::shared_ptr<TRecord>& Record() const { return record_; }

  engine::Guid Id() const override { return record_->Id; }
  void Id(engine::Guid value) override { record_->Id = value; }
  std::optional<engine::Guid> PlayerId() const override { return record_->PlayerId; }
  void PlayerId(std::optional<engine::Guid> value) override { record_->PlayerId = value; }
  std::optional<DomainEnums::Rarity> Rarity() const override { return record_->Rarity; }
  void Rarity(std::optional<DomainEnums::Rarity> value) override { record_->Rarity = value; }
  std::optional<int> UsesCount() const override { return record_->UsesCount; }
  void UsesCount(std::optional<int> value) override { record_->UsesCount = value; }
  std::string GetTextEffectsMultiline(std::optional<DomainEnums::Role> highlightMainSkill) const override {
    return record_->GetTextEffectsMultiline(highlightMainSkill);
  }
  engine::Color GetColorType() const override { return record_->GetColorType(); }
  std::optional<bool> IsHidden() const override { return record_->IsHidden; }
  void IsHidden(std::optional<bool> value) override { record_->IsHidden = value; }

 private:
  std::shared_ptr<TRecord> record_;
};

}  // namespace Network::Data
