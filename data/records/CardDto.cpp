/*
 * Copies card records field by field and turns a card into the text and colour shown for it.
 * CopyOf starts from a default card and leaves the copying to Parse; the display methods choose
 * between skill lines and a talent text and take the line format and colours from ConsumableText.
 */
#include "data/records/CardDto.h"

#include "data/records/ConsumableText.h"
#include "engine/text/FormatArg.h"
#include "toolkit/locale/LocaleManager.h"

namespace JQW::Application::Managers::DTOs {

using Network::Data::ConsumableText;

CardDto CardDto::CopyOf(const CardDto& source) {
  CardDto copy;
  copy.Parse(source);
  return copy;
}

void CardDto::Parse(const CardDto& card) {
  Id = card.Id;
  PlayerId = card.PlayerId;
  Slot = card.Slot;
  Rarity = card.Rarity;
  UsesCount = card.UsesCount;
  Level = card.Level;
  TalentBonus = card.TalentBonus;
  TalentBonusUpgrade = card.TalentBonusUpgrade;
  Bonuses = Network::Data::CopyList<CardBonusDto>(card.Bonuses, [](const CardBonusDto& b) { return b; });
}

std::string CardDto::GetTextEffectsMultiline(std::optional<DomainEnums::Role>) const {
  if (!Bonuses || Bonuses->empty()) {
    std::optional<double> talent;
    // The upgrade counts only on top of a base: 2 with an upgrade of 0.5 gives 2.5, while an
    // upgrade alone leaves the argument empty.
    if (TalentBonus) talent = *TalentBonus + TalentBonusUpgrade.value_or(0);
    return ZRTools::Localization::LocaleManager::Instance().GetText("talent.bonus",
                                                                    {engine::FormatArg(talent)});
  }
  std::string text;
  text.reserve(200);
  for (std::size_t i = 0; i < Bonuses->size(); ++i) {
    if (i > 0) text += '\n';
    const CardBonusDto& bonus = (*Bonuses)[i];
    text += ConsumableText::BonusLine(bonus.Type, bonus.TotalPoints, false);
  }
  return text;
}

engine::Color CardDto::GetColorType() const { return ConsumableText::RarityColor(Rarity, true); }

}  // namespace JQW::Application::Managers::DTOs
