/*
 * Builds the season screens in code and registers them by name, so they can later be created from
 * their templates. Each builder adds components to an empty root, lays out the children and stores
 * handles to them in the fields of the page, card or banner component, which then works through
 * those handles. Parts that depend on data start inactive and wait for that component to show
 * them. The file-local helpers hold the shared pieces: texts, icons, cue animators, reward views
 * and the card body. Register must run before any of these templates is asked for.
 */
#include "matches/season/SeasonTemplates.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/anim/Animator.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/TextIconControl.h"
#include "game/matches/SeasonController.h"
#include "shell/pages/PagePlacement.h"
#include "matches/pages/PvpRoomPageTemplate.h"
#include "common/olymp/OlympRewardsHolder.h"
#include "matches/season/OlympRewardHolderView.h"
#include "matches/season/SeasonBanner.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonPage.h"
#include "matches/season/SeasonStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ScreenName.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"

namespace Tamvire::Game::Views {

namespace {

using S = SeasonStyle;
using Renderers::SeasonMatchRenderer;
using Pages::PageWidgets;
namespace Parts = Renderers::TemplateParts;
using RewardView = SeasonMatchRenderer::RewardView;
using Pages::Placement::Band;

// The label's colour is set here, so code that reads it afterwards, as CueMachine does, sees the
// final colour.
engine::Label* TextAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size, float fontSize) {
  engine::Label* label = Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), fontSize,
                                     engine::TextAnchor::MiddleCenter);
  label->color(S::Text);
  return label;
}

// A picture of `sprite` (flat placeholder art until the asset exists) that
// says what the number beside it counts.
engine::Image* IconAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                      std::string_view sprite, engine::Color color) {
  engine::Image* icon = Parts::Picture(Parts::Place(parent, std::move(name), anchor, position, S::HeaderIconSize), color);
  icon->sprite(engine::Resources::LoadSprite(sprite));
  return icon;
}

// The change cue of a header value: "Green" or "Red" tints the label for a
// moment, then it goes back to its colour.
engine::Animator* CueMachine(engine::Label& label) {
  // The resting colour is read once, now. Set the label's colour before calling this: a colour
  // given later is replaced by the captured one the next time Idle is entered. The callbacks hold
  // a handle and test it, so a label that has been destroyed is left alone.
  auto* machine = label.gameObject().AddComponent<engine::Animator>();
  engine::Handle<engine::Label> text(&label);
  const engine::Color rest = label.color();
  machine->AddState("Idle");
  machine->SetStateCallbacks("Idle", {[text, rest] {
                                        if (text) text->color(rest);
                                      },
                                      {}, {}});
  // State and trigger share one name. The transition from any state lets a new cue interrupt one
  // still playing, for example Red arriving 0.2 s into a Green; each tint state lasts 0.6 s and
  // leads back to Idle, whose callback restores the colour.
  for (const auto& [trigger, tint] : {std::pair{"Green", S::CueGreen}, std::pair{"Red", S::CueRed}}) {
    machine->AddState(trigger, S::CueSeconds, false, "Idle");
    machine->AddTransition(engine::Animator::kAnyState, trigger, trigger);
    // The tint is copied into the callback because the pair it comes from lives no longer than
    // this loop.
    machine->SetStateCallbacks(trigger, {[text, colour = tint] {
                                           if (text) text->color(colour);
                                         },
                                         {}, {}});
  }
  return machine;
}

// A horizontal row of player cards.
engine::RectTransform* PlayerRow(engine::GameObject& parent, std::string name, float top, float height) {
  // The row takes the cards at their own sizes, since neither width nor height is controlled by
  // the layout; it just spaces and centres them.
  engine::RectTransform* row = Band(parent, std::move(name), top, height);
  auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childAlignment(engine::TextAnchor::MiddleCenter);
  return row;
}

