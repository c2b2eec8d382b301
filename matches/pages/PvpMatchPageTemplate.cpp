/*
 * Builds the match page and its small parts in code and registers them as named templates. Build
 * lays out header, rink, event list, arrows and close button, and stores each piece in the
 * PvpMatchPage fields that the page works through at run time. Lines, spacers and points are
 * separate templates, which the page refers to by name and copies as events arrive. Register has
 * to run before those names are used. OpenInMain shows the page in the main scene with a given
 * record.
 */
#include "matches/pages/PvpMatchPageTemplate.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextAnchor.h"
#include "matches/pages/MainPages.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/pages/ZonesBlock.h"
#include "matches/renderers/MatchEventRenderer.h"
#include "matches/widgets/BullitesTween.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = MatchStyle;
using Match = JQW::Application::Managers::DTOs::Battles::Match;
using Placement::Place;

// These names are used twice, by Register for the builder and by Build for the page's template
// fields, so both must go through the same constant.
constexpr const char* kMyGoalPoint = "Matches/MyGoalPoint";
constexpr const char* kMyShotPoint = "Matches/MyShotPoint";
constexpr const char* kRivalGoalPoint = "Matches/RivalGoalPoint";
constexpr const char* kRivalShotPoint = "Matches/RivalShotPoint";
constexpr const char* kSmallSpacer = "Matches/SmallSpacer";
constexpr const char* kBigSpacer = "Matches/BigSpacer";
// The room between an event line's goal mark and the line's right end.
constexpr float kGoalMarkMargin = 24;

// A child rectangle anchored at `anchor` of its parent, with its pivot there too.
engine::Label* Text(engine::GameObject& parent, std::string name, float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  // Labels start empty; the page or the line's renderer fills them in later.
  engine::Label* label = PageWidgets::AddLabel(parent, std::move(name), "", size, color);
  label->alignment(alignment);
  return label;
}

// Sets just size and colour. AddPoint gives the position and starts the copy at scale zero, so
// this size is the one reached when the grow animation settles.
void BuildPoint(engine::GameObject& root, engine::Color color, engine::Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(size);
  root.AddComponent<engine::Image>()->color(color);
}

// Nothing is drawn. The spacer works through its preferred height, which the column's layout group
// reads because it controls the height of its children.
void BuildSpacer(engine::GameObject& root, float height) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::LayoutElement>()->preferredHeight(height);
}

// `offsetSign` is the side the line slides in from: -1 the left column, 1 the right.
void BuildEventLine(engine::GameObject& root, int offsetSign) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->pivot({0.5f, 1});
  rect->sizeDelta({Style::EventLineWidth, Style::LineHeight});
  // The column sets its children's heights from their layout elements, so the height in sizeDelta
  // alone would not hold.
  auto* layout = root.AddComponent<engine::LayoutElement>();
  layout->preferredHeight(Style::LineHeight);
  auto* line = root.AddComponent<Renderers::MatchEventRenderer>();
  line->_layout = layout;
  line->_offsetSign = offsetSign;
  // The content moves as one: it waits outside the column and slides in.
  engine::RectTransform* inner = engine::RectTransform::Create("Inner", &root);
  inner->Stretch();
  line->_inner = inner;
  engine::GameObject& content = inner->gameObject();
  engine::RectTransform* time = Place(content, "Time", {0, 0.5f}, {90, Style::LineHeight});
  line->_time = Text(time->gameObject(), "Text", Style::LineFontSize, Style::MinuteText);
  engine::RectTransform* player = Place(content, "Player", {0, 0.5f}, {80, Style::LineHeight}, {90, 0});
  line->_player = Text(player->gameObject(), "Text", Style::LineFontSize, Style::Text);
  engine::RectTransform* text = engine::RectTransform::Create("Info", &content);
  text->Stretch();
  // The text begins where the two fixed cells end: 90 for the time plus 80 for the player makes
  // 170.
  text->offsetMin({170, 0});
  // Keeps the text clear of the goal mark: the margin of 24, the mark's own width and a gap of 6
  // are taken off the right end.
  text->offsetMax({-(kGoalMarkMargin + Style::GoalPointSize.x + 6), 0});
  line->_text = Text(text->gameObject(), "Text", Style::LineFontSize, Style::Text, engine::TextAnchor::MiddleLeft);
  // Kept off the line's right end: in the rival's column that end is the
  // screen's edge.
  engine::RectTransform* mark =
      Place(content, "GoalMark", {1, 0.5f}, Style::GoalPointSize, {-kGoalMarkMargin, 0});
  mark->gameObject().AddComponent<engine::Image>()->color(Style::MinuteText);
  line->_goalMark = &mark->gameObject();
}

