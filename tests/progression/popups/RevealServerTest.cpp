/*
 * Tests the pack reveal with packs built in memory, so no purchase is needed. The first test
 * checks the layout and colour rules without a client; the others open the popup in a started
 * client, fill it and read its rows, widgets and recorded steps. Timed checks note the unscaled
 * time just before the fill and run frames up to offsets from that mark. The builders give players
 * ids counted from 2000, by which the tests recognise a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/SlotPlayerView.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_popups_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::OpenedStaffPackPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::ProgressionPopupsStyle;
using PackDto = Network::Data::ResultModels::Dtos::PackDto;
using Layout = OpenedStaffPackPopup::Layout;
using Rarity = JQW::Domain::Models::Enums::Rarity;

// Sets only what the reveal tests look at: the id that appears in a row's text and the rarity that
// decides order and colour.
std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> Player(int id, Rarity rarity) {
  auto player = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  player->StaticId = id;
  player->Rarity = rarity;
  return player;
}

// The flag has three states. nullopt is a card that does not carry it, while false still carries
// it, and the reveal's rules go by its presence: a card made with false is not counted for the
// layout.
std::shared_ptr<JQW::Application::Managers::DTOs::CardDto> Card(std::optional<bool> hidden, Rarity rarity = Rarity::Blue) {
  auto card = std::make_shared<JQW::Application::Managers::DTOs::CardDto>();
  card->IsHidden = hidden;
  card->Rarity = rarity;
  return card;
}

// A pack of `players` players and `cards` unhidden cards, plus one card that carries IsHidden false.
std::shared_ptr<PackDto> Pack(int players, int cards, bool withHidden = false) {
  // Both lists exist even when they stay empty. The other lists are left as PackDto creates them,
  // so a test that needs contracts makes that list itself.
  auto pack = std::make_shared<PackDto>();
  pack->Players = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>>>();
  pack->Cards = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::CardDto>>>();
  // The player at index 1 is violet and the rest are green. A pack of two or more therefore has
  // its highest rarity in second place, which lets the ten-pack test see the sorting; a pack of
  // one is green.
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
  // The cases sit on the boundaries: two players outweigh their cards, and with one player four
  // consumables still make the single layout while five make the grid. The fourth case holds five
  // cards, of which the one with the flag is left out, so it counts four and stays single.
  for (const Case& c : {Case{"two players and cards", 2, 3, false, Layout::ManyPlayers},
                        Case{"one player, four consumables", 1, 4, false, Layout::Single},
                        Case{"one player, five consumables", 1, 5, false, Layout::ManyCards},
                        Case{"a hidden-false card does not count", 1, 4, true, Layout::Single},
                        Case{"nothing", 0, 0, false, Layout::Single}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenedStaffPackPopup::LayoutOf(*Pack(c.players, c.cards, c.hidden)), c.layout);
  }
  const auto& colours = Tamvire::Game::UISettings::PlayersEffectColors;
  // The two rarities are tied to entries 4 and 5 of the effect table, so reordering that table
  // breaks these lines.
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

  // The talents test opens a second reveal and goes on reading the first, so another call has to
  // leave the earlier popup alive. Null is returned when no popup was added.
  OpenedStaffPackPopup* Open() {
    auto* popup = PopupsManager::Instance()->AddPopup(PopupType::OpenedStaffPackPopup, true, true, true);
    return popup ? popup->As<OpenedStaffPackPopup>() : nullptr;
  }

  // A tap on the shade beside the panel, where only the overlay closer lies.
  void TapBesideThePanel() {
    // Press and release are fed at the same point, which makes them a tap and not a drag; the
    // three frames let the input be handled.
    engine::Input::FeedPointerDown({20, 20});
    engine::Input::FeedPointerUp({20, 20});
    client.harness.Driver().Step(3);
  }

  // Runs frames until `seconds` of unscaled time have passed since `start`.
  void RunUntil(float start, float seconds) {
    // Counts from the given start and not from the call, so the frame overruns of successive waits
    // do not add up. A fatal failure ends only this helper, and the calling test runs on.
    ASSERT_TRUE(client.harness.StepUntil([&] { return engine::Time::unscaledTime() - start >= seconds; }));
  }

  app_test::ClientFixture client;
};

TEST_F(RevealServerTest, TheSingleRevealOpensOnItsClockAndClosesOnlyAfterwards) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  // Taken right before the fill, because the reveal's clock starts with SetData and the offsets
  // below are measured against it.
  const float start = engine::Time::unscaledTime();
  // The source rectangle begins at 100, 100 and measures 50 by 50, so its centre is 100 + 25 = 125
  // on both axes. One player and two cards make the single layout.
  reveal->SetData(1, {100, 100, 50, 50}, Pack(1, 2));
  EXPECT_EQ(reveal->CurrentLayout(), Layout::Single);
  // The closed pack starts over the rectangle it was opened from.
  const engine::Vector2 origin =
      engine::RectTransformUtility::GetScreenRect(*reveal->_closedIconTransform).center();
  EXPECT_NEAR(origin.x, 125, 2);
  EXPECT_NEAR(origin.y, 125, 2);
  EXPECT_FALSE(reveal->CanClose());
  // The pack's only player is green, and the burst takes that rarity's colour.
  EXPECT_EQ(reveal->EffectColor(), OpenedStaffPackPopup::RarityColor(Rarity::Green));

  // The burst: the sparks in the rarity colour at three times their length,
  // the glow as it is.
  auto system = [&](std::string_view name) {
    engine::GameObject* part = reveal->_effect->Find(std::string(name));
    return part ? part->GetComponent<engine::ParticleSystem>() : nullptr;
  };
  engine::ParticleSystem* sparks = system(ProgressionPopupsStyle::SparksName);
  engine::ParticleSystem* glow = system(ProgressionPopupsStyle::GlowName);
  ASSERT_NE(sparks, nullptr);
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(sparks->isPlaying()) << "no sparks before the burst";
  // The burst is due at 0.8 seconds; the extra tenth leaves room for particles to have been
  // emitted.
  RunUntil(start, 0.9f);
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_GT(sparks->particleCount(), 0);
  EXPECT_EQ(sparks->startColor(), OpenedStaffPackPopup::RarityColor(Rarity::Green));
  EXPECT_FLOAT_EQ(sparks->duration(), ProgressionPopupsStyle::SparksSeconds * ProgressionPopupsStyle::BurstStretch);
  EXPECT_TRUE(glow->isPlaying());
  EXPECT_NE(glow->startColor(), OpenedStaffPackPopup::RarityColor(Rarity::Green));
  EXPECT_FLOAT_EQ(glow->duration(), ProgressionPopupsStyle::SparksSeconds);

  // The person's card and where its stars belong.
  auto* card = reveal->_content->gameObject().GetComponentInChildren<Tamvire::Game::Views::Renderers::PlayerRenderer>(true);
  ASSERT_NE(card, nullptr);
  // Without stars the loops below would pass without checking anything.
  ASSERT_FALSE(card->_stars.empty());
  std::vector<engine::Vector2> homes;
  // The resting places are noted before the opening at 1.8 seconds moves the stars, and are
  // compared once they have flown back.
  for (const auto& star : card->_stars) homes.push_back(engine::RectTransform::Of(&star->gameObject())->anchoredPosition());

  // Just short of the opening, to show that neither CanClose nor a tap lets the reveal go early.
  RunUntil(start, 1.7f);
  EXPECT_FALSE(reveal->CanClose());
  TapBesideThePanel();
  EXPECT_EQ(PopupsManager::Instance()->GetCurrentPopup(), reveal) << "a tap before it opens does nothing";

  RunUntil(start, 1.8f);
  // One more frame, since the wait ends on the very edge of the deadline and the reveal may act on
  // it a frame later.
  client.harness.Driver().Step(1);
  ASSERT_TRUE(reveal->CanClose());
  const auto& steps = reveal->Steps();
  // Has to be fatal: the loop indexes the four expected entries by the number of recorded steps.
  ASSERT_EQ(steps.size(), 4u);
  const std::pair<const char*, float> expected[] = {{"start", 0}, {"shake", 0.6f}, {"burst", 0.8f}, {"open", 1.8f}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].name, expected[i].first);
    // Steps fall on frame boundaries, so their times are compared with a tolerance and only their
    // names exactly.
    EXPECT_NEAR(steps[i].at, expected[i].second, 0.05f) << steps[i].name;
  }
  EXPECT_EQ(reveal->_effect->parent(), &reveal->PopupObject()) << "the burst plays under the popup itself";
  // The opening flash: every system again at its own length.
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FLOAT_EQ(sparks->duration(), ProgressionPopupsStyle::SparksSeconds);
  EXPECT_FLOAT_EQ(glow->duration(), ProgressionPopupsStyle::SparksSeconds);
  EXPECT_TRUE(reveal->_content->gameObject().activeSelf());
  // The stars gather, unseen, and fly back to their places.
  for (const auto& star : card->_stars) EXPECT_LT(star->gameObject().localScale().x, 1) << star->gameObject().name();
  // Adds up the opening, the longest flight, the pulse that follows it and a tenth of a second to
  // spare, so even the slowest star is back at full size.
  RunUntil(start, 1.8f + ProgressionPopupsStyle::StarMaxSeconds + ProgressionPopupsStyle::StarPulseSeconds + 0.1f);
  for (std::size_t i = 0; i < card->_stars.size(); ++i) {
    engine::GameObject& star = card->_stars[i]->gameObject();
    EXPECT_FLOAT_EQ(star.localScale().x, 1) << star.name();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(&star)->anchoredPosition().x, homes[i].x) << star.name();
  }

  // The same tap that did nothing at 1.7 seconds now closes the reveal, and no other popup is
  // left.
  TapBesideThePanel();
  ASSERT_TRUE(client.harness.StepUntil([&] { return PopupsManager::Instance()->GetCurrentPopup() == nullptr; }));
}

TEST_F(RevealServerTest, TenPackNumbersItsCellsOnAndClosesAfterPointNineSeconds) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  // Three players, two plain cards and one that carries the flag. With the contract added below
  // that makes 3 + 1 + 3 = 7 rows, because the ten-pack leaves no card out.
  auto pack = Pack(3, 2, true);
  pack->Contracts = std::make_shared<std::vector<std::shared_ptr<Network::Data::ResultModels::Dtos::ContractDto>>>();
  pack->Contracts->push_back(std::make_shared<Network::Data::ResultModels::Dtos::ContractDto>());
  const float start = engine::Time::unscaledTime();
  reveal->SetDataX10(pack);
  EXPECT_EQ(reveal->CurrentLayout(), Layout::X10);
  // Players by rarity, highest first, then the contract, then every card (hidden-false too).
  const auto rows = reveal->RowTexts();
  ASSERT_EQ(rows.size(), 7u);
  // 2001 is the violet player and moves to the front. 2000 and 2002 are both green and keep the
  // order they had in the pack, so 2000 comes second.
  EXPECT_NE(rows[0].find("2001"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("2000"), std::string::npos) << rows[1];
  // The cells are numbered from 1 in the order of the rows, across players, contract and cards
  // without starting again.
  EXPECT_EQ(reveal->PopOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // The ten-pack has a shorter clock than the single reveal: still locked at 0.8 seconds, free to
  // close at 0.9.
  RunUntil(start, 0.8f);
  EXPECT_FALSE(reveal->CanClose());
  RunUntil(start, 0.9f);
  client.harness.Driver().Step(1);
  EXPECT_TRUE(reveal->CanClose());
}

TEST_F(RevealServerTest, TalentsLeaveHiddenCardsOutAndPairASingleCardWithAPlaceholder) {
  OpenedStaffPackPopup* reveal = Open();
  ASSERT_NE(reveal, nullptr);
  // The effect is switched off before the fill, which is what reads the setting. Of the two cards
  // one carries the flag, so a single card is left and gets a placeholder beside it, making two
  // rows.
  reveal->DisableConsumablesEffect().SetDataTalents({}, Pack(0, 1, true));
  EXPECT_EQ(reveal->CurrentLayout(), Layout::Talents);
  EXPECT_TRUE(reveal->CanClose());
  const auto rows = reveal->RowTexts();
  ASSERT_EQ(rows.size(), 2u);
  // The placeholder takes the first row and has no text; the card follows it.
  EXPECT_TRUE(rows[0].empty()) << "the placeholder";
  EXPECT_NE(reveal->_content->gameObject().Find("placeholder"), nullptr);

  // Several players go straight to their grid, without the consumables.
  OpenedStaffPackPopup* many = Open();
  ASSERT_NE(many, nullptr);
  many->SetData(2, {}, Pack(2, 3));
  EXPECT_EQ(many->CurrentLayout(), Layout::ManyPlayers);
  // Two rows for two players; the pack's three cards get none.
  EXPECT_EQ(many->RowTexts().size(), 2u);
  EXPECT_TRUE(many->CanClose());

  // Each row carries the team page's picture of its record: a person's card,
  // a consumable's icon; the placeholder has none.
  using Tamvire::Game::Views::Renderers::ConsumablesIconRenderer;
  using Tamvire::Game::Views::Renderers::PlayerRenderer;
  for (engine::GameObject* row : many->_content->gameObject().Children()) {
    EXPECT_NE(row->GetComponentInChildren<PlayerRenderer>(true), nullptr) << row->name();
    EXPECT_EQ(row->GetComponentInChildren<ConsumablesIconRenderer>(true), nullptr) << row->name();
  }
  // Counted because the loop alone would also pass on an empty content; exactly one row must be a
  // real card.
  int icons = 0;
  for (engine::GameObject* row : reveal->_content->gameObject().Children()) {
    const bool placeholder = row->name() == "placeholder";
    // Comparing the two truth values checks both directions at once: a card's row must have an
    // icon, and the placeholder must not.
    EXPECT_EQ(row->GetComponentInChildren<ConsumablesIconRenderer>(true) != nullptr, !placeholder) << row->name();
    if (auto* icon = row->GetComponentInChildren<ConsumablesIconRenderer>(true)) {
      // A thumbnail's own texts are too small to read; the row names the item.
      for (const engine::Label* text : icon->gameObject().GetComponentsInChildren<engine::Label>(true)) {
        EXPECT_FALSE(text->enabled()) << text->gameObject().name();
      }
    }
    EXPECT_EQ(row->GetComponentInChildren<PlayerRenderer>(true), nullptr);
    if (!placeholder) ++icons;
  }
  EXPECT_EQ(icons, 1);
}

// The city pack: a voucher takes the single person's place on the strip;
// the city currencies show the part of each amount given.
TEST_F(RevealServerTest, TheCityStripShowsAVoucherOrTheCurrenciesGiven) {
  OpenedStaffPackPopup* voucher = Open();
  ASSERT_NE(voucher, nullptr);
  // The voucher is requested before SetData, so the fill already knows that it replaces the
  // person. The pack holds one player and one card.
  voucher->ShowVoucher().DisableConsumablesEffect().SetData(4, {}, Pack(1, 1));
  EXPECT_TRUE(voucher->_cityGo->activeSelf());
  EXPECT_TRUE(voucher->_cityVoucher->activeSelf());
  EXPECT_FALSE(voucher->_cityCur->activeSelf());
  const auto rows = voucher->RowTexts();
  ASSERT_EQ(rows.size(), 1u) << "the person's row is hidden, the card stays";
  // Player 2000 is the pack's only person, so a remaining row without that id is the card's.
  EXPECT_EQ(rows[0].find("2000"), std::string::npos) << rows[0];

  OpenedStaffPackPopup* money = Open();
  ASSERT_NE(money, nullptr);
  // Only the first amount is given: its value is shown as 120, while the part for the second stays
  // hidden.
  money->ShowCityCurrencies(120, std::nullopt).DisableConsumablesEffect().SetData(4, {}, Pack(1, 1));
  EXPECT_TRUE(money->_cityGo->activeSelf());
  EXPECT_TRUE(money->_cityCur->activeSelf());
  EXPECT_EQ(money->_cityCurVal->text(), "120");
  EXPECT_FALSE(money->_cityFans->activeSelf());
  EXPECT_FALSE(money->_cityVoucher->activeSelf());
  EXPECT_EQ(money->RowTexts().size(), 2u) << "the person stays without a voucher";

  OpenedStaffPackPopup* none = Open();
  ASSERT_NE(none, nullptr);
  // With both amounts empty the strip stays off, although the currencies were asked for.
  none->ShowCityCurrencies(std::nullopt, std::nullopt).DisableConsumablesEffect().SetData(4, {}, Pack(1, 1));
  EXPECT_FALSE(none->_cityGo->activeSelf()) << "no amount, no strip";
}

// Every fill fades the popup's background in; the grids fade their cells in
// as well. The timed reveal takes its first second for the background.
TEST_F(RevealServerTest, FillsFadeTheBackgroundAndTheGridsTheirCells) {
  // grid tells whether the cells fade in along with the background, and fadeSeconds is the time
  // after which the background must have reached its full shade.
  struct Case {
    const char* name;
    std::function<void(OpenedStaffPackPopup&)> fill;
    bool grid;
    float fadeSeconds;
  };
  const float shade = ProgressionPopupsStyle::ShadeColor.a;
  const float quick = ProgressionPopupsStyle::FadeSeconds;
  // Two players, or five consumables without their effect, lead to grids by the layout rules, and
  // the ten-pack is one as well. Talents, the mvp and the timed reveal show their content opaque
  // from the start.
  const Case cases[] = {
      {"several players", [](OpenedStaffPackPopup& p) { p.SetData(2, {}, Pack(2, 0)); }, true, quick},
      {"consumables without the effect", [](OpenedStaffPackPopup& p) { p.DisableConsumablesEffect().SetData(2, {}, Pack(0, 5)); }, true, quick},
      {"ten-pack", [](OpenedStaffPackPopup& p) { p.SetDataX10(Pack(3, 2)); }, true, quick},
      {"talents", [](OpenedStaffPackPopup& p) { p.SetDataTalents({}, Pack(0, 2)); }, false, quick},
      {"mvp", [](OpenedStaffPackPopup& p) { p.SetDataMVP(std::make_shared<Network::Data::SlotPlayerView<JQW::Application::Managers::DTOs::PlayerDto>>(Player(2000, Rarity::Blue))); }, false, quick},
      {"timed reveal", [](OpenedStaffPackPopup& p) { p.SetData(1, {}, Pack(1, 1)); }, false, ProgressionPopupsStyle::RevealFadeSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenedStaffPackPopup* reveal = Open();
    ASSERT_NE(reveal, nullptr);
    auto* background = reveal->PopupObject().GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);
    const float start = engine::Time::unscaledTime();
    c.fill(*reveal);
    // Read right after the fill with no frame in between, so the clear start has to be set by the
    // fill itself.
    EXPECT_EQ(background->color().a, 0) << "the background starts clear";
    EXPECT_EQ(reveal->_softMask->alpha(), c.grid ? 0.0f : 1.0f);
    // Half of the quick fade lies inside the longer fade of the timed reveal too, so one moment
    // serves all the cases.
    RunUntil(start, quick / 2);
    EXPECT_GT(background->color().a, 0);
    EXPECT_LT(background->color().a, shade);
    if (c.grid) {
      EXPECT_GT(reveal->_softMask->alpha(), 0);
      EXPECT_LT(reveal->_softMask->alpha(), 1);
    }
    // The small margin lets the last frame of the fade run. The values are then compared as exact
    // floats, so a fade has to land on its target and not merely near it.
    RunUntil(start, c.fadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(background->color().a, shade);
    EXPECT_FLOAT_EQ(reveal->_softMask->alpha(), 1);
    // Each case removes its popup, so the next one starts without an older reveal in the stack.
    // The pointers taken from this popup are not used after this line.
    PopupsManager::Instance()->RemovePopup(reveal, true);
  }
}

}  // namespace
}  // namespace progression_popups_test
