#pragma once

#include <memory>
#include <utility>

#include "data/enums/IRegularCupOpponent.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"

namespace Network::Data::ResultModels::Dtos {

// One line of the captains' party cup calendar, seen from the viewing party.
// It never travels: the cup view builds one per round from that round's results.
class CaptainPartyCupOpponent final : public IRegularCupOpponent {
 public:
  using ParticipantType = Network::Data::DataModels::Party::CaptainPartyCupParticipant;

  int GoalsPlayer1() const override { return goalsPlayer1_; }
  void GoalsPlayer1(int value) override { goalsPlayer1_ = value; }
  int GoalsPlayer2() const override { return goalsPlayer2_; }
  void GoalsPlayer2(int value) override { goalsPlayer2_ = value; }
  bool IsBullites() const override { return isBullites_; }
  void IsBullites(bool value) override { isBullites_ = value; }
  int Round() const override { return round_; }
  void Round(int value) override { round_ = value; }
  // The opponent party.
  const std::shared_ptr<ParticipantType>& Participant() const { return participant_; }
  void Participant(std::shared_ptr<ParticipantType> value) { participant_ = std::move(value); }

 private:
  int goalsPlayer1_ = 0;
  int goalsPlayer2_ = 0;
  bool isBullites_ = false;
  int round_ = 0;
  std::shared_ptr<ParticipantType> participant_;
};

}  // namespace Network::Data::ResultModels::Dtos
