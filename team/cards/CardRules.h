#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/ISlotPlayer.h"
#include "data/records/PlayerParts.h"
#include "data/records/development/PlatinumStudyMetaModel.h"

namespace Tamvire::Game::Views {

// The decisions the player card draws from: captain progress, the study
// and excellence buttons, the skills list and the number texts. Pure
// functions, so each can be checked without a screen.
class CardRules {
 public:
  using SkillDto = JQW::Application::Managers::DTOs::SkillDto;
  using StudyLevels = std::map<int, Models::EPS::PlatinumStudyMetaModel>;

  // How far a captain is into his current level. `need` is the experience
  // of the whole level; 0 only when the constants make a level cost nothing.
  struct CaptainProgress {
    double current = 0;
    double need = 0;
    int levels = 0;
    // current / need clamped to 0..1; 0 when the level costs nothing.
    double Fraction() const;
  };

  // Walks the levels from `first` experience on, each level `step` scaled by
  // the level's percentage dearer than the one before, at most `maxLevel` of
  // them. `percent` is the constant as the configuration delivers it.
  static CaptainProgress Captain(double exp, int maxLevel, int first, int step, double percent);
  // "<b>current</b>/<size=27>need</size>", with "∞" for the need at the top level.
  static std::string CaptainExpText(const CaptainProgress& progress, bool atTopLevel);
  // The gloss over the bar: Lerp(0, parentWidth - 10, fraction) - 30, never below 0.
  static float GlossWidth(double fraction, float parentWidth);
  // The points not yet distributed (the first entry) and the sum of the
  // rest; a missing list or entry counts as 0.
  static int PointsAvailable(const std::vector<int>* points);
  static int PointsDistributed(const std::vector<int>* points);

  // Platinum study: not a captain, Platinum or Excellence, and a study below
  // the largest level of a non-empty table (or none yet).
  static bool StudyShown(const Network::Data::Interfaces::ISlotPlayer& player, const StudyLevels* table);
  static bool ExcellenceShown(const Network::Data::Interfaces::ISlotPlayer& player);

  // The skills the card lists: ascending by type, without the physical form
  // (the flag, or no type at all, which the model reads as the physical form).
  static std::vector<SkillDto> ListedSkills(std::vector<SkillDto> skills);

  // Courage rounded to one decimal, halves to even; shown only above 0.
  static double RoundedCourage(double courage);
  static std::string CourageText(double rounded);
  static std::string MediaPowerText(double mediaPower);
};

}  // namespace Tamvire::Game::Views
