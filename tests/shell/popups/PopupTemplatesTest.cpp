/*
 * Checks that popup types open from their registered templates, that texts and buttons work on a
 * finished popup, and which builder wins when a type is registered twice. The tests go through the
 * manager's AddPopup, so they cover the path from type to template name to component. Clicks are
 * made through the pointer system and their results read from callbacks, the stack and the
 * recorded events. The last test resets the shared template registry to control the order of
 * registration itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/CustomBasePopup.h"
#include "shell/popups/CustomPopup.h"
#include "tests/shell/popups/PopupScreen.h"
#include "toolkit/locale/LocaleManager.h"

namespace shell_test {
namespace {

using Tamvire::Game::kPopupTypeNames;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::CustomBasePopup;
using Tamvire::Game::Popups::CustomPopup;
using Tamvire::Game::Popups::IPopup;
using ZRTools::Localization::LocaleManager;

TEST(PopupTemplatesTest, EveryTypeButNoneOpensAsItsOwnType) {
  PopupScreen screen;
  for (const auto& entry : kPopupTypeNames) {
    // None has no template to open; that it yields null and leaves the stack empty is checked
    // after the loop.
    if (entry.Value == PopupType::None) continue;
    SCOPED_TRACE(std::string(entry.Name));
    IPopup* popup = screen.manager->AddPopup(entry.Value);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type(), entry.Value);
    EXPECT_EQ(popup->PopupObject().name(), entry.Name);
    EXPECT_TRUE(popup->PopupObject().activeSelf());
    // Removed at once, with no hide, so the next type opens on an empty stack and must be active
    // straight away.
    screen.manager->RemovePopup(popup, true);
  }
  EXPECT_EQ(screen.manager->AddPopup(PopupType::None), nullptr);
  EXPECT_TRUE(screen.manager->Stack().empty());

  IPopup* rename = screen.manager->AddPopup(PopupType::ChangeTeamNamePopup);
  EXPECT_NE(dynamic_cast<CustomBasePopup*>(rename), nullptr);
  IPopup* slot = screen.manager->AddPopup(PopupType::SlotCardPopup, true, true, true);
  EXPECT_NE(slot->As<CustomPopup>(), nullptr);
}

TEST(PopupTemplatesTest, AlertShowsItsTextsAndItsCloseButtonRemovesIt) {
  PopupScreen screen;
  int applied = 0;
  IPopup* alert = screen.manager->AddPopup(PopupType::AlertPopup);
  // Hides the yes button and keeps the no button. The title is a locale key and is looked up,
  // while the `false` after the text has it shown as written.
  alert->HideButtons(true, false)
      .SetTitle("game.craft.indevelop")
      .SetText("Come back later", false)
      .SetButtonLabels({}, "game.common.closebutton")
      .SetCallbacks([&applied] { ++applied; });
  // Gives the show a third of a second before the texts are read and the button is clicked.
  screen.Frames(15);
  auto& c = alert->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(c.title->text(), "This part of the game is still in development");
  EXPECT_EQ(c.textField->text(), "Come back later");
  EXPECT_FALSE(c.yesButton->gameObject().activeSelf());
  // The label is the localised text in upper case, so the expected value goes through the same two
  // steps.
  EXPECT_EQ(c.noButton->GetComponentInChildren<engine::Label>()->text(),
            engine::TextCase::ToUpper(LocaleManager::Instance().GetText("game.common.closebutton")));

  // Taken before the click, since `alert` must not be used once the hide has destroyed it.
  engine::Handle<engine::GameObject> object(&alert->PopupObject());
  screen.Click(c.noButton->gameObject());
  EXPECT_EQ(screen.events, (std::vector<std::string>{"added", "removed AlertPopup", "last"}));
  EXPECT_EQ(applied, 0) << "the apply callback is not on the no button";
  screen.Frames(15);
  EXPECT_FALSE(object) << "destroyed once its hide has ended";
}

TEST(PopupTemplatesTest, SelfDrawnPlaceholderClosesFromItsOwnButtons) {
  PopupScreen screen;
  int applied = 0;
  IPopup* rename = screen.manager->AddPopup(PopupType::ChangeTeamNamePopup);
  rename->SetCallbacks([&applied] { ++applied; });
  screen.Frames(15);
  // Finds the button by its path in the template, as this popup is a CustomBasePopup and the
  // controls struct used above belongs to BasePopup.
  screen.Click(*rename->PopupObject().Find("Popup/Buttons/Yes"));
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(screen.manager->Stack().empty());
}

TEST(PopupTemplatesTest, FeatureBuilderWinsWhicheverRegistersFirst) {
  PopupScreen screen;
  // The screen's constructor has already registered the placeholders. Dropping them makes the
  // order below the real one; otherwise both feature builders would come second.
  engine::Resources::ResetForTests();
  const auto feature = [](engine::GameObject& root) { root.AddComponent<BasePopup>(); };
  // Help is registered before the placeholders and daily bonus after them, so one run covers both
  // orders.
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::HelpPopup, feature);
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::None, feature);
  Tamvire::Game::Popups::RegisterPopupPlaceholders();
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::DailyBonusPopup, feature);
  for (PopupType type : {PopupType::HelpPopup, PopupType::DailyBonusPopup}) {
    IPopup* popup = screen.manager->AddPopup(type);
    ASSERT_NE(popup, nullptr);
    // The feature builder adds a component and no child objects, so a child count of 0 tells its
    // popup from a placeholder's.
    EXPECT_EQ(popup->PopupObject().childCount(), 0) << "the feature's own template, not the placeholder";
  }
  // The registration for None above must have been ignored, by the feature call and by the
  // placeholders alike.
  EXPECT_FALSE(engine::Resources::HasTemplate("Popups/None"));
}

}  // namespace
}  // namespace shell_test
