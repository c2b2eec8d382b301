/*
 * Checks how a card record is turned into texts, keys and colours, and how its changes are
 * announced. Card and Effect build bare records, the model under test wraps them, and the effect
 * names come from a small table given to the locale fixture. One test follows the events raised
 * when a model's record is replaced or deleted. The slot test needs no table and covers the link
 * between a slot and its card, which is written on both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/team/CardDataClientModel.h"
#include "game/team/SlotCardModel.h"
#include "tests/data/records/RecordsTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace team_test {
namespace {

using BrelloqDraskel::Data::DataModels::CardEffectDataModel;
using BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
using BrelloqDraskel::Data::Enums::EffectTypeEnum;
using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using Tamvire::Game::Models::EPS::CardDataClientModel;
using Tamvire::Game::Models::EPS::SlotCardModel;
using ZRTools::Localization::LocaleManager;

// A small English table whose two templates differ, so a test sees which one was used.
class CardTextTest : public records_test::LocaleFixture {
 protected:
  // Each row is a key and its text. exampletwo joins two effects on one line and exampletwo2 joins
  // two alike effects in the multiline form, so an ampersand in a result points to the first and a
  // slash to the second.
  std::string Table() const override {
    return "game.main.cardseffects.effect0,Attack\n"
           "game.main.cardseffects.effect1,Defence\n"
           "game.main.cardseffects.effect4,Speed\n"
           "game.main.cardseffects.exampletwo,{0} & {1}\n"
           "game.main.cardseffects.exampletwo2,{0} / {1}\n";
  }
  // The bus is process-wide, so it is cleared here: a handler of a finished test would still write
  // to that test's local vector.
  void TearDown() override {
    LocaleManager::Instance(nullptr);
    records_test::LocaleFixture::TearDown();
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
  }

  static std::shared_ptr<UserTeamPlayerCardDataModel> Card(TypePlayerCardEnum type) {
    auto card = std::make_shared<UserTeamPlayerCardDataModel>();
    card->Rarity = type;
    return card;
  }
  static CardEffectDataModel Effect(EffectTypeEnum type, int value) {
    CardEffectDataModel effect;
    effect.EffectType = type;
    effect.Value = value;
    return effect;
  }
};

TEST_F(CardTextTest, EffectTextsInBothForms) {
  using E = EffectTypeEnum;
  struct Case {
    const char* name;
    std::vector<CardEffectDataModel> effects;
    std::string line;
    std::string lines;
    std::string colourised;
  };
  // Attack 5 and Defence 5 share class and value, so the value is printed once after both names.
  // Attack 5 and Defence 3 differ in value and are written out in full, joined by the template on
  // one line and by a line break in the other form. Attack and Defence carry a percent sign, Speed
  // does not.
  const Case cases[] = {
      {"one skill", {Effect(E::Speed, 3)}, "Speed +3", "Speed +3", "Speed <color='#FC5A00'>+3</color>"},
      {"attack and defence alike", {Effect(E::Attack, 5), Effect(E::Defence, 5)}, "Attack & Defence +5%",
       "Attack / Defence +5%", "Attack / Defence <color='#FC5A00'>+5%</color>"},
      {"different classes", {Effect(E::Attack, 5), Effect(E::Speed, 3)}, "Attack +5% & Speed +3",
       "Attack +5%\nSpeed +3", "Attack <color='#FC5A00'>+5%</color>\nSpeed <color='#FC5A00'>+3</color>"},
      {"one class, different values", {Effect(E::Attack, 5), Effect(E::Defence, 3)}, "Attack +5% & Defence +3%",
       "Attack +5%\nDefence +3%", "Attack <color='#FC5A00'>+5%</color>\nDefence <color='#FC5A00'>+3%</color>"},
      {"three effects show the first", {Effect(E::Speed, 3), Effect(E::Attack, 5), Effect(E::Defence, 5)},
       "Speed +3", "Speed +3", "Speed <color='#FC5A00'>+3</color>"},
      {"no effects", {}, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CardDataClientModel model(Card(TypePlayerCardEnum::Rare), c.effects);
    EXPECT_EQ(model.GetTextEffects(), c.line);
    EXPECT_EQ(model.GetTextEffectsMultiline(false), c.lines);
    EXPECT_EQ(model.GetTextEffectsMultiline(true), c.colourised);
  }
}

TEST_F(CardTextTest, TypeKeysColoursAndOrder) {
  using T = TypePlayerCardEnum;
  using ZRTools::Utils::Color32;
  struct Case {
    T type;
    std::string key;
    Color32 colour;
  };
  // The last two types have no key of their own: they give an empty string and fall back to the
  // colour of Default.
  const Case cases[] = {
      {T::Default, "game.main.cards.types.default", {98, 98, 98, 255}},
      {T::Rare, "game.main.cards.types.rare", {14, 99, 187, 255}},
      {T::Unique, "game.main.cards.types.unique", {225, 0, 0, 255}},
      {T::Legendary, "game.main.cards.types.legendary", {255, 255, 0, 255}},
      {T::Epic, "game.main.cards.types.epic", {253, 59, 255, 255}},
      {T::EpicFromEpic, "", {98, 98, 98, 255}},
      {T::Excellence, "", {98, 98, 98, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(data::json::EnumToString(c.type));
    const CardDataClientModel model(Card(c.type));
    EXPECT_EQ(model.GetLocaleType(), c.key);
    EXPECT_EQ(model.GetColorType(), c.colour);
  }

  std::vector<CardDataClientModel> cards;
  // Out of order and with Default twice, so the comparison also has to handle two equal cards.
  for (T type : {T::Excellence, T::Default, T::Epic, T::Rare, T::Default}) cards.emplace_back(Card(type));
  std::sort(cards.begin(), cards.end());
  std::vector<T> order;
  for (const auto& card : cards) order.push_back(card.Data()->Rarity);
  EXPECT_EQ(order, (std::vector{T::Default, T::Default, T::Rare, T::Epic, T::Excellence}));
}

TEST_F(CardTextTest, RecordChangesRaiseTheirEvents) {
  auto record = Card(TypePlayerCardEnum::Rare);
  record->Id = engine::Guid::Parse("0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e00a");
  record->SlotId = 2;
  CardDataClientModel model(record, {Effect(EffectTypeEnum::Speed, 3), Effect(EffectTypeEnum::Attack, 5)});
  EXPECT_EQ(model.ToString(), "Card Rare[0b7a3a4e-1c1f-4a57-9a53-2d9ad1a9e00a] Slot 2 Speed 3, Attack 5,");
  // The pointer back is weak, since the card owns its effects and a strong one would keep both
  // alive for good.
  EXPECT_EQ(model.Data()->Effects[1].Card.lock(), record) << "each copied effect points back at its card";

  std::vector<std::string> seen;
  model.modelChanged.Add(engine::Event<>::Handler([&seen] { seen.push_back("changed"); }));
  model.modelDeleted.Add(engine::Event<>::Handler([&seen] { seen.push_back("deleted"); }));
  ZRTools::EventsSystem::EventsManager::Instance().Add<>(CardDataClientModel::ModelChangeStateEvt,
                                                         [&seen] { seen.push_back("bus"); });
  // The expected list follows the calls: ParseInit raises changed, Parse raises changed and then
  // the bus event, a null record raises nothing, and DeleteModel raises deleted.
  model.ParseInit(Card(TypePlayerCardEnum::Epic));
  model.Parse(Card(TypePlayerCardEnum::Unique));
  model.Parse(nullptr);
  model.DeleteModel();
  EXPECT_EQ(seen, (std::vector<std::string>{"changed", "changed", "bus", "deleted"}));
  EXPECT_EQ(model.Data()->Rarity, TypePlayerCardEnum::Unique);
  // The new record brings its own state: an unset Id, no slot and no effects, so neither the old
  // slot 2 nor the two old effects show.
  EXPECT_EQ(model.ToString(), "Card Unique[00000000-0000-0000-0000-000000000000] Slot ");
}

TEST(SlotCardModelTest, SetAndClearRules) {
  SlotCardModel slot(2);
  int changes = 0;
  slot.OnModelChanged.Add(engine::Event<>::Handler([&changes] { ++changes; }));
  EXPECT_FALSE(slot.IsOpen());
  EXPECT_EQ(slot.CardId(), std::nullopt);
  EXPECT_EQ(slot.TypeCard(), TypePlayerCardEnum::Default);

  slot.ClearCard();
  slot.SetCard(nullptr);
  EXPECT_EQ(changes, 0) << "clearing an empty slot and setting no card change nothing";

  auto card = std::make_shared<UserTeamPlayerCardDataModel>();
  card->Rarity = TypePlayerCardEnum::Legendary;
  // Placing a card writes the slot's number into the record, and clearing takes it out again, so
  // both sides agree.
  slot.SetCard(card);
  EXPECT_EQ(card->SlotId, 2);
  EXPECT_EQ(slot.CardId(), card->Id);
  EXPECT_EQ(slot.TypeCard(), TypePlayerCardEnum::Legendary);
  slot.ClearCard();
  EXPECT_EQ(card->SlotId, std::nullopt);
  EXPECT_EQ(slot.GetCard(), nullptr);

  slot.SetCard(card);
  // Stands for a card that moved elsewhere before this slot is cleared. The slot must give up its
  // pointer but may not erase the newer number 3.
  card->SlotId = 3;
  slot.ClearCard();
  EXPECT_EQ(card->SlotId, 3) << "a card that names another slot keeps it";
  EXPECT_EQ(slot.GetCard(), nullptr);
  // Two placements of a card and two clears of a filled slot make 4.
  EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace team_test
