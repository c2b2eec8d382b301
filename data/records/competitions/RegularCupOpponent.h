#pragma once

#include <memory>
#include <utility>

#include "data/enums/IRegularCupOpponent.h"
#include "data/records/CupRecords.h"

namespace Network::Data::ResultModels::Dtos {

// One line of the user's weekly cup calendar: the user's battle of one round,
// seen from the user's side. Built by the cup page from the round results;
// it never travels.
class RegularCupOpponent final : public IRegularCupOpponent {
 public:
  int GoalsPlayer1() const override { return goalsPlayer1_; }
  void GoalsPlayer1(int value) override { goalsPlayer1_ = value; }
  int GoalsPlayer2() const override { return goalsPlayer2_; }
  void GoalsPlayer2(int value) override { goalsPlayer2_ = value; }
  bool IsBullites() const override { return isBullites_; }
  void IsBullites(bool value) override { isBullites_ = value; }
  int Round() const override { return round_; }
  void Round(int value) override { round_ = value; }
  // The opposing team.
  const std::shared_ptr<::RegularCupParticipant>& Participant() const { return participant_; }
  void Participant(std::shared_ptr<::RegularCupParticipant> value) { participant_ = std::move(value); }

 private:
  int goalsPlayer1_ = 0;
  int goalsPlayer2_ = 0;
  bool isBullites_ = false;
  int round_ = 0;
  std::shared_ptr<::RegularCupParticipant> participant_;
};

}  // namespace Network::Data::ResultModels::Dtos
