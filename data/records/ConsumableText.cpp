/*
 * Builds the localised bonus lines and picks the rarity colours for consumable records. Both
 * functions are stateless, but a bonus line depends on the current language and culture, so it has
 * to be built again after either changes.
 */
#include "data/records/ConsumableText.h"

#include <string_view>

#include "data/json/EnumTable.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormatter.h"
#include "toolkit/locale/LocaleManager.h"

namespace Network::Data {

std::string ConsumableText::BonusLine(Skills type, double totalPoints, bool highlight) {
  std::string key = "jqw.skills.";
  key += data::json::EnumToString(type);
  std::string line = ZRTools::Localization::LocaleManager::Instance().GetText(key);
  line += " +";
  // At most one decimal is written, with the current culture's separator: 12.5 gives "12.5" or
  // "12,5", and 3 gives "3".
  engine::NumberFormatter::Append(line, totalPoints, "0.#", engine::CultureInfo::Current()->NumberFormat());
  if (!highlight) return line;
  return "<color='#61BC01'>" + line + "</color>";
}

engine::Color ConsumableText::RarityColor(std::optional<Rarity> rarity, bool excellenceAllowed) {
  if (!rarity) return engine::Color::White();
  switch (*rarity) {
    case Rarity::Green: return ConsumableBronze.ToColor();
    case Rarity::Blue: return ConsumableSilver.ToColor();
    case Rarity::Yellow: return ConsumableGold.ToColor();
    case Rarity::Violet: return ConsumableRed.ToColor();
    case Rarity::Platinum: return ConsumableViolet.ToColor();
    // Excellence has no colour constant of its own and shares silver with Blue.
    case Rarity::Excellence: return excellenceAllowed ? ConsumableSilver.ToColor() : engine::Color::White();
    default: return engine::Color::White();
  }
}

}  // namespace Network::Data