engine::RectTransform* BuildColumn(engine::GameObject& content, std::string name) {
  engine::RectTransform* column = engine::RectTransform::Create(std::move(name), &content);
  // With the pivot on its top edge a column grows downwards as lines are added.
  column->pivot({0.5f, 1});
  auto* layout = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  // Lines and spacers must keep their preferred heights. If spare height were shared out, the
  // shorter column would stretch and its lines would no longer match the order of events in the
  // other one.
  layout->childForceExpandHeight(false);
  return column;
}

}  // namespace

ZonesBlock* PvpMatchPageTemplate::BuildZones(engine::GameObject& rink, std::string name, bool mine) {
  // The viewer's zones lie left of the centre line, the rival's right of it.
  const engine::Vector2 anchor{0.5f, 0.5f};
  // The holder carries the ZonesBlock component and nothing visible; the zones themselves are
  // placed on the rink.
  engine::RectTransform* holder = engine::RectTransform::Create(std::move(name), &rink);
  holder->Stretch();
  auto* zones = holder->gameObject().AddComponent<ZonesBlock>();
  const float side = mine ? -1.0f : 1.0f;
  auto zone = [&](const char* zoneName, float scale, engine::Color color) {
    const engine::Vector2 size{Style::ZoneSize.x * scale, Style::ZoneSize.y * scale};
    // Every zone's inner edge lies 20 from the centre line, whatever its scale. With a full width
    // of 300, the hard zone's centre is at 170 and it spans 20 to 320, while the easy one, 120
    // wide, is centred at 80 and spans 20 to 140. The parent must be the rink, since AddPoint
    // takes the easy zone's parent as the frame for its perspective.
    engine::RectTransform* rect = Place(rink, zoneName, anchor, size, {side * (size.x * 0.5f + 20), 0});
    // GetBallPos measures from the middle of the zone, so the pivot has to be there.
    rect->pivot({0.5f, 0.5f});
    rect->gameObject().AddComponent<engine::Image>()->color(color);
    return rect;
  };
  // Created from largest to smallest: later siblings are drawn on top, so the smaller zones stay
  // visible over the larger ones.
  zones->rectHard = zone(mine ? "MyHard" : "EnemyHard", 1.0f, Style::ZoneHard);
  zones->rectNormal = zone(mine ? "MyNormal" : "EnemyNormal", 0.7f, Style::ZoneNormal);
  zones->rectEz = zone(mine ? "MyEasy" : "EnemyEasy", 0.4f, Style::ZoneEasy);
  return zones;
}

void PvpMatchPageTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // Marks this tree as the navigator's Match page, the same id that OpenInMain passes to GotoPage.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Match;

  // The page's fields are wired before it wakes, so build it first and fill it below.
  auto* page = root.AddComponent<PvpMatchPage>();

  engine::RectTransform* header = Place(root, "Header", {0.5f, 1}, {0, Style::HeaderHeight});
  // The anchors are stretched across the full width, so the width of 0 given above means exactly
  // as wide as the parent. The rink below does the same.
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  header->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  // Both teams share one layout, mirrored: x picks the edge and sign points inwards. The logo, for
  // example, sits at +30 from the left edge or -30 from the right one.
  for (bool left : {true, false}) {
    const float x = left ? 0.0f : 1.0f;
    const float sign = left ? 1.0f : -1.0f;
    engine::RectTransform* logo = Place(header->gameObject(), left ? "AttackerLogo" : "DeffenderLogo", {x, 0.6f},
                                        Style::LogoSize, {sign * 30, 0});
    auto* logoImage = logo->gameObject().AddComponent<UI::Components::LogoImage>();
    // The tuner works on the logo image beside it, so the image is added first and handed over as
    // its source.
    logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logoImage;
    engine::RectTransform* name = Place(header->gameObject(), left ? "AttackerName" : "DeffenderName", {x, 0},
                                        Style::NameSize, {sign * Style::NameInset, 10});
    engine::Label* nameLabel = Text(name->gameObject(), "Text", Style::NameFontSize, Style::Text,
                                    left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    // A long club name shrinks (down to a readable size) rather than losing
    // its last word at the header's edge.
    nameLabel->resizeTextForBestFit(true);
    nameLabel->resizeTextMinSize(Style::NameMinFontSize);
    nameLabel->resizeTextMaxSize(Style::NameFontSize);
    engine::Button* info = PageWidgets::AddButton(header->gameObject(), left ? "OpenTeamInfoLeft" : "OpenTeamInfoRight",
                                                  "i", Style::NameFontSize, Style::Button, Style::Text);
    // The button is moved to the logo's height and 200 inwards from the same edge, with its pivot
    // on that edge so that both sides mirror exactly.
    auto* infoRect = engine::RectTransform::Of(&info->gameObject());
    infoRect->anchorMin({x, 0.6f});
    infoRect->anchorMax({x, 0.6f});
    infoRect->pivot({x, 0.5f});
    infoRect->sizeDelta({60, 60});
    infoRect->anchoredPosition({sign * 200, 0});
    if (left) {
      page->_attackerLogo = logoImage;
      page->_attackerName = nameLabel;
      page->_openTeamInfoLeft = info;
    } else {
      page->_deffenderLogo = logoImage;
      page->_deffenderName = nameLabel;
      page->_openTeamInfoRight = info;
    }
  }
  engine::RectTransform* score = Place(header->gameObject(), "Score", {0.5f, 0.65f}, {300, 120});
  // Centres the box on its anchor point, 65 percent of the way up the header.
  score->pivot({0.5f, 0.5f});
  page->_score = Text(score->gameObject(), "Text", Style::ScoreFontSize, Style::Text);
  engine::RectTransform* timerBlock = Place(header->gameObject(), "TimerBlock", {0.5f, 0}, {300, 110});
  // The round's 50 at the top and the clock's 60 at the bottom fill the block's height of 110
  // without overlapping.
  page->_round = Text(Place(timerBlock->gameObject(), "Round", {0.5f, 1}, {300, 50})->gameObject(), "Text",
                      Style::LineFontSize, Style::MinuteText);
  page->_timer = Text(Place(timerBlock->gameObject(), "Timer", {0.5f, 0}, {300, 60})->gameObject(), "Text",
                      Style::ClockFontSize, Style::Text);
  page->_timerBlock = &timerBlock->gameObject();
  // Takes the same place and size as the timer block, because the page shows one or the other:
  // SetMatchData hides this one and UpdateObjBullites swaps them.
  engine::RectTransform* penalty = Place(header->gameObject(), "PenaltyBlock", {0.5f, 0}, {300, 110});
  engine::Label* shootout = Text(penalty->gameObject(), "Text", Style::ClockFontSize, Style::MinuteText);
  shootout->text("SO");
  // The marker pulses while the shoot-out runs.
  shootout->gameObject().AddComponent<BullitesTween>();
  page->_penaltyBlock = &penalty->gameObject();

  // Hangs from the top edge, lowered by the header's height, so it starts right where the header
  // ends.
  engine::RectTransform* rink = Place(root, "Rink", {0.5f, 1}, {0, Style::RinkHeight}, {0, -Style::HeaderHeight});
  rink->anchorMin({0, 1});
  rink->anchorMax({1, 1});
  rink->gameObject().AddComponent<engine::Image>()->color(Style::Rink);
  page->myZones = BuildZones(rink->gameObject(), "MyZones", true);
  page->enemyZones = BuildZones(rink->gameObject(), "EnemyZones", false);
  // Created after the zones, so the points that AddPoint moves into it are drawn over them.
  engine::RectTransform* holder = engine::RectTransform::Create("ZonesHolder", &rink->gameObject());
  holder->Stretch();
  page->_zonesHolder = holder;
  // Stands 30 left of the middle on the rink's top edge. AddPoint reads that offset as the
  // strength of the lean, so moving this marker changes how far points shift.
  page->perspectiveMarker = Place(rink->gameObject(), "PerspectiveMarker", {0.5f, 0.5f}, {1, 1},
                                  {-30, Style::RinkHeight * 0.5f});
  // Its starting place does not matter, as AddPoint moves it onto the first marker before reading
  // it. It needs the same parent, so that its local x is measured from the rink's middle.
  page->perspectiveMarker2 = Place(rink->gameObject(), "PerspectiveMarker2", {0.5f, 0.5f}, {1, 1});

  engine::RectTransform* scroll = engine::RectTransform::Create("Events", &root);
  scroll->Stretch();
  scroll->offsetMax({0, -(Style::HeaderHeight + Style::RinkHeight)});
  // The list stops above the close button: the button stands 10 from the bottom edge, and the 20
  // leaves another 10 between it and the list.
  scroll->offsetMin({0, Style::CloseButtonSize.y + 20});
  // Clips lines scrolled out of view and the contents of new lines that still wait outside their
  // column before sliding in.
  scroll->gameObject().AddComponent<engine::RectMask2D>();
  auto* scrollRect = scroll->gameObject().AddComponent<engine::ScrollRect>();
  scrollRect->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &scroll->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  // Pinned at the top, so that new lines extend the content downwards. Its height of 0 is a start
  // value that the size fitter replaces.
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  auto* columns = content->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  columns->childControlWidth(true);
  columns->childControlHeight(true);
  // The two columns share the full width between them. Their heights are not forced, so each is as
  // tall as its own lines and spacers.
  columns->childForceExpandWidth(true);
  columns->childForceExpandHeight(false);
  // Gives the content the height of the taller column. CheckArrows compares this height with the
  // view's to tell whether there is anything to scroll.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scrollRect->content(content);
  scrollRect->viewport(scroll);
  page->_scrollView = scrollRect;
  page->_scrollContent = content;
  // The horizontal group places children in the order they are created, so the viewer's column has
  // to come first to stand on the left.
  page->_eventsAttackerContent = BuildColumn(content->gameObject(), "AttackerEvents");
  page->_eventsDeffenderContent = BuildColumn(content->gameObject(), "DeffenderEvents");
  // The list's arrows stand outside it, so that neither covers an event
  // line: the upper one on the rink's empty lower margin below the zones,
  // the lower one beside the close button.
  for (bool top : {true, false}) {
    engine::RectTransform* arrow = Place(root, top ? "ArrowTop" : "ArrowBottom", {0.5f, 0}, Style::ArrowSize);
    // The upper arrow hangs from the page's top with its pivot at its foot, so its lower edge
    // meets the rink's lower edge. The lower arrow is anchored at the bottom and centred at 10
    // plus half the button's height, which is the middle of the close button.
    arrow->anchorMin({0.5f, top ? 1.0f : 0.0f});
    arrow->anchorMax({0.5f, top ? 1.0f : 0.0f});
    arrow->pivot({0.5f, top ? 0.0f : 0.5f});
    arrow->anchoredPosition(top ? engine::Vector2{0, -(Style::HeaderHeight + Style::RinkHeight)}
                                : engine::Vector2{-Style::ArrowBesideClose, 10 + Style::CloseButtonSize.y / 2});
    // A pointing mark, not a filled box: it says there are more lines that way.
    engine::Label* mark = PageWidgets::AddLabel(arrow->gameObject(), "Text", top ? Style::ArrowUpText : Style::ArrowDownText,
                                                Style::ArrowFontSize, top ? Style::ArrowOnRink : Style::Arrow);
    // Lets touches pass through the mark to what lies beneath.
    mark->raycastTarget(false);
    // Hidden until the list holds more lines than it shows.
    arrow->gameObject().SetActive(false);
    (top ? page->_arrowTop : page->_arrowBottom) = &arrow->gameObject();
  }

  engine::Button* close = PageWidgets::AddButton(root, "CloseCupButton", "X", Style::NameFontSize, Style::Button,
                                                 Style::Text);
  auto* closeRect = engine::RectTransform::Of(&close->gameObject());
  Placement::Pin(*closeRect, {0.5f, 0}, Style::CloseButtonSize, {0, 10});
  // The captured page pointer stays good because the button is a child of the page's own object
  // and goes away with it.
  close->onClick().AddListener([page] { page->CloseCupMatch(); });
  // SetMatchData shows this button in cup mode and hides it otherwise.
  page->_closeCupButton = &close->gameObject();

  // The viewer's lines use the left template, which slides in from the left, and the rival's the
  // other one. Mixing them up would bring lines in from the wrong side.
  page->_attackerEventTemplate = engine::Template(std::string(Style::EventLineLeftTemplate));
  page->_deffenderEventTemplate = engine::Template(std::string(Style::EventLineTemplate));
  page->_smallSpacer = engine::Template(kSmallSpacer);
  page->_bigSpacer = engine::Template(kBigSpacer);
  page->_myGoalPoint = engine::Template(kMyGoalPoint);
  page->_myShotPoint = engine::Template(kMyShotPoint);
  page->_enemyGoalPoint = engine::Template(kRivalGoalPoint);
  page->_enemyShotPoint = engine::Template(kRivalShotPoint);
}

