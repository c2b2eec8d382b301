/*
 * Fills player records from a light record, an enemy record or another full record. The
 * constructors build a new record, while the Parse overloads refresh an existing one in place.
 * Both light paths go through TakeLightPowerAndSkills, which leaves one skill entry for MediaPower
 * to read. CopyOf sets the loaded flag and raises the update event itself; the Parse overloads do
 * neither, so a caller that needs them does both after the merge.
 */
#include "data/records/PlayerDto.h"

#include "toolkit/extensions/ExtensionMethods.h"

namespace JQW::Application::Managers::DTOs {

using Network::Data::ResultModels::Dtos::LightEnemyPlayerDto;
using Network::Data::ResultModels::Dtos::Light::LightPlayerDto;

// Number, Attendance, Season and Tour are not taken here and keep their defaults, and IsLoaded
// stays false.
PlayerDto::PlayerDto(const LightPlayerDto& light)
    : Id(light.Id),
      StaticId(light.StaticId),
      Slot(light.Slot),
      State(light.State),
      Courage(light.Courage),
      Rarity(light.Rarity),
      Role(light.Role),
      PlatinumStudy(light.PlatinumStudy),
      IsPlaceholder(light.IsPlaceholder),
      Rating(light.Rating),
      SellPrice(light.SellPrice),
      IsSeason(light.IsSeason),
      CaptainExp(light.CaptainExp),
      CaptainLevel(light.CaptainLevel),
      CaptainPoints(light.CaptainPoints),
      PlayerFormationStateS3x3(light.PlayerFormationStateS3x3),
      Season3x3Slot(light.Season3x3Slot),
      FootballPower3X3(light.FootballPower3X3),
      CityEchelon(light.CityEchelon),
      CitySlot(light.CitySlot),
      CityOlympSlot(light.CityOlympSlot),
      CityOlympFootballPower(light.CityOlympFootballPower) {
  TakeLightPowerAndSkills(light);
  ExtensionMethods::UnpackFace(*this, light.Face);
}

// Skills stays null, so MediaPower gives 0 for an enemy player; FootballPower is taken as it
// comes.
PlayerDto::PlayerDto(const LightEnemyPlayerDto& enemy)
    : Id(enemy.Id),
      Slot(enemy.Slot),
      FootballPower(enemy.FootballPower),
      Rarity(enemy.Rarity),
      Role(enemy.Role),
      PlatinumStudy(enemy.PlatinumStudy),
      Rating(enemy.Rating),
      CaptainLevel(enemy.CaptainLevel),
      FaceOval(enemy.FaceOval),
      FaceLips(enemy.FaceLips),
      FaceHair(enemy.FaceHair),
      FaceBeard(enemy.FaceBeard),
      FaceEyes(enemy.FaceEyes),
      FaceNose(enemy.FaceNose),
      FaceColor(enemy.FaceColor) {}

PlayerDto PlayerDto::CopyOf(const PlayerDto& source) {
  PlayerDto copy;
  copy.Id = source.Id;
  copy.StaticId = source.StaticId;
  copy.Slot = source.Slot;
  copy.State = source.State;
  copy.Rarity = source.Rarity;
  copy.Role = source.Role;
  copy.PlatinumStudy = source.PlatinumStudy;
  copy.Number = source.Number;
  copy.Courage = source.Courage;
  copy.FootballPower = source.FootballPower;
  copy.Attendance = source.Attendance;
  copy.Season = source.Season;
  copy.Tour = source.Tour;
  copy.Rating = source.Rating;
  copy.PlayerFormationStateS3x3 = source.PlayerFormationStateS3x3;
  copy.Season3x3Slot = source.Season3x3Slot;
  copy.FootballPower3X3 = source.FootballPower3X3;
  // The entries are copied into a new vector, so a later change to the source's list does not
  // reach the copy. Attendance above is a shared pointer and stays common to both records.
  copy.Skills = Network::Data::CopyList<SkillDto>(source.Skills, [](const SkillDto& s) { return s; });
  copy.isLoaded_ = true;
  copy.EventUpdateData.Invoke();
  return copy;
}

// Id, StaticId and Role are kept, so the record stays the same card. Skills is shared with the
// source afterwards, not cloned as in CopyOf.
void PlayerDto::Parse(const PlayerDto& data) {
  Slot = data.Slot;
  State = data.State;
  Courage = data.Courage;
  FootballPower = data.FootballPower;
  Rarity = data.Rarity;
  PlatinumStudy = data.PlatinumStudy;
  Skills = data.Skills;
  CitySlot = data.CitySlot;
  CityEchelon = data.CityEchelon;
}

void PlayerDto::Parse(const LightPlayerDto& data) {
  Slot = data.Slot;
  State = data.State;
  Courage = data.Courage;
  Rarity = data.Rarity;
  PlatinumStudy = data.PlatinumStudy;
  CitySlot = data.CitySlot;
  CityEchelon = data.CityEchelon;
  IsSeason = data.IsSeason;
  CaptainExp = data.CaptainExp;
  CaptainLevel = data.CaptainLevel;
  CaptainPoints = data.CaptainPoints;
  CityOlympSlot = data.CityOlympSlot;
  CityOlympFootballPower = data.CityOlympFootballPower;
  IsPlaceholder = data.IsPlaceholder;
  // Replaces detailed skills merged in earlier with the single light entry; the face is left as it
  // was.
  TakeLightPowerAndSkills(data);
}

void PlayerDto::TakeLightPowerAndSkills(const LightPlayerDto& light) {
  FootballPower = light.FootballPower.value_or(0);
  SkillDto physicalForm;
  physicalForm.Type = DomainEnums::Skills::PhysicalForm;
  physicalForm.TotalPoints = light.PhysFormTotalPoints;
  // A fresh list is made, so other holders of the old one keep their entries.
  Skills = std::make_shared<std::vector<SkillDto>>(1, physicalForm);
}

double PlayerDto::MediaPower() const {
  if (!Skills) return 0;
  for (const SkillDto& skill : *Skills) {
    // List order decides: with an untyped skill of 7 before a PhysicalForm skill of 42, the result
    // is 7.
    if (!skill.Type || HasFlag(*skill.Type, DomainEnums::Skills::PhysicalForm)) {
      return skill.TotalPoints.value_or(0);
    }
  }
  return 0;
}

}  // namespace JQW::Application::Managers::DTOs
