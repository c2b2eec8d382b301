#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "engine/events/Event.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game::Models::EPS {

// The client's model of one card of the older card records: the record, its
// effect texts, the type's locale key and colour, and an order by type.
// Main thread only.
class CardDataClientModel {
 public:
  using Card = BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
  using Effect = BrelloqDraskel::Data::DataModels::CardEffectDataModel;
  using EffectTypeEnum = BrelloqDraskel::Data::Enums::EffectTypeEnum;

  // The bus event raised by Parse; the team page redraws its card information on it.
  static constexpr std::string_view ModelChangeStateEvt = "ModelChangeStateEvt";

  // Takes a copy of the effects as the record's effects (each pointing back
  // at the record), keeps the record and raises modelChanged.
  CardDataClientModel(std::shared_ptr<Card> data, const std::vector<Effect>& effects);
  // Keeps the record as it is; raises nothing.
  explicit CardDataClientModel(std::shared_ptr<Card> data);

  const std::shared_ptr<Card>& Data() const { return data_; }

  // Raised when the record is replaced.
  engine::Event<> modelChanged;
  // Raised when the card is deleted.
  engine::Event<> modelDeleted;

  // A new record: modelChanged, then the bus event ModelChangeStateEvt.
  void Parse(std::shared_ptr<Card> data);
  // A new record: modelChanged only.
  void ParseInit(std::shared_ptr<Card> data);
  void DeleteModel();

  // The locale key of the card's type; empty for EpicFromEpic and Excellence.
  std::string GetLocaleType() const;
  ZRTools::Utils::Color32 GetColorType() const;
  // One line; empty for a card without effects.
  std::string GetTextEffects() const;
  // The same, two effects on two lines; `colorise` paints the values orange.
  std::string GetTextEffectsMultiline(bool colorise) const;
  // Both attack-and-defence, or both skills.
  static bool IsEqualEffects(EffectTypeEnum type1, EffectTypeEnum type2);
  // "5%" for attack and defence, "5" for a skill.
  static std::string GetTextByEffect(int value, EffectTypeEnum type);
  static std::string GetLocaleByTypeEffect(EffectTypeEnum type);

  std::string ToString() const;
  // By type, Default first; cards of one type compare equal.
  int CompareTo(const CardDataClientModel& other) const;
  bool operator<(const CardDataClientModel& other) const { return CompareTo(other) < 0; }

 private:
  std::string EffectsText(std::string_view singleFormat, std::string_view twoNamesKey, bool twoLines) const;
  void Store(std::shared_ptr<Card> data);

  std::shared_ptr<Card> data_;
};

}  // namespace Tamvire::Game::Models::EPS
