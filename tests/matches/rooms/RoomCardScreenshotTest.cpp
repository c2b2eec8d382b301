/*
 * Draws two room cards over the signed-in client's page and counts pixels to prove that an
 * unavailable card looks dark and an available one light. One picture is taken before the cards
 * exist and one after they are filled, and the checks use only the difference between the two. The
 * expected dark colour is computed from the card's own tint and overlay colours. The client must
 * have signed in and loaded the club first, since the cards are judged by the club's power.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/team/TeamController.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/RoomRenderer.h"
#include "shell/root/GameRoot.h"
#include "tests/harness/ShellHarness.h"
#include "tests/home/ScreenshotSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Renderers::RoomRenderer;

// A dark card (room 1 has no lower bound) above a light one (room 6 admits
// the club), drawn headless: the light card shows its own colour, the dark
// one the tint under the overlay instead.
TEST(RoomCardScreenshotTest, ADarkAndALightCard) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<app::ClientComposition>();
  options.scenario = "solo-tokens";
  hockey_test::ShellHarness client(options);
  engine::UiSystem::Install();
  app::ClientComposition::RegisterTemplates();
  std::unique_ptr<engine::RenderHost> host = shell_test::AttachRenderHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
  ASSERT_TRUE(client.StepUntil([&] { return team->CurrentTeamInfo() != nullptr; }, 600));

  // Taken before the cards are created, so pixels of the page that happen to match a card colour
  // can be subtracted later.
  const shell_test::Screenshot before = shell_test::Screenshot::Take(*host, client.Driver(), "room-cards-empty");
  ASSERT_FALSE(before.empty()) << before.error();
  engine::RectTransform* canvas = engine::RectTransform::Create("TestCards");
  canvas->gameObject().AddComponent<engine::Canvas>()->sortingOrder(900);
  canvas->gameObject().AddComponent<engine::CanvasScaler>();
  canvas->Stretch();
  RoomRenderer* cards[2] = {};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* card = engine::Resources::Instantiate(MatchStyle::RoomCardTemplate, &canvas->gameObject()).Get();
    ASSERT_NE(card, nullptr);
    engine::RectTransform* rect = engine::RectTransform::Of(card);
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->pivot({0.5f, 0.5f});
    // Both cards hang from the canvas centre at +120 and -120. With a height of 180 that leaves a
    // gap of 60 between them, so neither hides the other's pixels.
    rect->anchoredPosition({0, i == 0 ? 120.0f : -120.0f});
    cards[i] = card->GetComponent<RoomRenderer>();
  }

  RoomRenderer::BattleRoomDto dark;
  dark.RoomNumber = 1;
  dark.MaxMediaPower = 2000;
  dark.MatchMoneyWinnerReward = 2;
  dark.MatchGoalsMoneyBonus = 10;
  dark.MatchGoldWinnerReward = 0;
  RoomRenderer::BattleRoomDto light;
  light.RoomNumber = 6;
  light.MinMediaPower = 14000;
  light.MaxMediaPower = 20000;
  light.MatchMoneyWinnerReward = 600;
  light.MatchGoalsMoneyBonus = 60;
  light.MatchGoldWinnerReward = 5;
  cards[0]->SetData(dark, false, team);
  cards[1]->SetData(light, false, team);
  // Checked before the picture is taken, so a wrong availability fails here and not as a puzzling
  // pixel count.
  ASSERT_FALSE(cards[0]->IsAvailableVal());
  ASSERT_TRUE(cards[1]->IsAvailableVal());
  client.Driver().Step(2);
  const shell_test::Screenshot shot = shell_test::Screenshot::Take(*host, client.Driver(), "room-cards");
  ASSERT_FALSE(shot.empty()) << shot.error();

  // The tint at full alpha under the half-transparent overlay.
  const engine::Color tint = cards[0]->_darkColor;
  const engine::Color overlay = cards[0]->_darkColor2;
  // Ordinary alpha blending per channel: with an overlay alpha of 0.5, a tint of 0.4 under an
  // overlay of 0 comes out as 0.2.
  const engine::Color darkCard{tint.r * (1 - overlay.a) + overlay.r * overlay.a,
                               tint.g * (1 - overlay.a) + overlay.g * overlay.a,
                               tint.b * (1 - overlay.a) + overlay.b * overlay.a, 1};
  // A card is 900 x 180 reference pixels, a quarter of that on the half-size surface.
  const int cardArea = static_cast<int>(MatchStyle::RoomCardSize.x * MatchStyle::RoomCardSize.y / 4);
  // The area is 900 x 180 / 4 = 40500 pixels, so more than 13500 new ones must match. A third is
  // enough because texts and icons cover part of the card.
  EXPECT_GT(shot.CountColour(MatchStyle::RoomCard, 6) - before.CountColour(MatchStyle::RoomCard, 6), cardArea / 3)
      << "the light card";
  EXPECT_GT(shot.CountColour(darkCard, 6) - before.CountColour(darkCard, 6), cardArea / 3) << "the dark card";
}

}  // namespace
}  // namespace matches_test
