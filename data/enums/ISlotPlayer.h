/*
 * Gives callers one surface over the different records that can fill a slot. It is mostly for
 * reading: only IsCame and the seven face parts can be set through it, and the other values have
 * to be changed on the concrete record. A view reads the getters and reads them again when
 * EventUpdateData is raised.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/enums/DomainEnums.h"
#include "engine/events/Event.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {
// A declaration is enough for a shared_ptr in a return type; code that reads through the pointer
// needs the full definition.
struct AttendanceDto;
}

namespace Network::Data::Interfaces {

namespace DomainEnums = JQW::Domain::Models::Enums;

// Anything that can stand in a player slot: a squad, collection or season
// player, a trainer or a president. Staff records report -1 for Number,
// FootballPower and Rating.
class ISlotPlayer {
 public:
  virtual ~ISlotPlayer() = default;

  // Raised when the record's data is refreshed; views redraw on it.
  virtual engine::Event<>& EventUpdateData() = 0;
  virtual engine::Guid Id() const = 0;
  virtual DomainEnums::Rarity Rarity() const = 0;
  virtual DomainEnums::Role Role() const = 0;
  virtual std::optional<int> PlatinumStudy() const = 0;
  virtual int Number() const = 0;
  virtual bool IsStuff() const = 0;
  virtual bool IsCaptain() const = 0;
  virtual std::optional<int> CaptainLevel() const = 0;
  virtual DomainEnums::State State() const = 0;
  virtual double MediaPower() const = 0;
  virtual double Courage() const = 0;
  // The -1 of a staff record is an ordinary number to arithmetic: 50 and -1 add up to 49, so code
  // that totals slots has to tell staff apart first.
  virtual double FootballPower() const = 0;
  virtual std::optional<int> Slot() const = 0;
  // Two results mean there is no rating, an empty optional and the -1 of staff, so has_value alone
  // does not rule staff out.
  virtual std::optional<double> Rating() const = 0;
  virtual std::optional<double> SellPrice() const = 0;
  virtual std::optional<int> Tour() const = 0;
  // Absent for staff.
  virtual std::shared_ptr<ResultModels::Dtos::AttendanceDto> Attendance() const = 0;
  virtual std::optional<int> TourNumber() const = 0;
  virtual bool GivenAsMVP() const = 0;
  virtual bool IsCame() const = 0;
  virtual void IsCame(bool value) = 0;
  virtual int FaceOval() const = 0;
  virtual void FaceOval(int value) = 0;
  virtual int FaceLips() const = 0;
  virtual void FaceLips(int value) = 0;
  virtual int FaceHair() const = 0;
  virtual void FaceHair(int value) = 0;
  virtual int FaceBeard() const = 0;
  virtual void FaceBeard(int value) = 0;
  virtual int FaceEyes() const = 0;
  virtual void FaceEyes(int value) = 0;
  virtual int FaceNose() const = 0;
  virtual void FaceNose(int value) = 0;
  virtual int FaceColor() const = 0;
  virtual void FaceColor(int value) = 0;
  virtual bool IsSeason() const = 0;
  virtual std::optional<int> CitySlot() const = 0;
  virtual std::optional<int> CityEchelon() const = 0;
  virtual int StaticId() const = 0;
  virtual std::optional<int> Season3x3Slot() const = 0;
  virtual double FootballPower3X3() const = 0;
  virtual bool IsLoaded() const = 0;
};

}  // namespace Network::Data::Interfaces