// One reward view of a card: its frame, amount and, per kind, a title with
// the platinum stars, an icon and the talent captions.
void AddRewardView(engine::GameObject& rewards, SeasonMatchRenderer& card, RewardView view, std::string name) {
  // Every reward view sits at the same centre point with the same size, so they overlap and are
  // meant to be shown one at a time.
  engine::RectTransform* rect = Parts::Place(rewards, std::move(name), {0.5f, 0.5f}, {0, 0}, S::RewardViewSize);
  // The enum value is the index into the card's view array, so a new RewardView needs room in that
  // array as well as an entry in BuildCard's list.
  SeasonMatchRenderer::RewardParts& parts = card._rewardViews[static_cast<std::size_t>(view)];
  parts.root = engine::Handle<engine::GameObject>(&rect->gameObject());
  parts.frame = Parts::Picture(rect, S::RewardPanel);
  engine::GameObject& root = rect->gameObject();
  if (view == RewardView::Card || view == RewardView::Career) {
    parts.icon = Parts::Picture(Parts::Place(root, "Icon", {0.5f, 0.6f}, {0, 0}, {80, 80}));
  }
  // The two captions share one place above the icon. The talent caption starts hidden and the
  // common one visible, so whoever shows one must hide the other.
  if (view == RewardView::Card) {
    engine::Label* common = TextAt(root, "CommonCaption", {0.5f, 1}, {0, -14}, {S::RewardViewSize.x, 28}, S::SmallFontSize);
    engine::Label* talent = TextAt(root, "TalentCaption", {0.5f, 1}, {0, -14}, {S::RewardViewSize.x, 28}, S::SmallFontSize);
    talent->text("Talent");
    talent->gameObject().SetActive(false);
    parts.commonCaption = engine::Handle<engine::GameObject>(&common->gameObject());
    parts.talentCaption = engine::Handle<engine::GameObject>(&talent->gameObject());
  }
  if (view == RewardView::Player) {
    parts.title = TextAt(root, "Title", {0.5f, 1}, {0, -14}, {S::RewardViewSize.x, 28}, S::SmallFontSize);
    engine::RectTransform* stars = Parts::Place(root, "Stars", {0.5f, 0.5f}, {0, 0}, {S::StarSize.x * S::StarCount, S::StarSize.y});
    // Stars are anchored to the left edge of a strip 5 * 28 = 140 wide, each centred in its own
    // slot: x is 14, 42, 70, 98 and 126. They are appended from left to right, so the first n
    // entries of _stars are the n leftmost stars. This branch runs for the Player view alone, so a
    // card gets one set of five.
    for (int i = 0; i < S::StarCount; ++i) {
      engine::RectTransform* star = Parts::Place(stars->gameObject(), "Star" + std::to_string(i + 1), {0, 0.5f},
                                                 {S::StarSize.x * (i + 0.5f), 0}, S::StarSize);
      engine::Image* image = Parts::Picture(star);
      star->gameObject().SetActive(false);
      card._stars.emplace_back(image);
    }
  }
  // Created for every kind of view, so the amount can be written without checking the kind; title,
  // icon and captions stay unset where the kind has none.
  parts.amount = TextAt(root, "Amount", {0.5f, 0}, {0, 20}, {S::RewardViewSize.x, 36}, S::SmallFontSize);
  root.SetActive(false);
}

