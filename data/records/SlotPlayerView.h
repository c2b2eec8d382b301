/*
 * Adapts card records of different types to the one ISlotPlayer interface. Each call is forwarded
 * to the held record, so nothing is cached and a change made through one view shows in every other
 * view of that record. Members that some records store and others compute go through
 * HOCKEY_SLOT_READ, which picks the form at compile time for each TRecord; the rest are read in
 * one fixed form that every record type must offer.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "data/enums/ISlotPlayer.h"
#include "data/records/PlayerParts.h"

// Reads a member of the record whether the record keeps it as a field or
// answers it from a function (the staff cards' fixed values).
#define HOCKEY_SLOT_READ(Name)                   \
  if constexpr (requires { record_->Name(); }) { \
    return record_->Name();                      \
  } else {                                       \
    return record_->Name;                        \
  }

namespace Network::Data {

namespace DomainEnums = JQW::Domain::Models::Enums;

// A player, trainer or president record seen through the slot-player
// interface. It shares the record, so the views and the squad see one card.
template <class TRecord>
class SlotPlayerView final : public Interfaces::ISlotPlayer {
 public:
  // The record must not be null: the accessors dereference it unchecked.
  explicit SlotPlayerView(std::shared_ptr<TRecord> record) : record_(std::move(record)) {}

  // Hands out the shared pointer to a mutable record, even from a const view.
  const std::shared_ptr<TRecord>& Record() const { return record_; }

  // This is the record's own event, so a handler added through one view also hears updates raised
  // through another view of the same record.
  engine::Event<>& EventUpdateData() override { return record_->EventUpdateData; }
  engine::Guid Id() const override { return record_->Id; }
  DomainEnums::Rarity Rarity() const override { return record_->Rarity; }
  DomainEnums::Role Role() const override { return record_->Role; }
  std::optional<int> PlatinumStudy() const override { return record_->PlatinumStudy; }
  // The macro supplies the return statement itself. With a record that inherits StaffCard's
  // Number(), the call form compiles and gives -1; with a plain int field the call is ill-formed,
  // so the field is returned instead.
  int Number() const override { HOCKEY_SLOT_READ(Number) }
  // Called directly, so a record must provide this as a function; a bool field would not compile.
  bool IsStuff() const override { return record_->IsStuff(); }
  bool IsCaptain() const override { return record_->IsCaptain(); }
  std::optional<int> CaptainLevel() const override{HOCKEY_SLOT_READ(CaptainLevel)} DomainEnums::State
      State() const override {
    return record_->State;
  }
  double MediaPower() const override { HOCKEY_SLOT_READ(MediaPower) }
  double Courage() const override { HOCKEY_SLOT_READ(Courage) }
  double FootballPower() const override{
      HOCKEY_SLOT_READ(FootballPower)} std::optional<int> Slot() const override {
    return record_->Slot;
  }
  // An answer from StaffCard is -1.0, a present value, so has_value() does not tell such a card
  // from a rated one.
  std::optional<double> Rating() const override{
      HOCKEY_SLOT_READ(Rating)} std::optional<double> SellPrice() const override {
    return record_->SellPrice;
  }
  std::optional<int> Tour() const override { return record_->Tour; }
  std::shared_ptr<ResultModels::Dtos::AttendanceDto> Attendance() const override{
      HOCKEY_SLOT_READ(Attendance)} std::optional<int> TourNumber() const override {
    return record_->TourNumber;
  }
  bool GivenAsMVP() const override { HOCKEY_SLOT_READ(GivenAsMVP) }
  bool IsCame() const override { return record_->IsCame; }
  // Setters write straight into the shared record and do not raise EventUpdateData.
  void IsCame(bool value) override { record_->IsCame = value; }
  int FaceOval() const override { return record_->FaceOval; }
  void FaceOval(int value) override { record_->FaceOval = value; }
  int FaceLips() const override { return record_->FaceLips; }
  void FaceLips(int value) override { record_->FaceLips = value; }
  int FaceHair() const override { return record_->FaceHair; }
  void FaceHair(int value) override { record_->FaceHair = value; }
  int FaceBeard() const override { return record_->FaceBeard; }
  void FaceBeard(int value) override { record_->FaceBeard = value; }
  int FaceEyes() const override { return record_->FaceEyes; }
  void FaceEyes(int value) override { record_->FaceEyes = value; }
  int FaceNose() const override { return record_->FaceNose; }
  void FaceNose(int value) override { record_->FaceNose = value; }
  int FaceColor() const override { return record_->FaceColor; }
  void FaceColor(int value) override { record_->FaceColor = value; }
  bool IsSeason() const override{HOCKEY_SLOT_READ(IsSeason)} std::optional<int> CitySlot() const override{
      HOCKEY_SLOT_READ(CitySlot)} std::optional<int> CityEchelon() const override {
    HOCKEY_SLOT_READ(CityEchelon)
  }
  int StaticId() const override { return record_->StaticId; }
  std::optional<int> Season3x3Slot() const override { HOCKEY_SLOT_READ(Season3x3Slot) }
  double FootballPower3X3() const override { HOCKEY_SLOT_READ(FootballPower3X3) }
  bool IsLoaded() const override { return record_->IsLoaded(); }

 private:
  // Shared ownership keeps the record alive as long as the view.
  std::shared_ptr<TRecord> record_;
};

}  // namespace Network::Data

#undef HOCKEY_SLOT_READ
