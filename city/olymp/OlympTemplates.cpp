/*
 * Builds the object trees of the two olymp pages in code and registers them by name. Each build
 * function adds the page component to the root first, then creates the blocks from top to bottom
 * and stores handles to the parts in the page's fields, so the page works only with what is wired
 * here. Register also adds both pages to the main pages and installs an opener for the token
 * purchase popup, which shows the ladder page and polls until its standing is there.
 */
#include "city/olymp/OlympTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "city/olymp/NewOlympPage.h"
#include "city/olymp/OlympPage.h"
#include "city/olymp/OlympTemplateParts.h"
#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = OlympStyle;
using Placement::Band;
using Placement::Place;

// The layout sizes below are shared by several blocks: the rating page derives the top of its
// enemy rows and of its list from kHeaderHeight and kEnemyRows, so a change here moves the blocks
// under it too.
constexpr engine::Color kBackground{0.08f, 0.10f, 0.17f, 1};
constexpr float kHeaderHeight = 260;
constexpr int kEnemyRows = 5;
// Higher than the rating page's header because this one also carries the 360 high block of the
// next bot.
constexpr float kLadderHeaderHeight = 560;

using OlympTemplateParts::Press;
using OlympTemplateParts::Text;

// The rows' entries, one after another from the top.
UIAnim::AnimPlayer* AddRowsPlayer(engine::GameObject& root) {
  auto* player = root.AddComponent<UIAnim::AnimPlayer>();
  player->_innerDelay = Style::RowAppearStep;
  return player;
}

}  // namespace

// Stacks a header, a fixed set of enemy rows and a scrolled top list, with a wait overlay over the
// whole page. The first three go into _blocks; the overlay is kept apart in _resultsWait.
void OlympTemplates::BuildRatingPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Olimp;
  auto* page = root.AddComponent<OlympPage>();
  page->_animPlayer = AddRowsPlayer(root);

  engine::RectTransform* header = Band(root, "Header", 0, kHeaderHeight);
  page->_blocks.emplace_back(&header->gameObject());
  page->_myRating = Text(header->gameObject(), "MyRating", {0, 1}, {300, 70}, {20, -20});
  page->_place = Text(header->gameObject(), "Place", {0, 1}, {400, 60}, {20, -100}, Style::SmallFontSize);
  page->_tokensAvailable = Text(header->gameObject(), "Tokens", {1, 1}, {200, 70}, {-150, -20});
  page->_addTokens = Press(header->gameObject(), "AddTokens", "+", {1, 1}, {90, 90}, {-20, -10});
  // The same holder with a "Text" child that Text builds, written out because this label takes the
  // Mark colour.
  engine::RectTransform* tokenHolder = Place(header->gameObject(), "TokenTimer", {1, 1}, {300, 60}, {-20, -110});
  page->_tokenTimer = PageWidgets::AddLabel(tokenHolder->gameObject(), "Text", "", Style::SmallFontSize, Style::Mark);
  page->_dayTimer = Text(header->gameObject(), "DayTimer", {0.5f, 0}, {400, 60}, {0, 20}, Style::SmallFontSize);
  page->_refreshOpponents = Press(header->gameObject(), "Refresh", "", {1, 0}, {240, 80}, {-20, 10});
  // The price has no label of its own: it is written into the refresh button's caption, which is
  // why the button is created with an empty text. The lookup goes by name, so the button must have
  // a child called "Label".
  page->_refreshPrice = engine::Handle<engine::Label>(
      page->_refreshOpponents->gameObject().Find("Label")->GetComponent<engine::Label>());

  engine::RectTransform* enemies = Band(root, "Enemies", kHeaderHeight, kEnemyRows * (Style::RowHeight + 10));
  page->_blocks.emplace_back(&enemies->gameObject());
  for (int i = 0; i < kEnemyRows; ++i) {
    auto row = engine::Resources::Instantiate<Renderers::OlympLeaderboardItemRenderer>(Style::RowPlayTemplate,
                                                                                        &enemies->gameObject());
    // A row that could not be created is left out of _enemies, so that list can be shorter than
    // kEnemyRows. The position below comes from `i`, so the other rows keep their places and a gap
    // remains.
    if (!row) continue;
    row->gameObject().name("Enemy" + std::to_string(i));
    auto* rowRect = engine::RectTransform::Of(&row->gameObject());
    rowRect->anchorMin({0, 1});
    rowRect->anchorMax({1, 1});
    rowRect->pivot({0.5f, 1});
    // The anchors span the parent's width, so -20 means 20 narrower than the parent, a margin of
    // 10 on either side.
    rowRect->sizeDelta({-20, Style::RowHeight});
    // Rows hang from the top edge with a gap of 10: row 0 starts at 0 and row 2 at two row heights
    // plus 20 below it.
    rowRect->anchoredPosition({0, -i * (Style::RowHeight + 10)});
    page->_enemies.push_back(row);
    // The animations are added in row order, which is the order from top to bottom. A row without
    // _appear is still usable and just takes no part in the opening animation.
    if (row->_appear) page->_animPlayer->_anims.emplace_back(row->_appear.Get());
  }

  // The header, then five rows with their gaps, then 10 more: 260 + 5 * (RowHeight + 10) + 10,
  // which is 320 plus five row heights.
  const float topOfList = kHeaderHeight + kEnemyRows * (Style::RowHeight + 10) + 10;
  engine::RectTransform* view = engine::RectTransform::Create("TopList", &root);
  view->Stretch();
  // After Stretch the view covers the whole root; pulling only its top edge down leaves the other
  // three edges following the screen.
  view->offsetMax({0, -topOfList});
  page->_blocks.emplace_back(&view->gameObject());
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(Style::RowHeight);
  list->spacing(10);
  // The list names its row template instead of creating rows here. It is the plain row, while the
  // enemies above use the one with the play block.
  list->rowTemplate(engine::Template(std::string(Style::RowTemplate)));
  page->_recyclingList = list;

  // Created after the other blocks so that, as the last child, it lies over them. It starts
  // hidden.
  engine::RectTransform* wait = engine::RectTransform::Create("ResultsWait", &root);
  wait->Stretch();
  wait->gameObject().AddComponent<engine::Image>()->color({0, 0, 0, 0.6f});
  PageWidgets::AddLabel(wait->gameObject(), "Text", "...", Style::FontSize, Style::Text);
  page->_resultsWait = &wait->gameObject();
  wait->gameObject().SetActive(false);
}

