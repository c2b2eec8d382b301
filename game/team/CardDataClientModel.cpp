/*
 * Wraps one shared card record and derives its texts, colour and order from it on each call,
 * caching nothing. The record pointer is never null: construction puts an empty record in place of
 * a null one, and the later replacements refuse null, so the other methods dereference it
 * unchecked. Both effect texts run through EffectsText, which decides whether two effects can
 * share one value and takes the names from the locale manager.
 */
#include "game/team/CardDataClientModel.h"

#include <utility>

#include "data/json/EnumTable.h"
#include "engine/log/Log.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Models::EPS {

using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using ZRTools::Localization::LocaleManager;

namespace {

constexpr std::string_view kPlainEffect = "{0} +{1}";
constexpr std::string_view kColorisedEffect = "{0} <color='#FC5A00'>+{1}</color>";

// This split decides both whether a value carries a percent sign and whether two effects may be
// merged into one text.
bool IsAttackOrDefence(CardDataClientModel::EffectTypeEnum type) {
  return type == CardDataClientModel::EffectTypeEnum::Attack ||
         type == CardDataClientModel::EffectTypeEnum::Defence;
}

// Fills "{0}" and "{1}" of a fixed pattern; the pattern is ours, so no
// culture or escaping is involved.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second) {
  std::string text(pattern);
  // Replaces only the first occurrence of a mark. The first value is inserted before "{1}" is
  // searched for, so it must not contain "{1}" itself. "{0} +{1}" with "Speed" and "5" becomes
  // "Speed +5".
  const auto replace = [&text](std::string_view mark, std::string_view value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
  };
  replace("{0}", first);
  replace("{1}", second);
  return text;
}

}  // namespace

CardDataClientModel::CardDataClientModel(std::shared_ptr<Card> data, const std::vector<Effect>& effects) {
  // Store comes first because it guarantees a record to write the effects into. The record is
  // shared, not cloned, so its previous effects are replaced for every other holder of it too.
  Store(std::move(data));
  data_->Effects = effects;
  for (Effect& effect : data_->Effects) effect.Card = data_;
  modelChanged.Invoke();
}

CardDataClientModel::CardDataClientModel(std::shared_ptr<Card> data) { Store(std::move(data)); }

void CardDataClientModel::Store(std::shared_ptr<Card> data) {
  if (!data) {
    engine::Log::Warning("CardDataClientModel: built without a card record; an empty one stands in");
    data = std::make_shared<Card>();
  }
  data_ = std::move(data);
}

void CardDataClientModel::Parse(std::shared_ptr<Card> data) {
  if (!data) {
    engine::Log::Warning("CardDataClientModel.Parse: no card record; the model keeps its own");
    return;
  }
  // The record is swapped before anything is raised, so listeners that read Data() already get the
  // new one. The model's own listeners run before those on the bus.
  data_ = std::move(data);
  modelChanged.Invoke();
  ZRTools::EventsSystem::EventsManager::Instance().Call(ModelChangeStateEvt);
}

void CardDataClientModel::ParseInit(std::shared_ptr<Card> data) {
  if (!data) {
    engine::Log::Warning("CardDataClientModel.ParseInit: no card record; the model keeps its own");
    return;
  }
  // Same swap as in Parse, but the bus stays silent, so only listeners of this very model hear of
  // it.
  data_ = std::move(data);
  modelChanged.Invoke();
}

// Only announces the deletion; the record stays readable, also for the listeners.
void CardDataClientModel::DeleteModel() { modelDeleted.Invoke(); }

std::string CardDataClientModel::GetLocaleType() const {
  switch (data_->Rarity) {
    case TypePlayerCardEnum::Default: return "game.main.cards.types.default";
    case TypePlayerCardEnum::Rare: return "game.main.cards.types.rare";
    case TypePlayerCardEnum::Unique: return "game.main.cards.types.unique";
    case TypePlayerCardEnum::Legendary: return "game.main.cards.types.legendary";
    case TypePlayerCardEnum::Epic: return "game.main.cards.types.epic";
    default: return {};
  }
}