// Returns an empty string on success and otherwise the reason for the failure, so callers must
// treat any text as an error.
std::string PvpMatchPageTemplate::OpenInMain(const Match& match) {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (!navigator) return "the main scene has no page navigator";
  engine::GameObject* copy = MainPages::FindOrAdd(NavigationPageTypes::Match, Style::TemplateName);
  auto* page = copy ? copy->GetComponent<PvpMatchPage>() : nullptr;
  if (!page) return "the match page has no template";
  // The page is selected before it gets the record, because Update advances the replay only while
  // a match page is the selected one.
  navigator->GotoPage(NavigationPageTypes::Match);
  const std::optional<engine::Guid> userId = PvpMatchPage::SignedInUserId();
  // The page keeps shared ownership of its record for as long as it replays it, so it gets a copy
  // and not the caller's reference.
  auto record = std::make_shared<Match>(match);
  // The viewer is the attacker when the first player has the signed-in user's id. A missing list,
  // player or id, or no signed-in user, gives false.
  const bool isMeAttacker = record->Players && !record->Players->empty() && record->Players->front() &&
                            record->Players->front()->UserId && userId && *record->Players->front()->UserId == *userId;
  // Cup mode without a callback: the close button is shown, and pressing it simply hides the page.
  page->SetMatchData(record, isMeAttacker, true, {});
  // With no callback to report a refusal, an empty current match is the sign that SetMatchData did
  // not accept the record.
  if (!page->CurrentMatch()) return "the match record cannot be replayed";
  return {};
}