// Has a header with the next bot and its play block, and a leaderboard below. Content and OnTop
// take the same place in the header, so only one of them should be active at a time; the build
// leaves Content active and OnTop hidden.
void OlympTemplates::BuildLadderPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::NewOlymp;
  auto* page = root.AddComponent<NewOlympPage>();
  page->_animPlayer = AddRowsPlayer(root);

  engine::RectTransform* header = Band(root, "Header", 0, kLadderHeaderHeight);
  page->_blocks.emplace_back(&header->gameObject());
  page->_place = Text(header->gameObject(), "Place", {0, 1}, {500, 70}, {20, -20}, Style::SmallFontSize);
  page->_tokensAvailable = Text(header->gameObject(), "Tokens", {1, 1}, {200, 70}, {-150, -20});
  page->_addTokens = Press(header->gameObject(), "AddTokens", "+", {1, 1}, {90, 90}, {-20, -10});
  engine::RectTransform* tokenHolder = Place(header->gameObject(), "TokenTimer", {1, 1}, {300, 60}, {-20, -110});
  page->_tokenTimer = PageWidgets::AddLabel(tokenHolder->gameObject(), "Text", "", Style::SmallFontSize, Style::Mark);

  // The next bot: logo, level, power, its reward and the play block.
  engine::RectTransform* content = Place(header->gameObject(), "Content", {0.5f, 0}, {1000, 360}, {0, 20});
  page->_content = &content->gameObject();
  engine::RectTransform* logo = Place(content->gameObject(), "BotLogo", {0, 0.5f}, {180, 180}, {20, 0});
  page->_botLogo = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  page->_botName = Text(content->gameObject(), "BotName", {0.5f, 1}, {400, 60}, {0, -10});
  page->_botPower = Text(content->gameObject(), "BotPower", {0.5f, 1}, {400, 60}, {0, -80}, Style::SmallFontSize);
  page->_rewardDescr = Text(content->gameObject(), "RewardDescr", {0.5f, 0.5f}, {400, 60}, {0, -10}, Style::SmallFontSize);
  engine::RectTransform* reward = Place(content->gameObject(), "Reward", {1, 1}, {200, 200}, {-20, -10});
  page->_olympReward = OlympRewardsHolder::Build(reward->gameObject());
  // The block is exactly as wide as the full bar. The play button and the fill both stretch over
  // it, so switching one off and the other on swaps them in place.
  engine::RectTransform* block = Place(content->gameObject(), "PlayBlock", {0.5f, 0}, {NewOlympPage::MaskWidth, 100}, {0, 10});
  engine::Button* play = PageWidgets::AddButton(block->gameObject(), "Play", "Play", Style::FontSize, Style::Button, Style::Text);
  engine::RectTransform::Of(&play->gameObject())->Stretch();
  page->_play = play;
  page->_animButton._playButtonGo = &play->gameObject();
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &block->gameObject());
  fill->Stretch();
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &fill->gameObject());
  // Pinned to the left edge, with its pivot there too: reducing the width moves only the right
  // end, so the bar shrinks towards the left. The vertical anchors span the parent, so a height
  // delta of 0 means full height, and code that changes the width has to keep that delta.
  mask->anchorMin({0, 0});
  mask->anchorMax({0, 1});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({NewOlympPage::MaskWidth, 0});
  mask->gameObject().AddComponent<engine::Image>()->color(Style::Fill);
  page->_animButton._animGo = &fill->gameObject();
  page->_animButton._animMask = mask;
  fill->gameObject().SetActive(false);
  engine::RectTransform* onTop = Place(header->gameObject(), "OnTop", {0.5f, 0}, {1000, 360}, {0, 20});
  PageWidgets::AddLabel(onTop->gameObject(), "Text", "TOP", Style::FontSize, Style::Mark);
  page->_onTop = &onTop->gameObject();
  onTop->gameObject().SetActive(false);

  // The leaderboard: pooled rows in a scrolled column.
  engine::RectTransform* view = engine::RectTransform::Create("Leaderboard", &root);
  view->Stretch();
  // The list starts 570 below the top, the header's 560 and a gap of 10.
  view->offsetMax({0, -(kLadderHeaderHeight + 10)});
  page->_blocks.emplace_back(&view->gameObject());
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* container = Band(view->gameObject(), "Container", 0, 0);
  auto* column = container->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(10);
  // Rows keep their own width and are centred, while their height comes from the layout. Without
  // the forced expansion turned off, a few rows would be spread over spare height.
  column->childControlWidth(false);
  column->childControlHeight(true);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  // The container is created with height 0 and gets its height from the rows it holds, which is
  // what gives the scroll something to move.
  container->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(container);
  scroll->viewport(view);
  page->_container = &container->gameObject();
}

