#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/json/Fields.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/app/client/ClientFixture.h"

namespace app_test {
namespace {

using app::ScreenOpenStep;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::BasePopup;

// What a screen of a feature might read from its fixture.
struct OpenScreenRecord {
  std::string Title;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&OpenScreenRecord::Title>("Title"));
  }
};

// The registry outlives the client: each test starts and ends without registrations.
class OpenScreenTest : public testing::Test {
 protected:
  OpenScreenTest() { OpenScreenRegistry::Clear(); }
  // Runs after a failed ASSERT too, so a handler that refers to a test's local variables does not
  // stay registered.
  ~OpenScreenTest() override { OpenScreenRegistry::Clear(); }

  // Signs in, then runs the --open step until it is done.
  ScreenOpenStep Run(ClientFixture& client, const ScreenName& screen) {
    ScreenOpenStep step(screen);
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so needs a void
    // function.
    EXPECT_TRUE(client.harness.StartSignedIn());
    EXPECT_TRUE(client.harness.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    return step;
  }
};

TEST_F(OpenScreenTest, OpensPagesAndPopupsOnceMainIsActive) {
  // A text passed to done counts as the reason the screen was not shown; the HelpPopup row expects
  // that same text as the step's error.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::HelpPopup),
                               [](const OpenScreenRegistry::Done& done) { done("the help has no text yet"); });
  struct Case {
    ScreenName screen;
    std::string error;  // empty: shown
  };
  const std::vector<Case> cases = {
      {ScreenName::Page(NavigationPageTypes::Settings), ""},
      {ScreenName::Page(NavigationPageTypes::Home), ""},
      {ScreenName::Popup(PopupType::AlertPopup), ""},
      {ScreenName::Page(NavigationPageTypes::PlayoffOBSOLETE), "the main scene has no page PlayoffOBSOLETE"},
      {ScreenName::Popup(PopupType::HelpPopup), "the help has no text yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.Text());
    ClientFixture client;
    const ScreenOpenStep step = Run(client, c.screen);
    EXPECT_EQ(step.Error(), c.error);
    EXPECT_EQ(step.state(), c.error.empty() ? ScreenOpenStep::State::Shown : ScreenOpenStep::State::Failed);
    EXPECT_EQ(OpenScreenRegistry::IsShown(c.screen), c.error.empty());
  }
}

TEST_F(OpenScreenTest, AFixtureScreenShowsTheStandInAnswerReadAsItsRecord) {
  const ScreenName alert = ScreenName::Popup(PopupType::AlertPopup);
  struct Case {
    std::string fixture;
    std::optional<peer::ScriptedAnswer> answer;  // absent: the server has no such fixture
    bool standIn;
    std::string error;  // empty: shown with the title "From the fixture"
  };
  // The wrapping adds 12 bytes, 10 before the x's and 2 after, so the body is 12 bytes over
  // MaxFixtureBytes. It is valid JSON and fails by its size alone.
  const std::string large = "{\"Title\":\"" + std::string(OpenScreenRegistry::MaxFixtureBytes, 'x') + "\"}";
  const std::vector<Case> cases = {
      {"Test/OpenScreen", peer::ScriptedAnswer::Json(200, R"({"Title":"From the fixture"})"), true, ""},
      {"Test/Missing", std::nullopt, true, "the stand-in server gave no fixture Test/Missing (status 404)"},
      {"Test/OpenScreen", peer::ScriptedAnswer::Json(200, "{\"Title\":"), true,
       "the fixture Test/OpenScreen could not be read"},
      {"Test/OpenScreen", peer::ScriptedAnswer::Json(200, "null"), true,
       "the fixture Test/OpenScreen does not hold the screen's record"},
      {"Test/OpenScreen", peer::ScriptedAnswer::Json(200, large), true,
       "the fixture Test/OpenScreen is larger than 1048576 bytes"},
      {"Test/OpenScreen", peer::ScriptedAnswer::Json(200, R"({"Title":"From the fixture"})"), false,
       "the fixture Test/OpenScreen comes only from the stand-in server on this machine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture + " " + c.error);
    ClientFixture client;
    if (c.answer) client.harness.Peer().Script(c.fixture, {*c.answer});
    std::vector<std::string> titles;
    // Every row registers the same screen again and must succeed, so the new handler has to take
    // over from the last row's. The handler refers to this row's titles, which is why the step has
    // to finish within the row.
    ASSERT_TRUE(OpenScreenRegistry::RegisterWithFixture<OpenScreenRecord>(
        alert, c.fixture, [&titles](const OpenScreenRecord& record) -> std::string {
          titles.push_back(record.Title);
          auto* popup = ClientFixture::PopupsManager::Instance()->AddPopup(PopupType::AlertPopup);
          // The returned text is the handler's verdict: empty for shown, otherwise the error.
          if (popup == nullptr) return "no alert";
          popup->SetTitle(record.Title, false);
          return {};
        }));
    ScreenOpenStep step(alert);
    ASSERT_TRUE(client.harness.StartSignedIn());
    if (!c.standIn) {
      ASSERT_TRUE(Assets::Scripts::Network::KVServerRequests::ConfigureHost("https://game.hockey-club.example/"));
    }
    ASSERT_TRUE(client.harness.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    // Whatever the client sends next goes to the stand-in again.
    ASSERT_TRUE(Assets::Scripts::Network::KVServerRequests::ConfigureHost(client.harness.Peer().BaseUrl()));
    // The start alone is compared, so the error may go on with details. For a row with an empty
    // error this compares two empty strings and says nothing; the state check below covers that
    // row.
    EXPECT_EQ(step.Error().substr(0, c.error.size()), c.error) << step.Error();
    if (c.error.empty()) {
      EXPECT_EQ(step.state(), ScreenOpenStep::State::Shown);
      EXPECT_EQ(titles, std::vector<std::string>{"From the fixture"});
      auto* shown = ClientFixture::PopupsManager::Instance()->Stack().front()->As<BasePopup>();
      EXPECT_EQ(shown->_basePopupControls.title->text(), "From the fixture");
    } else {
      EXPECT_TRUE(titles.empty()) << "the screen is not opened on a fixture it cannot read";
    }
    // One request per fetched fixture, so a failed answer must not be asked for again.
    EXPECT_EQ(client.harness.Peer().Requests(c.fixture).size(), c.standIn ? 1u : 0u);
  }
}

TEST_F(OpenScreenTest, AFixtureIsNamedByItsAreaAndName) {
  for (const char* good : {"Account/DeviceSignIn", "Club/get-actual-squad-details", "A_1/b"}) {
    EXPECT_TRUE(OpenScreenRegistry::IsFixtureName(good)) << good;
  }
  for (const char* bad : {"", "Account", "Account/", "/Name", "../fixtures/x", "Area/../x", "Area/Name/More",
                          "Area/Na me", "Area/Name.json", "https://host/Area/Name"}) {
    EXPECT_FALSE(OpenScreenRegistry::IsFixtureName(bad)) << bad;
    // Registration must refuse the same names, and the check after the loop shows that no refused
    // one left an entry behind.
    EXPECT_FALSE(OpenScreenRegistry::RegisterWithFixture<OpenScreenRecord>(
        ScreenName::Popup(PopupType::AlertPopup), bad, [](const OpenScreenRecord&) { return std::string(); }));
  }
  EXPECT_FALSE(OpenScreenRegistry::IsRegistered(ScreenName::Popup(PopupType::AlertPopup)));
}

}  // namespace
}  // namespace app_test