// One body serves both card sizes. Children hang on edges or the centre with fixed offsets, so the
// number stays in the top left corner and the power in the top right whether the card is 480 or
// 980 wide.
void BuildCard(engine::GameObject& root, engine::Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(size);
  // The ladder's vertical layout controls height but not width, so a card placed directly in it
  // gets its height from this element and its width from sizeDelta. Both are set from the same
  // size to keep them in agreement.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(size.x);
  element->preferredHeight(size.y);
  Parts::Picture(rect, S::Card);
  auto* card = root.AddComponent<SeasonMatchRenderer>();
  card->_matchNum = TextAt(root, "Number", {0, 1}, {110, -30}, {200, 44}, S::CardFontSize);
  card->_power = TextAt(root, "Power", {1, 1}, {-110, -30}, {200, 44}, S::CardFontSize);
  card->_score = TextAt(root, "Score", {0.5f, 0.5f}, {0, 0}, {300, 80}, S::TitleFontSize);
  // Hidden at first, because the score shares the centre of the card with the rewards.
  card->_score->gameObject().SetActive(false);

  engine::RectTransform* rewards = Parts::Place(root, "Rewards", {0.5f, 0.5f}, {0, 10}, S::RewardViewSize);
  card->_allRewardsGo = engine::Handle<engine::GameObject>(&rewards->gameObject());
  // Pairs each reward kind with the name of its child object. The order here sets the order of the
  // children, not the array index, which comes from the enum.
  const std::pair<RewardView, const char*> views[] = {
      {RewardView::Money, "MoneyView"},       {RewardView::Gold, "GoldView"},
      {RewardView::Player, "PlayerView"},     {RewardView::Equipment, "EquipmentView"},
      {RewardView::Card, "CardView"},         {RewardView::Contract, "ContractView"},
      {RewardView::Tokens, "TokensView"},     {RewardView::Voucher, "VoucherView"},
      {RewardView::PartyMaterial, "PartyMaterialView"}, {RewardView::Experience, "ExperienceView"},
      {RewardView::Career, "CareerView"}};
  for (const auto& [view, name] : views) AddRewardView(rewards->gameObject(), *card, view, name);

  // The play button and the waiting bar below use the same anchor and offset, so they take turns
  // in one spot: the button's object starts active, the bar's inactive.
  engine::RectTransform* play = Parts::Place(root, "Play", {0.5f, 0}, {0, 50}, {260, 80});
  card->_playGo = engine::Handle<engine::GameObject>(&play->gameObject());
  engine::Button* button = PageWidgets::AddButton(play->gameObject(), std::string(S::PlayButtonName), "Play",
                                                  S::CardFontSize, S::PlayButton, S::Text);
  engine::RectTransform::Of(&button->gameObject())->Stretch();
  card->_playButton = button;

  engine::RectTransform* bar = Parts::Place(root, "Bar", {0.5f, 0}, {0, 50}, {S::BarWidth, S::BarHeight});
  Parts::Picture(bar, S::RewardPanel);
  // The mask is pinned to the bar's left edge and stretched over its height, with the pivot on the
  // left. Changing sizeDelta.x alone therefore shrinks or grows it from the right: 153 is a full
  // bar, 76.5 half of one. The zero in sizeDelta.y means exactly the bar's height.
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &bar->gameObject());
  mask->anchorMin({0, 0});
  mask->anchorMax({0, 1});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({S::BarWidth, 0});
  Parts::Picture(mask, S::Bar);
  card->_animMask = mask;
  card->_animGo = engine::Handle<engine::GameObject>(&bar->gameObject());
  bar->gameObject().SetActive(false);

  // Added after the other children and filling the whole card, so the half-transparent cover lies
  // over everything on it.
  engine::RectTransform* lock = Parts::Fill(root, "Lock");
  Parts::Picture(lock, S::Lock);
  card->_lockGo = engine::Handle<engine::GameObject>(&lock->gameObject());
  lock->gameObject().SetActive(false);
}

// The opener of the result popup on its own: the stand-in's ladder match
// answer against the bot it beat (or the first bot) of the signed-in season.
std::string OpenResult(const SeasonMatchRenderer::SeasonMatchInfoDto& info) {
  // Stays default-constructed when there is no root, no season controller, no model or no bot with
  // the passed Id; the popup is still opened with it.
  SeasonMatchRenderer::SeasonBot bot;
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* season = root != nullptr ? root->GetController<Controllers::SeasonController>() : nullptr;
  if (season != nullptr && season->ModelSimple() && season->ModelSimple()->Bots) {
    // The loop doesn't stop at a hit, so with a repeated Id the last such bot is used.
    for (const auto& candidate : *season->ModelSimple()->Bots) {
      if (candidate.Id == info.LastBotPassed) bot = candidate;
    }
  }
  // An empty string means the popup opened; any other text is the reason it did not.
  return SeasonMatchRenderer::OpenResultPopup(info, bot) != nullptr ? std::string() : "no result popup";
}

}  // namespace

