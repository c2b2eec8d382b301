/*
 * Checks the settings screen and what hangs on it, from statistics texts and saved toggles to
 * account binding, language and FAQ. The plain tests call formatting functions directly, while the
 * fixture tests start a scripted client and act on it by clicks. Results are read back from
 * widgets, the settings store, the clipboard or the requests the peer recorded. Locale, culture,
 * device facts, the URL launcher and game services are process-wide, so a test that replaces one
 * has to put it back. A test that uses Page() first calls StartClient and then
 * EnterThroughTheFooter, because the page must exist by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/account/SettingsNewsController.h"
#include "account/faq/FaqPage.h"
#include "account/faq/FaqRenderer.h"
#include "account/news/NewsItemRenderer.h"
#include "account/pages/SettingsPage.h"
#include "account/pages/SupportMail.h"
#include "account/popups/LanguageSelectorPopup.h"
#include "account/popups/SmsPopup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/events/LifetimeToken.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeGameServices.h"
#include "engine/platform/UrlOpener.h"
#include "engine/text/CultureInfo.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "tests/account/AccountClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/ui/UniversalButton.h"

namespace account_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Account::AccountSettings;
using Tamvire::Game::Account::SmsPopup;
using Tamvire::Game::Account::SupportMail;
using Tamvire::Game::Views::Pages::SettingsPage;
using Tamvire::Game::Views::Renderers::FaqRenderer;
using Tamvire::Game::Views::Renderers::NewsItemRenderer;
using StatisticDto = SettingsPage::StatisticDto;
using ZRTools::Localization::LocaleManager;
using ZRTools::Localization::LocaleType;

// The id label and the clipboard are compared with this value, so it must equal the id of the
// player the fixture signs in.
constexpr const char* kUserId = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

// Resolves the key in the language current at the time of the call, so the FAQ texts expected
// after the switch to Russian are the Russian ones.
std::string Local(std::string_view key) { return LocaleManager::Instance().GetText(key); }

// The figures behind texts[1] and texts[5] are left unset on purpose. A missing figure leaves its
// place between the tags empty instead of showing 0, and a text made of one missing figure is
// empty as a whole.
TEST(SettingsPageStatsTest, FormatsAndMissingValues) {
  StatisticDto full;
  full.TotalPvPMatches = 120;
  full.TotalPvPMatchesWins = 71;
  full.TotalPvPMatchesLosses = 49;
  full.TotalTournaments = 11;
  full.TotalTournamentsWins = 4;
  full.TotalTournamentsLosses = 7;
  full.TotalGoals = 402;
  full.TotalPassedGoals = 317;
  full.TotalClubEvents = 9;
  full.RegularCupWinner = 2;
  full.RegularCupPrize = 5;
  full.LeagueCallWin = 6;
  full.LeagueCallLose = 3;
  const auto texts = SettingsPage::StatsTexts(full);
  EXPECT_EQ(texts[0], "<b>120</b> <size=37>(<color=#57D254>71</color>/<color=#FFCA42>49</color>)</size>");
  EXPECT_EQ(texts[1], "<b></b> <size=37>(<color=#57D254></color>/<color=#FFCA42></color>)</size>");
  // Tournament losses carry no colour tag, unlike the losses in texts[0].
  EXPECT_EQ(texts[2], "<b>11</b> <size=37>(<color=#57D254>4</color>/7)</size>");
  EXPECT_EQ(texts[3], "<color=#57D254>402</color>/<color=#FFCA42>317</color>");
  EXPECT_EQ(texts[4], "9");
  EXPECT_EQ(texts[5], "");
  // The total is not a field of its own: 2 wins plus 5 prizes give the 7 in bold.
  EXPECT_EQ(texts[6], "<b>7</b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42>5</color>)</size>");
  EXPECT_EQ(texts[7], "<color=#57D254>6</color>/<color=#FFCA42>3</color>");

  // Wins known and prizes missing: no total.
  StatisticDto partial;
  partial.RegularCupWinner = 2;
  EXPECT_EQ(SettingsPage::StatsTexts(partial)[6],
            "<b></b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42></color>)</size>");
}

TEST(SupportMailTest, OpensOneMailAddressWithTheFactsEscaped) {
  engine::DeviceFacts facts;
  facts.version = "1.4.2";
  facts.platform = engine::RuntimePlatform::Android;
  facts.installerName = "store";
  facts.systemLanguage = engine::SystemLanguage::Russian;
  facts.deviceModel = "Model X";
  facts.deviceName = "Phone";
  facts.deviceType = engine::DeviceType::Handheld;
  facts.operatingSystem = "OS 13";
  facts.processorCount = 8;
  facts.processorFrequency = 2400;
  facts.systemMemorySize = 7800;
  // Send takes no facts as arguments, so they are installed process-wide here and the same values
  // are handed to Body further down.
  engine::Device::Facts(facts);
  AccountSettings settings;
  settings.supportMail = "help@example.org";
  AccountSettings::Install(settings);
  std::vector<std::vector<std::string>> launched;
  // Records the arguments in place of opening a mail program. The lambda refers to the local
  // vector, so it must be cleared before the test returns.
  engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& arguments) {
    launched.push_back(arguments);
    return true;
  });

  EXPECT_TRUE(SupportMail::Send(kUserId, "Ice Wolves"));
  // The three globals are put back before the first ASSERT, because a failing ASSERT leaves the
  // test at once and would let the replacements leak into later tests.
  engine::UrlOpener::SetLauncher({});
  engine::Device::ResetFacts();
  AccountSettings::Install({});

  ASSERT_EQ(launched.size(), 1u);
  // The address is the last launch argument; whatever stands before it is not checked.
  const std::string& url = launched.front().back();
  // rfind with position 0 can match only at the start, so a result of 0 means the address begins
  // with this text. The subject already shows the escaping, with %20 for its space.
  EXPECT_EQ(url.rfind("mailto:help@example.org?subject=Kestrova%20Request&body=", 0), 0u) << url;
  // In a mailto address a plus sign is a literal plus, so form-style escaping of spaces would show
  // up in the player's mail.
  EXPECT_EQ(url.find('+'), std::string::npos) << url;
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  const std::string body = SupportMail::Body(kUserId, "Ice Wolves", facts);
  EXPECT_NE(body.find("\r\n\r\n\r\n\r\n"), std::string::npos);
  // Parts of the expected body are matched as one run, so the order of the lines and the CR LF
  // breaks between them are checked too. No league is passed in, which gives "none".
  EXPECT_NE(body.find(std::string("PlayerId: ") + kUserId + "\r\nTeam name: Ice Wolves\r\nLeague: none\r\n\r\n"
                      "App: Android 1.4.2\r\nInstaller: store\r\n"),
            std::string::npos);
  EXPECT_NE(body.find("Device: Phone (Model X) Handheld\r\nOS: OS 13\r\n"), std::string::npos);
  // The last line is built as frequency x processor count @memory, here 2400, 8 and 7800, and it
  // ends with a space.
  EXPECT_TRUE(body.ends_with("\r\nCPU: 2400x8 @7800 ")) << body;
}

TEST(NewsItemRendererTest, DateInTheDeviceCultureThenTheTitle) {
  // Counted in seconds from 1970 this is 14 November 2023, 22:13:20 UTC. The title is empty, so
  // only the date and the space after it are of interest.
  Tamvire::Game::Models::NewsData news{"", "", 1700000000};
  engine::CultureInfo::Current(engine::CultureInfo::EnUs());
  // The day comes first in both cultures, even in en-US; what the culture changes is the
  // separator, a slash here and a dot in Russian.
  EXPECT_TRUE(NewsItemRenderer::TitleLine(news).starts_with("14/11/23 "));
  engine::CultureInfo::Current(engine::CultureInfo::RuRu());
  EXPECT_TRUE(NewsItemRenderer::TitleLine(news).starts_with("14.11.23 "));
  // A timestamp too large for a date must leave the date part empty and keep the space before the
  // title, not throw.
  news.timestamp = std::numeric_limits<std::int64_t>::max();
  EXPECT_TRUE(NewsItemRenderer::TitleLine(news).starts_with(" "));
  engine::CultureInfo::ResetCurrentToDevice();
}

class SettingsPageTest : public AccountClientTest {
 protected:
  // The locale is set back because one test switches it to Russian and the manager outlives the
  // test. Game services are dropped last, so they stay installed while the base teardown runs.
  void TearDown() override {
    LocaleManager::Instance().CurrentLocaleType(LocaleType::EN);
    AccountClientTest::TearDown();
    engine::PlatformServices::Games(nullptr);
  }
  // Dereferences the instance unchecked, so call it only once the page exists, which
  // EnterThroughTheFooter waits for.
  SettingsPage& Page() { return *SettingsPage::Instance(); }
  engine::GameObject& Find(std::string_view path) {
    engine::GameObject* object = Page().gameObject().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Scrolls the page so that a row near its top (1) or bottom (0) is on screen.
  void ScrollTo(float position) {
    Page().gameObject().Find("Scroll")->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition(position);
    Client().Driver().Step(2);
  }
  // Goes to the page through the footer's tab, as the player does.
  void EnterThroughTheFooter() {
    engine::GameObject* tab = nullptr;
    // The tab bar is looked up from the scene roots because it is not part of the page, and the
    // page may not exist yet.
    for (engine::GameObject* root : engine::GameObject::AllRootObjects()) {
      if (engine::GameObject* found = root->Find("MainUI/TabBar/SettingsTab")) tab = found;
    }
    ASSERT_NE(tab, nullptr);
    Click(*tab);
    // The instance is tested for null before its object is read, since the navigator may have
    // selected the page before it has been created.
    ASSERT_TRUE(StepUntil([] {
      auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
      return navigator->SelectedPage() == NavigationPageTypes::Settings && SettingsPage::Instance() != nullptr &&
             SettingsPage::Instance()->gameObject().activeInHierarchy();
    }));
    // The statistics request holds the screen until it is answered (the
    // fixture's figures differ from the club record's).
    ASSERT_TRUE(StepUntil([&] { return Page()._statsPvp->text().find(">71<") != std::string::npos; }));
    Client().Driver().Step(2);
  }
};

// Entering the page asks for the statistics and shows them; setting the
// toggles from the record saves nothing; a tap on a toggle saves the four
// keys and tells the listeners.
TEST_F(SettingsPageTest, StatisticsAndToggles) {
  StartClient();
  // The bus is given the address of this local and a member function, so the object has to live
  // until the Remove at the end of the test.
  struct Counter : engine::LifetimeToken {
    int count = 0;
    void Hit() { ++count; }
  } soundEvents;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // Subscribing before the page opens matters: an event sent while the toggles are being filled
  // from the record would be counted, and the count of 0 below would fail.
  bus.Add(SettingsPage::SoundSettingsChangedEvent, &soundEvents, &Counter::Hit);
  EnterThroughTheFooter();
  EXPECT_EQ(Client().Peer().Requests("Club/get-user-statistic").size(), 1u);
  EXPECT_EQ(Page()._statsPvp->text(),
            "<b>120</b> <size=37>(<color=#57D254>71</color>/<color=#FFCA42>49</color>)</size>");
  EXPECT_EQ(Page()._statsGoals->text(), "<color=#57D254>402</color>/<color=#FFCA42>317</color>");
  EXPECT_EQ(Page()._statsRegularka->text(),
            "<b>7</b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42>5</color>)</size>");
  EXPECT_EQ(Page()._idText->text(), kUserId);
  EXPECT_FALSE(Page().accountButton->gameObject().activeSelf()) << "no game services on this device";
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  EXPECT_FALSE(store.HasKey("musicOnOffPrefKey"));
  // No key is stored yet and the toggle is on, so on is the default for music.
  EXPECT_TRUE(Page()._music->isOn());
  EXPECT_EQ(soundEvents.count, 0);

  Click(Page()._music->gameObject());
  // The fallback of -1 differs from both stored values, so a key that was never written cannot
  // pass for 0 or 1.
  EXPECT_EQ(store.GetInt("musicOnOffPrefKey", -1), 0);
  // Sound was not touched, yet its key is written too: one tap saves the whole record.
  EXPECT_EQ(store.GetInt("soundOnOffPrefKey", -1), 1);
  EXPECT_TRUE(store.HasKey("blurOnOffPrefKey"));
  EXPECT_TRUE(store.HasKey("antiBurnoutPrefKey"));
  // The sound manager keeps the opposite of the toggle: music off means mute is true.
  EXPECT_TRUE(ZRTools::SoundManager::SoundManager::Instance()->MuteMusic());
  EXPECT_EQ(soundEvents.count, 1);
  engine::AudioSource* music = ZRTools::SoundManager::SoundManager::Instance()->MusicSource();
  ASSERT_NE(music, nullptr);
  // The source is given a clip, started and paused by hand, so that the second tap has something
  // to resume. With no clip, isPlaying would say nothing about the toggle.
  music->clip(std::make_shared<engine::AudioClip>(engine::AudioClip{"theme", 60, {}}));
  music->Play();
  music->Pause();
  Click(Page()._music->gameObject());
  EXPECT_TRUE(music->isPlaying()) << "switching music on resumes it";
  EXPECT_EQ(store.GetInt("musicOnOffPrefKey", -1), 1);
  EXPECT_FALSE(ZRTools::SoundManager::SoundManager::Instance()->MuteMusic());
  EXPECT_EQ(soundEvents.count, 2);
  // Remove names the same event, object and method as Add did.
  bus.Remove(SettingsPage::SoundSettingsChangedEvent, &soundEvents, &Counter::Hit);
}

// The controller writes the record only when it says something changed,
// and every pause saves a changed record.
TEST_F(SettingsPageTest, TheControllerSavesOnlyAChangedRecord) {
  StartClient();
  auto* controller = Client().Root()->GetController<Tamvire::Game::Controllers::SettingsNewsController>();
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  int calls = 0;
  // With an unchanged record the callback is not called at all, so a caller must not wait for it
  // as a sign that saving is over.
  controller->SaveGameSettings([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(store.HasKey("musicOnOffPrefKey"));

  // This is a reference to the controller's own record. The values set below are what OnPaused
  // writes, and the cleared flag is read back through it.
  auto& data = controller->GameSettingsData();
  data.music = false;
  // Music and sound get opposite values, as do blur and antiBurnOut, so keys swapped within either
  // pair would be noticed.
  data.sound = true;
  data.blur = true;
  data.antiBurnOut = false;
  // Assigning the fields does not mark the record; without this flag OnPaused would write nothing.
  data.isChanged = true;
  controller->OnPaused();
  EXPECT_EQ(store.GetInt("musicOnOffPrefKey", -1), 0);
  EXPECT_EQ(store.GetInt("soundOnOffPrefKey", -1), 1);
  EXPECT_EQ(store.GetInt("blurOnOffPrefKey", -1), 1);
  EXPECT_EQ(store.GetInt("antiBurnoutPrefKey", -1), 0);
  EXPECT_FALSE(data.isChanged);
  // Changes the store behind the controller's back. The record still says music is off, so a
  // second write would turn this 1 back into 0; the 1 that remains proves that nothing was
  // written.
  store.SetInt("musicOnOffPrefKey", 1);
  controller->OnPaused();
  EXPECT_EQ(store.GetInt("musicOnOffPrefKey", -1), 1);
}

// Game services that never answer.
class SilentGameServices : public engine::IGameServices {
 public:
  int attempts = 0;
  // The callback is dropped without being called, so the wait can end only through the caller's
  // own time limit.
  void Authenticate(std::function<void(bool)>) override { ++attempts; }
  bool IsAuthenticated() const override { return false; }
};

// With game services the account button binds the platform account once;
// a platform that stays silent for 30 s counts as a refusal, which gives the
// sign-in its login type back.
TEST_F(SettingsPageTest, PlatformAccountButton) {
  auto games = std::make_shared<engine::FakeGameServices>();
  StartClient({}, [&] { engine::PlatformServices::Games(games); });
  EnterThroughTheFooter();
  Tamvire::Game::Account::AccountButton& button = *Page().accountButton;
  ASSERT_TRUE(button.gameObject().activeSelf());
  EXPECT_FALSE(button.infoCaption->activeSelf());
  Click(button.gameObject());
  EXPECT_EQ(games->attempts, 1);
  EXPECT_TRUE(button.IsBinded());
  EXPECT_TRUE(button.IsLocked());
  EXPECT_TRUE(button.infoCaption->activeSelf());
  EXPECT_FALSE(Tamvire::Game::Popups::PopupsManager::Instance()->IsFixedPreloader());
  // The button is locked once bound. A second tap must not reach the platform again, so the
  // attempts stay at 1.
  Click(button.gameObject());
  EXPECT_EQ(games->attempts, 1);
}

TEST_F(SettingsPageTest, ASilentPlatformCountsAsARefusal) {
  auto games = std::make_shared<SilentGameServices>();
  StartClient({}, [&] { engine::PlatformServices::Games(games); });
  EnterThroughTheFooter();
  auto* auth = Tamvire::Game::GSAuthorizationBehavior::Instance();
  // Remembered before the tap, because the tap sets the login type to GooglePlayGames while the
  // answer is still open, and the refusal has to restore this value.
  const auto before = auth->LoginType();
  Click(Page().accountButton->gameObject());
  EXPECT_EQ(games->attempts, 1);
  // The fixed preloader covers the screen for as long as the platform has not answered.
  EXPECT_TRUE(Tamvire::Game::Popups::PopupsManager::Instance()->IsFixedPreloader());
  EXPECT_EQ(auth->LoginType(), Tamvire::Game::SocialAccountTypeEnum::GooglePlayGames);
  // One second more than the 30 s limit, so the refusal has happened by the time of the checks.
  Seconds(31);
  EXPECT_FALSE(Tamvire::Game::Popups::PopupsManager::Instance()->IsFixedPreloader());
  EXPECT_FALSE(Page().accountButton->IsBinded());
  EXPECT_EQ(auth->LoginType(), before);
}

// Without an address the page offers the binding; once bound, the address
// takes the button's place at once.
TEST_F(SettingsPageTest, BindingAnAddressReplacesTheButton) {
  StartClient("no-email");
  // The loading screen's own e-mail popup goes first.
  ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<SmsPopup>() != nullptr; }));
  Client().Driver().Step(2);
  Click(engine::GameObject::FindObjectOfType<SmsPopup>()->_buttonClose->gameObject());
  // The old popup must be gone before the next one is opened; otherwise the later search by type
  // could find the one being closed.
  ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<SmsPopup>() == nullptr; }));
  EnterThroughTheFooter();
  ASSERT_TRUE(Page()._phoneButton->gameObject().activeSelf());
  EXPECT_FALSE(Page()._phoneText->gameObject().activeSelf());

  Click(Page()._phoneButton->gameObject());
  ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<SmsPopup>() != nullptr; }));
  Client().Driver().Step(2);
  SmsPopup& popup = *engine::GameObject::FindObjectOfType<SmsPopup>();
  // The page opens the popup in the mode that binds an address to the present account, not the one
  // that restores another account.
  EXPECT_EQ(popup.CurrentMode(), SmsPopup::Mode::Attach);
  Type(*popup._inputPhone, "new@example.org");
  Click(popup._buttonGetCode->gameObject());
  // The code field stays locked until the code request has been answered, so typing earlier would
  // not reach it.
  ASSERT_TRUE(StepUntil([&] { return popup._inputCode->interactable(); }));
  Type(*popup._inputCode, "1234");
  // The OK button needs both a code of four characters and the accepted rules.
  Click(popup._acceptRules->gameObject());
  Click(popup._buttonOk->gameObject());
  // Watches the page and not the popup: the reference taken above must not be used once the popup
  // has closed.
  ASSERT_TRUE(StepUntil([] { return !SettingsPage::Instance()->_phoneButton->gameObject().activeSelf(); }));
  EXPECT_TRUE(Page()._phoneText->gameObject().activeSelf());
  EXPECT_EQ(Page()._phoneText->text(), "new@example.org");
}

// The id goes to the clipboard with its confirmation; the language popup
// switches the language; the FAQ page unfolds one answer at a time.
TEST_F(SettingsPageTest, CopyIdLanguageAndFaq) {
  StartClient();
  EnterThroughTheFooter();
  Click(Find("Scroll/Content/IdRow/CopyId"));
  EXPECT_EQ(engine::Clipboard::Text(), kUserId);
  EXPECT_TRUE(Page()._copied->activeSelf());
  // The confirmation hides itself; after 180 steps it has to be gone without any tap.
  Client().Driver().Step(45 * 4);
  EXPECT_FALSE(Page()._copied->activeSelf());

  // The language and FAQ buttons sit low on the page, so the page is scrolled down before each of
  // those clicks.
  ScrollTo(0);
  Click(Find("Scroll/Content/LocaleButton"));
  ASSERT_TRUE(StepUntil(
      [] { return engine::GameObject::FindObjectOfType<Tamvire::Game::Account::LanguageSelectorPopup>() != nullptr; }));
  Client().Driver().Step(2);
  auto* popup = engine::GameObject::FindObjectOfType<Tamvire::Game::Account::LanguageSelectorPopup>();
  // The order of the toggles is fixed: index 0 is English and index 1 is Russian.
  auto* english = popup->toggleGroup->buttons[0].Get();
  auto* russian = popup->toggleGroup->buttons[1].Get();
  EXPECT_TRUE(english->Selected());
  EXPECT_FALSE(russian->Selected());
  Click(russian->gameObject());
  EXPECT_EQ(LocaleManager::Instance().CurrentLocaleType(), LocaleType::RU);
  // The choice is also stored as text under its own key, besides being applied to the running
  // client.
  EXPECT_EQ(engine::SettingsStore::Instance().GetString("loc"), "RU");
  EXPECT_FALSE(english->Selected());
  Click(popup->_basePopupControls.noButton->gameObject());
  ASSERT_TRUE(StepUntil(
      [] { return engine::GameObject::FindObjectOfType<Tamvire::Game::Account::LanguageSelectorPopup>() == nullptr; }));

  ScrollTo(0);
  Click(Find("Scroll/Content/FaqButton"));
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  ASSERT_EQ(navigator->SelectedPage(), NavigationPageTypes::Faq);
  std::vector<FaqRenderer*> entries = engine::GameObject::FindObjectsOfType<FaqRenderer>();
  ASSERT_EQ(entries.size(), 30u);
  // The search by type promises no order, so the entries are sorted by number. After that the
  // index is one less than the text key: entries[29] shows header30.
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->Num() < b->Num(); });
  EXPECT_EQ(entries[29]->_caption->text(), Local("game.faq.header30"));
  EXPECT_EQ(entries[29]->_answer->text(), Local("game.faq.answer30"));
  for (FaqRenderer* entry : entries) EXPECT_FALSE(entry->IsUnfolded()) << entry->Num();
  Click(entries[2]->_captionButton->gameObject());
  EXPECT_TRUE(entries[2]->IsUnfolded());
  // An open entry cannot be tapped shut, because its button is off. It closes when another entry
  // opens, and then its button comes back on.
  EXPECT_FALSE(entries[2]->_captionButton->interactable());
  Click(entries[4]->_captionButton->gameObject());
  EXPECT_TRUE(entries[4]->IsUnfolded());
  EXPECT_FALSE(entries[2]->IsUnfolded());
  EXPECT_TRUE(entries[2]->_captionButton->interactable());
  engine::GameObject* back =
      engine::GameObject::FindObjectOfType<Tamvire::Game::Views::Pages::FaqPage>()->gameObject().Find("Title/Back");
  ASSERT_NE(back, nullptr);
  Click(*back);
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Settings);
}

}  // namespace
}  // namespace account_test
