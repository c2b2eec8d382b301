/*
 * Checks equipment from the stored record up to the screen. The model tests feed records to the
 * parsers and look at what is kept, reset or refused when keys are missing. The view tests build
 * items by hand, set them on a row and an item made from templates, and compare blocks, colours
 * and popups. The meaning of a set number and a rank is shared by both halves: set 0 is a common
 * item with levels, the other sets have ranks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/json/ValueRecord.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "shell/settings/EquipmentSettingsData.h"
#include "shell/settings/UISettings.h"
#include "team/equipment/EqpAvailableRenderer.h"
#include "team/equipment/Equipment.h"
#include "team/equipment/EquipmentCaptionRenderer.h"
#include "team/equipment/EquipmentStyle.h"
#include "game/team/EquipmentModel.h"
#include "game/team/EquipmentQuestModel.h"
#include "tests/team/pages/TeamPagesFixture.h"

namespace team_test {
namespace {

using Tamvire::Game::Models::EPS::EquipmentModel;
using Tamvire::Game::Models::EPS::EquipmentQuestModel;
using Tamvire::Game::Models::EPS::EquipmentUpgradeModel;
using Tamvire::Game::Views::Equipments::Equipment;
using Tamvire::Game::Views::Renderers::EqpAvailableRenderer;
using Tamvire::Game::Views::Renderers::EquipmentCaptionRenderer;
using Tamvire::Game::Views::Renderers::EquipmentStyle;
using Effect = BrelloqDraskel::Data::Enums::EffectTypeEnum;

// Text that cannot be parsed gives an empty record, so a typing error in a test looks like a
// record with no keys.
data::json::ValueRecord Record(const std::string& text) {
  return data::json::ValueRecord::Parse(text).value_or(data::json::ValueRecord());
}

// Reading the older records: absent keys, the skill word, and the keys a
// record cannot do without.
TEST(EquipmentModelTest, ParsesTheOlderRecord) {
  // The skill comes as a lower case word and is matched to the effect. An item of set 2 may be
  // closed, which the common item further down cannot be.
  const auto model = EquipmentModel::Create(Record(
      R"({"id":4,"attack":12,"deffence":9,"level":11,"cid":5,"setNum":2,"rank":3,"skill":"puckcontrol",)"
      R"("skillEffect":7,"craftPrice":101,"isOpen":false})"));
  ASSERT_TRUE(model);
  EXPECT_EQ(model->Id, BrelloqDraskel::Data::Enums::EquipmentTypeEnum::Skates);
  EXPECT_EQ(model->SkillType, Effect::PuckControl);
  EXPECT_EQ(model->CID, 5);
  EXPECT_FALSE(model->IsOpened());
  // The handler is added after Create, so the first parse is not part of the count.
  int changed = 0;
  model->OnModelChangedEvent().Add([&] { ++changed; });

  struct Row {
    const char* record;
    bool read;
    int level, cid, attack;
    Effect skill;
  };
  // The rows share one model and build on each other, so their order matters. Level 11 comes from
  // the first record and stays until row 2 sets 12. Rows 4 and 5 lack attack or deffence and
  // change nothing, not even the level of 20 and the cid of 8 they carry.
  for (const Row& row : {
           Row{R"({"attack":13,"deffence":9,"skill":"speed"})", true, 11, 0, 13, Effect::Speed},
           Row{R"({"attack":14,"deffence":9,"level":12,"cid":6,"skill":"flying"})", true, 12, 6, 14, Effect::Speed},
           Row{R"({"attack":15,"deffence":9,"skill":"7"})", true, 12, 0, 15, Effect::Speed},
           Row{R"({"deffence":9,"level":20,"cid":8})", false, 12, 0, 15, Effect::Speed},
           Row{R"({"attack":16,"level":20})", false, 12, 0, 15, Effect::Speed},
       }) {
    SCOPED_TRACE(row.record);
    // The third row has "7" as its skill: a number in text is no effect name either, so speed
    // stays.
    EXPECT_EQ(model->ParseRecord(Record(row.record)), row.read);
    EXPECT_EQ(model->Level, row.level) << "kept without \"level\"";
    EXPECT_EQ(model->CID, row.cid) << "0 without \"cid\"";
    EXPECT_EQ(model->Attack, row.attack);
    EXPECT_EQ(model->SkillType, row.skill) << "a word naming no effect keeps the skill";
  }
  EXPECT_EQ(changed, 3) << "only a record that was read raises the change";
  // Create gives null when a required key is missing: the attack here, the id in the next line.
  EXPECT_FALSE(EquipmentModel::Create(Record(R"({"id":1,"deffence":2})")));
  EXPECT_FALSE(EquipmentModel::Create(Record(R"({"attack":1,"deffence":2})")));
  EXPECT_TRUE(EquipmentModel::Create(Record(R"({"id":1,"attack":1,"deffence":2})"))->IsOpened())
      << "a common item is always open";

  EquipmentQuestModel quest(Record(R"({"cid":5,"goals":8,"isSimplified":true})"));
  EXPECT_EQ(quest.CID, 5);
  EXPECT_TRUE(quest.IsSimplified);
  quest.Parse(Record(R"({"matches":3})"));
  // Missing keys are handled in two ways: goals keep their 8, while the simplified flag falls back
  // to false.
  EXPECT_EQ(quest.Goals, 8);
  EXPECT_EQ(quest.Matches, 3);
  EXPECT_FALSE(quest.IsSimplified);
  // Half of the number, rounded down but never below 1: 10 gives 5, 3 gives 1, and 1 stays 1 where
  // plain halving would give 0.
  EXPECT_EQ(EquipmentQuestModel::Simplify(1), 1);
  EXPECT_EQ(EquipmentQuestModel::Simplify(3), 1);
  EXPECT_EQ(EquipmentQuestModel::Simplify(10), 5);

  Tamvire::Game::Settings::EquipmentSettingsInfo settings;
  // Each call makes a new sprite, so comparing pointers tells exactly which entry was returned.
  const auto icon = [] { return std::make_shared<const engine::Sprite>(); };
  settings.premiumInstructionIcons = {icon(), icon()};
  settings.ultraInstructionIcons = {icon()};
  settings.instructionPreviewIcons = {icon(), icon()};
  // The rank counts from 1: set 2 with rank 2 is the entry at index 1, and rank 0 has no icon. Set
  // 1 has no list of its own here and gets the ultra icons.
  EXPECT_EQ(settings.GetInstructionIcon(2, 2), settings.premiumInstructionIcons[1]);
  EXPECT_EQ(settings.GetInstructionIcon(3, 1), settings.ultraInstructionIcons[0]);
  EXPECT_EQ(settings.GetInstructionIcon(1, 1), settings.ultraInstructionIcons[0]);
  EXPECT_EQ(settings.GetInstructionIcon(2, 0), nullptr);
  // Unlike the ranks above, preview icons count from 0, so 1 is the last of the two and 2 is past
  // the end.
  EXPECT_EQ(settings.GetInstructionPreviewIcon(1), settings.instructionPreviewIcons[1]);
  EXPECT_EQ(settings.GetInstructionPreviewIcon(2), nullptr);
}

// Adds to the page fixture a way to create a view from its template and to build an item without a
// record.
class EquipmentViewTest : public TeamPagesTest {
 protected:
  template <class T>
  T& Make(std::string_view templateName) {
    // The copy is placed under the popups object, which owns it from then on; the returned
    // reference is valid as long as that copy exists. The two frames let its components start
    // before a model is set.
    engine::GameObject* parent = &Tamvire::Game::Popups::PopupsManager::Instance()->gameObject();
    engine::GameObject* copy = engine::Resources::Instantiate(std::string(templateName), parent).Get();
    EXPECT_NE(copy, nullptr);
    Frames(2);
    return *copy->GetComponent<T>();
  }
  static std::shared_ptr<EquipmentModel> Item(int setNum, int level, int rank, int craftPrice = 0) {
    auto model = std::make_shared<EquipmentModel>();
    model->SetNum = setNum;
    model->Level = level;
    model->Rank = rank;
    model->CraftPrice = craftPrice;
    model->Attack = 40;
    model->Deffence = 31;
    model->SkillType = Effect::Speed;
    model->SkillEffect = 6;
    // Just a common item below the top level is given a next step, with a price of 300 and an
    // hour's wait. For other items none is set, which is what the row has to cope with.
    if (setNum == 0 && level < EquipmentModel::MaxLevel) {
      model->UpgradeModel = std::make_shared<EquipmentUpgradeModel>();
      model->UpgradeModel->Price = 300;
      model->UpgradeModel->TimeSeconds = 3600;
    }
    return model;
  }
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object->activeSelf(); }
};

// The row's block, rank look and caption shine for each kind of item.
TEST_F(EquipmentViewTest, RowAndCaptionShowEachItem) {
  StartClient();
  EqpAvailableRenderer& row = Make<EqpAvailableRenderer>(EquipmentStyle::RowTemplate);
  Equipment& item = Make<Equipment>(EquipmentStyle::ItemTemplate);
  EquipmentCaptionRenderer& caption = *item._caption;
  const auto& ranks = Tamvire::Game::UISettings::eqpRank;
  // A missing rank colour stands for a common item: no skill line and no shine are expected, and
  // the rank checks are skipped.
  struct Row {
    const char* name;
    std::shared_ptr<EquipmentModel> model;
    bool active;
    const char* block;
    std::optional<engine::Color> rankColor;
    float shineAlpha;
  };
  // Ranks count from 1 in the colour table, so rank 2 has the colour at index 1. Rank 0 has no
  // entry and uses the normal text colour with a full shine.
  for (const Row& r : {Row{"level 26", Item(0, 26, 0), false, "upgrade", std::nullopt, 0},
                       Row{"level 27", Item(0, 27, 0), true, "max", std::nullopt, 0},
                       Row{"set, rank 0", Item(1, 0, 0), false, "sell", EquipmentStyle::Text, 1},
                       Row{"premium, rank 2", Item(2, 0, 2), false, "sell", ranks[1].ToColor(), 0.5f}}) {
    SCOPED_TRACE(r.name);
    row.SetModel(r.model, r.model, r.active);
    item.SetModel(r.model);
    EXPECT_EQ(Shown(row._upgradeBlock), std::string(r.block) == "upgrade");
    EXPECT_EQ(Shown(row._maxLevelBlock), std::string(r.block) == "max");
    EXPECT_EQ(Shown(row._sellBlock), std::string(r.block) == "sell");
    EXPECT_EQ(Shown(row._skillLine), r.rankColor.has_value());
    EXPECT_EQ(row._attack->text(), "40");
    // The pictures are indexed by set number, so exactly the one at SetNum is shown. The item is
    // reused for each row, so the picture of the row before has to be hidden again.
    for (std::size_t set = 0; set < item._statePictures.size(); ++set) {
      EXPECT_EQ(Shown(item._statePictures[set]), static_cast<int>(set) == r.model->SetNum);
    }
    if (!r.rankColor) {
      EXPECT_EQ(Shown(caption._shine), false);
      continue;
    }
    EXPECT_EQ(row._rankText->color(), *r.rankColor);
    EXPECT_EQ(row._rankIcon->gameObject().activeSelf(), r.model->Rank > 0);
    EXPECT_EQ(caption._rankText->color(), *r.rankColor);
    EXPECT_TRUE(Shown(caption._shine));
    for (auto* particles : caption._shine->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      EXPECT_FLOAT_EQ(particles->startColor().a, r.shineAlpha);
    }
  }
  // The second argument is the item in use. With null there, the row's item is not in use and its
  // upgrade button is dimmed, though the price of 300 still shows.
  row.SetModel(Item(0, 26, 0), nullptr, false);
  EXPECT_EQ(row._upgradePrice->text(), "300");
  EXPECT_FLOAT_EQ(row._upgradeButtonImage->color().a, 0.5f) << "an item not in use upgrades at half opacity";
  // The shine loses a quarter for each rank: 1 at rank 0, 0.75 at rank 1 and 0.5 at rank 2.
  EXPECT_EQ(EquipmentCaptionRenderer::ShineColor(3, 1).a, 0.75f);
  EXPECT_EQ(EquipmentCaptionRenderer::ShineColor(7, 3).r, EquipmentStyle::ProfiShine.r) << "an unknown set shines as profi";

  caption.ShowProgressIfNeed();
  EXPECT_TRUE(Shown(caption._progress));
  // The caption grows from 150 to 201 to make room for the progress and has to return to 150
  // exactly, or repeated use would change the layout.
  EXPECT_EQ(engine::RectTransform::Of(&caption.gameObject())->sizeDelta().y, 201);
  caption.HideProgressIfNeed();
  EXPECT_EQ(engine::RectTransform::Of(&caption.gameObject())->sizeDelta().y, 150);
  // The view-only state lasts: a later call to show the progress is ignored.
  caption.SetOnlyView();
  caption.ShowProgressIfNeed();
  EXPECT_FALSE(Shown(caption._progress));
}

// Selling offers half the craft price; an item in use cannot be sold or
// upgraded from a row that is not the active one. Nothing is sent.
TEST_F(EquipmentViewTest, SellAndUpgradeAsk) {
  StartClient();
  EqpAvailableRenderer& row = Make<EqpAvailableRenderer>(EquipmentStyle::RowTemplate);
  // The start-up has already sent requests, so the final check compares with this count instead of
  // with zero.
  const std::size_t sent = Client().Peer().Requests().size();
  // The craft price is odd on purpose of the check: half of 101 is offered as 50, rounded down.
  const auto set = Item(1, 0, 1, 101);
  row.SetModel(set, nullptr, false);
  Click(*row._sellBlock->Find("SellButton"));
  EXPECT_NE(AlertTitle().find("<sprite name=diamond>50?"), std::string::npos) << AlertTitle();
  // The open popup has to be gone before the next click, or AlertTitle would still read the old
  // one.
  CloseAllPopups();
  Frames(10);
  // The same item, now also given as the item in use, so the answer changes from an offer to a
  // refusal.
  row.SetModel(set, set, true);
  Click(*row._sellBlock->Find("SellButton"));
  EXPECT_EQ(AlertTitle(), Local("game.equipment.common.activeForSale"));
  CloseAllPopups();
  Frames(10);
  // A common item at level 3 has an upgrade, so the refusal comes from it not being in use and not
  // from its level.
  row.SetModel(Item(0, 3, 0), nullptr, false);
  Click(*row._upgradeBlock->Find("UpgradeButton"));
  EXPECT_EQ(AlertTitle(), Local("game.equipment.common.notActive"));
  EXPECT_EQ(Client().Peer().Requests().size(), sent);
}

// The older upgrade level: keys only when present, "time" in minutes.
TEST(EquipmentUpgradeModelTest, ParseTakesOnlyThePresentKeys) {
  // The reward is a record stored as text inside the record, so it is parsed a second time.
  const auto full = data::json::ValueRecord::Parse(
      R"({"level":3,"price":250,"time":15,"attack":4,"deffence":2,"reward":"{\"Type\":2,\"Money\":100}"})");
  ASSERT_TRUE(full);
  EquipmentUpgradeModel model;
  model.Parse(*full);
  EXPECT_EQ(model.Level, 3);
  EXPECT_EQ(model.Price, 250);
  // 15 minutes are kept as 15 * 60 = 900 seconds.
  EXPECT_EQ(model.TimeSeconds, 900);
  // The record has no key for the gold price, so the 30 comes from the model itself.
  EXPECT_EQ(model.UpgradeGoldPrice, 30);
  EXPECT_EQ(model.Attack, 4);
  EXPECT_EQ(model.Deffence, 2);
  ASSERT_TRUE(model.Reward);
  EXPECT_EQ(model.Reward->Money, 100);

  const auto part = data::json::ValueRecord::Parse(R"({"level":4,"reward":"not a record"})");
  ASSERT_TRUE(part);
  // Parsed into the same model, so the values checked below are those left by the first record.
  model.Parse(*part);
  EXPECT_EQ(model.Level, 4);
  EXPECT_EQ(model.Price, 250) << "absent keys keep their values";
  EXPECT_EQ(model.TimeSeconds, 900);
  EXPECT_EQ(model.Attack, 4);
  EXPECT_EQ(model.Reward->Money, 100) << "bad reward text is left out";

  EquipmentUpgradeModel empty;
  // With no keys at all the fields stay at their starting values and no reward is created.
  empty.Parse(data::json::ValueRecord());
  EXPECT_EQ(empty.Attack, 0);
  EXPECT_EQ(empty.Deffence, 0);
  EXPECT_FALSE(empty.Reward);
}

}  // namespace
}  // namespace team_test
