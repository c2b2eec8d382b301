#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/settings/UISettings.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_popups_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::OpenedStaffPackPopup;
using Tamvire::Game::Popups::PopupsManager;
using PackDto = Network::Data::ResultModels::Dtos::PackDto;
using Layout = OpenedStaffPackPopup::Layout;
using Rarity = JQW::Domain::Models::Enums::Rarity;

std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> Player(int id, Rarity rarity) {
  auto player = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  player->StaticId = id;
  player->Rarity = rarity;
  return player;
}

std::shared_ptr<JQW::Application::Managers::DTOs::CardDto> Card(std::optional<bool> hidden, Rarity rarity = Rarity::Blue) {
  auto card = std::make_shared<JQW::Application::Managers::DTOs::CardDto>();
  card->IsHidden = hidden;
  card->Rarity = rarity;
  return card;
}

// A pack of `players` players and `cards` unhidden cards, plus one card that carries IsHidden false.
std::shared_ptr<PackDto> Pack(int players, int cards, bool withHidden = false) {
  auto pack = std::make_shared<PackDto>();
  pack->Players = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>>>();
  pack->Cards = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::CardDto>>>();
  for (int i = 0; i < players; ++i) pack->Players->push_back(Player(2000 + i, i == 1 ? Rarity::Violet : Rarity::Green));
  for (int i = 0; i < cards; ++i) pack->Cards->push_back(Card(std::nullopt));
  if (withHidden) pack->Cards->push_back(Card(false));
  return pack;
}

TEST(RevealRulesTest, TheContentsPickTheLayoutAndMarkerRaritiesBurstWhite) {
  struct Case {
    const char* name;
    int players;
    int cards;
    bool hidden;
    Layout layout;
  };
  for (const Case& c : {Case{"two players and cards", 2, 3, false, Layout::ManyPlayers},
                        Case{"one player, four consumables", 1, 4, false, Layout::Single},
                        Case{"one player, five consumables", 1, 5, false, Layout::ManyCards},
                        Case{"a hidden-false card does not count", 1, 4, true, Layout::Single},
                        Case{"nothing", 0, 0, false, Layout::Single}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenedStaffPackPopup::LayoutOf(*Pack(c.players, c.cards, c.hidden)), c.layout);
  }
  const auto& colours = Tamvire::Game::UISettings::PlayersEffectColors;
  EXPECT_EQ(OpenedStaffPackPopup::RarityColor(Rarity::Violet), colours[4]);
  EXPECT_EQ(OpenedStaffPackPopup::RarityColor(Rarity::Excellence), colours[5]);
  for (Rarity marker : {Rarity::Empty, Rarity::EmptyEchelone, Rarity::Lvl15}) {
    EXPECT_EQ(OpenedStaffPackPopup::RarityColor(marker), engine::Color::White());
  }
}

class RevealServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
  }

  OpenedStaffPackPopup* Open() {
    auto* popup = PopupsManager::Instance()->AddPopup(PopupType::OpenedStaffPackPopup, true, true, true);
    return popup ? popup->As<OpenedStaffPackPopup>() : nullptr;
  }

  // A tap on the shade beside the panel, where only the overlay closer lies.
  void TapBesideThePanel() {
    engine::Input::FeedPointerDown({20, 20});
    engine::Input::FeedPointerUp({20, 20});
    client.harness.Driver().Step(3);
  }

  // Runs frames until `seconds` of unscaled time have passed since `start`.
  void RunUntil(float start, float seconds) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return engine::Time::unscaledTime() - start >= seconds; }));
  }

  app_test::ClientFixture client;
};

TEST_F(RevealServerTest, TheSingleRevealOpensOnItsClockAndClosesOnlyAfterwards) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  const float start = engine::Time::unscaledTime();
  reveal->SetData(1, {100, 100, 50, 50}, Pack(1, 2));
  EXPECT_EQ(reveal->CurrentLayout(), Layout::Single);
  EXPECT_FALSE(reveal->CanClose());
  EXPECT_EQ(reveal->EffectColor(), OpenedStaffPackPopup::RarityColor(Rarity::Green));

  RunUntil(start, 1.7f);
  EXPECT_FALSE(reveal->CanClose());
  TapBesideThePanel();
  EXPECT_EQ(PopupsManager::Instance()->GetCurrentPopup(), reveal) << "a tap before it opens does nothing";

  RunUntil(start, 1.8f);
  client.harness.Driver().Step(1);
  ASSERT_TRUE(reveal->CanClose());
  const auto& steps = reveal->Steps();
  ASSERT_EQ(steps.size(), 4u);
  const std::pair<const char*, float> expected[] = {{"start", 0}, {"shake", 0.6f}, {"burst", 0.8f}, {"open", 1.8f}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].name, expected[i].first);
    EXPECT_NEAR(steps[i].at, expected[i].second, 0.05f) << steps[i].name;
  }
  EXPECT_EQ(reveal->_effect->parent(), &reveal->PopupObject()) << "the burst plays under the popup itself";
  EXPECT_TRUE(reveal->_content->gameObject().activeSelf());

  TapBesideThePanel();
  ASSERT_TRUE(client.harness.StepUntil([&] { return PopupsManager::Instance()->GetCurrentPopup() == nullptr; }));
}

TEST_F(RevealServerTest, TenPackNumbersItsCellsOnAndClosesAfterPointNineSeconds) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  auto pack = Pack(3, 2, true);
  pack->Contracts = std::make_shared<std::vector<std::shared_ptr<Network::Data::ResultModels::Dtos::ContractDto>>>();
  pack->Contracts->push_back(std::make_shared<Network::Data::ResultModels::Dtos::ContractDto>());
  const float start = engine::Time::unscaledTime();
  reveal->SetDataX10(pack);
  EXPECT_EQ(reveal->CurrentLayout(), Layout::X10);
  // Players by rarity, highest first, then the contract, then every card (hidden-false too).
  const auto rows = reveal->RowTexts();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_NE(rows[0].find("2001"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("2000"), std::string::npos) << rows[1];
  EXPECT_EQ(reveal->PopOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  RunUntil(start, 0.8f);
  EXPECT_FALSE(reveal->CanClose());
  RunUntil(start, 0.9f);
  client.harness.Driver().Step(1);
  EXPECT_TRUE(reveal->CanClose());
}

TEST_F(RevealServerTest, TalentsLeaveHiddenCardsOutAndPairASingleCardWithAPlaceholder) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  reveal->DisableConsumablesEffect().SetDataTalents({}, Pack(0, 1, true));
  EXPECT_EQ(reveal->CurrentLayout(), Layout::Talents);
  EXPECT_TRUE(reveal->CanClose());
  const auto rows = reveal->RowTexts();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].empty()) << "the placeholder";
  EXPECT_NE(reveal->_content->gameObject().Find("placeholder"), nullptr);

  // Several players go straight to their grid, without the consumables.
  OpenedStaffPackPopup* many = Open();
  ASSERT_NE(many, nullptr);
  many->SetData(2, {}, Pack(2, 3));
  EXPECT_EQ(many->CurrentLayout(), Layout::ManyPlayers);
  EXPECT_EQ(many->RowTexts().size(), 2u);
  EXPECT_TRUE(many->CanClose());
}

}  // namespace
}  // namespace progression_popups_test
