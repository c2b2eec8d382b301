#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "engine/ui/Color.h"
#include "toolkit/utils/Color32.h"

namespace Network::Data {

// The effect lines and rarity colours shared by the card and equipment records.
class ConsumableText {
 public:
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  using Skills = JQW::Domain::Models::Enums::Skills;

  // The interface colours of the rarities, red, green, blue and alpha bytes.
  static constexpr ZRTools::Utils::Color32 ConsumableBronze{255, 191, 164, 255};
  static constexpr ZRTools::Utils::Color32 ConsumableGold{254, 216, 94, 255};
  static constexpr ZRTools::Utils::Color32 ConsumableSilver{231, 234, 239, 255};
  static constexpr ZRTools::Utils::Color32 ConsumableRed{247, 82, 83, 255};
  static constexpr ZRTools::Utils::Color32 ConsumableViolet{163, 110, 250, 255};

  // "{skill} +{points}" with the localised skill name and the points written
  // "0.#"; green when `highlight`.
  static std::string BonusLine(Skills type, double totalPoints, bool highlight);

  // The colour of a rarity. Violet takes the red colour and Platinum the violet
  // one by design. An item without a colour of its own (no rarity, Gray, the
  // frame keys, Excellence where it is not allowed) is drawn neutral white.
  static engine::Color RarityColor(std::optional<Rarity> rarity, bool excellenceAllowed);
};

}  // namespace Network::Data
