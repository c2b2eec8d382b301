/*
 * Copies trainer data into a TrainerDto from a light record or from another full one. Both Parse
 * overloads replace the fields, set the loaded flag and raise the update event; the constructor
 * from a light record raises none and also unpacks the face.
 */
#include "data/records/TrainerDto.h"

#include "toolkit/extensions/ExtensionMethods.h"

namespace JQW::Application::Managers::DTOs {

using Network::Data::ResultModels::Dtos::Light::LightTrainerDto;

namespace {

Network::Data::SharedList<TrainerBonusDto> CopyBonuses(
    const Network::Data::SharedList<TrainerBonusDto>& from) {
  return Network::Data::CopyList<TrainerBonusDto>(from, [](const TrainerBonusDto& b) { return b; });
}

}  // namespace

TrainerDto::TrainerDto(const LightTrainerDto& light) {
  TakeLight(light);
  ExtensionMethods::UnpackFace(*this, light.Face);
}

TrainerDto TrainerDto::CopyOf(const TrainerDto& source) {
  TrainerDto copy;
  copy.Parse(source);
  return copy;
}

void TrainerDto::Parse(const TrainerDto& trainer) {
  Id = trainer.Id;
  StaticId = trainer.StaticId;
  Slot = trainer.Slot;
  State = trainer.State;
  Rarity = trainer.Rarity;
  Role = trainer.Role;
  MediaPower = trainer.MediaPower;
  PlatinumStudy = trainer.PlatinumStudy;
  Bonuses = CopyBonuses(trainer.Bonuses);
  isLoaded_ = true;
  // Raised last so that listeners see the new fields and the flag together.
  EventUpdateData.Invoke();
}

void TrainerDto::Parse(const LightTrainerDto& trainer) {
  TakeLight(trainer);
  // A card loaded earlier goes back to not loaded until a full record is parsed.
  isLoaded_ = false;
  EventUpdateData.Invoke();
}

void TrainerDto::TakeLight(const LightTrainerDto& light) {
  Id = light.Id;
  StaticId = light.StaticId;
  Slot = light.Slot;
  State = light.State;
  Rarity = light.Rarity;
  Role = light.Role;
  MediaPower = light.MediaPower;
  PlatinumStudy = light.PlatinumStudy;
  SellPrice = light.SellPrice;
  Bonuses = CopyBonuses(light.Bonuses);
}

}  // namespace JQW::Application::Managers::DTOs