// Two of these cards take 2 * 480 = 960, which leaves 20 for the gap within the width of one big
// card.
void SeasonTemplates::BuildSmallCard(engine::GameObject& root) { BuildCard(root, S::SmallCardSize); }

void SeasonTemplates::BuildBigCard(engine::GameObject& root) { BuildCard(root, S::BigCardSize); }

// Creation order matters here: the header and tabs come first, then the two backgrounds, then the
// four blocks, so that the blocks lie over the backgrounds. The finished state is that of the team
// tab, with its block and the short background active and the rest hidden.
void SeasonTemplates::BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  // The identifier must match the one given to AddMainPage in Register, as navigation knows the
  // page by it.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Season;
  auto* group = root.AddComponent<engine::CanvasGroup>();
  auto* page = root.AddComponent<Pages::SeasonPage>();
  page->_canvasGroup = group;
  // The page keeps templates by name and not built objects, so cards can be created when the
  // ladder or the line-up is filled.
  page->_smallCard = engine::Template(std::string(S::SmallCardTemplate));
  page->_bigCard = engine::Template(std::string(S::BigCardTemplate));
  page->_playerCard = engine::Template(std::string(Renderers::TeamRenderersStyle::PlayerRendererTemplate));

  // Header: coins, pack price, time left, crown; power and form; the two pack buttons.
  engine::RectTransform* header = Band(root, "Header", 0, S::HeaderHeight);
  engine::GameObject& top = header->gameObject();
  // Each number has the icon of what it counts on its left: the season's
  // coins, the price of a pack in them, the line's power and physical form.
  const float iconX = -S::HeaderIconSize.x / 2 - 4;
  engine::RectTransform* coinsRect = Parts::Place(top, "Coins", {0.12f, 0.72f}, {0, 0}, {220, 60});
  auto* coins = coinsRect->gameObject().AddComponent<UI::Components::TextIconControl>();
  // The icon's centre is 22 from the left edge, so the 44 wide picture covers 0 to 44. The value
  // starts at 44 + 8 = 52, which leaves a gap of 8 between them.
  coins->_icon = IconAt(coinsRect->gameObject(), "Icon", {0, 0.5f}, {S::HeaderIconSize.x / 2, 0}, S::CoinSprite,
                        S::CoinColor);
  engine::RectTransform* coinsValue = Parts::Fill(coinsRect->gameObject(), "Value");
  coinsValue->offsetMin({S::HeaderIconSize.x + 8, 0});
  coins->_label = Parts::Text(coinsValue, S::CardFontSize, engine::TextAnchor::MiddleLeft);
  coins->_label->color(S::Text);
  page->_coins = coins;
  page->_packCost = TextAt(top, "PackCost", {0.32f, 0.72f}, {0, 0}, {160, 60}, S::CardFontSize);
  // Left alignment keeps the text beside its icon however short the price is; centred text would
  // drift away from it.
  page->_packCost->alignment(engine::TextAnchor::MiddleLeft);
  // The icon is a child of the label, so it moves and hides together with it. At iconX = -44 / 2 -
  // 4 = -26 it spans -48 to -4, ending 4 short of the label's left edge.
  IconAt(page->_packCost->gameObject(), "Icon", {0, 0.5f}, {iconX, 0}, S::CoinSprite, S::CoinColor);
  page->_timer = TextAt(top, "Timer", {0.55f, 0.72f}, {0, 0}, {300, 60}, S::CardFontSize);
  engine::RectTransform* crown = Parts::Place(top, "BoostCrown", {0.72f, 0.72f}, {0, 0}, {60, 60});
  Parts::Picture(crown, S::Crown);
  crown->gameObject().SetActive(false);
  page->_boostCrown = engine::Handle<engine::GameObject>(&crown->gameObject());
  page->_footballPower = TextAt(top, "Power", {0.2f, 0.28f}, {0, 0}, {300, 60}, S::TitleFontSize);
  page->_footballPower->alignment(engine::TextAnchor::MiddleLeft);
  IconAt(page->_footballPower->gameObject(), "Icon", {0, 0.5f}, {iconX, 0}, S::PowerSprite, S::PowerColor);
  // Called after TextAt has set the colour, because CueMachine remembers the colour it finds as
  // the one to return to.
  page->_footballAnimator = CueMachine(*page->_footballPower);
  page->_physicalForm = TextAt(top, "Form", {0.5f, 0.28f}, {0, 0}, {220, 60}, S::TitleFontSize);
  page->_physicalForm->alignment(engine::TextAnchor::MiddleLeft);
  IconAt(page->_physicalForm->gameObject(), "Icon", {0, 0.5f}, {iconX, 0}, S::FormSprite, S::FormColor);
  page->_mediaAnimator = CueMachine(*page->_physicalForm);
  // Both anchors are put on one point, so the button keeps its fixed size and doesn't stretch with
  // the header.
  const auto headerButton = [&](std::string_view name, std::string_view text, engine::Vector2 anchor) {
    engine::Button* button = PageWidgets::AddButton(top, std::string(name), text, S::CardFontSize, S::Button, S::Text);
    auto* buttonRect = engine::RectTransform::Of(&button->gameObject());
    buttonRect->anchorMin(anchor);
    buttonRect->anchorMax(anchor);
    buttonRect->sizeDelta(S::HeaderButtonSize);
    return button;
  };
  // The two centres are 0.9 - 0.74 = 0.16 of the header's width apart, so buttons 160 wide stand
  // clear of each other once the header is wider than 1000.
  page->_openPack = headerButton(S::OpenPackButtonName, "x1", {0.74f, 0.28f});
  page->_packsX10Btn = headerButton(S::X10ButtonName, "x10", {0.9f, 0.28f});

  // Tabs under the header.
  engine::RectTransform* tabs = Band(root, "Tabs", S::HeaderHeight, S::TabHeight);
  // The group ties the four toggles together, so that turning one tab on turns the previous one
  // off.
  auto* toggles = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  const auto tab = [&](std::string name, std::string_view text, float x) {
    engine::RectTransform* tabRect = Parts::Place(tabs->gameObject(), std::move(name), {x, 0.5f}, {0, 0},
                                                  {250, S::TabHeight - 10});
    // The tab's picture takes the taps.
    engine::Image* face = Parts::Picture(tabRect, S::RewardPanel);
    face->raycastTarget(true);
    auto* toggle = tabRect->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic(face);
    // The selected state is shown by the mark alone, so the toggle's own tinting is switched off.
    toggle->transition(engine::Selectable::Transition::None);
    engine::RectTransform* mark = engine::RectTransform::Create("On", &tabRect->gameObject());
    mark->Stretch();
    engine::Image* markImage = Parts::Picture(mark, S::Button);
    // The mark covers the whole face; without this it would be hit in place of the picture that is
    // the toggle's target.
    markImage->raycastTarget(false);
    toggle->graphic(markImage);
    PageWidgets::AddLabel(tabRect->gameObject(), "Text", text, S::SmallFontSize, S::Text);
    toggle->group(toggles);
    return toggle;
  };
  // The four positions are the middles of four equal quarters of the strip: 1/8, 3/8, 5/8 and 7/8.
  page->_toggleTeam = tab("TabTeam", "TEAM", 0.125f);
  page->_toggleCollection = tab("TabCollection", "COLLECTION", 0.375f);
  page->_toggleSeason = tab("TabSeason", "SEASON", 0.625f);
  page->_toggleLeaderboard = tab("TabLeaderboard", "LEADERS", 0.875f);

  // 200 + 90 = 290, the distance from the top of the page at which the backgrounds and blocks
  // begin.
  const float bodyTop = S::HeaderHeight + S::TabHeight;
  const auto below = [&](std::string name, float from) {
    engine::RectTransform* part = engine::RectTransform::Create(std::move(name), &root);
    // Stretched over the page and then lowered at the top edge alone, so the part reaches the
    // bottom on any screen height.
    part->Stretch();
    part->offsetMax({0, -from});
    return part;
  };
  // As tall as the line-up's row, 260, so it backs just the team tab, while the long one runs to
  // the bottom of the page.
  engine::RectTransform* shortBkg = Band(root, "BkgShort", bodyTop, S::TeamHeight);
  Parts::Picture(shortBkg, S::ShortBackground)->raycastTarget(false);
  page->_bkgShort = engine::Handle<engine::GameObject>(&shortBkg->gameObject());
  engine::RectTransform* longBkg = below("BkgLong", bodyTop);
  Parts::Picture(longBkg, S::LongBackground)->raycastTarget(false);
  longBkg->gameObject().SetActive(false);
  page->_bkgLong = engine::Handle<engine::GameObject>(&longBkg->gameObject());

  // Team: the line-up's cards.
  engine::RectTransform* team = below("BlockTeam", bodyTop);
  page->_blockTeam = engine::Handle<engine::GameObject>(&team->gameObject());
  // The player sits on the block itself, so it animates the block's own object and goes inactive
  // with it.
  page->_teamPlayer = team->gameObject().AddComponent<UIAnim::AnimPlayer>();
  page->_lineUp = PlayerRow(team->gameObject(), "LineUp", 0, S::TeamHeight);

  // A recycling list filling its block.
  const auto list = [&](engine::GameObject& block, std::string name, std::string_view row, float height) {
    // The view is mask, viewport and scroll area in one object, so rows are clipped exactly where
    // scrolling is measured. Scrolling is vertical only.
    engine::RectTransform* view = engine::RectTransform::Create(std::move(name), &block);
    view->Stretch();
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
    scroll->content(content);
    scroll->viewport(view);
    auto* recycling = view->gameObject().AddComponent<engine::RecyclingListView>();
    // Rows have one fixed height per list, which is why the ladder, with its cards of two heights
    // and its splitter, is not built with this helper.
    recycling->rowHeight(height);
    recycling->spacing(S::RowSpacing);
    recycling->rowTemplate(engine::Template(std::string(row)));
    return recycling;
  };

  // Collection: the season players without a slot.
  engine::RectTransform* collection = below("BlockCollection", bodyTop);
  page->_blockCollection = engine::Handle<engine::GameObject>(&collection->gameObject());
  page->_collectionScroll = list(collection->gameObject(), "CollectionList", S::CollectionCellTemplate,
                                 S::CollectionRowHeight);
  engine::Label* none = TextAt(collection->gameObject(), "NoPlayers", {0.5f, 0.5f}, {0, 0}, {600, 80}, S::CardFontSize);
  // Shown in place of the list when there are no players to list; the dash needs no translation.
  none->text("-");
  none->gameObject().SetActive(false);
  page->_noPlayers = engine::Handle<engine::GameObject>(&none->gameObject());
  collection->gameObject().SetActive(false);

  // Ladder.
  engine::RectTransform* ladder = below("BlockSeason", bodyTop);
  page->_blockSeason = engine::Handle<engine::GameObject>(&ladder->gameObject());
  // Unlike the two lists, the ladder holds real objects for all of its cards, so layout components
  // must work out its height.
  engine::RectTransform* ladderList = engine::RectTransform::Create("LadderList", &ladder->gameObject());
  ladderList->Stretch();
  ladderList->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = ladderList->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(ladderList->gameObject(), "Ladder", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  // Widths are left to the children so that big cards and rows keep their own. Heights are taken
  // from the preferred heights, and forced expansion is off so that spare room is not shared out
  // among the cards.
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  // Makes the content as tall as its children together, which gives the scroll its range: two big
  // cards need 340 + 16 + 340 = 696. Without it the content would keep the height of 0 it was
  // created with.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(ladderList);
  page->_seasonScroll = scroll;
  page->_seasonContainer = content;
  ladder->gameObject().SetActive(false);

  // Leaderboard.
  engine::RectTransform* leaders = below("BlockLeaderboard", bodyTop);
  page->_blockLeaderboard = engine::Handle<engine::GameObject>(&leaders->gameObject());
  page->_leaderboardScroll = list(leaders->gameObject(), "LeaderboardList", S::LeaderboardRowTemplate, S::LeaderRowHeight);
  leaders->gameObject().SetActive(false);
}

