#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// One row of an olymp list: a leaderboard row, a rating enemy or a top-list
// row.
class IRatingPlayer {
 public:
  virtual ~IRatingPlayer() = default;
  virtual engine::Guid Id() const = 0;
  virtual std::optional<int> CurrentRating() const = 0;
  virtual std::string TeamName() const = 0;
  virtual void TeamName(std::string value) = 0;
  virtual std::optional<int> LogoId() const = 0;
  virtual void LogoId(std::optional<int> value) = 0;
  virtual std::optional<float> LogoColor() const = 0;
  virtual void LogoColor(std::optional<float> value) = 0;
  virtual std::optional<float> LogoSaturation() const = 0;
  virtual void LogoSaturation(std::optional<float> value) = 0;
};

// The row view of a record that shares the record with its other holders.
// Id and CurrentRating are either members of the record or computed by it.
template <class Record>
class RatingPlayerOf : public IRatingPlayer {
 public:
  explicit RatingPlayerOf(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  engine::Guid Id() const override {
    if constexpr (requires(const Record& r) { r.Id(); }) {
      return record_->Id();
    } else {
      return record_->Id;
    }
  }
  std::optional<int> CurrentRating() const override {
    if constexpr (requires(const Record& r) { r.CurrentRating(); }) {
      return record_->CurrentRating();
    } else {
      return record_->CurrentRating;
    }
  }
  std::string TeamName() const override { return record_->TeamName; }
  void TeamName(std::string value) override { record_->TeamName = std::move(value); }
  std::optional<int> LogoId() const override { return record_->LogoId; }
  void LogoId(std::optional<int> value) override { record_->LogoId = value; }
  std::optional<float> LogoColor() const override { return record_->LogoColor; }
  void LogoColor(std::optional<float> value) override { record_->LogoColor = value; }
  std::optional<float> LogoSaturation() const override { return record_->LogoSaturation; }
  void LogoSaturation(std::optional<float> value) override { record_->LogoSaturation = value; }

  const std::shared_ptr<Record>& Model() const { return record_; }

 private:
  std::shared_ptr<Record> record_;
};

}  // namespace Network::Data::ResultModels::Dtos
