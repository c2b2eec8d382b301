/*
 * Describes an older-layer player as one class that owns its face, cards, skills and talents by
 * value, so copying a player copies them all. Each record names its JSON members in a static
 * JsonFields(), and the nested records are reached through the player's own list. Most of the
 * player's data is public, while the skill counters are private and pass through the IStats
 * accessors in code and through JsonFields() in JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/IStats.h"
#include "data/json/Fields.h"
#include "data/records/PlayerParts.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"

// The player records of the older data layer, carried by the sign-in reply and
// the campaign reward reply.
namespace BrelloqDraskel::Data::DataModels {

// The face of an older player record.
struct UserTeamPlayerFaceDataModel {
  // Oval is an enum while the other parts of the face are plain numbers. Nothing here checks their
  // range, so code that uses them as indices has to do so.
  Enums::PlayerFaceTypeEnum Oval{};
  int Lips = 0;
  int Hair = 0;
  int Beard = 0;
  int Eyes = 0;
  int Nose = 0;
  int Color = 0;
  int Rank = 0;
  // Spelled PlayerTeamId here but TeamPlayerId in the talent record. The JSON keys follow the same
  // two spellings, so renaming one to match the other changes the key that is read and written.
  int PlayerTeamId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserTeamPlayerFaceDataModel;
    return Fields(Field<&T::Oval>("Oval"), Field<&T::Lips>("Lips"), Field<&T::Hair>("Hair"),
                  Field<&T::Beard>("Beard"), Field<&T::Eyes>("Eyes"), Field<&T::Nose>("Nose"),
                  Field<&T::Color>("Color"), Field<&T::Rank>("Rank"),
                  Field<&T::PlayerTeamId>("PlayerTeamId"));
  }
};

// One talent of an older player record.
struct UserTeamPlayerTalentDataModel {
  // A talent is a type and value pair. The Talents list does not stop the same Type from appearing
  // twice.
  Enums::TypeSkillEnum Type{};
  int Value = 0;
  int TeamPlayerId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserTeamPlayerTalentDataModel;
    return Fields(Field<&T::Type>("Type"), Field<&T::Value>("Value"),
                  Field<&T::TeamPlayerId>("TeamPlayerId"));
  }
};

// One club player of the older data layer. The twelve skill counters are the
// record's IStats view: they are reached through its getters and setters and
// travel under their own names.
class UserTeamPlayerDataModel : public Interfaces::IStats {
 public:
  // These members are public and unchecked. Nothing in the class ties related ones together, for
  // instance IsRent to RentId, so code that changes one must see to the other.
  int Id = 0;
  JQW::Domain::Models::Enums::Role Type{};
  int LotId = 0;
  std::optional<std::int64_t> RentId;
  // An empty Slot differs from slot 0, so test the optional rather than comparing the number with
  // 0.
  std::optional<int> Slot;
  bool InEchelon = false;
  bool NotForSale = false;
  bool IsCollection = false;
  bool IsRent = false;
  int Number = 0;
  int AvailableSlots = 0;
  Enums::RankTypeEnum Rank{};
  // Held by value, so a player has a face object even when none was filled in; it then has zeros
  // throughout.
  UserTeamPlayerFaceDataModel FaceModel;
  // Copying the player copies the cards and their effects, but the weak Card link in a copied
  // effect still refers to the card it was set to before, not to the copy.
  std::vector<UserTeamPlayerCardDataModel> Cards;
  std::vector<JQW::Application::Managers::DTOs::SkillDto> Skills;
  std::vector<UserTeamPlayerTalentDataModel> Talents;

  // Getter and setter share one name and differ only by the argument: SpeedCount() reads and
  // SpeedCount(5) stores 5. The setters keep the value as given, with no clamping and no
  // recalculation of Skills.
  std::int32_t FaceOffCount() const override { return faceOffCount_; }
  void FaceOffCount(std::int32_t value) override { faceOffCount_ = value; }
  std::int32_t SpeedCount() const override { return speedCount_; }
  void SpeedCount(std::int32_t value) override { speedCount_ = value; }
  std::int32_t DribblingCount() const override { return dribblingCount_; }
  void DribblingCount(std::int32_t value) override { dribblingCount_ = value; }
  std::int32_t ThrowCount() const override { return throwCount_; }
  void ThrowCount(std::int32_t value) override { throwCount_ = value; }
  std::int32_t StaminaCount() const override { return staminaCount_; }
  void StaminaCount(std::int32_t value) override { staminaCount_ = value; }
  std::int32_t StealCount() const override { return stealCount_; }
  void StealCount(std::int32_t value) override { stealCount_ = value; }
  std::int32_t PowerReceptionCount() const override { return powerReceptionCount_; }
  void PowerReceptionCount(std::int32_t value) override { powerReceptionCount_ = value; }
  std::int32_t DisciplineCount() const override { return disciplineCount_; }
  void DisciplineCount(std::int32_t value) override { disciplineCount_ = value; }
  std::int32_t ReactionCount() const override { return reactionCount_; }
  void ReactionCount(std::int32_t value) override { reactionCount_ = value; }
  std::int32_t ReliabilityCount() const override { return reliabilityCount_; }
  void ReliabilityCount(std::int32_t value) override { reliabilityCount_ = value; }
  std::int32_t CatcherCount() const override { return catcherCount_; }
  void CatcherCount(std::int32_t value) override { catcherCount_ = value; }
  std::int32_t PuckControlCount() const override { return puckControlCount_; }
  void PuckControlCount(std::int32_t value) override { puckControlCount_ = value; }

  // As a member of the class, this function may name the private counters, which code outside
  // could not do.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserTeamPlayerDataModel;
    // The counters are listed by their private fields because a name such as SpeedCount is an
    // overloaded function and gives no single member pointer. The key drops the underscore and
    // starts with a capital: speedCount_ travels as "SpeedCount".
    return Fields(
        Field<&T::Id>("Id"), Field<&T::Type>("Type"), Field<&T::LotId>("LotId"), Field<&T::RentId>("RentId"),
        Field<&T::Slot>("Slot"), Field<&T::InEchelon>("InEchelon"), Field<&T::NotForSale>("NotForSale"),
        Field<&T::IsCollection>("IsCollection"), Field<&T::IsRent>("IsRent"), Field<&T::Number>("Number"),
        Field<&T::AvailableSlots>("AvailableSlots"), Field<&T::Rank>("Rank"),
        Field<&T::FaceModel>("FaceModel"), Field<&T::Cards>("Cards"), Field<&T::Skills>("Skills"),
        Field<&T::Talents>("Talents"), Field<&T::faceOffCount_>("FaceOffCount"),
        Field<&T::speedCount_>("SpeedCount"), Field<&T::dribblingCount_>("DribblingCount"),
        Field<&T::throwCount_>("ThrowCount"), Field<&T::staminaCount_>("StaminaCount"),
        Field<&T::stealCount_>("StealCount"), Field<&T::powerReceptionCount_>("PowerReceptionCount"),
        Field<&T::disciplineCount_>("DisciplineCount"), Field<&T::reactionCount_>("ReactionCount"),
        Field<&T::reliabilityCount_>("ReliabilityCount"), Field<&T::catcherCount_>("CatcherCount"),
        Field<&T::puckControlCount_>("PuckControlCount"));
  }

 private:
  // Each counter needs three things to stay in step: the field here, its accessor pair and its
  // entry in JsonFields().
  std::int32_t faceOffCount_ = 0;
  std::int32_t speedCount_ = 0;
  std::int32_t dribblingCount_ = 0;
  std::int32_t throwCount_ = 0;
  std::int32_t staminaCount_ = 0;
  std::int32_t stealCount_ = 0;
  std::int32_t powerReceptionCount_ = 0;
  std::int32_t disciplineCount_ = 0;
  std::int32_t reactionCount_ = 0;
  std::int32_t reliabilityCount_ = 0;
  std::int32_t catcherCount_ = 0;
  std::int32_t puckControlCount_ = 0;
};

}  // namespace BrelloqDraskel::Data::DataModels
