#pragma once

#include <memory>
#include <optional>

#include "data/records/PlayerParts.h"
#include "data/records/RecordSupport.h"

namespace JQW::Application::Managers::DTOs {

// What the trainer and president cards answer for the slot-player members
// that only players carry, and their load state and update event.
class StaffCard {
 public:
  Network::Data::RecordEvent EventUpdateData;

  bool IsLoaded() const { return isLoaded_; }
  bool IsSeason() const { return false; }
  std::optional<int> CitySlot() const { return std::nullopt; }
  std::optional<int> CityEchelon() const { return std::nullopt; }
  std::optional<int> Season3x3Slot() const { return std::nullopt; }
  std::optional<int> CaptainLevel() const { return std::nullopt; }
  double FootballPower3X3() const { return 0; }
  bool IsCaptain() const { return false; }
  std::optional<double> Rating() const { return -1.0; }
  int Number() const { return -1; }
  bool IsStuff() const { return true; }
  std::shared_ptr<Network::Data::ResultModels::Dtos::AttendanceDto> Attendance() const { return nullptr; }
  bool GivenAsMVP() const { return false; }
  double Courage() const { return 0; }
  double FootballPower() const { return -1; }

 protected:
  bool isLoaded_ = false;
};

}  // namespace JQW::Application::Managers::DTOs
