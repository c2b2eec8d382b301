/*
 * Copies equipment items and renders their bonuses as text and their rarity as a colour, both
 * through ConsumableText.
 */
#include "data/records/EquipmentDto.h"

#include "data/records/ConsumableText.h"
#include "data/records/RoleSkills.h"

namespace JQW::Application::Managers::DTOs {

using Network::Data::ConsumableText;

EquipmentDto EquipmentDto::CopyOf(const EquipmentDto& source) {
  EquipmentDto copy;
  copy.Parse(source);
  return copy;
}

// IsHidden is not taken over: a copy made by CopyOf has it absent, and an existing item keeps its
// own value.
void EquipmentDto::Parse(const EquipmentDto& eq) {
  Id = eq.Id;
  PlayerId = eq.PlayerId;
  Type = eq.Type;
  Rarity = eq.Rarity;
  UsesCount = eq.UsesCount;
  Level = eq.Level;
  Bonuses =
      Network::Data::CopyList<EquipmentBonusDto>(eq.Bonuses, [](const EquipmentBonusDto& b) { return b; });
}

std::string EquipmentDto::GetTextEffectsMultiline(std::optional<DomainEnums::Role> highlightMainSkill) const {
  if (!Bonuses || Bonuses->empty()) return {};
  const std::vector<EquipmentBonusDto>& bonuses = *Bonuses;
  // A single bonus is never highlighted, whatever role is passed.
  if (bonuses.size() < 2) return ConsumableText::BonusLine(bonuses[0].Type, bonuses[0].TotalPoints, false);
  std::string text;
  text.reserve(200);
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    // Exactly two bonuses get a line each. From three on they pair up: with three, the first two
    // share a line and the third starts a new one.
    if (bonuses.size() == 2) {
      if (i == 1) text += '\n';
    } else if (i > 0) {
      text += i % 2 == 1 ? "   " : "\n";
    }
    bool highlight =
        highlightMainSkill && Network::Data::RoleSkills::IsProf(*highlightMainSkill, bonuses[i].Type);
    text += ConsumableText::BonusLine(bonuses[i].Type, bonuses[i].TotalPoints, highlight);
  }
  return text;
}

engine::Color EquipmentDto::GetColorType() const { return ConsumableText::RarityColor(Rarity, false); }

}  // namespace JQW::Application::Managers::DTOs
