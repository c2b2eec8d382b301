#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/records/team/ITourSlotRenderer.h"
#include "data/records/team/TourDto.h"

namespace Network::Data {

// A tour's player, president or trainer seen through the album's card view.
// It shares the record (an entry of a tour's list is shared with an aliasing
// pointer to its tour), so a collected mark set on the record shows at once.
template <class TRecord>
class TourSlotView final : public Interfaces::ITourSlotRenderer {
 public:
  explicit TourSlotView(std::shared_ptr<const TRecord> record) : record_(std::move(record)) {}

  const std::shared_ptr<const TRecord>& Record() const { return record_; }

  int StaticId() const override { return record_->StaticId; }
  bool Collected() const override { return record_->Collected; }
  JQW::Domain::Models::Enums::Rarity Rarity() const override { return record_->Rarity; }
  JQW::Domain::Models::Enums::Role Role() const override { return record_->Role; }
  const std::string& Photo() const override { return record_->Photo; }
  const std::string& FirstName() const override { return record_->FirstName; }
  const std::string& LastName() const override { return record_->LastName; }
  const std::string& Nickname() const override { return record_->Nickname; }
  std::optional<double> Rating() const override {
    if constexpr (requires { record_->Rating(); }) {
      return record_->Rating();
    } else {
      return record_->Rating;
    }
  }
  bool IsStuff() const override { return record_->IsStuff(); }
  const std::string& Club() const override { return record_->Club; }
  double MediaPower() const override {
    if constexpr (requires { record_->MediaPower(); }) {
      return record_->MediaPower();
    } else {
      return record_->MediaPower;
    }
  }

 private:
  std::shared_ptr<const TRecord> record_;
};

using TourPlayerSlot = TourSlotView<ResultModels::Dtos::TourPlayerDto>;
using TourPresidentSlot = TourSlotView<ResultModels::Dtos::TourPresidentDto>;
using TourTrainerSlot = TourSlotView<ResultModels::Dtos::TourTrainerDto>;

}  // namespace Network::Data
