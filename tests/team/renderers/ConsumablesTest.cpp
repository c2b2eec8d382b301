/*
 * Checks how consumable items are drawn as icons and how slots and rows turn taps into bus events,
 * selection and popups. Card, Equipment and Contract build the items, the fixture supplies skill
 * icons, templates and a canvas, and screen.Click sends the taps. Events are noted as strings in
 * one list, so their order, their content and the absence of others are compared together. Some
 * callbacks are static on the renderers and capture locals of a test, so they are cleared before
 * they can outlive them.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ConsumableItemView.h"
#include "engine/core/Resources.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/GameSettings.h"
#include "team/renderers/ConsumableManyRenderer.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/locale/LocaleManager.h"
#include "tests/shell/popups/PopupScreen.h"
#include "tests/team/renderers/RendererTestSupport.h"

namespace {

using JQW::Application::Managers::DTOs::CardBonusDto;
using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using JQW::Domain::Models::Enums::EquipmentType;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Skills;
using Network::Data::ConsumableItemView;
using Network::Data::Interfaces::IConsumableItem;
using Network::Data::ResultModels::Dtos::ContractDto;
using Tamvire::Game::Models::EPS::ConsumablesType;
using Tamvire::Game::Settings::GameSettings;
using namespace Tamvire::Game::Views::Renderers;
using Item = std::shared_ptr<IConsumableItem>;
using S = TeamRenderersStyle;

// Returns "none" when no sprite is set, so a missing frame fails by name instead of through a null
// pointer.
std::string Frame(const ConsumablesIconRenderer& icon) {
  return icon._frame->sprite() ? icon._frame->sprite()->name : "none";
}
bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
template <class C>
bool Shown(const engine::Handle<C>& part) {
  // An empty handle counts as not shown, so a false result does not tell a hidden part from one
  // that is absent.
  return part && part->gameObject().activeInHierarchy();
}
// A non-template overload wins over the template for this type, and passes on to the pointer
// version above.
bool Shown(const engine::Handle<engine::GameObject>& part) { return Shown(part.Get()); }

Item Card(Rarity rarity, std::optional<int> level, int bonuses) {
  auto card = std::make_shared<CardDto>();
  card->Id = engine::Guid::NewGuid();
  card->Rarity = rarity;
  card->Level = level;
  card->UsesCount = 3;
  card->Bonuses = std::make_shared<std::vector<CardBonusDto>>();
  const Skills skills[] = {Skills::Speed, Skills::Stamina, Skills::Dribbling};
  // bonuses may be at most 3, the length of skills. They are added in that order, which the check
  // of the two duo icons relies on.
  for (int i = 0; i < bonuses; ++i) card->Bonuses->push_back({skills[i], 5, 5});
  return std::make_shared<ConsumableItemView<CardDto>>(card);
}

// Sets no use count, which is what makes the icon show the infinity mark instead of a number.
Item Equipment(Rarity rarity, std::optional<int> level, std::optional<EquipmentType> type) {
  auto equipment = std::make_shared<EquipmentDto>();
  equipment->Id = engine::Guid::NewGuid();
  equipment->Rarity = rarity;
  equipment->Level = level;
  equipment->Type = type;
  return std::make_shared<ConsumableItemView<EquipmentDto>>(equipment);
}

Item Contract(Rarity rarity) {
  auto contract = std::make_shared<ContractDto>();
  contract->Id = engine::Guid::NewGuid();
  contract->Rarity = rarity;
  contract->UsesCount = 7;
  return std::make_shared<ConsumableItemView<ContractDto>>(contract);
}

class ConsumablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* settings = engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    for (Skills skill : {Skills::Speed, Skills::Stamina, Skills::Dribbling}) {
      // The sprite names are built from the enum's number; the icon test rebuilds the same names
      // to compare.
      const std::string name = "Skills/" + std::to_string(static_cast<int>(skill));
      settings->_gameIconsList.skillIcons.push_back(
          {skill, engine::Resources::LoadSprite(name), engine::Resources::LoadSprite(name + "_small")});
    }
    // Has to come before the first Make, which looks templates up by name.
    TeamRendererTemplates::Register();
    canvas = screen.manager->gameObject().parent();
  }
  // The predicate is static and captures a local of the tap test by reference, so it must be
  // dropped even when that test stops early.
  void TearDown() override { ConsumablesItemRenderer::SetCanSelectMore({}); }

  template <class T>
  T* Make(std::string_view name) {
    return team_test::MakeView<T>(name, canvas);
  }

  shell_test::PopupScreen screen;
  engine::GameObject* canvas = nullptr;
};

TEST_F(ConsumablesTest, IconAndBadgeRules) {
  struct Case {
    const char* what;
    Item item;
    std::string frame;
    bool badge;
    std::string level;  // empty: the number is hidden
    bool gloves, boots, contract, single, duo;
  };
  // Platinum shows where the badge ends: level 4 has the platinum frame and a badge with "4",
  // level 5 has the lvl15 frame and no badge. Violet equipment without a level keeps the badge but
  // hides its number.
  const Case cases[] = {
      {"platinum card level 4", Card(Rarity::Platinum, 4, 1), "Frames/platinum", true, "4", false, false, false, true,
       false},
      {"platinum card level 5", Card(Rarity::Platinum, 5, 2), "Frames/lvl15", false, "", false, false, false, false,
       true},
      {"three bonuses", Card(Rarity::Blue, 2, 3), "Frames/blue", false, "", false, false, false, false, true},
      {"violet equipment level 0", Equipment(Rarity::Violet, std::nullopt, EquipmentType::Gloves), "Frames/violet",
       true, "", true, false, false, false, false},
      {"platinum equipment level 5", Equipment(Rarity::Platinum, 5, std::nullopt), "Frames/lvl15", false, "", true,
       true, false, false, false},
      {"equipment without a type", Equipment(Rarity::Green, 1, std::nullopt), "Frames/green", false, "", true, true,
       false, false, false},
      {"violet contract", Contract(Rarity::Violet), "Frames/violet", false, "", false, false, true, false, false},
      {"gray card", Card(Rarity::Gray, 1, 1), "Frames/empty", false, "", false, false, false, true, false},
  };
  // One icon takes all the cases in turn, so a part left on by the previous item would show up as
  // a failure in the next.
  auto* icon = Make<ConsumablesIconRenderer>(S::ConsumablesIconTemplate);
  icon->EnableUpgradeBlock();
  for (const Case& c : cases) {
    icon->SetData(c.item);
    EXPECT_EQ(Frame(*icon), c.frame) << c.what;
    EXPECT_EQ(Shown(icon->_upgradeBlock), c.badge) << c.what;
    // The number is checked just where the badge is expected, since a hidden badge says nothing
    // about it.
    if (c.badge) {
      EXPECT_EQ(Shown(icon->_upgradeLevel), !c.level.empty()) << c.what;
      if (!c.level.empty()) {
        EXPECT_EQ(icon->_upgradeLevel->text(), c.level) << c.what;
      }
    }
    EXPECT_EQ(Shown(icon->_goGloves), c.gloves) << c.what;
    // Equipment without a type shows gloves and boots together, so both flags can be true in one
    // case.
    EXPECT_EQ(Shown(icon->_goBoots), c.boots) << c.what;
    EXPECT_EQ(Shown(icon->_goContract), c.contract) << c.what;
    EXPECT_EQ(Shown(icon->_singleMode), c.single) << c.what;
    EXPECT_EQ(Shown(icon->_duoMode), c.duo) << c.what;
  }
  // Comes from the gray card: its rarity has no frame of its own, so it gets the empty frame and a
  // warning.
  EXPECT_TRUE(screen.driver.LogContains("no consumable frame for rarity 1", engine::LogType::Warning));

  // The first two bonuses of three.
  icon->SetData(Card(Rarity::Blue, 2, 3));
  EXPECT_EQ(icon->_iconDuo1->sprite()->name, "Skills/" + std::to_string(static_cast<int>(Skills::Speed)));
  EXPECT_EQ(icon->_iconDuo2->sprite()->name, "Skills/" + std::to_string(static_cast<int>(Skills::Stamina)));

  // Uses left, or the infinity mark.
  EXPECT_EQ(icon->_amountText->text(), "3");
  EXPECT_FALSE(Shown(icon->_amountInfinite));
  icon->SetData(Equipment(Rarity::Blue, 1, EquipmentType::Boots));
  EXPECT_FALSE(Shown(icon->_amountText));
  EXPECT_TRUE(Shown(icon->_amountInfinite));

  // A talent card: no skill icons, the role name instead.
  icon->SetData(Card(Rarity::Excellence, 2, 0));
  EXPECT_TRUE(Shown(icon->_talentRole));
  EXPECT_FALSE(Shown(icon->_gloss));
  EXPECT_TRUE(Shown(icon->_upgradeBlock));

  // On the season page Platinum and Excellence items show no badge.
  auto* navigator = engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
  // Created this late so that the cases above run without a selected page, which would hide the
  // badge of the first Platinum card.
  navigator->_selectedPage = Tamvire::Game::NavigationPageTypes::Season;
  icon->SetData(Card(Rarity::Platinum, 4, 1));
  EXPECT_FALSE(Shown(icon->_upgradeBlock));
  // A Violet card keeps its badge on the same page, so the rule goes by rarity as well as by page.
  icon->SetData(Card(Rarity::Violet, 4, 1));
  EXPECT_TRUE(Shown(icon->_upgradeBlock));

  // Without the allowance the badge is never touched; an empty icon hides it.
  auto* plain = Make<ConsumablesIconRenderer>(S::ConsumablesIconTemplate);
  plain->SetData(Card(Rarity::Violet, 4, 1));
  EXPECT_FALSE(Shown(plain->_upgradeBlock));
  icon->SetData(nullptr);
  EXPECT_EQ(Frame(*icon), "Frames/empty");
  EXPECT_FALSE(Shown(icon->_upgradeBlock));
  // The flag changes the frame of an empty icon: Frames/empty before, Frames/empty_echelone now.
  icon->_useDefaultEmpty = false;
  icon->SetLock();
  EXPECT_EQ(Frame(*icon), "Frames/empty_echelone");
  EXPECT_TRUE(Shown(icon->_lock));
}

TEST_F(ConsumablesTest, TapsThroughThePointerEvents) {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  std::vector<std::string> events;
  bus.Add<int, ConsumablesType>(ConsumablesSlotRenderer::SelectNewEvent, [&](const int& slot, const ConsumablesType& kind) {
    events.push_back("select " + std::to_string(slot) + " " + std::to_string(static_cast<int>(kind)));
  });
  // Declared before the handlers that capture it. They compare shared pointers, so "filled" means
  // this very object and not an equal one.
  Item filled = Contract(Rarity::Blue);
  bus.Add<Item, int>(ConsumablesSlotRenderer::DestroyEvent, [&](const Item& item, const int& slot) {
    events.push_back(std::string("destroy ") + (item == filled ? "filled " : "other ") + std::to_string(slot));
  });
  bus.Add<Item>(ConsumablesItemRenderer::SaleCardEvt, [&](const Item& item) {
    events.push_back(std::string("sale ") + (item == filled ? "filled" : "other"));
  });
  bus.Add<Item>(ConsumablesItemRenderer::SetToSlotCardEvt, [&](const Item&) { events.push_back("set to slot"); });

  auto* slot = Make<ConsumablesSlotRenderer>(S::ConsumablesSlotTemplate);
  slot->SlotId = 2;
  slot->Type = ConsumablesType::Equipment;
  slot->SetData(nullptr);
  screen.Click(slot->_clicker->gameObject());
  slot->SetData(filled);
  screen.Click(slot->_clicker->gameObject());
  // The item is still set when the lock comes on, yet the tap raises neither select nor destroy
  // and opens an alert.
  slot->SetLock(12);
  screen.Click(slot->_clicker->gameObject());
  // Three taps, two events: the empty slot asks for a selection with slot 2 and kind 1, which is
  // Equipment, and the filled one asks for its item to be destroyed.
  EXPECT_EQ(events, (std::vector<std::string>{"select 2 1", "destroy filled 2"}));
  ASSERT_EQ(screen.manager->Stack().size(), 1u);
  EXPECT_EQ(screen.manager->Stack()[0]->Type(), Tamvire::Game::PopupType::AlertPopup);
  // Removed so that the later check for a single popup counts the sale popup alone.
  screen.manager->RemovePopup(screen.manager->Stack()[0], true);
  events.clear();

  // Select mode: no new selection while the upgrade screen takes no more;
  // deselecting always works.
  auto* row = Make<ConsumablesItemRenderer>(S::ConsumablesItemTemplate);
  row->SetModel(filled, true);
  std::vector<bool> picked;
  row->SetSelectMode([&](const Item&, bool selected) { picked.push_back(selected); }, false);
  bool more = false;
  // Reads more at the time of the tap, so the test can change the answer without setting the
  // predicate again.
  ConsumablesItemRenderer::SetCanSelectMore([&] { return more; });
  screen.Click(row->setToSlotButton->gameObject());
  EXPECT_FALSE(Shown(row->_selected));
  more = true;
  screen.Click(row->setToSlotButton->gameObject());
  EXPECT_TRUE(Shown(row->_selected));
  more = false;
  screen.Click(row->setToSlotButton->gameObject());
  EXPECT_FALSE(Shown(row->_selected));
  // Three taps but two reports: the refused one changes nothing and calls nobody.
  EXPECT_EQ(picked, (std::vector<bool>{true, false}));

  // The sale button opens the sale popup; its confirmation sells the row's item.
  row->ShowSaleButton(250);
  // The sale button has just been shown, so the layout is brought up to date before the tap is
  // aimed at it.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(row->sellPrice->text(), "250");
  screen.Click(row->buttonSale->gameObject());
  ASSERT_EQ(screen.manager->Stack().size(), 1u);
  Tamvire::Game::Popups::IPopup* popup = screen.manager->Stack()[0];
  EXPECT_EQ(popup->Type(), Tamvire::Game::PopupType::DestroyConsumablePopup);
  // Opening the popup sells nothing; the event comes with the confirmation.
  EXPECT_TRUE(events.empty());
  screen.Frames(20);
  engine::GameObject* yes = nullptr;
  // Finds the button by object name. If there is none, yes stays null and the assertion below ends
  // the test before the click.
  for (auto* button : popup->PopupObject().GetComponentsInChildren<engine::Button>()) {
    if (button->gameObject().name() == "Yes") yes = &button->gameObject();
  }
  ASSERT_NE(yes, nullptr);
  screen.Click(*yes);
  EXPECT_EQ(events, (std::vector<std::string>{"sale filled"}));

  // A row in set-to-slot mode asks for the open slot; DisableClick ends it.
  events.clear();
  auto* slotRow = Make<ConsumablesItemRenderer>(S::ConsumablesItemTemplate);
  slotRow->SetModel(filled, false);
  screen.Frames(20);
  screen.Click(slotRow->setToSlotButton->gameObject());
  slotRow->DisableClick();
  screen.Click(slotRow->setToSlotButton->gameObject());
  // One event for two taps: the one after DisableClick is silent.
  EXPECT_EQ(events, (std::vector<std::string>{"set to slot"}));
  // A contract has no effects to list, so the text is empty and not a leftover from the template.
  EXPECT_TRUE(slotRow->textEffects->text().empty());
}

TEST_F(ConsumablesTest, SellManyRowFollowsItsToggle) {
  auto group = std::make_shared<ConsumableGroup>();
  group->Type = Network::Data::QueryModels::ConsumableType::Contract;
  group->Rarity = Rarity::Blue;
  group->Count = 4;
  int redraws = 0;
  // Static, and it captures the local redraws by reference. TearDown does not clear this one, so
  // the test does so at its end.
  ConsumableManyRenderer::SetSelectionChanged([&] { ++redraws; });
  auto* row = Make<ConsumableManyRenderer>(S::ConsumableManyTemplate);
  row->SetData(group);
  // The text key joins rarity and type, here Blue and Contract.
  EXPECT_EQ(row->_title->text(), ZRTools::Localization::LocaleManager::Instance().GetText("consumables.type.Blue_Contract"));
  EXPECT_TRUE(Shown(row->_iconRenderer->_goContract));
  EXPECT_FALSE(Shown(row->_iconRenderer->_goGloves));
  screen.Click(row->_toggle->gameObject());
  // The row writes into the group it was given, so whoever shares the group sees the choice.
  EXPECT_TRUE(group->IsSelected);
  // One tap gives one redraw, and the fill by SetData counted for none.
  EXPECT_EQ(redraws, 1);
  ConsumableManyRenderer::SetSelectionChanged({});
}

}  // namespace
