#pragma once

namespace Network::Data::ResultModels::Dtos {

// One line of a weekly cup calendar, seen from the viewing team.
class IRegularCupOpponent {
 public:
  virtual ~IRegularCupOpponent() = default;
  virtual int GoalsPlayer1() const = 0;
  virtual void GoalsPlayer1(int value) = 0;
  virtual int GoalsPlayer2() const = 0;
  virtual void GoalsPlayer2(int value) = 0;
  virtual bool IsBullites() const = 0;
  virtual void IsBullites(bool value) = 0;
  virtual int Round() const = 0;
  virtual void Round(int value) = 0;
};

}  // namespace Network::Data::ResultModels::Dtos
