/*
 * Checks how the client's argument list is turned into the screen to open at start. One table
 * holds accepted and refused lists, and a single loop sends each row through ParseClientOptions. A
 * row with a screen expects options that hold that screen; a row without one expects no options
 * and an error containing the row's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientOptions.h"

namespace app {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;

struct OpenCase {
  std::vector<std::string> args;
  std::optional<ScreenName> screen;  // absent: refused
  // Left empty in the rows that carry a screen, where it is not read.
  std::string error;                 // part of the refusal
};

TEST(ClientOptionsTest, OpenNamesAPageOrAPopupByItsExactName) {
  const std::vector<OpenCase> cases = {
      {{"--open", "Page:Home"}, ScreenName::Page(NavigationPageTypes::Home), ""},
      {{"--open", "Page:PartyHistory"}, ScreenName::Page(NavigationPageTypes::PartyHistory), ""},
      {{"--open", "Popup:AlertPopup"}, ScreenName::Popup(PopupType::AlertPopup), ""},
      {{"--open", "Popup:FinishUpgradePopup"}, ScreenName::Popup(PopupType::FinishUpgradePopup), ""},
      {{"--until-scene", "Main", "--open", "Page:Shop"}, ScreenName::Page(NavigationPageTypes::Shop), ""},
      {{"--open", "Popup:Nope"}, std::nullopt, "--open: no popup is named \"Nope\""},
      {{"--open", "Popup:alertpopup"}, std::nullopt, "no popup is named \"alertpopup\""},
      {{"--open", "Popup:14"}, std::nullopt, "no popup is named \"14\""},
      {{"--open", "Page:AlertPopup"}, std::nullopt, "no page is named \"AlertPopup\""},
      {{"--open", "Page:None"}, std::nullopt, "no page is named \"None\""},
      {{"--open", "Popup:None"}, std::nullopt, "no popup is named \"None\""},
      {{"--open", "Page:"}, std::nullopt, "no page is named \"\""},
      {{"--open", "Home"}, std::nullopt, "Page:<page name> or Popup:<popup name>, not \"Home\""},
      {{"--open", "page:Home"}, std::nullopt, "not \"page:Home\""},
      {{"--open"}, std::nullopt, "--open needs a screen"},
      {{"--open", "Page:Home", "--until-scene", "StartOnceScene"}, std::nullopt, "would never show it"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParseResult parsed = ParseClientOptions(c.args);
    if (c.screen) {
      // The dereferences below need the options, so a wrongly refused list ends the test here and
      // prints its refusal.
      ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
      EXPECT_EQ(parsed.options->open, c.screen);
      // The screen must turn back into the argument it came from. The last argument is taken as
      // that text, so an accepted row has to end with the value of --open, as "Page:Shop" does
      // behind --until-scene.
      EXPECT_EQ(parsed.options->open->Text(), c.args[c.args.size() - 1]);
    } else {
      EXPECT_FALSE(parsed.options.has_value());
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
  }
}

}  // namespace
}  // namespace app
