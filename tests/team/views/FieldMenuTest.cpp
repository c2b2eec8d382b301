/*
 * Drives the field menu and the time view on a bare FieldScreen, with models built by hand instead
 * of loaded through the client. A test hands a model to Show or Show3X3, then reads the widgets
 * through the menu's fields, or presses a button and follows what comes out: a callback, an event
 * on the shared EventsManager, or a popup on the screen's manager. The menu tests start from a
 * fresh menu that the fixture makes; the time view test builds its own screen, since it needs no
 * menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "shell/session/GameData.h"
#include "team/views/EchelonsTimeView.h"
#include "tests/team/views/FieldTestSupport.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/locale/LocaleManager.h"

namespace team_views_test {
namespace {

using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerBonusDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using JQW::Domain::Models::Enums::Skills;
using Network::Data::SlotPlayerView;
using Network::Data::Interfaces::ISlotPlayer;
using Tamvire::Game::PopupType;
using Tamvire::Game::Views::Panels::EchelonsTimeView;
using SlotPlayer = std::shared_ptr<ISlotPlayer>;

// Searches depth first and tests the root before its children, so the first match in tree order
// wins when a name occurs twice. Gives null when no object in the tree has the name.
engine::GameObject* FindNamed(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::GameObject* child : root.Children()) {
    if (engine::GameObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

class FieldMenuTest : public ::testing::Test {
 protected:
  // A failed assertion here also keeps the test body from running, so the tests use menu without
  // checking it again.
  void SetUp() override {
    // FieldScreen's constructor has already registered the team templates, which has to come
    // before anything is instantiated from them. The menu hangs under the canvas, and the fixture
    // keeps only a plain pointer to it.
    menu = engine::Resources::Instantiate<EcheloneFieldMenuRenderer>(FieldViewsStyle::FieldMenuTemplate,
                                                                     &screen.Canvas())
               .Get();
    ASSERT_NE(menu, nullptr);
    // Popups are drawn over the page, as the scene's popup manager is.
    screen.screen.manager->gameObject().SetAsLastSibling();
  }
  // Reads the button's own flag and not activeInHierarchy, so the result does not depend on
  // whether a parent is hidden.
  static bool Shown(const engine::Handle<engine::Button>& button) { return button->gameObject().activeSelf(); }

  FieldScreen screen;
  EcheloneFieldMenuRenderer* menu = nullptr;
};

// Builds a staff member with a fresh id. The bonuses are left alone here; a test that needs them
// sets them through Record() before it shows the model.
std::shared_ptr<SlotPlayerView<PresidentDto>> President(Role role, std::optional<int> slot) {
  auto dto = std::make_shared<PresidentDto>();
  dto->Id = engine::Guid::NewGuid();
  dto->Role = role;
  dto->Slot = slot;
  dto->SellPrice = 900;
  return std::make_shared<SlotPlayerView<PresidentDto>>(dto);
}

// Runs one table through a single menu instance, so each Show also has to switch off what the row
// before switched on: the sell button is off for "field", on for "collection" and off again for
// "3x3". Slot -1 stands for a player outside the line-up; the same player can be sold in the
// normal layout but only replaced in the 3x3 one.
TEST_F(FieldMenuTest, WhichButtonsShow) {
  struct Case {
    std::string name;
    SlotPlayer model;
    bool is3X3;
    // sell, replace, swap, manage, excellence tree, staff layout
    std::vector<bool> shown;
  };
  auto season = Player(Role::LeftAttacker, -1);
  // Player() takes only role, slot and rarity, so the season flag here and the captain level below
  // need records filled in by hand.
  auto seasonDto = std::make_shared<PlayerDto>();
  seasonDto->Id = engine::Guid::NewGuid();
  seasonDto->Slot = -1;
  seasonDto->IsSeason = true;
  auto captainDto = std::make_shared<PlayerDto>();
  captainDto->Id = engine::Guid::NewGuid();
  captainDto->Slot = -1;
  captainDto->Rarity = Rarity::Excellence;
  // The captain level is what takes the excellence tree away: the non-captain row has the same
  // rarity and slot and still shows it.
  captainDto->CaptainLevel = 12;
  const Case cases[] = {
      {"field", Player(Role::LeftDefender, 7), false, {false, true, true, true, false, false}},
      {"collection", Player(Role::LeftDefender, -1), false, {true, false, false, true, false, false}},
      {"3x3 outside the line-up", Player(Role::LeftDefender, -1), true, {false, true, false, true, false, false}},
      {"season", std::make_shared<PlayerTeamModel>(seasonDto), false, {false, false, false, true, false, false}},
      {"staff", President(Role::Doctor, 4), false, {false, true, false, false, false, true}},
      {"Excellence non-captain", Player(Role::CentralAttacker, -1, Rarity::Excellence), false,
       {false, false, false, true, true, false}},
      {"Excellence captain", std::make_shared<PlayerTeamModel>(captainDto), false,
       {false, false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.is3X3) {
      menu->Show3X3(c.model, [] {}, {}, [] {});
    } else {
      menu->Show(c.model, [] {}, [] {}, [] {});
    }
    // The order must match the columns of Case::shown, because the vectors are compared place by
    // place.
    const std::vector<bool> shown = {Shown(menu->_sellButton), Shown(menu->_replaceButton), Shown(menu->_catslingButton),
                                     Shown(menu->_manageButton), Shown(menu->_skillsTree), menu->_info1->activeSelf()};
    EXPECT_EQ(shown, c.shown);
    // The second sell button follows the first, and the two info blocks exclude each other: for
    // "staff" _info1 is on and _info2 off, for the other rows it is the reverse.
    EXPECT_EQ(Shown(menu->_sellButton2), c.shown[0]);
    EXPECT_EQ(menu->_info2->activeSelf(), !c.shown[5]);
  }
}

// An empty slot of the menu asks for an item of its own kind: the talent
// slot for a talent, the card slots for a card in their place.
TEST_F(FieldMenuTest, EmptySlotsAskForTheirOwnKind) {
  using Slot = Tamvire::Game::Views::Renderers::ConsumablesSlotRenderer;
  using Kind = Slot::ConsumablesType;
  std::vector<std::pair<int, Kind>> asked;
  ZRTools::EventsSystem::EventsManager::Instance().Add<int, Kind>(
      Slot::SelectNewEvent, [&asked](const int& slot, const Kind& kind) { asked.emplace_back(slot, kind); });
  menu->Show(Player(Role::CentralAttacker, 7, Rarity::Excellence), {}, {}, {});
  // An ASSERT inside a lambda leaves only the lambda, so after a missing slot the test goes on and
  // the gap shows up again in the comparison of asked.
  const auto press = [](const engine::Handle<Slot>& slot) {
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->_clicker);
    slot->_clicker->onClick().Invoke();
  };
  press(menu->_consumablesTalentSlot);
  press(menu->_consumablesCardSlots[1]);
  press(menu->_consumablesEquipmentSlot);
  // The number is the position within the slot's own kind: the second card slot reports 1, while
  // the single talent and equipment slots report 0.
  const std::vector<std::pair<int, Kind>> expected = {{0, Kind::Talent}, {1, Kind::Card}, {0, Kind::Equipment}};
  EXPECT_EQ(asked, expected);
  // The handler holds asked by reference, so it comes off the shared bus while asked still exists.
  ZRTools::EventsSystem::EventsManager::Instance().RemoveType(Slot::SelectNewEvent);
}

TEST_F(FieldMenuTest, FiguresAndStaffSkillRows) {
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  auto player = Player(Role::GoalKeeper, 5);
  menu->Show(player, {}, {}, {});
  // 1200 is the sell price that Player() gives its records.
  EXPECT_EQ(menu->_sellPrice->text(), "1200");
  EXPECT_EQ(menu->_equipTypeTitle->text(), locale.GetText("jqw.teamInfo.eqpType.Gloves"));
  EXPECT_FALSE(menu->_courage->gameObject().parent()->activeSelf()) << "no courage, no figure";

  // The doctor's energy recovery: (20 / 100 + 1) x 300 x (0.1 + 1).
  Tamvire::Game::GameData::GSConstData().EnergyRecoveryTime(300);
  auto doctor = President(Role::Doctor, 4);
  // The two bonuses use different scales: this one is a percentage, the platinum one a fraction.
  // So 20 gives 1.2 x 300 = 360, and 0.1 then gives 360 x 1.1 = 396, the figure expected below.
  doctor->Record()->EnergyRecoveryBonus = 20;
  doctor->Record()->PlatinumRecoveryBonus = 0.1;
  menu->Show(doctor, {}, {}, {});
  EXPECT_TRUE(menu->_staffSkills[0]->gameObject().activeSelf());
  EXPECT_EQ(menu->_staffSkills[0]->_total->text(), locale.GetText("game.common.perhour", {396}));
  EXPECT_FALSE(menu->_staffSkills[1]->gameObject().activeSelf());

  // A trainer shows one row per bonus.
  auto trainerDto = std::make_shared<TrainerDto>();
  trainerDto->Id = engine::Guid::NewGuid();
  trainerDto->Role = Role::MainTrainer;
  trainerDto->Slot = 1;
  // The third value of a bonus is optional and is added to the second: Strength with 4 and 1 reads
  // "+5" in its row.
  trainerDto->Bonuses = std::make_shared<std::vector<TrainerBonusDto>>(
      std::vector<TrainerBonusDto>{{Skills::Speed, 12, std::nullopt}, {Skills::Strength, 4, 1}});
  menu->Show(std::make_shared<SlotPlayerView<TrainerDto>>(trainerDto), {}, {}, {});
  std::vector<bool> rows;
  for (const auto& row : menu->_staffSkills) rows.push_back(row->gameObject().activeSelf());
  // The doctor shown before had switched the second row off, so this also checks that a row comes
  // back when the next model needs it.
  EXPECT_EQ(rows, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(menu->_staffSkills[1]->_total->text(), "+5");
}

TEST_F(FieldMenuTest, SaleAsksFirstThenRaisesTheSale) {
  std::vector<std::string> sold;
  // A missing model is recorded as "null", so the one comparison at the end covers both how often
  // the event was raised and that it carried a player.
  ZRTools::EventsSystem::EventsManager::Instance().Add<SlotPlayer>(
      EcheloneFieldMenuRenderer::SellCollectionPlayer, [&](const SlotPlayer& model) { sold.push_back(model ? "sold" : "null"); });
  auto player = Player(Role::LeftDefender, -1);
  menu->Show(player, {}, {}, {});
  screen.screen.Click(menu->_sellButton->gameObject());
  ASSERT_EQ(screen.screen.manager->Stack().size(), 1u);
  Tamvire::Game::Popups::IPopup* alert = screen.screen.manager->Stack().front();
  EXPECT_EQ(alert->Type(), PopupType::AlertPopup);
  EXPECT_TRUE(sold.empty()) << "nothing is sold before the confirmation";
  screen.screen.Frames(20);
  screen.screen.Click(*FindNamed(alert->PopupObject(), "Yes"));
  EXPECT_EQ(sold, std::vector<std::string>{"sold"});
  // Confirming the sale also closes the menu.
  EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(FieldMenuTest, CloseForgetsTheActions) {
  int changes = 0;
  // Slot 7 puts the player on the field, where the replace button shows; its click runs the first
  // of the three actions.
  menu->Show(Player(Role::LeftDefender, 7), [&] { ++changes; }, {}, {});
  screen.screen.Click(menu->_replaceButton->gameObject());
  EXPECT_EQ(changes, 1);
  screen.screen.Click(menu->_closeButton->gameObject());
  EXPECT_FALSE(menu->gameObject().activeSelf());
  // Called directly, since the closed menu has no button left to click. The count stays at 1 only
  // if closing dropped the stored action.
  menu->OnChange();
  EXPECT_EQ(changes, 1);
}

// Sliders 0 to 3 share the sixty minutes of the attack and 4 to 7 those of the defence. Apply
// opens only when both groups are used up exactly: 3 x 20 + 0 fills the attack and 4 x 15 the
// defence, while lowering one slider to 10 leaves 5 minutes over and shuts it again.
TEST(EchelonsTimeViewTest, GroupsStayWithinSixtyMinutesAndApplyStoresNothing) {
  FieldScreen screen;
  auto* view = engine::Resources::Instantiate<EchelonsTimeView>(FieldViewsStyle::TimeViewTemplate, &screen.Canvas()).Get();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->_sliders.size(), 8u);
  EXPECT_FALSE(view->_apply->interactable());
  for (int i = 0; i < 3; ++i) view->_sliders[i]->value(20);
  // The first three sliders already take 3 x 20 = 60, so nothing is left for this one and its 5
  // becomes 0.
  view->_sliders[3]->value(5);
  EXPECT_EQ(view->_sliders[3]->value(), 0) << "pulled back to what the other three leave";
  EXPECT_EQ(view->_attackLeft->text(), "0");
  EXPECT_EQ(view->_values[3]->text(), "0");
  EXPECT_FALSE(view->_apply->interactable()) << "the defence lines are not filled yet";
  for (int i = 4; i < 8; ++i) view->_sliders[i]->value(15);
  EXPECT_EQ(view->_defenseLeft->text(), "0");
  EXPECT_TRUE(view->_apply->interactable());
  view->_sliders[7]->value(10);
  EXPECT_EQ(view->_defenseLeft->text(), "5");
  EXPECT_FALSE(view->_apply->interactable());
  // Fills the defence again, because the click on Apply below needs the button open.
  view->_sliders[7]->value(15);

  // Starts after the slider steps, so the single warning counted belongs to the click on Apply.
  toolkit_test::LogCapture log;
  screen.screen.Click(view->_apply->gameObject());
  EXPECT_EQ(log.Warnings().size(), 1u);
  ASSERT_EQ(screen.screen.manager->Stack().size(), 1u) << "the player is told the minutes are not stored";
  EXPECT_EQ(screen.screen.manager->Stack().front()->Type(), PopupType::AlertPopup);
}

}  // namespace
}  // namespace team_views_test
