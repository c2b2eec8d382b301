/*
 * Builds the bot battle page, its leaderboard row and the older match notice entirely in code, and
 * registers each under the name or popup type by which it is later asked for. Each builder creates
 * its widgets first or as it goes and stores them in the handles of one behaviour component, so
 * the object tree and that component's fields have to change together. The notice has a second way
 * in: a club read from a fixture is converted to the popup's model and handed to a freshly opened
 * popup.
 */
#include "matches/older/BotBattlePageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/matches/EnemyTeamModel.h"
#include "game/matches/MatchPlayerModel.h"
#include "matches/older/BattleLogItemRenderer.h"
#include "matches/older/BotBattlePage.h"
#include "matches/older/MatchNotificationPopup.h"
#include "matches/pages/MatchStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Pages {

namespace {

namespace Parts = Renderers::TemplateParts;
using Style = MatchStyle;
using engine::TextAnchor;

// Serves as both the height of the tab bar and the gap left above the page body, so the two meet
// exactly when this value changes.
constexpr float kTabsHeight = 100;
constexpr std::string_view kNoticeFixture = "Data/MatchNotification";
constexpr std::string_view kBotsTabKey = "game.main.matchespage.tab.bots";
// Black at 60 percent opacity, stretched over the whole screen behind the notice's panel.
const engine::Color kShade{0, 0, 0, 0.6f};

// The image and its tuner sit on the same object, and the tuner is given that image as its source.
// The returned pointer is for filling a handle; the object belongs to the tree under the parent.
UI::Components::LogoImage* Logo(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size) {
  engine::RectTransform* rect = Parts::Place(parent, "Logo", anchor, position, size);
  auto* logo = rect->gameObject().AddComponent<UI::Components::LogoImage>();
  rect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

engine::Label* TextAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size) {
  return Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), Style::LineFontSize,
                     TextAnchor::MiddleCenter);
}

// Returns an empty string on success and a message on failure. A missing manager gives a null
// popup, and the cast of null is null again, so one test covers no manager, no popup and a popup
// of another type.
std::string OpenNotice(const Models::EnemyTeamModel& club) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::MatchNotificationPopup) : nullptr;
  if (dynamic_cast<Popups::MatchNotificationPopup*>(popup) == nullptr) return "the match notice did not open";
  // The popup accepts only a MatchPlayerModel, so the club is converted before it is handed over.
  popup->SetData(Models::MatchPlayerModel::From(club));
  return {};
}

}  // namespace

void BotBattlePageTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::BotBattlePage;

  engine::RectTransform* body = Parts::Fill(root, "Body");
  // Lowers only the top edge, by 100, which leaves the strip that the tab bar fills.
  body->offsetMax({0, -kTabsHeight});
  // These four are placed from the body's top edge by their centres. The timer covers 20 to 80
  // below it, the logo 100 to 280, the name 290 to 350 and the hardness 355 to 405, so a taller
  // one needs the ones below moved.
  engine::Label* timer = TextAt(body->gameObject(), "Timer", {0.5f, 1}, {0, -50}, {400, 60});
  UI::Components::LogoImage* logo = Logo(body->gameObject(), {0.5f, 1}, {0, -190}, {180, 180});
  engine::Label* name = TextAt(body->gameObject(), "TeamName", {0.5f, 1}, {0, -320}, {800, 60});
  engine::Label* hardness = TextAt(body->gameObject(), "TeamHardness", {0.5f, 1}, {0, -380}, {800, 50});
  engine::RectTransform* content = Parts::Place(body->gameObject(), "Leaderboard", {0.5f, 0.5f}, {0, -150}, {1000, 700});
  auto* list = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  list->spacing(4);
  // Without forced expansion the rows keep their preferred size. At 90 high with 4 between them,
  // seven rows take 7 * 90 + 6 * 4 = 654 of the 700 available, while eight would need 748.
  list->childForceExpandHeight(false);
  list->childForceExpandWidth(false);
  engine::RectTransform* start = Parts::Place(body->gameObject(), "Start", {0.5f, 0}, {0, 80}, Style::CloseButtonSize);
  engine::Button* startButton = Parts::TapArea(start, Style::Button);
  Parts::Text(Parts::Fill(start->gameObject(), "Label"), Style::NameFontSize, TextAnchor::MiddleCenter)->text(">");
  engine::RectTransform* running = Parts::Place(body->gameObject(), "RunningGo", {0.5f, 0}, {0, 200}, Style::CloseButtonSize);
  engine::Button* go = Parts::TapArea(running, Style::Button);
  // Starts hidden. The page receives both this object and the button on it, so it can switch the
  // whole object.
  running->gameObject().SetActive(false);

  engine::RectTransform* tabs = Parts::Place(root, "Tabs", {0.5f, 1}, {0, -kTabsHeight / 2}, {0, kTabsHeight});
  // Replaces the single anchor point given to Place with the two top corners. A width of 0 then
  // means exactly as wide as the parent, and a centre 50 below the top with a height of 100 puts
  // the bar flush with the top edge.
  tabs->anchorMin({0, 1});
  tabs->anchorMax({1, 1});
  auto* layout = tabs->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  layout->childForceExpandHeight(true);
  tabs->gameObject().AddComponent<engine::ToggleGroup>();
  auto* bar = tabs->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  // One template stands in for the toggle, the fake button and the spacer alike.
  const engine::Template tab(std::string(Style::HistoryTabTemplate));
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  // The order is significant: the page addresses tabs by number, and tab 1, the running match, is
  // the first entry.
  bar->provider = {{std::string(Style::HistoryTabMatchesKey), false, NavigationPageTypes::Matches},
                   {std::string(kBotsTabKey), true, NavigationPageTypes::BotBattlePage},
                   {std::string(Style::HistoryTabSearchKey), false, NavigationPageTypes::SearchRival}};

  // Added once all widgets exist, so each handle below can be filled straight away.
  auto* page = root.AddComponent<BotBattlePage>();
  page->_timer = timer;
  page->_teamName = name;
  page->_teamHardness = hardness;
  page->_logoImage = logo;
  page->_startButton = startButton;
  page->rowTemplate = engine::Template(std::string(BotBattlePage::RowTemplate));
  page->_content = content;
  page->_buttonGo = go;
  page->_runnungGo = &running->gameObject();
  page->navBar = bar;
}

