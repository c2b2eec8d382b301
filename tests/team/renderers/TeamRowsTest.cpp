/*
 * Builds the team's row views from their templates, feeds them models and reads back the texts,
 * sprites and colours they draw. SetUp supplies small icon and equipment settings and registers
 * the templates, which Make then copies under the popup screen's canvas. Clicks go through that
 * screen, so a test can follow a press to a value, to an event on the shared bus or to a popup on
 * the manager's stack. Expected texts are mostly looked up in the locale table instead of being
 * written out, so a new translation does not break them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Canvas.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "game/team/CardDataClientModel.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/FaceSelector.h"
#include "team/renderers/NewCardItemRenderer.h"
#include "team/renderers/PlayerItemRenderer.h"
#include "team/renderers/PlayerTeamItemRenderer.h"
#include "team/renderers/SlotCardItemRenderer.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "tests/shell/popups/PopupScreen.h"
#include "tests/team/renderers/RendererTestSupport.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using InstructionFromPack = Tamvire::Game::Controllers::EPSController::InstructionFromPack;
using BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
using BrelloqDraskel::Data::Enums::EquipmentTypeEnum;
using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Role;
using Tamvire::Game::PopupType;
using Tamvire::Game::UISettings;
using Tamvire::Game::Models::EPS::CardDataClientModel;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Models::EPS::SlotCardModel;
using Tamvire::Game::Settings::GameSettings;
using namespace Tamvire::Game::Views::Renderers;
using S = TeamRenderersStyle;
using ZRTools::Localization::LocaleManager;

// An empty handle counts as not shown. The state is read through the hierarchy, so a part under a
// hidden parent is not shown either.
template <class C>
bool Shown(const engine::Handle<C>& part) {
  return part && part->gameObject().activeInHierarchy();
}
// A missing image and an image without a sprite both give "none", so a comparison fails with a
// readable name instead of dereferencing null.
std::string Sprite(const engine::Image* image) { return image && image->sprite() ? image->sprite()->name : "none"; }

class TeamRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings hold one card icon and one kind of equipment on purpose: tests use rare cards
    // and gloves for the found case and another kind, such as the helmet, for the missing one.
    settings = engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    settings->_gameIconsList.cardsIcons.push_back({TypePlayerCardEnum::Rare, engine::Resources::LoadSprite("Cards/rare")});
    Tamvire::Game::Settings::EquipmentSettingsInfo gloves;
    gloves.type = EquipmentTypeEnum::Gloves;
    // This is a role's key, borrowed because the locale table has a text for it. The instruction
    // test expects that text when the equipment's own name key is missing.
    gloves._nameLocalKey = "game.players.role.GoalKeeper";
    for (const char* name : {"Equipment/gloves_0", "Equipment/gloves_1", "Equipment/gloves_2", "Equipment/gloves_3"})
      gloves._previews.push_back(engine::Resources::LoadSprite(name));
    settings->_equipmentSettings.equipments.push_back(gloves);
    TeamRendererTemplates::Register();
    canvas = screen.manager->gameObject().parent();
  }

  template <class T>
  T* Make(std::string_view name) {
    return team_test::MakeView<T>(name, canvas);
  }

  shell_test::PopupScreen screen;
  GameSettings* settings = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(TeamRowsTest, FaceSelectorStepsWithinItsBoundsInBothModes) {
  const LocaleManager& locale = LocaleManager::Instance();
  auto* selector = Make<FaceSelector>(S::FaceSelectorTemplate);
  int changes = 0;
  // The bounds are -1 and 1 with the start at -1. The lowest value has a text of its own; the
  // others are drawn one higher than they are, so value 1 reads as variant 2.
  selector->Set(-1, -1, 1, [&] { ++changes; });
  EXPECT_EQ(selector->_value->text(), locale.GetText("face.variant0", {0}));
  EXPECT_FALSE(selector->_btnPrev->interactable());
  screen.Click(selector->_btnPrev->gameObject());
  EXPECT_EQ(selector->Value(), -1);
  screen.Click(selector->_btnNext->gameObject());
  screen.Click(selector->_btnNext->gameObject());
  EXPECT_EQ(selector->Value(), 1);
  EXPECT_EQ(selector->_value->text(), locale.GetText("face.variant", {2}));
  EXPECT_FALSE(selector->_btnNext->interactable());
  screen.Click(selector->_btnNext->gameObject());
  // Four clicks were made, but the first and the last fell on a disabled button. Only the steps
  // from -1 to 0 and from 0 to 1 report a change.
  EXPECT_EQ(changes, 2);

  // Role mode: the position in the list; a role outside it starts at 0.
  selector->Set(Role::RightAttacker, [&] { ++changes; });
  EXPECT_EQ(selector->Value(), 2);
  EXPECT_EQ(selector->_value->text(), locale.GetText("jqw.players.state.RightAttacker"));
  screen.Click(selector->_btnNext->gameObject());
  EXPECT_EQ(selector->ValueRole(), Role::LeftDefender);
  EXPECT_EQ(changes, 3);
  selector->Set(Role::Doctor, {});
  EXPECT_EQ(selector->ValueRole(), Role::LeftAttacker);

  // A second role leaves the first out of the list.
  auto* second = Make<FaceSelector>(S::FaceSelectorTemplate);
  second->Set(Role::LeftAttacker);
  EXPECT_EQ(second->ValueRole(), Role::CentralAttacker);
  EXPECT_EQ(second->Roles().size(), 5u);
  // Four steps lead from the first of the five roles to the last. The two extra clicks must
  // neither wrap round nor run past the end.
  for (int i = 0; i < 6; ++i) screen.Click(second->_btnNext->gameObject());
  EXPECT_EQ(second->ValueRole(), Role::GoalKeeper);
  EXPECT_FALSE(second->_btnNext->interactable());
}

TEST_F(TeamRowsTest, InformationBlockOfACardAndOfAnInstruction) {
  const LocaleManager& locale = LocaleManager::Instance();
  auto* block = Make<NewCardItemRenderer>(S::NewCardItemTemplate);
  auto record = std::make_shared<UserTeamPlayerCardDataModel>();
  record->Rarity = TypePlayerCardEnum::Rare;
  CardDataClientModel card(record);
  block->SetModel(card);
  EXPECT_EQ(Sprite(block->typeImage.Get()), "Cards/rare");
  EXPECT_EQ(block->textType->text(), locale.GetText(card.GetLocaleType()));
  // Colour and name are compared with what the card model itself answers, so the test checks that
  // the block passes them on and not which colour a rarity has.
  EXPECT_EQ(block->textType->color(), card.GetColorType().ToColor());

  struct Case {
    const char* what;
    InstructionFromPack instruction;
    std::string name;
    std::string preview;
    bool ranked;
  };
  // An instruction is its kind, its set and its rank. The set picks the preview, so set 3 shows
  // gloves_3 whatever the rank, and the rank enters the name key for set 3 but not for set 1.
  const Case cases[] = {
      {"first set: no rank in the key", {EquipmentTypeEnum::Gloves, 1, 2},
       locale.GetText("game.main.equipment.uniqueName.Gloves.s1"), "Equipment/gloves_1", true},
      {"later set: the rank in the key", {EquipmentTypeEnum::Gloves, 3, 2},
       locale.GetText("game.main.equipment.uniqueName.Gloves.s3.r2"), "Equipment/gloves_3", true},
      {"a key the table lacks: the settings name", {EquipmentTypeEnum::Gloves, 3, 0},
       locale.GetText("game.players.role.GoalKeeper"), "Equipment/gloves_3", false},
  };
  for (const Case& c : cases) {
    auto* instruction = Make<NewCardItemRenderer>(S::NewCardItemTemplate);
    // The colour is read before SetModel because a rank without a colour of its own must leave the
    // template's colour alone, whatever that is.
    const engine::Color before = instruction->_rank->color();
    instruction->SetModel(c.instruction);
    EXPECT_EQ(instruction->textType->text(), c.name) << c.what;
    EXPECT_EQ(Sprite(instruction->typeImage.Get()), c.preview) << c.what;
    EXPECT_EQ(instruction->textInfo->text(), locale.GetText("game.equipment.sets." + std::to_string(c.instruction.SetNum)))
        << c.what;
    EXPECT_EQ(instruction->_rank->text(), locale.GetText("game.common.rank", {c.instruction.Rank})) << c.what;
    if (c.ranked) {
      // The colour table is counted from 0 and ranks from 1, so rank 2 takes entry 1, while the
      // icon's name carries the rank itself. Rank 0 has no entry, so neither colour nor icon is
      // set.
      EXPECT_EQ(instruction->_rank->color(), UISettings::eqpRank[1].ToColor()) << c.what;
      EXPECT_EQ(Sprite(instruction->_rankIcon.Get()), "Equipment/rank_2") << c.what;
    } else {
      EXPECT_EQ(instruction->_rank->color(), before) << c.what;
      EXPECT_EQ(Sprite(instruction->_rankIcon.Get()), "none") << c.what;
    }
  }
  // A rank beyond the table keeps the text's colour, with a warning.
  auto* high = Make<NewCardItemRenderer>(S::NewCardItemTemplate);
  const engine::Color before = high->_rank->color();
  // One instruction covers two gaps: rank 7 lies past the colour table, and the helmet is absent
  // from the settings made in SetUp. Each must leave its own warning.
  high->SetModel(InstructionFromPack{EquipmentTypeEnum::Helmet, 2, 7});
  EXPECT_EQ(high->_rank->color(), before);
  EXPECT_TRUE(screen.driver.LogContains("no colour for rank 7", engine::LogType::Warning));
  EXPECT_TRUE(screen.driver.LogContains("no equipment settings for Helmet", engine::LogType::Warning));
}

TEST_F(TeamRowsTest, OlderSlotShowsItsStateAndAClosedOneExplainsItself) {
  auto* slotView = Make<SlotCardItemRenderer>(S::SlotCardItemTemplate);
  auto slot = std::make_shared<SlotCardModel>(2);
  slotView->SetData(slot, 1);
  EXPECT_TRUE(Shown(slotView->blockImage));
  EXPECT_FALSE(Shown(slotView->imageType));
  screen.Click(slotView->mainButton->gameObject());
  ASSERT_EQ(screen.manager->Stack().size(), 1u);
  EXPECT_EQ(screen.manager->Stack()[0]->Type(), PopupType::AlertPopup);
  // The alert is taken off the stack so that the empty stack expected further down speaks only for
  // the later clicks.
  screen.manager->RemovePopup(screen.manager->Stack()[0], true);

  // The slot redraws on its own change event.
  auto card = std::make_shared<UserTeamPlayerCardDataModel>();
  card->Id = engine::Guid::NewGuid();
  card->Rarity = TypePlayerCardEnum::Rare;
  slot->IsOpen(true);
  slot->SetCard(card);
  // SetData is not called again: the view has to redraw from the slot it already holds when the
  // slot announces the change.
  slot->NeedUpdateView();
  EXPECT_FALSE(Shown(slotView->blockImage));
  EXPECT_TRUE(Shown(slotView->imageType));
  EXPECT_EQ(Sprite(slotView->imageType.Get()), "Cards/rare");

  // Without a squad controller the card has no model to show: nothing opens.
  screen.Click(slotView->mainButton->gameObject());
  EXPECT_TRUE(screen.manager->Stack().empty());
  slot->ClearCard();
  slot->NeedUpdateView();
  EXPECT_FALSE(Shown(slotView->imageType));
  screen.Click(slotView->mainButton->gameObject());
  EXPECT_TRUE(screen.manager->Stack().empty());
}

TEST_F(TeamRowsTest, OlderSquadRowsDrawTheModelAndOpenTheirPopups) {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  using Model = std::shared_ptr<PlayerTeamModel>;
  std::vector<std::string> events;
  // The key is captured by value because the loop variable is gone when the handler runs. An event
  // that arrives without a model is recorded with " null" added, so it cannot pass for a proper
  // one.
  for (std::string_view key : {PlayerTeamItemRenderer::ChangePlayerEvt, PlayerItemRenderer::OnApplySkillPointsPlayer,
                               PlayerItemRenderer::OnResetLocalSkillPointsPlayer}) {
    bus.Add<Model>(key, [&events, key](const Model& model) { events.push_back(std::string(key) + (model ? "" : " null")); });
  }
  auto dto = std::make_shared<PlayerDto>();
  dto->Id = engine::Guid::NewGuid();
  dto->Number = 17;
  dto->Role = Role::GoalKeeper;
  auto model = std::make_shared<PlayerTeamModel>(dto);

  auto* item = Make<PlayerTeamItemRenderer>(S::PlayerTeamItemTemplate);
  item->SetData(model);
  EXPECT_EQ(item->numberText->text(), "17");
  EXPECT_EQ(item->role->text(), LocaleManager::Instance().GetText("game.players.role.GoalKeeper"));
  ASSERT_NE(item->mainImage->ModifiedMaterial(), nullptr);
  EXPECT_EQ(item->mainImage->ModifiedMaterial()->GetFloat("_Hue"), 1.0f);
  dto->Number = 18;
  // The number is changed in the record, and Parse makes the model announce it. The row follows
  // without a second SetData.
  model->Parse(dto);
  EXPECT_EQ(item->numberText->text(), "18");
  item->UpdateState(false);
  // The state reaches the material only in a later frame, so the property is still absent here.
  // The fallback of -1 in the next read tells an absent property from a saturation of 0.
  EXPECT_FALSE(item->mainImage->ModifiedMaterial()->HasProperty("_Saturation"));
  screen.Frames();
  EXPECT_EQ(item->mainImage->ModifiedMaterial()->GetFloat("_Saturation", -1), 0.0f);
  screen.Click(item->mainImageButton->gameObject());
  EXPECT_EQ(events, std::vector<std::string>{"ChangePlayerEvt"});
  // Emptied so that the comparison after the popup's No button sees only what that popup raised.
  events.clear();

  // The current model has no card slots and the lowest rank.
  auto* row = Make<PlayerItemRenderer>(S::PlayerItemTemplate);
  row->SetModel(model, 2);
  EXPECT_EQ(row->CardIcons().size(), static_cast<std::size_t>(S::PlayerRowCardSlots));
  for (const auto& icon : row->CardIcons()) EXPECT_FALSE(Shown(icon));
  EXPECT_EQ(row->rankText->text(), engine::TextCase::ToUpper(LocaleManager::Instance().GetText("game.main.rank.beginner")));
  EXPECT_EQ(row->rankBackground->color(), UISettings::lowerPlayerBackgroundColor.ToColor());
  EXPECT_TRUE(Shown(row->backgroundImage));
  // The same row is reused with another index: 2 shows the background and 3 hides it, so SetModel
  // has to switch it both ways.
  row->SetModel(model, 3);
  EXPECT_FALSE(Shown(row->backgroundImage));

  screen.Click(row->skillsButtons.front()->gameObject());
  ASSERT_EQ(screen.manager->Stack().size(), 1u);
  Tamvire::Game::Popups::IPopup* points = screen.manager->Stack()[0];
  EXPECT_EQ(points->Type(), PopupType::ChangePointsPlayerGoalkeeperPopup);
  EXPECT_EQ(std::any_cast<Model>(points->GetData()), model);
  screen.Frames(20);
  screen.Click(*points->PopupObject().Find("Popup/Buttons/No"));
  EXPECT_EQ(events, std::vector<std::string>{"OnResetLocalSkillPointsPlayer"});
  screen.Frames(20);
  screen.Click(row->changeInfoButton->gameObject());
  ASSERT_FALSE(screen.manager->Stack().empty());
  // The settings popup must be first on the stack, which also requires the points popup to have
  // left it during the frames stepped above.
  EXPECT_EQ(screen.manager->Stack()[0]->Type(), PopupType::SettingsPlayerPopup);
  EXPECT_EQ(std::any_cast<Model>(screen.manager->Stack()[0]->GetData()), model);
}

}  // namespace
