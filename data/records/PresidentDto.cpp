/*
 * Builds and refreshes staff records from a light record or from another full one. Both Parse
 * overloads set the loaded flag before raising the update event, so listeners already see the new
 * state when they are called.
 */
#include "data/records/PresidentDto.h"

#include "toolkit/extensions/ExtensionMethods.h"

namespace JQW::Application::Managers::DTOs {

using Network::Data::ResultModels::Dtos::Light::LightPresidentDto;

// Uses TakeLight rather than Parse, so no event is raised during construction.
PresidentDto::PresidentDto(const LightPresidentDto& light) {
  TakeLight(light);
  ExtensionMethods::UnpackFace(*this, light.Face);
}

PresidentDto PresidentDto::CopyOf(const PresidentDto& source) {
  PresidentDto copy;
  copy.Parse(source);
  return copy;
}

// SellPrice, Tour, TourNumber, IsCame and the face are not taken: a refreshed record keeps its own
// values, and one made by CopyOf has the defaults.
void PresidentDto::Parse(const PresidentDto& president) {
  Id = president.Id;
  StaticId = president.StaticId;
  Slot = president.Slot;
  State = president.State;
  Rarity = president.Rarity;
  Role = president.Role;
  MediaPower = president.MediaPower;
  AttendanceBonus = president.AttendanceBonus;
  EnergyRecoveryBonus = president.EnergyRecoveryBonus;
  PlatinumRecoveryBonus = president.PlatinumRecoveryBonus;
  PlatinumStudy = president.PlatinumStudy;
  isLoaded_ = true;
  EventUpdateData.Invoke();
}

void PresidentDto::Parse(const LightPresidentDto& president) {
  TakeLight(president);
  isLoaded_ = false;
  EventUpdateData.Invoke();
}

void PresidentDto::TakeLight(const LightPresidentDto& light) {
  Id = light.Id;
  StaticId = light.StaticId;
  Slot = light.Slot;
  State = light.State;
  Rarity = light.Rarity;
  Role = light.Role;
  MediaPower = light.MediaPower;
  AttendanceBonus = light.AttendanceBonus;
  EnergyRecoveryBonus = light.EnergyRecoveryBonus;
  PlatinumRecoveryBonus = light.PlatinumRecoveryBonus;
  PlatinumStudy = light.PlatinumStudy;
  // The light record is the source of the price here; the full Parse leaves it alone.
  SellPrice = light.SellPrice;
}

}  // namespace JQW::Application::Managers::DTOs
