#pragma once

#include <memory>
#include <optional>

#include "data/json/Fields.h"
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

  // The constants above as written on the wire (never read), after a staff
  // record's own fields.
  static constexpr auto ConstantFields() {
    using namespace data::json;
    using T = StaffCard;
    return Fields(Computed<&T::IsLoaded>("IsLoaded"), Computed<&T::IsSeason>("IsSeason"),
                  Computed<&T::CitySlot>("CitySlot"), Computed<&T::CityEchelon>("CityEchelon"),
                  Computed<&T::Season3x3Slot>("Season3x3Slot"), Computed<&T::CaptainLevel>("CaptainLevel"),
                  Computed<&T::FootballPower3X3>("FootballPower3X3"), Computed<&T::IsCaptain>("IsCaptain"),
                  Computed<&T::Rating>("Rating"), Computed<&T::Number>("Number"),
                  Computed<&T::IsStuff>("IsStuff"), Computed<&T::Attendance>("Attendance"),
                  Computed<&T::GivenAsMVP>("GivenAsMVP"), Computed<&T::Courage>("Courage"),
                  Computed<&T::FootballPower>("FootballPower"));
  }

 protected:
  bool isLoaded_ = false;
};

}  // namespace JQW::Application::Managers::DTOs
