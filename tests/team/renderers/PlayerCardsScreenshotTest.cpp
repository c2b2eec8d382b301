#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/GameSettingsStyle.h"
#include "shell/settings/UISettings.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "tests/team/renderers/RendererTestSupport.h"

namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Settings::GameSettings;
using Tamvire::Game::Settings::GameSettingsStyle;
using namespace Tamvire::Game::Views::Renderers;
using S = TeamRenderersStyle;

engine::PaintColor Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
engine::PaintColor Times(engine::PaintColor c, engine::Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1}; }

// The flat colours of the placeholder card art in assets/Faces.
const engine::PaintColor kFrames[] = {Rgb(128, 128, 128), Rgb(40, 160, 60),  Rgb(30, 110, 220), Rgb(230, 200, 40),
                                      Rgb(150, 70, 210),  Rgb(200, 220, 235), Rgb(240, 110, 20)};
const engine::PaintColor kBasePlayer = Rgb(235, 190, 160);
const engine::PaintColor kHair = Rgb(250, 250, 250);
const engine::PaintColor kHairLong = Rgb(220, 220, 220);

// Points of a card from its top-left corner, y down, in the card's layout:
// the frame beside the face, a point where only long hair lies over the
// frame, one where the face base lies over the long hair, one of the hair
// over the base, and the first three star places.
constexpr int kFrameX = 8, kFrameY = 100;
constexpr int kLongHairX = 24, kLongHairY = 100;
constexpr int kBaseX = 35, kBaseY = 100;
constexpr int kHairX = 75, kHairY = 44;
constexpr int kStarY = 164;
constexpr int kStarX[] = {31, 53, 75};

// A row of cards drawn on a 800 x 420 offscreen surface, one canvas unit a pixel.
class PlayerCardsScreenshotTest : public ::testing::Test {
 protected:
  static constexpr int kColumns = 5;
  static constexpr int kStepX = 160;
  static constexpr int kStepY = 210;

  void SetUp() override {
    engine::UiSystem::Install();
    engine::RenderHost::Options options;
    options.surface.width = kColumns * kStepX;
    options.surface.height = 2 * kStepY;
    host = engine::RenderHost::Create(options);
    ASSERT_NE(host, nullptr);
    host->AttachToFrameLoop();
    engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    TeamRendererTemplates::Register();
    canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    canvas->gameObject().AddComponent<engine::CanvasScaler>()->uiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    engine::Canvas::ForceUpdateCanvases();
  }
  void TearDown() override {
    host.reset();
    engine::TweenManager::Instance().Clear();
  }

  // A left attacker with a full face; hair style 0 has long hair.
  static std::shared_ptr<PlayerDto> Player(Rarity rarity) { return team_test::FacedPlayer(rarity, 0); }

  // Draws the player on the next card place and returns the card.
  PlayerRenderer* Add(const std::shared_ptr<PlayerDto>& dto) {
    PlayerRenderer* card = engine::Resources::Instantiate<PlayerRenderer>(S::PlayerRendererTemplate, &canvas->gameObject()).Get();
    auto* rect = engine::RectTransform::Of(&card->gameObject());
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    rect->pivot({0, 1});
    const int place = static_cast<int>(cards.size());
    rect->anchoredPosition({static_cast<float>((place % kColumns) * kStepX), -static_cast<float>((place / kColumns) * kStepY)});
    card->SetData(PlayerTeamModel(dto), false);
    cards.push_back(card);
    return card;
  }

  ::testing::AssertionResult At(int card, int x, int y, engine::PaintColor expected) const {
    const int left = (card % kColumns) * kStepX;
    const int top = (card / kColumns) * kStepY;
    const auto pixel = host->Surface().ReadPixel(left + x, top + y);
    if (!pixel) return ::testing::AssertionFailure() << "no pixel";
    const float tolerance = 4.0f / 255.0f;
    if (std::abs(pixel->r - expected.r) <= tolerance && std::abs(pixel->g - expected.g) <= tolerance &&
        std::abs(pixel->b - expected.b) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "card " << card << " at " << x << "," << y << " is (" << pixel->r * 255
                                         << ", " << pixel->g * 255 << ", " << pixel->b * 255 << "), expected ("
                                         << expected.r * 255 << ", " << expected.g * 255 << ", " << expected.b * 255
                                         << ")";
  }

  engine::TestDriver driver;
  std::unique_ptr<engine::RenderHost> host;
  engine::RectTransform* canvas = nullptr;
  std::vector<PlayerRenderer*> cards;
};

TEST_F(PlayerCardsScreenshotTest, FramesStarsHairAndTheDarkCardInARow) {
  const Rarity rarities[] = {Rarity::Gray,   Rarity::Green,    Rarity::Blue,      Rarity::Yellow,
                             Rarity::Violet, Rarity::Platinum, Rarity::Excellence};
  for (Rarity rarity : rarities) Add(Player(rarity));
  auto studied = Player(Rarity::Yellow);
  studied->PlatinumStudy = 7;
  Add(studied);
  Add(Player(Rarity::Blue))->SetDark(true, true);
  auto hairless = Player(Rarity::Green);
  hairless->FaceHair = -1;
  hairless->FaceBeard = -1;
  Add(hairless);
  driver.Step(2);

  for (int i = 0; i < 7; ++i) EXPECT_TRUE(At(i, kFrameX, kFrameY, kFrames[i])) << "the frame of rarity place " << i;

  // Hair, long hair and beard take the hair colour; the face base lies over
  // the long hair, the hair over the base.
  const engine::Color tint = GameSettingsStyle::HairColors[1];
  EXPECT_TRUE(At(1, kHairX, kHairY, Times(kHair, tint)));
  EXPECT_TRUE(At(1, kLongHairX, kLongHairY, Times(kHairLong, tint)));
  EXPECT_TRUE(At(1, kBaseX, kBaseY, kBasePlayer));
  EXPECT_TRUE(At(9, kHairX, kHairY, kBasePlayer)) << "no hair over the base";
  EXPECT_TRUE(At(9, kLongHairX, kLongHairY, kFrames[1])) << "no long hair over the frame";

  // Study level 7: two stars in the second study colour, the third place empty.
  const auto second = Tamvire::Game::UISettings::PlatinumStudyColors[1];
  EXPECT_TRUE(At(7, kStarX[0], kStarY, {second.r, second.g, second.b, 1}));
  EXPECT_TRUE(At(7, kStarX[1], kStarY, {second.r, second.g, second.b, 1}));
  EXPECT_TRUE(At(7, kStarX[2], kStarY, kFrames[3]));
  EXPECT_TRUE(At(3, kStarX[0], kStarY, kFrames[3])) << "no study, no star";

  // The dark card: every part times the dark colour.
  EXPECT_TRUE(At(8, kFrameX, kFrameY, Times(kFrames[2], PlayerRenderer::_darkColor)));
  EXPECT_TRUE(At(8, kBaseX, kBaseY, Times(kBasePlayer, PlayerRenderer::_darkColor)));
}

}  // namespace
