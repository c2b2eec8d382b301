#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Input.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/EPSController.h"
#include "team/popups/SkillsPopup.h"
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
    if (!client.StartSignedIn()) return nullptr;
    app::ScreenOpenStep step(ScreenName::Popup(type));
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? popups->Stack().front() : nullptr;
  }

  // A press in one frame and its release in the next, as a finger taps.
  void Click(const engine::GameObject& object) {
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }
  // Runs until no popup is left in the manager's stack.
  bool Closed() {
    return client.StepUntil([] { return PopupsManager::Instance()->Stack().empty(); }, 100);
  }

  EPSController* Squad() { return client.Root()->GetController<EPSController>(); }

  app_test::ClientFixture fixture;
  hockey_test::ShellHarness& client = fixture.harness;
};

TEST_F(TeamPopupsTest, SalePopupShowsTheClubsItemAndItsConfirmationSellsIt) {
  std::vector<engine::Guid> sold;
  ZRTools::EventsSystem::EventsManager::Instance().Add<ConsumablesItemRenderer::Item>(
      ConsumablesItemRenderer::SaleCardEvt, [&](const ConsumablesItemRenderer::Item& item) {
        const auto* card = dynamic_cast<const ConsumableItemView<CardDto>*>(item.get());
        sold.push_back(card != nullptr ? card->Record()->Id : engine::Guid());
      });
  IPopup* popup = Open(PopupType::DestroyConsumablePopup);
  ASSERT_NE(popup, nullptr);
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
  EXPECT_EQ(sold, std::vector<engine::Guid>{engine::Guid::Parse("f1000000-0000-4000-8000-000000000001")});
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, SkillsPopupListsThePlayersSkillsAndEitherButtonClosesIt) {
  IPopup* popup = Open(PopupType::SkillsPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(client.Peer().Requests(std::string(TeamPopupsStyle::SkillsFixture)).size(), 1u);
  auto* skills = dynamic_cast<SkillsPopup*>(popup);
  ASSERT_NE(skills, nullptr);
  const auto rows = [&] { return skills->_skillsContent->gameObject().GetComponentsInChildren<NewSkillItemRenderer>().size(); };
  EXPECT_EQ(rows(), 4u);
  // A second fill replaces the rows.
  const std::any data = popup->GetData();
  popup->SetData(data);
  client.Driver().Step(1);
  EXPECT_EQ(rows(), 4u);
  Click(skills->_close1->gameObject());
  EXPECT_TRUE(Closed());

  IPopup* again = PopupsManager::Instance()->AddPopup(PopupType::SkillsPopup);
  ASSERT_NE(again, nullptr);
  again->SetData(data);
  client.Driver().Step(20);
  Click(dynamic_cast<SkillsPopup*>(again)->CloseButton()->gameObject());
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, OlderCardSlotShowsItsCardBesideItAndTheConfirmationTakesItOut) {
  IPopup* popup = Open(PopupType::SlotCardPopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Squad()->Cards && !Squad()->Cards->empty());
  const auto& card = Squad()->Cards->front();
  auto* shown = dynamic_cast<SlotCardPopup*>(popup);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->textType->text(), LocaleManager::Instance().GetText(card->GetLocaleType()));
  EXPECT_EQ(shown->textInfo->text(), card->GetTextEffects());
  EXPECT_FALSE(card->GetTextEffects().empty());
  PopupsManager::Instance()->RemovePopup(popup, true);
  client.Driver().Step(1);

  // A slot of the main screen holding that card.
  auto slot = std::make_shared<Tamvire::Game::Models::EPS::SlotCardModel>(1);
  slot->IsOpen(true);
  slot->SetCard(card->Data());
  auto* view = engine::Resources::Instantiate<SlotCardItemRenderer>(TeamRenderersStyle::SlotCardItemTemplate,
                                                                    PopupsManager::Instance()->gameObject().parent())
                   .Get();
  ASSERT_NE(view, nullptr);
  engine::RectTransform::Of(&view->gameObject())->anchoredPosition({-400, 600});
  view->SetData(slot, 0);
  client.Driver().Step(1);
  std::vector<std::shared_ptr<Tamvire::Game::Models::EPS::SlotCardModel>> removed;
  ZRTools::EventsSystem::EventsManager::Instance().Add<SlotCardItemRenderer::Slot>(
      SlotCardItemRenderer::RemoveFromSlotEvt, [&](const SlotCardItemRenderer::Slot& s) { removed.push_back(s); });
  Click(view->mainButton->gameObject());
  ASSERT_EQ(PopupsManager::Instance()->Stack().size(), 1u);
  IPopup* beside = PopupsManager::Instance()->Stack().front();
  EXPECT_EQ(beside->Type(), PopupType::SlotCardPopup);
  EXPECT_EQ(std::any_cast<SlotCardPopup::Model>(beside->GetData()), card);
  client.Driver().Step(20);
  Click(*beside->PopupObject().Find("Popup/Yes"));
  EXPECT_EQ(removed, std::vector<SlotCardItemRenderer::Slot>{slot});
  EXPECT_TRUE(Closed());
}

TEST_F(TeamPopupsTest, CardsTakeTheTalentLevelFromTheSquadControllersCards) {
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([this] { return Squad()->AllAvailableCards != nullptr; }, 400));
  auto* card = engine::Resources::Instantiate<PlayerRenderer>(TeamRenderersStyle::PlayerRendererTemplate,
                                                              PopupsManager::Instance()->gameObject().parent())
                   .Get();
  ASSERT_NE(card, nullptr);
  auto dto = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  dto->Id = engine::Guid::Parse("c1000000-0000-4000-8000-000000000016");
  dto->Rarity = JQW::Domain::Models::Enums::Rarity::Excellence;
  card->SetData(Tamvire::Game::Models::EPS::PlayerTeamModel(dto), false);
  EXPECT_TRUE(card->_talentGo->activeSelf());
  EXPECT_EQ(card->_talentLevel->text(), "1");
  dto->Id = engine::Guid::Parse("c1000000-0000-4000-8000-000000000015");
  card->SetData(Tamvire::Game::Models::EPS::PlayerTeamModel(dto), false);
  EXPECT_FALSE(card->_talentGo->activeSelf());
}

}  // namespace
}  // namespace team_test
