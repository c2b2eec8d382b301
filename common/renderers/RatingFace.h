#pragma once

#include "data/enums/DomainEnums.h"
#include "data/records/party/CaptainPartyDto.h"

namespace Tamvire::Game::Views::Renderers {

// The captain's face in the rating rows. The face card is the team screens'
// player card, which common/ may not include, so the rows draw it through
// this interface and the screen that builds a row's template hands it the
// card (social/rating/RatingRowTemplates builds the rows and their faces).
class RatingFace {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using Rarity = JQW::Domain::Models::Enums::Rarity;

  virtual ~RatingFace() = default;
  virtual void SetCap() = 0;
  virtual void SetRarity(Rarity rarity) = 0;
  virtual void SetFace(int oval, int hair, int eyes, int nose, int beard, int lips, int hairColor, Role role) = 0;
  virtual void SetData(const Network::Data::DataModels::Party::CaptainPartyPlayerDto& captain) = 0;
};

}  // namespace Tamvire::Game::Views::Renderers