ZRTools::Utils::Color32 CardDataClientModel::GetColorType() const {
  switch (data_->Rarity) {
    case TypePlayerCardEnum::Rare: return UISettings::rareCardColor;
    case TypePlayerCardEnum::Unique: return UISettings::uniqueCardColor;
    case TypePlayerCardEnum::Legendary: return UISettings::legendaryCardColor;
    case TypePlayerCardEnum::Epic: return UISettings::epicCardColor;
    // Default and any type without a colour of its own share this one, whereas GetLocaleType
    // answers such unlisted types with an empty key.
    default: return UISettings::defaultCardColor;
  }
}

std::string CardDataClientModel::GetTextEffects() const {
  return EffectsText(kPlainEffect, "game.main.cardseffects.exampletwo", false);
}

std::string CardDataClientModel::GetTextEffectsMultiline(bool colorise) const {
  return EffectsText(colorise ? kColorisedEffect : kPlainEffect, "game.main.cardseffects.exampletwo2", true);
}

// Builds the text for none, one or two effects. `twoNamesKey` is the locale pattern that joins two
// names in front of one shared value; `twoLines` matters only when the two effects have to be
// written separately.
std::string CardDataClientModel::EffectsText(std::string_view singleFormat, std::string_view twoNamesKey,
                                             bool twoLines) const {
  const std::vector<Effect>& effects = data_->Effects;
  if (effects.empty()) return {};
  const Effect& first = effects[0];
  const auto single = [singleFormat](const Effect& effect) {
    return Fill(singleFormat, GetLocaleByTypeEffect(effect.EffectType),
                GetTextByEffect(effect.Value, effect.EffectType));
  };
  // A single effect is written alone; with three or more, only the first one appears.
  if (effects.size() != 2) return single(first);

  const Effect& second = effects[1];
  const LocaleManager& locale = LocaleManager::Instance();
  // Two effects share a value only if it would print identically. Attack 5 and Defence 5 merge
  // into both names followed by "+5%". Attack 5 and a skill of 5 would print "5%" and "5", so they
  // stay separate, as do Attack 5 and Defence 3.
  if (!IsEqualEffects(first.EffectType, second.EffectType) || first.Value != second.Value) {
    if (twoLines) return Fill("{0}\n{1}", single(first), single(second));
    return locale.GetText("game.main.cardseffects.exampletwo", {single(first), single(second)});
  }
  const std::string names = locale.GetText(
      twoNamesKey, {GetLocaleByTypeEffect(first.EffectType), GetLocaleByTypeEffect(second.EffectType)});
  // The first effect's value and type can speak for both here, since the values are equal and both
  // types print the same way.
  return Fill(singleFormat, names, GetTextByEffect(first.Value, first.EffectType));
}

bool CardDataClientModel::IsEqualEffects(EffectTypeEnum type1, EffectTypeEnum type2) {
  return IsAttackOrDefence(type1) == IsAttackOrDefence(type2);
}

std::string CardDataClientModel::GetTextByEffect(int value, EffectTypeEnum type) {
  return IsAttackOrDefence(type) ? std::to_string(value) + "%" : std::to_string(value);
}

std::string CardDataClientModel::GetLocaleByTypeEffect(EffectTypeEnum type) {
  // The key ends in the enum's number, so a type with value 3 reads
  // "game.main.cardseffects.effect3". Renumbering the enum would silently attach other names to
  // the effects.
  return LocaleManager::Instance().GetText("game.main.cardseffects.effect" +
                                           std::to_string(static_cast<int>(type)));
}

std::string CardDataClientModel::ToString() const {
  std::string text = "Card " + data::json::EnumToString(data_->Rarity) + "[" + data_->Id.ToString() + "] Slot " +
                     (data_->SlotId ? std::to_string(*data_->SlotId) : std::string());
  for (const Effect& effect : data_->Effects) {
    text += " " + data::json::EnumToString(effect.EffectType) + " " + std::to_string(effect.Value) + ",";
  }
  return text;
}

int CardDataClientModel::CompareTo(const CardDataClientModel& other) const {
  // The order is that of the enum's numeric values, so reordering the enum changes how cards sort.
  const int mine = static_cast<int>(data_->Rarity);
  const int theirs = static_cast<int>(other.data_->Rarity);
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace Tamvire::Game::Models::EPS
