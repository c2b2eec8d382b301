/*
 * Checks what a collection cell sends out when its player is selected, marked for melting or
 * tapped. The fixture makes the cell from its template and listens on the event bus, turning what
 * it hears into short strings in one list. A test changes the player, the page or a static hook,
 * acts on the cell and compares the whole list, so an extra event fails as surely as a wrong one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "tests/shell/popups/PopupScreen.h"

namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using Network::Data::Interfaces::ISlotPlayer;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer;
using Tamvire::Game::Views::Renderers::TeamRendererTemplates;
using Tamvire::Game::Views::Renderers::TeamRenderersStyle;
using SlotPlayer = std::shared_ptr<ISlotPlayer>;

class PlayerInCollectionRendererTest : public ::testing::Test {
 protected:
  // The settings object and the template registration come before Instantiate, which looks the
  // cell up by its template key.
  void SetUp() override {
    engine::GameObject::Create("GameSettings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    TeamRendererTemplates::Register();
    cell = engine::Resources::Instantiate<PlayerInCollectionRenderer>(TeamRenderersStyle::PlayerInCollectionTemplate,
                                                                      screen.manager->gameObject().parent())
               .Get();
    ASSERT_NE(cell, nullptr);
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    for (std::string_view key :
         {PlayerInCollectionRenderer::SelectTrainerForChange, PlayerInCollectionRenderer::SelectPresidentForChange,
          PlayerInCollectionRenderer::SelectPlayerForChange, PlayerInCollectionRenderer::CitySelectPlayerForSlot}) {
      // The handler reads dto when an event arrives, not when it is added, so it may be registered
      // before dto is created below. The suffix tells whether the event carried this player's id
      // or some other.
      bus.Add<engine::Guid>(key, [this, key](const engine::Guid& id) {
        events.push_back(std::string(key) + (id == dto->Id ? " id" : " other"));
      });
    }
    bus.Add<SlotPlayer, bool>(PlayerInCollectionRenderer::MeltingSelectEvent, [this](const SlotPlayer&, const bool& on) {
      events.push_back(std::string("melting ") + (on ? "on" : "off"));
    });
    bus.Add<SlotPlayer>(PlayerInCollectionRenderer::ShowPlayerCards,
                        [this](const SlotPlayer& model) { events.push_back(model ? "cards" : "cards null"); });
    dto = std::make_shared<PlayerDto>();
    dto->Id = engine::Guid::NewGuid();
    // The rarity matters to the melting test, where Violet is worth 20 points.
    dto->Rarity = Rarity::Violet;
    model = std::make_shared<PlayerTeamModel>(dto);
  }
  // Both hooks are static and would outlive the test. The field menu lambda refers to local
  // variables of its test, so it must not stay set once that test has ended.
  void TearDown() override {
    PlayerInCollectionRenderer::SetMeltingChoice({});
    PlayerInCollectionRenderer::SetFieldMenu({});
  }

  shell_test::PopupScreen screen;
  PlayerInCollectionRenderer* cell = nullptr;
  std::shared_ptr<PlayerDto> dto;
  SlotPlayer model;
  std::vector<std::string> events;
};

TEST_F(PlayerInCollectionRendererTest, RoleRoutingOfTheSelection) {
  auto* navigator =
      engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
  struct Case {
    Role role;
    Tamvire::Game::NavigationPageTypes page;
    std::string event;
  };
  // Both trainer roles lead to the trainer event, on Home and on City alike, while the second
  // trainer and the doctor share the president event. For the two players on the pitch the page
  // differs as well as the role: Home expects a change of player, City the filling of a slot.
  const Case cases[] = {
      {Role::MainTrainer, Tamvire::Game::NavigationPageTypes::Home, "SelectTrainerForChange id"},
      {Role::GoalkeeperTrainer, Tamvire::Game::NavigationPageTypes::City, "SelectTrainerForChange id"},
      {Role::SecondTrainer, Tamvire::Game::NavigationPageTypes::Home, "SelectPresidentForChange id"},
      {Role::Doctor, Tamvire::Game::NavigationPageTypes::Home, "SelectPresidentForChange id"},
      {Role::LeftAttacker, Tamvire::Game::NavigationPageTypes::Home, "SelectPlayerForChange id"},
      {Role::GoalKeeper, Tamvire::Game::NavigationPageTypes::City, "CityPage.SelectPlayerForSlot id"},
  };
  // The cell gets its model once. The loop then changes the role in the dto, so the cell has to
  // read it at the moment of selection and not keep a copy from here.
  cell->SetData(model);
  for (const Case& c : cases) {
    events.clear();
    dto->Role = c.role;
    navigator->_selectedPage = c.page;
    cell->OnSelectPlayer();
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << static_cast<int>(c.role);
  }
}

TEST_F(PlayerInCollectionRendererTest, MeltingLimit) {
  auto& constants = Tamvire::Game::GameData::GSConstData();
  constants.MeltingTargetPoints(100);
  // Green 5, Blue 10, Yellow 15, Violet 20, Platinum 25.
  constants.MeltingFactors(std::vector<int>{0, 5, 10, 15, 20, 25});
  struct Case {
    bool canSelectMore;
    int total;
    bool markedBefore;
    bool markedAfter;
  };
  // The limit is inclusive: 80 + 20 gives 100 and is accepted, 90 + 20 gives 110 and is refused.
  // The third row has ample room in points, so only canSelectMore can stop it.
  const Case cases[] = {
      {true, 90, false, false},   // 90 + 20 is past the target
      {true, 80, false, true},    // exactly the target
      {false, 0, false, false},   // the popup takes no more
      {false, 90, true, false},   // unmarking always works
  };
  cell->SetData(model);
  for (const Case& c : cases) {
    // The case is captured by value, since the hook stays set after this pass of the loop has
    // ended.
    PlayerInCollectionRenderer::SetMeltingChoice([c] { return PlayerInCollectionRenderer::MeltingChoice{c.canSelectMore, c.total}; });
    // The starting mark is set before the list is cleared, so that only events from the selection
    // itself are compared.
    cell->SetMark(c.markedBefore);
    events.clear();
    cell->OnSelectForMelting();
    EXPECT_EQ(cell->_mark->activeSelf(), c.markedAfter) << c.total;
    // An event is expected only when the mark flips; a refused selection has to stay silent.
    const std::vector<std::string> expected =
        c.markedBefore == c.markedAfter ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.markedAfter ? "melting on" : "melting off"};
    EXPECT_EQ(events, expected) << c.total;
  }
}

TEST_F(PlayerInCollectionRendererTest, TapOpensTheFieldMenuWhoseSelectShowsTheCards) {
  std::function<void()> select;
  int menus = 0;
  PlayerInCollectionRenderer::SetFieldMenu([&](const SlotPlayer& shown, std::function<void()> action) {
    EXPECT_EQ(shown, model);
    ++menus;
    select = std::move(action);
  });
  // A cell without data must ignore the tap, so this click comes before SetData.
  screen.Click(cell->_collectionClicker->gameObject());
  EXPECT_EQ(menus, 0);
  cell->SetData(model);
  screen.Click(cell->_collectionClicker->gameObject());
  // Stops the test if no menu opened, because calling the still empty select would throw.
  ASSERT_EQ(menus, 1);
  select();
  // The entry reads "cards" only if the event carried a model; a null one would be logged as
  // "cards null".
  EXPECT_EQ(events, std::vector<std::string>{"cards"});
}

}  // namespace
