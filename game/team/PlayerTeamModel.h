#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/PlayerDto.h"
#include "data/records/team/SetCardResultModel.h"
#include "data/records/team/UserTeamPlayerDataModel.h"
#include "engine/events/Event.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game::Models::EPS {

namespace DomainEnums = JQW::Domain::Models::Enums;

// The client's model of one player of the signed-in club. It wraps the
// server's player record and answers the slot view from it: getters read the
// record at the moment of the call and setters write straight into it, so
// every holder of the same record sees the same values. Setters raise
// nothing; each refresh from a server record raises the update event once.
// Main thread only.
class PlayerTeamModel final : public Network::Data::Interfaces::ISlotPlayer {
 public:
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using SkillDto = JQW::Application::Managers::DTOs::SkillDto;
  using LightPlayerDto = Network::Data::ResultModels::Dtos::Light::LightPlayerDto;

  // Holds the record itself; a missing record is replaced by an empty one
  // with a warning.
  explicit PlayerTeamModel(std::shared_ptr<PlayerDto> data);
  // The older player record carries nothing the model can use: the model
  // holds an empty record and answers its defaults; an error line is logged.
  explicit PlayerTeamModel(const BrelloqDraskel::Data::DataModels::UserTeamPlayerDataModel& data);

  // The full record of one player: it becomes the model's record (the object
  // itself) and is marked loaded. A missing record is ignored with a warning.
  void Parse(std::shared_ptr<PlayerDto> data);
  // A light record: a new record built from it, not loaded, its face
  // unpacked and its only skill the physical form.
  void Parse(const LightPlayerDto& data);
  // The result of a card set: the skills only.
  void Parse(const BrelloqDraskel::Data::ResultModels::SetCardResultModel& data);

  engine::Event<>& EventUpdateData() override { return eventUpdateData_; }
  engine::Guid Id() const override { return data_->Id; }
  DomainEnums::Rarity Rarity() const override { return data_->Rarity; }
  DomainEnums::Role Role() const override { return data_->Role; }
  std::optional<int> PlatinumStudy() const override { return data_->PlatinumStudy; }
  int Number() const override { return data_->Number; }
  bool IsStuff() const override { return false; }
  bool IsCaptain() const override { return data_->CaptainLevel.has_value(); }
  std::optional<int> CaptainLevel() const override { return data_->CaptainLevel; }
  void CaptainLevel(std::optional<int> value) { data_->CaptainLevel = value; }
  DomainEnums::State State() const override { return data_->State; }
  double MediaPower() const override { return data_->MediaPower(); }
  double Courage() const override { return data_->Courage; }
  double FootballPower() const override { return data_->FootballPower; }
  // -1 when the player stands in no slot; never empty.
  std::optional<int> Slot() const override { return data_->Slot.value_or(-1); }
  std::optional<double> Rating() const override { return data_->Rating; }
  std::optional<double> SellPrice() const override { return data_->SellPrice; }
  std::optional<int> Tour() const override { return data_->Tour; }
  std::shared_ptr<Network::Data::ResultModels::Dtos::AttendanceDto> Attendance() const override {
    return data_->Attendance;
  }
  std::optional<int> TourNumber() const override { return data_->TourNumber; }
  bool GivenAsMVP() const override { return data_->GivenAsMVP; }
  bool IsCame() const override { return data_->IsCame; }
  void IsCame(bool value) override { data_->IsCame = value; }
  int FaceOval() const override { return data_->FaceOval; }
  void FaceOval(int value) override { data_->FaceOval = value; }
  int FaceLips() const override { return data_->FaceLips; }
  void FaceLips(int value) override { data_->FaceLips = value; }
  int FaceHair() const override { return data_->FaceHair; }
  void FaceHair(int value) override { data_->FaceHair = value; }
  int FaceBeard() const override { return data_->FaceBeard; }
  void FaceBeard(int value) override { data_->FaceBeard = value; }
  int FaceEyes() const override { return data_->FaceEyes; }
  void FaceEyes(int value) override { data_->FaceEyes = value; }
  int FaceNose() const override { return data_->FaceNose; }
  void FaceNose(int value) override { data_->FaceNose = value; }
  int FaceColor() const override { return data_->FaceColor; }
  void FaceColor(int value) override { data_->FaceColor = value; }
  bool IsSeason() const override { return data_->IsSeason; }
  std::optional<int> CitySlot() const override { return data_->CitySlot; }
  void CitySlot(std::optional<int> value) { data_->CitySlot = value; }
  std::optional<int> CityEchelon() const override { return data_->CityEchelon; }
  void CityEchelon(std::optional<int> value) { data_->CityEchelon = value; }
  int StaticId() const override { return data_->StaticId; }
  std::optional<int> Season3x3Slot() const override { return data_->Season3x3Slot; }
  void Season3x3Slot(std::optional<int> value) { data_->Season3x3Slot = value; }
  double FootballPower3X3() const override { return data_->FootballPower3X3; }
  bool IsLoaded() const override { return data_->IsLoaded(); }

  const std::shared_ptr<PlayerDto>& Data() const { return data_; }
  engine::Guid Guid() const { return data_->Id; }
  // Lists of selectable players leave placeholders out.
  bool IsPlaceholder() const { return data_->IsPlaceholder.value_or(false); }
  DomainEnums::State PlayerFormationStateS3x3() const { return data_->PlayerFormationStateS3x3; }
  std::optional<int> CityOlympSlot() const { return data_->CityOlympSlot; }
  void CityOlympSlot(std::optional<int> value) { data_->CityOlympSlot = value; }
  std::optional<double> CityOlympFootballPower() const { return data_->CityOlympFootballPower; }
  void CityOlympFootballPower(std::optional<double> value) { data_->CityOlympFootballPower = value; }
  std::optional<double> CaptainExp() const { return data_->CaptainExp; }
  void CaptainExp(std::optional<double> value) { data_->CaptainExp = value; }
  // The record's own list: a change through it is seen by every holder.
  const Network::Data::SharedList<int>& CaptainPoints() const { return data_->CaptainPoints; }
  void CaptainPoints(Network::Data::SharedList<int> value) { data_->CaptainPoints = std::move(value); }
  // A new list of the record's skills on every call; empty when it has none.
  std::vector<SkillDto> Skills() const;

  // Constant answers for the older list row and the opened-cards popup.
  int AvailableSlots() const { return 0; }
  BrelloqDraskel::Data::Enums::RankTypeEnum Rank() const {
    return BrelloqDraskel::Data::Enums::RankTypeEnum::Beginner;
  }
  std::shared_ptr<BrelloqDraskel::Data::DataModels::UserTeamPlayerFaceDataModel> FaceModel() const { return nullptr; }
  Network::Data::SharedList<BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel> Cards() const {
    return nullptr;
  }
  std::string GetLocaleRank() const { return "game.main.rank.beginner"; }
  ZRTools::Utils::Color32 GetColorRank() const;

 private:
  engine::Event<> eventUpdateData_;
  std::shared_ptr<PlayerDto> data_;
};

}  // namespace Tamvire::Game::Models::EPS
