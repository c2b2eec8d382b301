/*
 * Opens the team popups in a signed-in client and checks what they show, which bus events their
 * buttons raise and when they close. Several tests start from Open, which signs in and brings up
 * one popup, then tap with Click and wait on Closed; others sign in directly and instantiate a
 * renderer beside the popup manager. Popups are read back from the stack of the PopupsManager
 * singleton, while records come from the peer's fixtures or are built in the test. Sign-in has to
 * come first, because the helpers use the manager and the root without null checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/json/EnumTable.h"
#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Input.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/EPSController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/text/TextCase.h"
#include "shell/processes/UpgradeProcessRenderer.h"
#include "team/popups/CraftCardCompletePopup.h"
#include "team/popups/SkillsPopup.h"
#include "toolkit/timer/GameTimer.h"
#include "team/popups/SlotCardPopup.h"
#include "team/popups/TeamPopupsStyle.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/NewSkillItemRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/SlotCardItemRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace team_test {
namespace {

using JQW::Application::Managers::DTOs::CardDto;
using Network::Data::ConsumableItemView;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::SkillsPopup;
using Tamvire::Game::Popups::SlotCardPopup;
using Tamvire::Game::Popups::TeamPopupsStyle;
using namespace Tamvire::Game::Views::Renderers;
using ZRTools::Localization::LocaleManager;

// The signed-in client, opening the team's popups through --open.
class TeamPopupsTest : public ::testing::Test {
 protected:
  // Signs in, opens the popup and returns it shown, or null.
  IPopup* Open(PopupType type) {
    // Sign-in is part of this helper, so a test that needs a second popup adds it through
    // PopupsManager instead of calling Open again.
    if (!client.StartSignedIn()) return nullptr;
    app::ScreenOpenStep step(ScreenName::Popup(type));
    // The predicate does work as well as testing: it passes the frame on to the step, then asks
    // whether the step is still waiting. The expectations here do not abort, because gtest's
    // ASSERT macros cannot be used in a function that returns a value; callers therefore assert on
    // the returned pointer.
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    PopupsManager* popups = PopupsManager::Instance();
    // The && binds tighter than the conditional, so a missing manager or an empty stack both give
    // null. Otherwise the first stack entry is returned, with no check that it has the requested
    // type.
    return popups != nullptr && !popups->Stack().empty() ? popups->Stack().front() : nullptr;
  }

  // A press in one frame and its release in the next, as a finger taps.
  void Click(const engine::GameObject& object) {
    // The point is taken once, before frames run, so press and release hit the same spot even if
    // the object moves. The object is not touched again afterwards, so its tap may destroy it.
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }
  // Runs until no popup is left in the manager's stack.
  bool Closed() {
    // Returns false when the step budget runs out with a popup still open, which is why callers
    // wrap it in EXPECT_TRUE.
    return client.StepUntil([] { return PopupsManager::Instance()->Stack().empty(); }, 100);
  }

  // The tests dereference the result unchecked, so the controller has to exist by the time this is
  // called.
  EPSController* Squad() { return client.Root()->GetController<EPSController>(); }

  // Must stay declared before client: members are initialised in declaration order, and client is
  // a reference into this object.
  app_test::ClientFixture fixture;
  hockey_test::ShellHarness& client = fixture.harness;
};

TEST_F(TeamPopupsTest, SalePopupShowsTheClubsItemAndItsConfirmationSellsIt) {
  std::vector<engine::Guid> sold;
  ZRTools::EventsSystem::EventsManager::Instance().Add<ConsumablesItemRenderer::Item>(
      ConsumablesItemRenderer::SaleCardEvt, [&](const ConsumablesItemRenderer::Item& item) {
        // An item of another type is recorded as a default Guid, so the comparison at the end of
        // the test fails instead of a null pointer being dereferenced.
        const auto* card = dynamic_cast<const ConsumableItemView<CardDto>*>(item.get());
        sold.push_back(card != nullptr ? card->Record()->Id : engine::Guid());
      });
  IPopup* popup = Open(PopupType::DestroyConsumablePopup);
  ASSERT_NE(popup, nullptr);
  // The peer keeps the requests it received, so this shows that the popup's record was asked for
  // and not made up locally.
  EXPECT_FALSE(client.Peer().Requests(std::string(TeamPopupsStyle::SaleFixture)).empty());
  auto* row = popup->PopupObject().GetComponentInChildren<ConsumablesItemRenderer>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->typeText->text(), LocaleManager::Instance().GetText("jqw.shop.items.card_Green"));
  EXPECT_FALSE(row->imageBackground->gameObject().activeSelf());
  // The row only shows the item: a tap on it asks for no slot.
  bool askedForSlot = false;
  ZRTools::EventsSystem::EventsManager::Instance().Add<ConsumablesItemRenderer::Item>(
      ConsumablesItemRenderer::SetToSlotCardEvt, [&](const ConsumablesItemRenderer::Item&) { askedForSlot = true; });
  Click(row->setToSlotButton->gameObject());
  EXPECT_FALSE(askedForSlot);
  Click(*popup->PopupObject().Find("Popup/Yes"));
  // Comparing the whole vector covers three failures at once: no sale, a sale raised twice, and
  // the wrong item.
  EXPECT_EQ(sold, std::vector<engine::Guid>{engine::Guid::Parse("f1000000-0000-4000-8000-000000000001")});
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, SkillsPopupListsThePlayersSkillsAndEitherButtonClosesIt) {
  IPopup* popup = Open(PopupType::SkillsPopup);
  ASSERT_NE(popup, nullptr);
  // Exactly one request: opening the popup must not fetch the skills twice.
  EXPECT_EQ(client.Peer().Requests(std::string(TeamPopupsStyle::SkillsFixture)).size(), 1u);
  auto* skills = dynamic_cast<SkillsPopup*>(popup);
  ASSERT_NE(skills, nullptr);
  // Queries the content again on each call, because a refill replaces the rows. The pointers in
  // shown below are for use before that refill.
  const auto rows = [&] { return skills->_skillsContent->gameObject().GetComponentsInChildren<NewSkillItemRenderer>().size(); };
  EXPECT_EQ(rows(), 4u);
  // Each row names its skill and shows the rounded total and the academy's
  // share; the columns the record does not split out stay hidden.
  const auto shown = skills->_skillsContent->gameObject().GetComponentsInChildren<NewSkillItemRenderer>();
  // Stops here on a wrong count, since the loop below indexes shown directly.
  ASSERT_EQ(shown.size(), 4u);
  struct Expected {
    JQW::Domain::Models::Enums::Skills type;
    const char* total;
    const char* academy;
  };
  // Covers the first three of the four rows, in display order. A null academy means that label is
  // left unchecked for the row.
  const Expected expected[] = {{JQW::Domain::Models::Enums::Skills{8}, "13", nullptr},
                               {JQW::Domain::Models::Enums::Skills{1}, "9", "+0"},
                               {JQW::Domain::Models::Enums::Skills{64}, "14", "+1"}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const NewSkillItemRenderer& row = *shown[i];
    const std::string name = LocaleManager::Instance().GetText("jqw.skills." + data::json::EnumToString(expected[i].type));
    EXPECT_EQ(row._title->text(), name) << i;
    EXPECT_NE(row._title->text(), std::string(TeamRenderersStyle::SkillRowTitle)) << i;
    EXPECT_EQ(row._total->text(), expected[i].total) << i;
    if (expected[i].academy != nullptr) {
      EXPECT_EQ(row._academ->text(), expected[i].academy) << i;
    }
    // Pointers to the members let four fields share one loop without copying them.
    // activeInHierarchy also accepts a column that is hidden through its parent.
    for (const auto* hidden : {&row._withOtl, &row._cards, &row._talents, &row._equip}) {
      EXPECT_FALSE((*hidden)->gameObject().activeInHierarchy()) << i;
    }
  }
  for (const auto& [path, key] : {std::pair{"TotalCaption", TeamPopupsStyle::SkillsTotalKey},
                                  std::pair{"AcademyCaption", TeamPopupsStyle::SkillsAcademyKey}}) {
    engine::GameObject* caption = popup->PopupObject().Find(std::string("Popup/") + path);
    ASSERT_NE(caption, nullptr) << path;
    EXPECT_EQ(caption->GetComponent<engine::Label>()->text(), LocaleManager::Instance().GetText(key));
  }
  // A second fill replaces the rows.
  const std::any data = popup->GetData();
  // The data is held by value in the test, so it is still there once this popup has closed and can
  // fill the second one below.
  popup->SetData(data);
  client.Driver().Step(1);
  // Still four and not eight: the refill did not append to the old rows.
  EXPECT_EQ(rows(), 4u);
  Click(skills->_close1->gameObject());
  EXPECT_TRUE(Closed());

  // Added straight through the manager, without the --open step, so the test has to supply the
  // data itself.
  IPopup* again = PopupsManager::Instance()->AddPopup(PopupType::SkillsPopup);
  ASSERT_NE(again, nullptr);
  again->SetData(data);
  client.Driver().Step(20);
  // The first popup was closed with _close1; this one uses CloseButton, so both ways out are
  // covered.
  Click(dynamic_cast<SkillsPopup*>(again)->CloseButton()->gameObject());
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, OlderCardSlotShowsItsCardBesideItAndTheConfirmationTakesItOut) {
  IPopup* popup = Open(PopupType::SlotCardPopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Squad()->Cards && !Squad()->Cards->empty());
  // A reference into the controller's own list, used down to the last comparison with the popup's
  // data. It stays valid only as long as that list is not replaced or resized.
  const auto& card = Squad()->Cards->front();
  auto* shown = dynamic_cast<SlotCardPopup*>(popup);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->textType->text(), LocaleManager::Instance().GetText(card->GetLocaleType()));
  EXPECT_EQ(shown->textInfo->text(), card->GetTextEffects());
  EXPECT_FALSE(card->GetTextEffects().empty());
  // Clears the stack, so that the single entry expected after the tap on the slot can only be the
  // popup which that tap opened.
  PopupsManager::Instance()->RemovePopup(popup, true);
  client.Driver().Step(1);

  // A slot of the main screen holding that card.
  auto slot = std::make_shared<Tamvire::Game::Models::EPS::SlotCardModel>(1);
  // The slot is opened and given its card before SetData binds the view, so the view's first fill
  // already sees a filled slot.
  slot->IsOpen(true);
  slot->SetCard(card->Data());
  // There is no team screen in this test, so the view hangs under the same parent as the popup
  // manager, where pointer input can reach it.
  auto* view = engine::Resources::Instantiate<SlotCardItemRenderer>(TeamRenderersStyle::SlotCardItemTemplate,
                                                                    PopupsManager::Instance()->gameObject().parent())
                   .Get();
  ASSERT_NE(view, nullptr);
  // Positioned before the tap, because Click aims at the centre of the button's world rectangle as
  // it is at that moment.
  engine::RectTransform::Of(&view->gameObject())->anchoredPosition({-400, 600});
  view->SetData(slot, 0);
  client.Driver().Step(1);
  std::vector<std::shared_ptr<Tamvire::Game::Models::EPS::SlotCardModel>> removed;
  ZRTools::EventsSystem::EventsManager::Instance().Add<SlotCardItemRenderer::Slot>(
      SlotCardItemRenderer::RemoveFromSlotEvt, [&](const SlotCardItemRenderer::Slot& s) { removed.push_back(s); });
  Click(view->mainButton->gameObject());
  // Has to abort on failure: front() on an empty stack is undefined.
  ASSERT_EQ(PopupsManager::Instance()->Stack().size(), 1u);
  IPopup* beside = PopupsManager::Instance()->Stack().front();
  EXPECT_EQ(beside->Type(), PopupType::SlotCardPopup);
  // any_cast throws if the popup holds another type, so this checks the kind of data as well as
  // the card.
  EXPECT_EQ(std::any_cast<SlotCardPopup::Model>(beside->GetData()), card);
  client.Driver().Step(20);
  Click(*beside->PopupObject().Find("Popup/Yes"));
  // Shared pointers compare by address, so the event must carry this very slot object and be
  // raised once. An equal copy would fail.
  EXPECT_EQ(removed, std::vector<SlotCardItemRenderer::Slot>{slot});
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, CardsTakeTheTalentLevelFromTheSquadControllersCards) {
  ASSERT_TRUE(client.StartSignedIn());
  // The controller exists before its cards have arrived. Binding a player earlier would find no
  // list to take the talent level from.
  ASSERT_TRUE(client.StepUntil([this] { return Squad()->AllAvailableCards != nullptr; }, 400));
  auto* card = engine::Resources::Instantiate<PlayerRenderer>(TeamRenderersStyle::PlayerRendererTemplate,
                                                              PopupsManager::Instance()->gameObject().parent())
                   .Get();
  ASSERT_NE(card, nullptr);
  auto dto = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  dto->Id = engine::Guid::Parse("c1000000-0000-4000-8000-000000000016");
  // The same record is used for both halves of the test, and its rarity does not change between
  // them.
  dto->Rarity = JQW::Domain::Models::Enums::Rarity::Excellence;
  card->SetData(Tamvire::Game::Models::EPS::PlayerTeamModel(dto), false);
  EXPECT_TRUE(card->_talentGo->activeSelf());
  EXPECT_EQ(card->_talentLevel->text(), "1");
  // Only the id differs from the first fill: the one ending in 16 shows level 1, the one ending in
  // 15 hides the talent mark. The outcome therefore depends on the id and not on the rarity.
  dto->Id = engine::Guid::Parse("c1000000-0000-4000-8000-000000000015");
  card->SetData(Tamvire::Game::Models::EPS::PlayerTeamModel(dto), false);
  EXPECT_FALSE(card->_talentGo->activeSelf());
}

// The stand-in's granted card (Rare) through --open: picture, effects on
// several lines, the title with the upper-cased type, the Rare background and
// colour on every particle effect; then each rarity on the same popup.
TEST_F(TeamPopupsTest, ObtainedCardShowsItsRarity) {
  using Tamvire::Game::Popups::CraftCardCompletePopup;
  using Rarity = CraftCardCompletePopup::Rarity;
  using CardModel = BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
  IPopup* opened = Open(PopupType::CraftCardCompletePopup);
  ASSERT_NE(opened, nullptr);
  auto* popup = opened->As<CraftCardCompletePopup>();
  ASSERT_NE(popup, nullptr);
  // The rows below index both lists with 0 to 3, so a shorter list has to stop the test here.
  ASSERT_EQ(popup->_backgrounds.size(), 4u);
  ASSERT_EQ(popup->_effectColors.size(), 4u);
  EXPECT_EQ(popup->_background->sprite(), popup->_backgrounds[0]);
  EXPECT_NE(popup->_effects->text().find('\n'), std::string::npos) << popup->_effects->text();
  const std::string rare = engine::TextCase::ToUpper(LocaleManager::Instance().GetText("game.main.cards.types.rare"));
  EXPECT_NE(popup->_title->text().find(rare), std::string::npos) << popup->_title->text();
  EXPECT_NE(popup->_title->text().find("FFFFFF"), std::string::npos) << popup->_title->text();
  // Collected once and reused for each rarity, so SetData is expected to recolour these same
  // systems. If it recreated them, these pointers would no longer be valid.
  auto particles = popup->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  // Without a system the colour loop below would pass without checking anything.
  ASSERT_FALSE(particles.empty());

  struct Row {
    Rarity rarity;
    int sprite;  // -1: the background stays
    int colour;
    bool named;
  };
  // The order matters for the -1 rows. EpicFromEpic follows Epic, so the background must stay at
  // entry 3 while the colour goes back to entry 0; Excellence then keeps entry 3 as well.
  for (const Row& row : {Row{Rarity::Default, -1, 0, true}, Row{Rarity::Rare, 0, 0, true}, Row{Rarity::Unique, 1, 1, true},
                         Row{Rarity::Legendary, 2, 2, true}, Row{Rarity::Epic, 3, 3, true},
                         Row{Rarity::EpicFromEpic, -1, 0, false}, Row{Rarity::Excellence, -1, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(row.rarity));
    // Read before SetData, because a background that stays can only be judged against the one the
    // previous row left.
    const auto before = popup->_background->sprite();
    auto card = std::make_shared<CardModel>();
    card->Rarity = row.rarity;
    card->Effects.push_back({});
    popup->SetData(Tamvire::Game::Models::EPS::CardDataClientModel(card));
    EXPECT_EQ(popup->_background->sprite(), row.sprite < 0 ? before : popup->_backgrounds[row.sprite]);
    EXPECT_EQ(popup->EffectColor(), popup->_effectColors[row.colour]);
    for (auto* system : particles) EXPECT_EQ(system->startColor(), popup->_effectColors[row.colour]);
    EXPECT_EQ(popup->_title->text().find("FFFFFF") != std::string::npos, true);
  }
}

// An upgrade row completes once when its countdown runs out, closing the
// finish-upgrade popup; a later change of the model raises nothing more.
TEST_F(TeamPopupsTest, AnUpgradeRowCompletesOnceAndClosesTheFinishPopup) {
  ASSERT_TRUE(client.StartSignedIn());
  struct Upgrade : Tamvire::Game::Models::Base::BaseGameEntityModel {
    explicit Upgrade(std::int64_t end)
        : BaseGameEntityModel(Tamvire::Game::Models::Base::EntityType::Equipment), end_(end) {}
    // Reports the fixed end time until the test sets done_, then no end time, which is how this
    // model says that no upgrade is running.
    std::optional<engine::DateTime> EndUpgradeTime() const override {
      if (done_) return std::nullopt;
      return engine::DateTime::FromUnixTimeSeconds(end_);
    }
    std::int64_t end_;
    bool done_ = false;
  };
  // Opened before the row exists, so that the row's completion has a popup to close.
  PopupsManager::Instance()->AddPopup(PopupType::FinishUpgradePopup);
  client.Driver().Step(2);
  // The name source is static and shared by the rows. It is set before SetModel because the label
  // is built from it, and cleared at the end so that it does not leak into other tests.
  Tamvire::Game::Views::UpgradeProcessRenderer::SetNameOf([](const auto&) { return std::string("Skates"); });
  auto row = engine::Resources::Instantiate<Tamvire::Game::Views::UpgradeProcessRenderer>(
      Tamvire::Game::Views::UpgradeProcessRenderer::TemplateName);
  ASSERT_TRUE(row);
  int completed = 0;
  row->UpgradeComplete.AddListener([&](Tamvire::Game::Views::UpgradeProcessRenderer*) { ++completed; });
  // Two seconds ahead: far enough that the row is not complete right after binding, near enough to
  // run out while the client steps.
  auto model = std::make_shared<Upgrade>(GameTimer::TimeStamp() + 2);
  row->SetModel(model);
  // Binding the same model twice is deliberate: a second subscription or countdown would raise the
  // completion twice and break the count of 1 below.
  row->SetModel(model);
  EXPECT_EQ(row->label->text(), LocaleManager::Instance().GetText("game.main.upgrade") + ". Skates.");
  EXPECT_EQ(row->gameObject().name(), "Equipment");
  EXPECT_FALSE(row->ProcessComplete());
  ASSERT_TRUE(client.StepUntil([&] { return row->ProcessComplete(); }, 400));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(row->completeButton->interactable());
  // Looks just for this popup type, so other popups on the stack do not hold up the wait.
  ASSERT_TRUE(client.StepUntil([] {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup->Type() == PopupType::FinishUpgradePopup) return false;
    }
    return true;
  }, 100));
  model->done_ = true;
  // The model now has no end time, which could also be read as finished. The count has to stay at
  // 1 all the same.
  model->OnModelChangedEvent().Invoke();
  EXPECT_EQ(completed, 1);
  Tamvire::Game::Views::UpgradeProcessRenderer::SetNameOf({});
  // The row was instantiated without a parent, so the test removes it itself.
  engine::Destroy(&row->gameObject());
}

}  // namespace
}  // namespace team_test