void BotBattlePageTemplate::BuildRow(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({1000, 90});
  auto* element = root.AddComponent<engine::LayoutElement>();
  // Repeats the size set above for the leaderboard's layout group, so a row stays 1000 by 90
  // inside the list.
  element->preferredWidth(1000);
  element->preferredHeight(90);
  auto* background = root.AddComponent<engine::Image>();
  background->color(Style::RoomCard);
  auto* row = root.AddComponent<Renderers::BattleLogItemRenderer>();
  row->_bkg = background;
  // The first three columns are placed from the left edge and the last two from the right. In a
  // row 1000 wide the name spans 210 to 630, the wins 650 to 750 and the goals 770 to 990, so
  // widening one soon runs into the next.
  row->_num = TextAt(root, "Num", {0, 0.5f}, {50, 0}, {80, 60});
  row->_logo = Logo(root, {0, 0.5f}, {150, 0}, {70, 70});
  row->_name = TextAt(root, "Name", {0, 0.5f}, {420, 0}, {420, 60});
  row->_wins = TextAt(root, "Wins", {1, 0.5f}, {-300, 0}, {100, 60});
  row->_goals = TextAt(root, "Goals", {1, 0.5f}, {-120, 0}, {220, 60});
}

void BotBattlePageTemplate::BuildNotice(engine::GameObject& root) {
  auto* popup = root.AddComponent<Popups::MatchNotificationPopup>();
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(kShade);
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {}, {860, 560});
  panel->gameObject().AddComponent<engine::Image>()->color(Style::RoomCard);
  // The title and the yes button go into the controls inherited from the base popup; the logo and
  // the two labels are the notice's own.
  popup->_basePopupControls.title = TextAt(panel->gameObject(), "Title", {0.5f, 1}, {0, -60}, {780, 70});
  popup->logo = Logo(panel->gameObject(), {0.5f, 0.5f}, {0, 70}, {180, 180});
  popup->teamInfoLabel = TextAt(panel->gameObject(), "TeamInfo", {0.5f, 0.5f}, {0, -60}, {780, 60});
  popup->levelLabel = TextAt(panel->gameObject(), "Level", {0.5f, 0.5f}, {0, -120}, {780, 50});
  engine::RectTransform* yes = Parts::Place(panel->gameObject(), "Yes", {0.5f, 0}, {0, 70}, Style::CloseButtonSize);
  popup->_basePopupControls.yesButton = Parts::TapArea(yes, Style::Button);
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

void BotBattlePageTemplate::Register() {
  // The names come from the page's constants, and Build gives the page its row template from the
  // same constant, so the lookup and the registration cannot drift apart.
  engine::Resources::RegisterTemplate(std::string(BotBattlePage::TemplateName), Build);
  engine::Resources::RegisterTemplate(std::string(BotBattlePage::RowTemplate), BuildRow);
  ShellScenes::AddMainPage(NavigationPageTypes::BotBattlePage);
  Popups::RegisterPopupTemplate(PopupType::MatchNotificationPopup, BuildNotice);
  OpenScreenRegistry::RegisterWithFixture<Models::EnemyTeamModel>(ScreenName::Popup(PopupType::MatchNotificationPopup),
                                                                 std::string(kNoticeFixture), OpenNotice);
}

}  // namespace Tamvire::Game::Views::Pages