void OlympTemplates::Register() {
  // The rating page creates its enemy rows from a row template by name, so these have to be
  // registered by the time that page is built.
  Renderers::OlympLeaderboardItemRenderer::Register();
  Popups::RegisterPopupTemplate(PopupType::OlympPayTokentsPopup, Popups::OlympPayTokensPopup::Build);
  engine::Resources::RegisterTemplate("Pages/Olimp", BuildRatingPage);
  engine::Resources::RegisterTemplate("Pages/NewOlymp", BuildLadderPage);
  ShellScenes::AddMainPage(NavigationPageTypes::Olimp);
  ShellScenes::AddMainPage(NavigationPageTypes::NewOlymp);
  // The purchase takes its wallet from the page it is opened over: the bot
  // ladder page is shown first.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::OlympPayTokentsPopup), [](const OpenScreenRegistry::Done& done) {
    // An error text from opening the page goes straight to `done`, and no timer is started.
    if (std::string error = OpenScreenRegistry::OpenPage(NavigationPageTypes::NewOlymp); !error.empty()) {
      done(error);
      return;
    }
    // The page loads its standing when shown; the popup opens once it is there.
    auto waits = std::make_shared<int>(0);
    // The timer callback has to cancel its own timer, so the call object is shared and exists
    // before Repeat returns the value stored in it.
    auto call = std::make_shared<engine::DelayedCall>();
    *call = engine::Timers::Repeat(0.1F, 0.1F, [done, waits, call] {
      // The root and the controller are looked up again on each tick; while either is missing the
      // tick just counts as not ready.
      Controllers::IGameRoot* root = GameRoot::Instance();
      auto* ladder = root ? root->GetController<Controllers::NewOlympController>() : nullptr;
      if (ladder && ladder->Model) {
        call->Cancel();
        done(OpenScreenRegistry::OpenPopup(PopupType::OlympPayTokentsPopup));
      } else if (++*waits > 300) {
        call->Cancel();
        done("the olymp ladder standing did not load");
      }
    }, engine::TimeKind::Unscaled);
  });
}

}  // namespace Tamvire::Game::Views::Pages
