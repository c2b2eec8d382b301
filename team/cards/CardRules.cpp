/*
 * Turns a player's data into the numbers, texts and yes-or-no answers that the card shows. Captain
 * walks the experience through the levels, and its result feeds Fraction and CaptainExpText; the
 * fraction is also what GlossWidth takes. The functions keep no state, so they can be called in
 * any order, except that CourageText expects a value already rounded by RoundedCourage.
 */
#include "team/cards/CardRules.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Rounding.h"
#include "engine/text/TextFormat.h"

namespace Tamvire::Game::Views {

namespace {

using DomainEnums = JQW::Domain::Models::Enums::Rarity;
using Skills = JQW::Domain::Models::Enums::Skills;

constexpr int PhysicalFormBit = static_cast<int>(Skills::PhysicalForm);

}  // namespace

double CardRules::CaptainProgress::Fraction() const {
  if (need <= 0) return 0;
  return std::clamp(current / need, 0.0, 1.0);
}

CardRules::CaptainProgress CardRules::Captain(double exp, int maxLevel, int first, int step, double percent) {
  CaptainProgress progress;
  // With first 100, step 50, percent 10 and 300 experience, level one costs 100 and level two 100
  // + 60 = 160. The next would cost 160 + 65 = 225, but 40 is left, so the result is current 40,
  // need 225, levels 2.
  double need = first;
  double spent = 0;
  int i = 0;
  while (i < maxLevel && exp - spent >= need) {
    const double grown = engine::Rounding::HalfToEven((percent * (i + 2) / 100 + 1) * step);
    spent += need;
    need += grown;
    ++i;
  }
  progress.current = exp - spent;
  progress.need = need;
  progress.levels = i;
  return progress;
}

std::string CardRules::CaptainExpText(const CaptainProgress& progress, bool atTopLevel) {
  if (atTopLevel) return engine::TextFormat::Format("<b>{0}</b>/<size=27>{1}</size>", progress.current, "∞").text;
  return engine::TextFormat::Format("<b>{0}</b>/<size=27>{1}</size>", progress.current, progress.need).text;
}

float CardRules::GlossWidth(double fraction, float parentWidth) {
  const double t = std::clamp(fraction, 0.0, 1.0);
  // A parent 410 wide at half progress gives 400 * 0.5 - 30 = 170; at 0.05 the result would be -10
  // and becomes 0.
  const double width = (parentWidth - 10) * t - 30;
  return static_cast<float>(std::max(0.0, width));
}

int CardRules::PointsAvailable(const std::vector<int>* points) {
  return points != nullptr && !points->empty() ? points->front() : 0;
}

int CardRules::PointsDistributed(const std::vector<int>* points) {
  if (points == nullptr || points->size() < 2) return 0;
  int sum = 0;
  for (std::size_t i = 1; i < points->size(); ++i) sum += (*points)[i];
  return sum;
}

bool CardRules::StudyShown(const Network::Data::Interfaces::ISlotPlayer& player, const StudyLevels* table) {
  if (player.IsCaptain()) return false;
  if (player.Rarity() != DomainEnums::Platinum && player.Rarity() != DomainEnums::Excellence) return false;
  // Without a table there is no highest level to study towards.
  if (table == nullptr || table->empty()) return false;
  // The map is ordered by key, so its last entry holds the highest level.
  const int top = table->rbegin()->first;
  const std::optional<int> study = player.PlatinumStudy();
  return !study || *study < top;
}

bool CardRules::ExcellenceShown(const Network::Data::Interfaces::ISlotPlayer& player) {
  return !player.IsCaptain() && player.Rarity() == DomainEnums::Excellence;
}

std::vector<CardRules::SkillDto> CardRules::ListedSkills(std::vector<SkillDto> skills) {
  // Entries without a type must go first, because the sort below dereferences Type unchecked.
  std::erase_if(skills, [](const SkillDto& skill) {
    return !skill.Type || (static_cast<int>(*skill.Type) & PhysicalFormBit) != 0;
  });
  std::stable_sort(skills.begin(), skills.end(), [](const SkillDto& a, const SkillDto& b) {
    return static_cast<int>(*a.Type) < static_cast<int>(*b.Type);
  });
  return skills;
}

double CardRules::RoundedCourage(double courage) { return engine::Rounding::HalfToEven(courage, 1); }

std::string CardRules::CourageText(double rounded) { return engine::TextFormat::ToString(rounded, "F1"); }

std::string CardRules::MediaPowerText(double mediaPower) {
  return engine::TextFormat::Format("{0:0.#}%", mediaPower).text;
}

}  // namespace Tamvire::Game::Views
