/*
 * Checks the attack popup's player row: the texts it writes from a PlayerModel and the sprites in
 * its card slots. SetUp fills the settings' low icon list with two card types and instantiates a
 * row from its template. The tests then pass models to SetData and compare the labels, or the
 * result of Cells(), which reads the slots in sibling order. The second test gives one row three
 * models in turn, so each call has to replace what the former one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/text/TextCase.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/AttackTeamPopupPlayerRenderer.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace matches_test {
namespace {

using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using Tamvire::Game::UISettings;
using Tamvire::Game::Settings::GameSettings;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Renderers::AttackTeamPopupPlayerRenderer;
using ZRTools::Localization::LocaleManager;

std::string SpriteOf(const engine::Image* image) {
  return image->sprite() ? image->sprite()->name : "empty";
}

class AttackTeamPopupPlayerRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    // Rare and Epic are the only types given an icon, so a model holding another type number has
    // no sprite to find.
    settings->_gameIconsList.cardsIconsLow.push_back({TypePlayerCardEnum::Rare, engine::Resources::LoadSprite("Cards/rare_low")});
    settings->_gameIconsList.cardsIconsLow.push_back({TypePlayerCardEnum::Epic, engine::Resources::LoadSprite("Cards/epic_low")});
    AttackTeamPopupPlayerRenderer::Register();
    row = engine::Resources::Instantiate<AttackTeamPopupPlayerRenderer>(MatchStyle::AttackTeamRowTemplate).Get();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use row without a
    // null check.
    ASSERT_NE(row, nullptr);
  }

  // What each cell shows, first sibling to last.
  std::vector<std::string> Cells() {
    std::vector<std::string> shown;
    for (engine::Image* cell : row->Cells()) {
      EXPECT_TRUE(cell->gameObject().activeSelf());
      const bool empty = cell->sprite() == nullptr;
      // Compares two conditions, so it fails both for an empty slot without the tint and for a
      // filled slot that has it.
      EXPECT_EQ(empty, cell->color() == MatchStyle::EmptyCardSlot) << "only empty slots are tinted";
      shown.push_back(SpriteOf(cell));
    }
    return shown;
  }

  engine::TestDriver driver;
  GameSettings* settings = nullptr;
  AttackTeamPopupPlayerRenderer* row = nullptr;
};

TEST_F(AttackTeamPopupPlayerRendererTest, TextsAndTheLastSlotStandingFirst) {
  AttackTeamPopupPlayerRenderer::PlayerModel model;
  model.Level = 7;
  model.Number = 23;
  model.Rank = 3;
  model.AvailableSlots = 3;
  model.Cards = {static_cast<int>(TypePlayerCardEnum::Rare)};
  row->SetData(model);

  const LocaleManager& locale = LocaleManager::Instance();
  EXPECT_EQ(row->_levelText->text(), locale.GetText("game.common.level2", {7}));
  EXPECT_EQ(row->_numberText->text(), "23");
  EXPECT_EQ(row->_rankText->text(), engine::TextCase::ToUpper(locale.GetText("game.main.rank.master")));
  EXPECT_EQ(row->_rankText->color(), UISettings::lowerPlayerBackgroundColor.ToColor());
  // Slots are laid out from last to first: the single card belongs to slot 0 and so stands at the
  // end, after the empty slots 2 and 1.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"empty", "empty", "Cards/rare_low"}));
}

// Card types come from server data: one the client does not know shows an
// empty slot, and a row given another player lists only that player's slots.
TEST_F(AttackTeamPopupPlayerRendererTest, UnknownCardTypesShowEmptyAndANewPlayerReplacesTheSlots) {
  AttackTeamPopupPlayerRenderer::PlayerModel model;
  model.AvailableSlots = 4;
  model.Cards = {static_cast<int>(TypePlayerCardEnum::Epic), 42, static_cast<int>(TypePlayerCardEnum::Rare)};
  row->SetData(model);
  // Card 42 keeps its place as an empty cell. Reversed, the cells are slot 3 (no card), Rare, 42,
  // Epic.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"empty", "Cards/rare_low", "empty", "Cards/epic_low"}));

  model.AvailableSlots = 2;
  model.Cards = {static_cast<int>(TypePlayerCardEnum::Rare), static_cast<int>(TypePlayerCardEnum::Rare)};
  row->SetData(model);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"Cards/rare_low", "Cards/rare_low"}));

  // Cards still holds two entries here, so the slot count alone decides how many cells there are.
  model.AvailableSlots = 0;
  row->SetData(model);
  EXPECT_TRUE(Cells().empty());
}

}  // namespace
}  // namespace matches_test
