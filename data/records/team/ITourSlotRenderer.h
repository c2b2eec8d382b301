#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"

namespace Network::Data::Interfaces {

// What the card component draws for an entry of the tours album: a tour's
// player, president or trainer.
class ITourSlotRenderer {
 public:
  virtual ~ITourSlotRenderer() = default;

  virtual int StaticId() const = 0;
  virtual bool Collected() const = 0;
  virtual JQW::Domain::Models::Enums::Rarity Rarity() const = 0;
  virtual JQW::Domain::Models::Enums::Role Role() const = 0;
  virtual const std::string& Photo() const = 0;
  virtual const std::string& FirstName() const = 0;
  virtual const std::string& LastName() const = 0;
  virtual const std::string& Nickname() const = 0;
  // -1 for staff, who have no rating.
  virtual std::optional<double> Rating() const = 0;
  // Staff cards have staff frames and no number.
  virtual bool IsStuff() const = 0;
  virtual const std::string& Club() const = 0;
  virtual double MediaPower() const = 0;
};

}  // namespace Network::Data::Interfaces
