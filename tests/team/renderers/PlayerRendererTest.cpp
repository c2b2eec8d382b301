/*
 * Checks how a player card turns a player's data into texts, sprites, colours and visible parts.
 * The fixture creates one card from its template; a test edits a dto, draws it through Draw and
 * reads the card's parts. Most tests draw several players on that same card, so they also show
 * that parts left from an earlier draw are switched off or replaced. The last tests cover the
 * party captain, whose face arrives packed in one integer, and the answers of the settings tables
 * for values outside their range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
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

using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using JQW::Domain::Models::Enums::State;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Settings::GameSettings;
using Tamvire::Game::Views::Renderers::PlayerRenderer;
using Tamvire::Game::Views::Renderers::TeamRendererTemplates;
using Tamvire::Game::Views::Renderers::TeamRenderersStyle;

// A missing image and an image without a sprite both give "none", so a failed check prints a
// readable name instead of crashing on a null pointer.
std::string Name(const engine::Image* image) { return image && image->sprite() ? image->sprite()->name : "none"; }
// Asks for activity in the whole hierarchy, so a part also counts as hidden when only one of its
// parents is switched off.
bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject().activeInHierarchy(); }

class PlayerRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UiSystem::Install();
    engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    TeamRendererTemplates::Register();
    card = engine::Resources::Instantiate<PlayerRenderer>(TeamRenderersStyle::PlayerRendererTemplate).Get();
    ASSERT_NE(card, nullptr);
  }
  // The cards source is static, so without this the talent test would leave its cards to every
  // card drawn later.
  void TearDown() override { PlayerRenderer::SetCardsSource({}); }

  // A green left attacker with a full face, hair style 3.
  static std::shared_ptr<PlayerDto> Player() { return team_test::FacedPlayer(Rarity::Green, 3); }

  // The model is a local that ends with the call. A test that changes a dto therefore has to draw
  // again before it looks at the card.
  void Draw(const std::shared_ptr<PlayerDto>& dto, bool onField = false) {
    PlayerTeamModel model(dto);
    card->SetData(model, onField);
  }

  int StarsShown() const {
    int shown = 0;
    for (const auto& star : card->_stars) shown += Shown(star.Get()) ? 1 : 0;
    return shown;
  }

  engine::TestDriver driver;
  PlayerRenderer* card = nullptr;
};

TEST_F(PlayerRendererTest, NumberCaptainMarkAndNumberHolder) {
  struct Case {
    const char* what;
    Rarity rarity;
    std::optional<double> rating;
    bool captain;
    std::string shown;
  };
  // An Excellence rating is shown as 100 plus what lies above a million: 1000050 gives 150. Below
  // a million it stays at 100, where plain subtraction would give 99 for 999999. The captain sign
  // replaces the number altogether.
  const Case cases[] = {
      {"excellence above a million", Rarity::Excellence, 1000050, false, "150"},
      {"excellence below a million", Rarity::Excellence, 999999, false, "100"},
      {"excellence captain", Rarity::Excellence, 1000050, true, "\u00A9"},
      {"rounded down", Rarity::Yellow, 87.9, false, "87"},
      {"no rating", Rarity::Blue, std::nullopt, false, ""},
  };
  for (const Case& c : cases) {
    auto dto = Player();
    dto->Rarity = c.rarity;
    dto->Rating = c.rating;
    if (c.captain) dto->CaptainLevel = 3;
    Draw(dto);
    EXPECT_EQ(card->_num->text(), c.shown) << c.what;
    // The number's holder stays visible even when the text is empty, as in the case without a
    // rating.
    EXPECT_TRUE(card->_num->gameObject().parent()->activeSelf()) << c.what;
  }
  // The Excellence face is only for a player who is not captain.
  auto captain = Player();
  captain->Rarity = Rarity::Excellence;
  captain->FaceOval = 3;
  captain->CaptainLevel = 1;
  Draw(captain);
  EXPECT_TRUE(card->_eyes->enabled());
  EXPECT_EQ(Name(card->_faceBase.Get()), "Faces/base_player");
  // Only the captain level changes between the two draws, so it alone decides the face. The
  // special face is one picture chosen by the oval, here 3, and the separate eyes are switched off
  // for it.
  captain->CaptainLevel.reset();
  Draw(captain);
  EXPECT_FALSE(card->_eyes->enabled());
  EXPECT_EQ(Name(card->_faceBase.Get()), "Faces/base_excellence_" + std::to_string(captain->FaceOval));
}

TEST_F(PlayerRendererTest, StarsByStudyLevel) {
  const auto& colors = Tamvire::Game::UISettings::PlatinumStudyColors;
  struct Case {
    std::optional<int> study;
    Rarity rarity;
    int stars;
    engine::Color color;
    std::string_view sprite;
  };
  // Each colour covers five study levels. Level n shows (n - 1) % 5 + 1 stars in colour (n - 1) /
  // 5, so 10 gives five stars in colour 1 and 11 starts again with one star in colour 2.
  // Excellence cards use their own star sprite in plain white instead.
  const Case cases[] = {
      {std::nullopt, Rarity::Green, 0, {}, ""},
      {0, Rarity::Green, 0, {}, ""},
      {5, Rarity::Green, 5, colors[0], TeamRenderersStyle::StarGenSprite},
      {6, Rarity::Platinum, 1, colors[1], TeamRenderersStyle::StarGenSprite},
      {10, Rarity::Platinum, 5, colors[1], TeamRenderersStyle::StarGenSprite},
      {11, Rarity::Platinum, 1, colors[2], TeamRenderersStyle::StarGenSprite},
      {3, Rarity::Excellence, 3, engine::Color::White(), TeamRenderersStyle::StarExcSprite},
  };
  for (const Case& c : cases) {
    auto dto = Player();
    dto->PlatinumStudy = c.study;
    dto->Rarity = c.rarity;
    Draw(dto);
    const std::string what = "study " + std::to_string(c.study.value_or(-1));
    EXPECT_EQ(StarsShown(), c.stars) << what;
    // With no star shown, colour and sprite carry no meaning, so the empty values in the first two
    // cases are not compared.
    if (c.stars > 0) {
      EXPECT_EQ(card->_stars[0]->color(), c.color) << what;
      EXPECT_EQ(Name(card->_stars[0].Get()), c.sprite) << what;
    }
  }
}

TEST_F(PlayerRendererTest, FrameCityMarksAndGlow) {
  // One dto serves both draws. The first puts every mark on the card, so the second proves that
  // they are taken off again and not merely left out.
  auto dto = Player();
  dto->Tour = 2;
  dto->CitySlot = 5;
  dto->CityEchelon = 4;
  dto->GivenAsMVP = true;
  Draw(dto);
  EXPECT_EQ(Name(card->_background.Get()), "Faces/background_player_32");
  EXPECT_TRUE(card->_citySatellite->activeSelf());
  EXPECT_EQ(card->_citySatelliteColor->color(), PlayerRenderer::_citySlotColors[1]);
  EXPECT_TRUE(card->_cityCentral->activeSelf());
  EXPECT_EQ(card->_cityCentralColor->color(), PlayerRenderer::_citySlotColors[3]);
  EXPECT_TRUE(card->_glow->activeSelf());
  EXPECT_FALSE(card->_glowShader->activeSelf());

  // Marks outside the city's tables are hidden, not read past the colours.
  dto->Tour.reset();
  dto->CitySlot = 17;
  // An echelon of 4 is valid and 0 is not, just as slot 5 is valid and 17 is not; each bad value
  // hides its own mark.
  dto->CityEchelon = 0;
  // GivenAsMVP is still set, but this draw is for the field, where _glowShader is shown in place
  // of _glow.
  Draw(dto, true);
  EXPECT_EQ(Name(card->_background.Get()), "Faces/background_player_2");
  EXPECT_FALSE(card->_citySatellite->activeSelf());
  EXPECT_FALSE(card->_cityCentral->activeSelf());
  EXPECT_TRUE(driver.LogContains("no city mark for 17", engine::LogType::Warning));
  EXPECT_FALSE(card->_glow->activeSelf());
  EXPECT_TRUE(card->_glowShader->activeSelf());
}

TEST_F(PlayerRendererTest, FaceLayers) {
  auto dto = Player();
  Draw(dto);
  EXPECT_EQ(Name(card->_nose.Get()), "Faces/nose_6");
  EXPECT_EQ(Name(card->_hair.Get()), "Faces/hair_3");
  EXPECT_TRUE(Shown(card->_hairLong.Get()));
  EXPECT_EQ(card->_beard->color(), Tamvire::Game::Settings::GameSettingsStyle::HairColors[1]);

  struct Case {
    const char* what;
    std::function<void(PlayerDto&)> change;
    bool hair, hairLong, beard, nose;
  };
  // A hair style of -1 or one past the table hides the long hair too, as it belongs to the style;
  // style 2 merely has none. A nose past the table hides the nose alone and logs a warning,
  // leaving the other layers as they were.
  const Case cases[] = {
      {"no hair", [](PlayerDto& p) { p.FaceHair = -1; }, false, false, true, true},
      {"no beard", [](PlayerDto& p) { p.FaceBeard = -1; }, true, true, false, true},
      {"style without long hair", [](PlayerDto& p) { p.FaceHair = 2; }, true, false, true, true},
      {"nose beyond the table", [](PlayerDto& p) { p.FaceNose = 40; }, true, true, true, false},
      {"hair beyond the table", [](PlayerDto& p) { p.FaceHair = 31; }, false, false, true, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh full face, so changes do not add up, and each draw has to
    // bring back what the case before it hid.
    auto changed = Player();
    c.change(*changed);
    Draw(changed);
    EXPECT_EQ(Shown(card->_hair.Get()), c.hair) << c.what;
    EXPECT_EQ(Shown(card->_hairLong.Get()), c.hairLong) << c.what;
    EXPECT_EQ(Shown(card->_beard.Get()), c.beard) << c.what;
    EXPECT_EQ(Shown(card->_nose.Get()), c.nose) << c.what;
  }
  EXPECT_TRUE(driver.LogContains("no nose at index 40", engine::LogType::Warning));

  // An oval of -1 leaves the face drawn before.
  Draw(dto);
  auto blank = Player();
  blank->FaceOval = -1;
  // The nose and hair values differ from the face already on the card. If the card read them
  // despite the oval of -1, the nose would change and the hair would vanish.
  blank->FaceNose = 9;
  blank->FaceHair = -1;
  Draw(blank);
  EXPECT_EQ(Name(card->_nose.Get()), "Faces/nose_6");
  EXPECT_TRUE(Shown(card->_hair.Get()));
}

TEST_F(PlayerRendererTest, TalentCardFromTheClubsCards) {
  auto dto = Player();
  auto cards = std::make_shared<std::vector<std::shared_ptr<CardDto>>>();
  auto other = std::make_shared<CardDto>();
  // A decoy placed ahead of the talent card: same player, higher level, but not Excellence. A
  // search by player alone would find it first and show 9 instead of 3.
  other->Rarity = Rarity::Platinum;
  other->PlayerId = dto->Id;
  other->Level = 9;
  auto talent = std::make_shared<CardDto>();
  talent->Rarity = Rarity::Excellence;
  talent->PlayerId = dto->Id;
  talent->Level = 3;
  cards->push_back(other);
  cards->push_back(talent);
  PlayerRenderer::SetCardsSource([cards] { return cards; });
  Draw(dto);
  EXPECT_TRUE(card->_talentGo->activeSelf());
  EXPECT_EQ(card->_talentLevel->text(), "3");
  // The source hands out the same shared cards each time, so this edit reaches the card on the
  // next draw. Level 0 leaves the text empty rather than showing a zero.
  talent->Level = 0;
  Draw(dto);
  EXPECT_EQ(card->_talentLevel->text(), "");
  talent->PlayerId = engine::Guid::NewGuid();
  Draw(dto);
  EXPECT_FALSE(card->_talentGo->activeSelf());
}

TEST_F(PlayerRendererTest, DarkFadesOnUnscaledTimeKeepingAlpha) {
  Draw(Player());
  engine::Color faded = card->_role->color();
  // Half transparency marks this part, so the check further down can tell whether darkening
  // touches only the colour or overwrites alpha as well.
  faded.a = 0.5f;
  card->_role->color(faded);
  // With the time scale at 0, a fade that ran on scaled time would never move.
  engine::Time::timeScale(0);
  card->SetDark(true, false);
  // One step of 0.25 seconds must land between the two colours. Two more bring the total to 0.75
  // seconds, by which the fade has to be finished.
  driver.Step(1, 0.25);
  EXPECT_GT(card->_nose->color().r, PlayerRenderer::_darkColor.r);
  EXPECT_LT(card->_nose->color().r, 1.0f);
  driver.Step(2, 0.25);
  EXPECT_EQ(card->_nose->color(), PlayerRenderer::_darkColor);
  EXPECT_FLOAT_EQ(card->_role->color().r, PlayerRenderer::_darkColor.r);
  EXPECT_FLOAT_EQ(card->_role->color().a, 0.5f);
  // The second argument asks for the change at once, so white is expected without another step.
  card->SetDark(false, true);
  EXPECT_EQ(card->_background->color(), engine::Color::White());
}

TEST_F(PlayerRendererTest, PartyCaptainThroughTheSevenValueFace) {
  // This type sets no captain level, yet the captain sign is expected: being passed as a party
  // captain is enough.
  Network::Data::DataModels::Party::CaptainPartyPlayerDto captain;
  captain.Rarity = Rarity::Violet;
  captain.Role = Role::GoalKeeper;
  captain.PlatinumStudy = 7;
  // Oval bits 27-30 hold 5; the seven-value form reads only bits 27-28: 1.
  captain.Face = (5 << 27) | (3 << 17) | (6 << 3);
  card->SetData(captain);
  EXPECT_EQ(card->_num->text(), "\u00A9");
  EXPECT_EQ(Name(card->_background.Get()), "Faces/background_player_16");
  EXPECT_EQ(Name(card->_oval.Get()), "Faces/oval_1");
  EXPECT_EQ(Name(card->_hair.Get()), "Faces/hair_2");
  EXPECT_EQ(Name(card->_nose.Get()), "Faces/nose_6");
  EXPECT_FALSE(Shown(card->_beard.Get()));
  // Study level 7 is the second level of its group of five, hence two stars.
  EXPECT_EQ(StarsShown(), 2);
}

TEST_F(PlayerRendererTest, FaceTableAnswersOutsideItsValues) {
  const auto& face = GameSettings::Instance()->GetFaceData();
  EXPECT_EQ(Name(nullptr), "none");
  // The flag picks the table, player frames for false and staff frames for true. A rarity without
  // a frame falls back to the first entry of the chosen table and logs a warning.
  EXPECT_EQ(GameSettings::Instance()->GetBackground(Rarity::Empty, false), face._playerFrames[0]);
  EXPECT_EQ(GameSettings::Instance()->GetBackground(Rarity::Lvl15, true), face._staffFrames[0]);
  EXPECT_EQ(GameSettings::Instance()->GetBackground(Rarity::Excellence, true), face._staffFrames[6]);
  EXPECT_TRUE(driver.LogContains("no card frame for rarity", engine::LogType::Warning));
  // An unknown face base also falls back to the first entry, so a face keeps a base. Hair and
  // beard return null for -1 instead, since a face may go without them.
  EXPECT_EQ(face.GetFaceBase(99), face._faceBase[0]);
  EXPECT_EQ(face.GetFaceBase(true), face._faceBase[1]);
  EXPECT_EQ(face.GetFaceHairs(-1), nullptr);
  EXPECT_EQ(face.GetFaceBeard(-1), nullptr);
  const auto& ui = face._roleStateColors;
  // None and Own share the first colour, so the later states sit one place lower than their order
  // in this list suggests.
  EXPECT_EQ(GameSettings::Instance()->GetRoleStateColor(State::None), ui[0]);
  EXPECT_EQ(GameSettings::Instance()->GetRoleStateColor(State::Own), ui[0]);
  EXPECT_EQ(GameSettings::Instance()->GetRoleStateColor(State::Suitable), ui[1]);
  EXPECT_EQ(GameSettings::Instance()->GetRoleStateColor(State::Unsuitable), ui[2]);
  EXPECT_EQ(GameSettings::Instance()->GetRoleStateColor(State::Reserve), ui[3]);
  // Seven frames make index 6, used for Excellence above, the last valid one.
  EXPECT_EQ(face._playerFrames.size(), 7u);
  EXPECT_GE(face._hairs.size(), 31u);
}

}  // namespace
