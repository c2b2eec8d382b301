#pragma once

#include <memory>
#include <utility>

namespace Network::Data::ResultModels::Dtos {

// A token wallet of a match mode played with tokens; the token purchase popup
// works on any of them through this view.
class IOlympTokens {
 public:
  virtual ~IOlympTokens() = default;
  virtual int MaxTokensCount() const = 0;
  virtual void MaxTokensCount(int value) = 0;
  virtual int CurrentTokensCount() const = 0;
  virtual void CurrentTokensCount(int value) = 0;
  virtual int TokenPriceInGold() const = 0;
  virtual void TokenPriceInGold(int value) = 0;
};

// The wallet of a record that carries the three token members itself
// (NewOlympDto, RatingDto). It shares the record, so a purchase written
// through the wallet is seen by every holder of the record.
template <class Record>
class OlympTokensOf : public IOlympTokens {
 public:
  explicit OlympTokensOf(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  int MaxTokensCount() const override { return record_->MaxTokensCount; }
  void MaxTokensCount(int value) override { record_->MaxTokensCount = value; }
  int CurrentTokensCount() const override { return record_->CurrentTokensCount; }
  void CurrentTokensCount(int value) override { record_->CurrentTokensCount = value; }
  int TokenPriceInGold() const override { return record_->TokenPriceInGold; }
  void TokenPriceInGold(int value) override { record_->TokenPriceInGold = value; }

  const std::shared_ptr<Record>& Model() const { return record_; }

 private:
  std::shared_ptr<Record> record_;
};

}  // namespace Network::Data::ResultModels::Dtos
