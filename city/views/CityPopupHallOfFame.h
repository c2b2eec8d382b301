#pragma once

#include "city/views/CityPopups.h"

namespace Tamvire::Game::Views {

class CareerOlympView;

// The hall of fame: its hourly career currency income and cap (the
// building's own values, which a career match changes) and the career panel.
class CityPopupHallOfFame final : public CityBasePopup {
 public:
  engine::Handle<CareerOlympView> _careerOlympView;
  engine::Handle<engine::Label> _incomeRate;
  engine::Handle<engine::Label> _incomeMax;

  static constexpr std::string_view HourRateKey = "city.income.hourRate";

 protected:
  void OnShow(BuildingType type) override;
};

}  // namespace Tamvire::Game::Views
