/*
 * Builds the room card in code and registers it as a template. Build creates the objects from the
 * root downwards and hands each part to the RoomRenderer on the root, which later fills and
 * switches them. The texts are empty apart from the two fixed captions, so a fresh card shows no
 * room until SetData is called. The lists of solo, online, gold and dark objects must match what
 * RoomRenderer expects of them, including their order.
 */
#include "matches/renderers/RoomRendererTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "matches/pages/MatchStyle.h"
#include "matches/popups/SoloQueuePopupTemplate.h"
#include "matches/renderers/RoomRenderer.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Pages::Placement::Place;
using Pages::PageWidgets;
using Style = Pages::MatchStyle;

constexpr engine::Color kIcon{0.55f, 0.70f, 0.92f, 1};
constexpr engine::Color kLook{0.22f, 0.40f, 0.70f, 1};
constexpr engine::Color kGold{1.0f, 0.78f, 0.15f, 1};
constexpr engine::Color kFrame{0.95f, 0.75f, 0.20f, 1};
constexpr float kSmallFont = 26;

// Pictures take no pointer hits, so the icon, the looks, the frame and the overlay do not catch
// taps meant for the button on the root.
engine::Image* Picture(engine::RectTransform* rect, engine::Color color) {
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(false);
  return image;
}

// Two objects are made for each text: a placed holder with the given name and, through AddLabel,
// the label itself. The label is returned, not the holder.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, float fontSize, engine::Color color) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, color);
}

// The frame: four thin bars along the card's edges.
engine::GameObject* Frame(engine::GameObject& root) {
  engine::RectTransform* frame = engine::RectTransform::Create("Frame", &root);
  frame->Stretch();
  const struct {
    const char* name;
    engine::Vector2 anchorMin, anchorMax, size;
  } bars[] = {{"Top", {0, 1}, {1, 1}, {0, 6}},
              {"Bottom", {0, 0}, {1, 0}, {0, 6}},
              {"Left", {0, 0}, {0, 1}, {6, 0}},
              {"Right", {1, 0}, {1, 1}, {6, 0}}};
  for (const auto& bar : bars) {
    engine::RectTransform* rect = engine::RectTransform::Create(bar.name, &frame->gameObject());
    rect->anchorMin(bar.anchorMin);
    rect->anchorMax(bar.anchorMax);
    // The pivot lies in the middle of the bar's anchors, which puts it on the card's edge: Top
    // gets (0.5, 1) and Left gets (0, 0.5). The bar's 6 units therefore extend inwards and do not
    // stick out of the card.
    rect->pivot({(bar.anchorMin.x + bar.anchorMax.x) / 2, (bar.anchorMin.y + bar.anchorMax.y) / 2});
    // The size is added to the anchored span, so 0 along the edge means its full length and 6 is
    // the thickness.
    rect->sizeDelta(bar.size);
    Picture(rect, kFrame);
  }
  return &frame->gameObject();
}

}  // namespace

void RoomRendererTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(Style::RoomCardSize);
  // Repeats the card's height for a layout group, which goes by the preferred height.
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::RoomCardSize.y);
  auto* background = root.AddComponent<engine::Image>();
  background->color(Style::RoomCard);
  auto* button = root.AddComponent<engine::Button>();
  auto* card = root.AddComponent<RoomRenderer>();
  // RoomRenderer::Awake attaches the tap only to a button that is set by then, so a card without
  // this line would not react to taps.
  card->_button = button;

  engine::Image* icon = Picture(Place(root, "Icon", {0, 0.5f}, {140, 140}, {20, 0}), kIcon);
  card->_icon = icon;
  card->_roomName = Text(root, "Name", {0, 1}, {420, 56}, {180, -8}, Style::NameFontSize, Style::Text);
  card->_roomReqMedia = Text(root, "Power", {0, 1}, {420, 44}, {180, -66}, Style::LineFontSize, Style::MinuteText);

  // The rewards: per win in coins and (when the room gives it) in gold, per goal in coins.
  engine::RectTransform* rewards = Place(root, "Rewards", {0, 0}, {440, 50}, {180, 10});
  card->_rewardPerWinMoney = Text(rewards->gameObject(), "WinMoney", {0, 0.5f}, {140, 50}, {0, 0}, kSmallFont, Style::Text);
  engine::RectTransform* goldIcon = Place(rewards->gameObject(), "GoldIcon", {0, 0.5f}, {30, 30}, {150, 0});
  Picture(goldIcon, kGold);
  card->_rewardPerWinGold = Text(rewards->gameObject(), "WinGold", {0, 0.5f}, {100, 50}, {185, 0}, kSmallFont, kGold);
  // The gold label is switched through its parent, the holder, together with the coin picture. The
  // other rewards have fixed positions, so hiding the gold leaves a gap and moves nothing.
  card->_goldReward = {&goldIcon->gameObject(), &card->_rewardPerWinGold->gameObject().transform().parent()->gameObject()};
  card->_rewardPerGoalMoney = Text(rewards->gameObject(), "GoalMoney", {0, 0.5f}, {140, 50}, {295, 0}, kSmallFont, Style::Text);

  // The online look shows the energy price, the solo look the token price.
  engine::RectTransform* online = Place(root, "Online", {1, 0.5f}, {240, 140}, {-20, 0});
  Picture(online, kLook);
  Text(online->gameObject(), "Play", {0.5f, 1}, {240, 70}, {0, 0}, Style::NameFontSize, Style::Text)->text("PLAY");
  card->_roomReqEnergy = Text(online->gameObject(), "Energy", {0.5f, 0}, {240, 60}, {0, 4}, Style::LineFontSize, Style::MinuteText);
  card->_gosOnline = {&online->gameObject()};
  engine::RectTransform* solo = Place(root, "Solo", {1, 0.5f}, {240, 140}, {-20, 0});
  Picture(solo, kLook);
  Text(solo->gameObject(), "Play", {0.5f, 1}, {240, 70}, {0, 0}, Style::NameFontSize, Style::Text)->text("SOLO");
  card->_roomReqTokens = Text(solo->gameObject(), "Tokens", {0.5f, 0}, {240, 60}, {0, 4}, Style::LineFontSize, Style::MinuteText);
  card->_gosSolo = {&solo->gameObject()};
  // The card starts online. RoomRenderer::IsSolo reads this object's active flag, so leaving it on
  // would make a new card count as solo and show both looks at once.
  solo->gameObject().SetActive(false);

  card->_frame = Frame(root);
  engine::RectTransform* dark = engine::RectTransform::Create("Dark", &root);
  dark->Stretch();
  // The order matters: SetDark treats the first entry as the overlay and tints the others. The
  // overlay starts clear, and the background and icon already have their normal colours, which
  // SetDark records on its first call.
  card->_darkImages = {Picture(dark, engine::Color::Clear()), background, icon};
}

// Must run before the card's template is requested by name. It also registers the solo queue
// popup, so one call covers both.
void RoomRendererTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::RoomCardTemplate), Build);
  Popups::SoloQueuePopupTemplate::Register();
}

}  // namespace Tamvire::Game::Views::Renderers