void PvpMatchPageTemplate::Register() {
  // Under this name MainPages::FindOrAdd asks for the page in OpenInMain.
  engine::Resources::RegisterTemplate(std::string(Style::TemplateName), Build);
  engine::Resources::RegisterTemplate(std::string(Style::EventLineTemplate),
                                      [](engine::GameObject& root) { BuildEventLine(root, 1); });
  // The two line templates differ just in the sign: -1 slides in from the left, 1 from the right.
  engine::Resources::RegisterTemplate(std::string(Style::EventLineLeftTemplate),
                                      [](engine::GameObject& root) { BuildEventLine(root, -1); });
  engine::Resources::RegisterTemplate(kSmallSpacer, [](engine::GameObject& root) { BuildSpacer(root, Style::SmallSpacer); });
  engine::Resources::RegisterTemplate(kBigSpacer, [](engine::GameObject& root) { BuildSpacer(root, Style::BigSpacer); });
  // Four point templates come from one builder: the colour tells whose point it is and the size
  // tells a goal from a shot.
  engine::Resources::RegisterTemplate(kMyGoalPoint,
                                      [](engine::GameObject& root) { BuildPoint(root, Style::MyPoint, Style::GoalPointSize); });
  engine::Resources::RegisterTemplate(kMyShotPoint,
                                      [](engine::GameObject& root) { BuildPoint(root, Style::MyPoint, Style::ShotPointSize); });
  engine::Resources::RegisterTemplate(
      kRivalGoalPoint, [](engine::GameObject& root) { BuildPoint(root, Style::RivalPoint, Style::GoalPointSize); });
  engine::Resources::RegisterTemplate(
      kRivalShotPoint, [](engine::GameObject& root) { BuildPoint(root, Style::RivalPoint, Style::ShotPointSize); });
  // Ties the Match screen to OpenInMain, with the fixture supplying the record it replays.
  OpenScreenRegistry::RegisterWithFixture<Match>(ScreenName::Page(NavigationPageTypes::Match),
                                                 std::string(Style::FullMatchFixture), OpenInMain);
}

}  // namespace Tamvire::Game::Views::Pages