// The strip hangs from the top middle of its parent, since anchors and pivot are both there. Its
// width is 2 * 490 + 20 = 1000.
void SeasonTemplates::BuildBanners(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin({0.5f, 1});
  rect->anchorMax({0.5f, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({2 * S::BannerSize.x + S::BannerSpacing, S::BannerSize.y});
  auto* banner = root.AddComponent<SeasonBanner>();
  // The two banners side by side, the simple season's on the left.
  const auto addBanner = [&](std::string_view name, float x, engine::Color color, engine::Handle<engine::Button>& button) {
    engine::RectTransform* box = Parts::Place(root, std::string(name), {0.5f, 0.5f}, {x, 0}, S::BannerSize);
    button = Parts::TapArea(box, color);
    box->gameObject().SetActive(false);
    return &box->gameObject();
  };
  // x is (490 + 20) / 2 = 255, so the left box spans -500 to -10 and the right one 10 to 500, with
  // the gap of 20 in the middle.
  const float x = (S::BannerSize.x + S::BannerSpacing) / 2;
  // Half of the banner's height for each of the two text lines, and 10 left free at either side.
  const engine::Vector2 line{S::BannerSize.x - 20, S::BannerSize.y / 2};
  engine::GameObject* simple = addBanner(S::SimpleBannerName, -x, S::SimpleBanner, banner->_bannerButton);
  banner->_banner = engine::Handle<engine::GameObject>(simple);
  banner->_timer = TextAt(*simple, "Timer", {0.5f, 0.72f}, {0, 0}, line, S::BannerFontSize);
  // The power after its icon, the pair about the banner's middle.
  banner->_power = TextAt(*simple, "Power", {0.5f, 0.28f}, {S::HeaderIconSize.x / 2 + 4, 0},
                          {S::BannerPowerWidth, line.y}, S::BannerFontSize);
  banner->_power->alignment(engine::TextAnchor::MiddleLeft);
  // The label is shifted right by 26 and spans -64 to 116; the icon, 26 left of that edge, spans
  // -112 to -68. Together they run from -112 to 116, close to centred.
  IconAt(banner->_power->gameObject(), "Icon", {0, 0.5f}, {-S::HeaderIconSize.x / 2 - 4, 0}, S::PowerSprite, S::PowerColor);
  engine::GameObject* three = addBanner(S::Banner3X3Name, x, S::Banner3X3, banner->_banner3X3Button);
  banner->_banner3X3 = engine::Handle<engine::GameObject>(three);
  banner->_timer3x3 = TextAt(*three, "Timer", {0.5f, 0.72f}, {0, 0}, line, S::BannerFontSize);
  banner->_section3X3 = TextAt(*three, "Section", {0.5f, 0.28f}, {0, 0}, line, S::BannerFontSize);
}

// Must run on a root without a popup, since the base builder called first creates the panel and
// the named children looked up below.
void SeasonTemplates::BuildResultPopup(engine::GameObject& root) {
  // The room match's result popup with the season's two rating holders and a
  // reward line.
  Pages::PvpRoomPageTemplate::BuildResultPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = root.Find("Popup");
  engine::GameObject* holderRoot = panel != nullptr ? panel->Find("Holders") : nullptr;
  engine::GameObject* score = panel != nullptr ? panel->Find("Score") : nullptr;
  // The lookups depend on the object names of the base popup. If one is missing the popup stays as
  // the base builder left it, without rating holders or a reward line.
  if (popup == nullptr || holderRoot == nullptr || score == nullptr) return;
  // The panel lays its children out in a column: the score under the title,
  // the reward line under the score, the holders over the whole panel.
  // The score keeps the height of its large text when the column is full.
  auto* scoreElement = score->AddComponent<engine::LayoutElement>();
  scoreElement->preferredHeight(140);
  scoreElement->minHeight(120);
  score->SetSiblingIndex(1);
  // Taken out of the column, otherwise the holders would occupy a slot of their own and push the
  // score and reward line down.
  holderRoot->AddComponent<engine::LayoutElement>()->ignoreLayout(true);
  // Appended after any holders the base builder added, in this order, so Rating1 comes before
  // Rating2 in the popup's list.
  for (const char* name : {"Rating1", "Rating2"}) {
    engine::RectTransform* holder = Parts::Fill(*holderRoot, name);
    holder->gameObject().SetActive(false);
    popup->_basePopupControls.holders.emplace_back(holder);
  }
  // The reward line of a win: the reward kind and amount, or a button alone.
  engine::RectTransform* line = Parts::Place(*panel, std::string(S::RewardHolderName), {0.5f, 0.35f}, {0, 0},
                                             S::RewardHolderSize);
  line->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(S::RewardHolderSize.y);
  // Set after the score has moved to 1, so the line lands directly beneath it and later children
  // follow.
  line->gameObject().SetSiblingIndex(2);
  auto* view = line->gameObject().AddComponent<OlympRewardHolderView>();
  // The title and the button both fill the line, so one of them is to be shown at a time. The
  // amount and the reward holder are children of the title and so disappear with it.
  engine::RectTransform* title = Parts::Fill(line->gameObject(), "Title");
  view->_title = engine::Handle<engine::GameObject>(&title->gameObject());
  view->_amount = TextAt(title->gameObject(), "Amount", {0.5f, 0.5f}, {0, 0}, S::RewardHolderSize, S::CardFontSize);
  view->RewardsHolder = OlympRewardsHolder::Build(title->gameObject());
  engine::Button* take = PageWidgets::AddButton(line->gameObject(), "Button", "OK", S::CardFontSize, S::Button, S::Text);
  engine::RectTransform::Of(&take->gameObject())->Stretch();
  // The line starts in its reward form; the button form has to be switched on by the view.
  take->gameObject().SetActive(false);
  view->_button = take;
}

// Hands over names and builder functions, so nothing is built at this point; a builder runs when
// its template is needed.
void SeasonTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::PageTemplate), BuildPage);
  engine::Resources::RegisterTemplate(std::string(S::SmallCardTemplate), BuildSmallCard);
  engine::Resources::RegisterTemplate(std::string(S::BigCardTemplate), BuildBigCard);
  engine::Resources::RegisterTemplate(std::string(S::BannersTemplate), BuildBanners);
  // Popups are registered by type and not by template name, and the same type names the screen
  // registered below.
  Popups::RegisterPopupTemplate(PopupType::MatchWinLooseOlympPopup, BuildResultPopup);
  ShellScenes::AddMainPage(NavigationPageTypes::Season);
  OpenScreenRegistry::RegisterWithFixture<SeasonMatchRenderer::SeasonMatchInfoDto>(
      ScreenName::Popup(PopupType::MatchWinLooseOlympPopup), std::string(S::ResultFixture), OpenResult);
  // The team page shows and hides the season page over which a season
  // player's study opens.
  Pages::EPSPage::SetSeasonPageVisibility([](bool visible) {
    // The page is looked up at each call and not captured, because it may not exist yet or may be
    // gone when the team page calls; then nothing happens.
    if (auto* season = Pages::SeasonPage::Instance()) season->SetVisible(visible);
  });
}

}  // namespace Tamvire::Game::Views
