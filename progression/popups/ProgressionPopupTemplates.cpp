/*
 * Builds the object trees of the pack, energy and rewarded-ad popups in code and registers them by
 * popup type. A builder adds the popup's component to the root, has Frame lay the shade and the
 * panel, fills the panel through the small helpers and stores the created parts in the component's
 * handles. Tap handling is left to the popup classes. Register has to run before these popup types
 * are asked for; it also hands the rewards controller its way to show granted players and sets up
 * openers that bring up a reveal on its own.
 */
#include "progression/popups/ProgressionPopupTemplates.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "data/records/PackDto.h"
#include "progression/cinema/CinemaPage.h"
#include "progression/popups/OpenedCardsPackPopup.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/PackCardsItemRenderer.h"
#include "progression/popups/Packsx10Popup.h"
#include "progression/popups/PayCardsPacksPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "progression/popups/RestoreEnergyPopup.h"
#include "progression/popups/RewardAdsPopup.h"
#include "toolkit/widgets/TextIconControl.h"
#include "progression/popups/RewardPopups.h"
#include "common/renderers/CityOfferRenderer.h"
#include "game/progression/RewardsAchievementsController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/TeamTemplateParts.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using S = ProgressionPopupsStyle;
namespace Parts = Views::Renderers::TemplateParts;

// The full-screen shade and the panel "Popup" in its middle; returns the panel.
engine::RectTransform* Frame(engine::GameObject& root, engine::Vector2 size) {
  // The root covers its whole parent, so the shade drawn on it lies behind the panel and over
  // whatever is below the popup.
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = Parts::Place(root, std::string(S::PanelName), {0.5f, 0.5f}, {0, 0}, size);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  // The animation component is given the panel apart from the root that carries the shade. With
  // destroyAfterHide set, a hidden popup is not kept for reuse, so the next opening builds a new
  // one.
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
  return panel;
}

// Four transparent tap areas around the panel (above, below, left and right
// of it, out to past the screen's edges), under one object placed first
// among the panel's children.
std::vector<engine::Button*> PanelSurround(engine::GameObject& panel, std::string name) {
  // How far the areas reach past the panel, in layout units; it has to exceed the distance from
  // the panel to the screen's edge on any side.
  constexpr float kFar = 4000;
  engine::RectTransform* holder = engine::RectTransform::Create(std::move(name), &panel);
  holder->Stretch();
  // First among the children means drawn first, so whatever the builder adds to the panel later
  // lies above these areas.
  holder->gameObject().SetSiblingIndex(0);
  std::vector<engine::Button*> areas;
  const auto area = [&](const char* part, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                        engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::RectTransform* rect = engine::RectTransform::Create(part, &holder->gameObject());
    rect->anchorMin(anchorMin);
    rect->anchorMax(anchorMax);
    rect->offsetMin(offsetMin);
    rect->offsetMax(offsetMax);
    // The colour is fully transparent, so the area takes taps without showing.
    engine::Button* button = Parts::TapArea(rect, {0, 0, 0, 0});
    areas.push_back(button);
  };
  // Anchored along the panel's top edge and widened by 4000 on both sides: over a panel 900 wide
  // the strip is 8900 wide and 4000 high.
  area("Top", {0, 1}, {1, 1}, {-kFar, 0}, {kFar, kFar});
  area("Bottom", {0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, 0});
  // The side areas are only as high as the panel. The corners already belong to the top and bottom
  // strips, so the four areas meet without overlapping.
  area("Left", {0, 0}, {0, 1}, {-kFar, 0}, {0, 0});
  area("Right", {1, 0}, {1, 1}, {0, 0}, {kFar, 0});
  return areas;
}

// Leaves the text to a localizer component, which gets the label, the key and the upper-case
// choice. A label that code fills with numbers needs no such component.
void Localize(engine::Label* label, std::string_view key, bool upperCase) {
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(key);
  localizer->allCapital = upperCase;
}

// The label is 60 narrower than the panel, which leaves 30 free on either side: a panel 900 wide
// gets a title 840 wide.
engine::Label* Title(engine::GameObject& panel, float width, std::string_view key) {
  engine::Label* label = Parts::Text(Parts::Place(panel, std::string(S::TitleName), {0.5f, 1}, {0, -60}, {width - 60, 80}),
                                     S::TitleFontSize, engine::TextAnchor::MiddleCenter);
  label->color(S::TitleColor);
  Localize(label, key, false);
  return label;
}

// Makes a button of the style's common size with a localized upper-case label filling it. A caller
// that needs another size changes it afterwards, as the ten-pack columns do.
engine::Button* Button(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Color color, std::string_view key) {
  engine::Button* button = Parts::TapArea(Parts::Place(parent, std::string(name), anchor, position, S::ButtonSize), color);
  engine::Label* label = Parts::Text(Parts::Fill(button->gameObject(), std::string(S::ButtonLabelName)), S::ButtonFontSize,
                                     engine::TextAnchor::MiddleCenter);
  Localize(label, key, true);
  return button;
}

// Opened on its own, the reveal shows the stand-in's blue pack.
std::string OpenRevealOfPack(const Network::Data::ResultModels::Dtos::PackDto& pack) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedStaffPackPopup) : nullptr;
  // Casting a null popup gives null as well, so the one test below covers a popup that was not
  // added and one of another type. The returned text is the failure reason, and an empty string
  // means success.
  auto* reveal = dynamic_cast<OpenedStaffPackPopup*>(popup);
  if (reveal == nullptr) return "the reveal did not open";
  // The pack comes in as a borrowed reference, so the reveal gets its own shared copy that can
  // outlive this call.
  reveal->SetData(1, {}, std::make_shared<Network::Data::ResultModels::Dtos::PackDto>(pack));
  return {};
}

// Players granted by the rewards inbox: the club information reloads when next
// needed, the squad takes them, and the reveal shows them in the red pack's
// style; its close asks the squad page for the collection.
void ShowGrantedPlayers(std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> pack, engine::Rect from) {
  // The pack must not be null, because it is dereferenced for the squad. Missing controllers are
  // skipped one by one, so the reveal can still open without them.
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root != nullptr) {
    if (auto* team = root->GetController<Controllers::TeamController>()) team->NeedUpdateTeamInfo(true);
    // The squad takes the players before the reveal opens, and before the pack pointer is moved
    // into it at the end.
    if (auto* squad = root->GetController<Controllers::EPSController>()) squad->ParseBuyPackResult(*pack);
  }
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedStaffPackPopup, true, true, false) : nullptr;
  if (popup == nullptr) return;
  popup->SetCallbacks({}, [] {
    ZRTools::EventsSystem::EventsManager::Instance().Call(S::UpdateCollectionEvent, true);
  });
  if (auto* reveal = popup->As<OpenedStaffPackPopup>()) reveal->SetData(2, from, std::move(pack));
}

// Sits at the middle of the panel's bottom edge, raised by half its height plus 30: with a button
// 100 high that is 80 above the edge.
engine::Button* CloseButton(engine::GameObject& panel) {
  return Button(panel, S::NoName, {0.5f, 0}, {0, S::ButtonSize.y / 2 + 30}, S::NoColor, S::NoKey);
}

}  // namespace

// Lays out the reveal: tap areas outside the panel, the closed pack, the particle effect, the city
// strip, the title and the column that takes the goods. The pack, the effect and the city strip
// start hidden, so the popup has to switch them on when they are due. Two popup types are
// registered with this builder, so a change here shows in both.
void ProgressionPopupTemplates::BuildOpenedStaffPackPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<OpenedStaffPackPopup>();
  engine::RectTransform* panel = Frame(root, S::RevealPanelSize);
  engine::GameObject& body = panel->gameObject();
  // A tap beside the panel closes the reveal once it allows. The closer takes
  // only the outside of the panel, so it never lies over or under the
  // panel's own buttons.
  for (engine::Button* closer : PanelSurround(body, std::string(S::OverlayCloserName))) {
    popup->_overlayClosers.emplace_back(closer);
  }
  // The closed pack that grows, moves in and shakes before the reveal opens.
  engine::RectTransform* pack = Parts::Place(body, std::string(S::ClosedPackName), {0.5f, 0.5f}, {0, -200}, {200, 300});
  Parts::Picture(pack, S::RedPackColor);
  pack->gameObject().SetActive(false);
  popup->_closedIconTransform = pack;
  engine::RectTransform* effect = Parts::Place(body, std::string(S::EffectName), {0.5f, 0.5f}, {0, 0}, {200, 200});
  // The effect's picture must not catch taps, since it lies in the middle of the panel.
  Parts::Picture(effect, engine::Color::White())->raycastTarget(false);
  for (const std::string_view name : {S::SparksName, S::GlowName}) {
    engine::RectTransform* part = engine::RectTransform::Create(std::string(name), &effect->gameObject());
    part->Stretch();
    auto* particles = part->gameObject().AddComponent<engine::ParticleSystem>();
    // Neither system starts by itself or repeats; once started it emits for SparksSeconds and
    // stops.
    particles->playOnAwake(false);
    particles->loop(false);
    particles->duration(S::SparksSeconds);
    const bool sparks = name == S::SparksName;
    // Sparks are many, small and fast, the glow few, large and slow. The particle caps leave room:
    // 120 a second living 0.6 s makes about 72 sparks alive against 200, and 20 a second living
    // 0.9 s makes about 18 glow particles against 30.
    particles->startLifetime(sparks ? 0.6f : 0.9f);
    particles->startSpeed(sparks ? 260.0f : 40.0f);
    particles->startSize(sparks ? 10.0f : 40.0f);
    particles->rateOverTime(sparks ? 120.0f : 20.0f);
    particles->maxParticles(sparks ? 200 : 30);
    if (!sparks) {
      // The glow alone is half transparent and carries the tag, which lets other code tell it from
      // the sparks.
      particles->startColor({1, 1, 1, 0.5f});
      part->gameObject().tag(std::string(S::NonEffectsTag));
    }
  }
  effect->gameObject().SetActive(false);
  popup->_effect = &effect->gameObject();
  // The city strip: city money, city fans, a voucher.
  engine::RectTransform* city = Parts::Place(body, std::string(S::CityName), {0.5f, 0}, {0, S::ButtonSize.y + 100}, {800, 60});
  popup->_cityGo = &city->gameObject();
  // Makes one part of the strip, an icon with an amount beside it, and returns the hidden object
  // together with its label. The horizontal position is a fraction of the strip's width: 0.2 of
  // 800 is 160 from the left.
  const auto part = [&](const char* name, float x, engine::Color icon) {
    engine::RectTransform* holder = Parts::Place(city->gameObject(), name, {x, 0.5f}, {0, 0}, {200, 60});
    Parts::Mark(holder->gameObject(), "Icon", {0, 0.5f}, {50, 50}, icon);
    engine::Label* amount = Parts::Text(Parts::Place(holder->gameObject(), "Value", {0.5f, 0.5f}, {25, 0}, {150, 60}),
                                        S::TextFontSize, engine::TextAnchor::MiddleCenter);
    amount->color(S::TextColor);
    holder->gameObject().SetActive(false);
    return std::make_pair(&holder->gameObject(), amount);
  };
  // Each pair fills two handles at once: the object to show or hide, and the label for the amount.
  std::tie(popup->_cityCur, popup->_cityCurVal) = part("CityCur", 0.2f, S::CityMoneyColor);
  std::tie(popup->_cityFans, popup->_cityFansVar) = part("CityFans", 0.5f, S::CityFansColor);
  // The voucher has no amount, so it is a plain mark and its object is the one thing kept.
  popup->_cityVoucher = Parts::Mark(city->gameObject(), "Voucher", {0.8f, 0.5f}, {120, 50}, S::YesColor);
  popup->_cityVoucher->SetActive(false);
  // The strip is hidden in addition to its parts, so showing an amount takes switching on both the
  // strip and that part.
  city->gameObject().SetActive(false);
  // This is the image Frame put on the panel, fetched again because Frame returns just the
  // transform.
  popup->_panel = body.GetComponent<engine::Image>();
  popup->_basePopupControls.title = Title(body, S::RevealPanelSize.x, S::RevealTitleKey);
  engine::RectTransform* content = engine::RectTransform::Create(std::string(S::ContentName), &body);
  content->anchorMin({0, 0});
  content->anchorMax({1, 1});
  // The content keeps 40 from the sides, 130 from the top for the title, and the button's height
  // plus 60 from the bottom, which clears the close button with some space to spare.
  content->offsetMin({40, S::ButtonSize.y + 60});
  content->offsetMax({-40, -130});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(S::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  // With forced expansion off, the rows are not spread out to fill the column; they stay together
  // at the top with the set spacing.
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  popup->_content = content;
  // The group covers the content as a whole, so its opacity can be changed without touching the
  // single rows.
  popup->_softMask = content->gameObject().AddComponent<engine::CanvasGroup>();
  popup->_basePopupControls.noButton = CloseButton(body);
}

// Lays out the free pack's place and the two rows of paid packs. The popup's _timerBlock and
// _openBlock get no object here; Refresh tests both before use, so the label and the button alone
// carry the state.
void ProgressionPopupTemplates::BuildPayCardsPacksPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<PayCardsPacksPopup>();
  engine::RectTransform* panel = Frame(root, S::PacksPanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = Title(body, S::PacksPanelSize.x, S::PacksTitleKey);
  // The free pack's countdown and its open button share one place.
  popup->_freeTimerText = Parts::Text(Parts::Place(body, std::string(S::FreeTimerName), {0.5f, 1}, {0, -220}, S::ButtonSize),
                                      S::TextFontSize, engine::TextAnchor::MiddleCenter);
  popup->_freeTimerText->color(S::TextColor);
  // Has the same anchor, position and size as the countdown, so the two must not be visible
  // together; Refresh activates one and deactivates the other.
  popup->_freeOpenButton = Button(body, S::FreeOpenName, {0.5f, 1}, {0, -220}, S::YesColor, S::FreeOpenKey);
  // The free pack for a video: never offered, so hidden from the start.
  popup->_buttonOpenVideo = Button(body, S::OpenVideoName, {0.5f, 1}, {0, -330}, S::YesColor, S::OpenVideoKey);
  popup->_buttonOpenVideo->gameObject().SetActive(false);
  // A row per paid pack kind: picture, texts, price, pack and bundle buttons.
  for (int kind = 1; kind <= 2; ++kind) {
    engine::RectTransform* rect = Parts::Place(body, std::string(S::PackRowName) + std::to_string(kind), {0.5f, 0.5f},
                                               {0, kind == 1 ? 0.0f : -190.0f}, {820, 170});
    engine::GameObject& row = rect->gameObject();
    row.AddComponent<engine::Image>()->color(S::ShadeColor);
    auto* item = row.AddComponent<PackCardsItemRenderer>();
    // Set while building, because the row later uses it to choose its price, its bundle count and
    // the kind it reports on a tap.
    item->playersPackIdx = kind;
    item->_packImage = Parts::Picture(Parts::Place(row, "PackImage", {0, 0.5f}, {80, 0}, {110, 150}),
                                      kind == 1 ? S::BluePackColor : S::RedPackColor);
    item->_mainInfo = Parts::Text(Parts::Place(row, "MainInfo", {0, 0.5f}, {260, 40}, {220, 60}), S::TextFontSize,
                                  engine::TextAnchor::MiddleLeft);
    Localize(item->_mainInfo.Get(), kind == 1 ? S::BluePackInfoKey : S::RedPackInfoKey, false);
    // No key is attached, so this label has no text of its own from the layout.
    item->_additionalInfo = Parts::Text(Parts::Place(row, "AdditionalInfo", {0, 0.5f}, {260, -30}, {220, 60}), 26,
                                        engine::TextAnchor::MiddleLeft);
    item->_packButton = Parts::TapArea(Parts::Place(row, std::string(S::PackButtonName), {1, 0.5f}, {-330, 0}, {180, 90}),
                                       S::YesColor);
    // A child of the pack button, so it moves with it. It has no localizer, as SetPack writes the
    // number.
    item->_priceText = Parts::Text(Parts::Fill(item->_packButton->gameObject(), std::string(S::PriceName)), S::ButtonFontSize,
                                   engine::TextAnchor::MiddleCenter);
    item->_bundleButton = Parts::TapArea(
        Parts::Place(row, std::string(kind == 1 ? S::Bundle1Name : S::Bundle2Name), {1, 0.5f}, {-120, 0}, {200, 90}),
        S::YesColor);
    item->_playersPackBundleLabel = Parts::Text(Parts::Fill(item->_bundleButton->gameObject(), std::string(S::ButtonLabelName)),
                                                26, engine::TextAnchor::MiddleCenter);
    // Gives the bundle button its standing text; UpdatePlayersPacksBundleButton writes over it
    // once at least one bundle of the row's kind is counted.
    Localize(item->_playersPackBundleLabel.Get(), kind == 1 ? S::Bundle1Key : S::Bundle2Key, true);
    // The popup's Start goes through this list to give the rows their buy callback; a row left out
    // would show no price and ignore taps on its pack button.
    popup->_packCards.emplace_back(item);
  }
  popup->_basePopupControls.noButton = CloseButton(body);
}

// Lays out three columns side by side for the regular, red and season packs. The first two also
// get a holder for season coins, which the season column has no use for, as its packs are paid for
// in that currency.
void ProgressionPopupTemplates::BuildPacksx10Popup(engine::GameObject& root) {
  auto* popup = root.AddComponent<Packsx10Popup>();
  engine::RectTransform* panel = Frame(root, S::PacksPanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = Title(body, S::PacksPanelSize.x, S::PacksX10TitleKey);
  // One column per pack: its button, the price under it, the season coins above.
  const auto column = [&](std::string_view name, float x, engine::Color color, std::string_view key) {
    engine::Button* button = Button(body, name, {0.5f, 0.5f}, {x, 0}, color, key);
    // Replaces the common button size. Columns 260 wide placed 280 apart leave a gap of 20 between
    // neighbours.
    button->GetComponent<engine::RectTransform>()->sizeDelta({260, 100});
    // The price hangs from the button's bottom edge, 50 below it. Being a child of the button, it
    // follows when the column is moved.
    engine::Label* price = Parts::Text(Parts::Place(button->gameObject(), std::string(S::PriceName), {0.5f, 0}, {0, -50}, {260, 60}),
                                       S::TextFontSize, engine::TextAnchor::MiddleCenter);
    price->color(S::TitleColor);
    // The caller stores the two pointers in different handles, the button for its tap listener and
    // the label for the price text.
    return std::pair{button, price};
  };
  auto [blue, bluePrice] = column(S::PackBlueName, -280, S::BluePackColor, S::PackBlueKey);
  auto [red, redPrice] = column(S::PackRedName, 0, S::RedPackColor, S::PackRedKey);
  auto [season, seasonCost] = column(S::PackSeasonName, 280, S::YesColor, S::PackSeasonKey);
  // Writes the holder's object through the reference and returns the label inside it, because the
  // popup needs both: the object to show or hide with the season, the label for the amount.
  const auto holder = [&](engine::Button& button, engine::Handle<engine::GameObject>& go) {
    engine::RectTransform* rect = Parts::Place(button.gameObject(), std::string(S::SeasonHolderName), {0.5f, 1}, {0, 40}, {260, 60});
    go = &rect->gameObject();
    engine::Label* value = Parts::Text(Parts::Place(rect->gameObject(), "Value", {0.5f, 0.5f}, {0, 0}, {260, 60}), S::TextFontSize,
                                       engine::TextAnchor::MiddleCenter);
    value->color(S::TextColor);
    return value;
  };
  popup->_packBlueButton = blue;
  popup->_packRedButton = red;
  popup->_packSeasonButton = season;
  popup->_packBluePrice = bluePrice;
  popup->_packRedPrice = redPrice;
  popup->_packSeasonCost = seasonCost;
  popup->_seasonBlue = holder(*blue, popup->_seasonBlueGo);
  popup->_seasonRed = holder(*red, popup->_seasonRedGo);
  popup->_basePopupControls.noButton = CloseButton(body);
}

// Builds the rewarded-ad popup from the shared title, two text controls and a pair of buttons. Its
// title key comes from the popup class and not from the style, unlike the other titles here.
void ProgressionPopupTemplates::BuildRewardAdsPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<RewardAdsPopup>();
  engine::RectTransform* panel = Frame(root, S::PacksPanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = Title(body, S::PacksPanelSize.x, RewardAdsPopup::TitleKey);
  // "Gold" the reward's gold, "TimeLeft" the offer's countdown.
  for (const char* name : {"Gold", "TimeLeft"}) {
    const bool first = std::string_view(name) == "Gold";
    engine::RectTransform* rect = Parts::Place(body, name, {0.5f, 0.5f}, {0, first ? 120.0f : 20.0f}, {600, 80});
    auto* control = rect->gameObject().AddComponent<UI::Components::TextIconControl>();
    control->_label = Parts::Text(Parts::Fill(rect->gameObject(), "Label"), S::TextFontSize, engine::TextAnchor::MiddleCenter);
    control->_label->color(first ? S::TitleColor : S::TextColor);
    // The loop's order fixes the positions in this list, gold at 0 and the countdown at 1, so code
    // that reads the controls by index depends on it.
    popup->_basePopupControls.controls.emplace_back(control);
  }
  // Half a button plus 20 on either side of the middle leaves 40 between the two: buttons 300 wide
  // sit at 170 and -170.
  const float x = S::ButtonSize.x / 2 + 20;
  popup->_basePopupControls.yesButton =
      Button(body, S::YesName, {0.5f, 0}, {x, S::ButtonSize.y / 2 + 30}, S::YesColor, S::RewardAdYesKey);
  popup->_basePopupControls.noButton =
      Button(body, S::NoName, {0.5f, 0}, {-x, S::ButtonSize.y / 2 + 30}, S::NoColor, S::NoKey);
}

// Lays out the countdown, the full restore with its price, and a fixed number of offer rows. The
// same popup class also serves BuildNotEnoughEnergy, so a part that one layout lacks stays an
// empty handle there.
void ProgressionPopupTemplates::BuildRestoreEnergyPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<Views::Popups::RestoreEnergyPopup>();
  engine::RectTransform* panel = Frame(root, S::EnergyPanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = Title(body, S::EnergyPanelSize.x, S::RestoreEnergyTitleKey);
  popup->_timer = Parts::Text(Parts::Place(body, std::string(S::TimerName), {0.5f, 1}, {0, -140}, {600, 60}), S::TextFontSize,
                              engine::TextAnchor::MiddleCenter);
  popup->_timer->color(S::TextColor);
  // The full restore: its gold price beside its button.
  popup->_price = Parts::Text(Parts::Place(body, std::string(S::PriceName), {0.5f, 1}, {-200, -240}, {200, 80}),
                              S::TextFontSize, engine::TextAnchor::MiddleCenter);
  popup->_price->color(S::TitleColor);
  popup->_pay = Button(body, S::PayName, {0.5f, 1}, {120, -240}, S::YesColor, S::PayKey);
  for (int i = 0; i < S::EnergyLotRows; ++i) {
    // Rows go downwards from 380 below the panel's top, each a row height plus 20 under the last:
    // at a height of 120 they start at -380, -520 and -660. More rows need a panel high enough to
    // hold them.
    engine::RectTransform* rect = Parts::Place(body, std::string(S::LotName) + std::to_string(i), {0.5f, 1},
                                               {0, -380 - i * (S::LotRowSize.y + 20)}, S::LotRowSize);
    engine::GameObject& row = rect->gameObject();
    row.AddComponent<engine::Image>()->color(S::ShadeColor);
    // The renderer owns the row's labels and its buy button; the amount, limit and price get no
    // text here, while the buy button's caption is localized below.
    auto* offer = row.AddComponent<Views::CityOfferRenderer>();
    offer->_amount = Parts::Text(Parts::Place(row, "Amount", {0, 0.5f}, {100, 0}, {180, 80}), S::TextFontSize,
                                 engine::TextAnchor::MiddleCenter);
    offer->_limit = Parts::Text(Parts::Place(row, "Limit", {0, 0.5f}, {330, 0}, {260, 80}), S::TextFontSize,
                                engine::TextAnchor::MiddleCenter);
    offer->_price = Parts::Text(Parts::Place(row, "Price", {1, 0.5f}, {-290, 0}, {120, 80}), S::TextFontSize,
                                engine::TextAnchor::MiddleCenter);
    offer->_buy = Parts::TapArea(Parts::Place(row, std::string(S::LotBuyName), {1, 0.5f}, {-110, 0}, {200, 90}), S::YesColor);
    Localize(Parts::Text(Parts::Fill(offer->_buy->gameObject(), std::string(S::ButtonLabelName)), S::ButtonFontSize,
                         engine::TextAnchor::MiddleCenter),
             S::LotBuyKey, true);
    // Added from top to bottom, so an index in this list is also the row's place on the panel.
    popup->_offerRenderers.emplace_back(offer);
  }
  popup->_basePopupControls.noButton = CloseButton(body);
}

// A smaller layout of the energy popup: the full restore, plus a button that
// BuildRestoreEnergyPopup does not make. It sets no countdown label and adds no offer rows, so the
// popup class must cope with an empty _timer and an empty list.
void ProgressionPopupTemplates::BuildNotEnoughEnergy(engine::GameObject& root) {
  auto* popup = root.AddComponent<Views::Popups::RestoreEnergyPopup>();
  engine::RectTransform* panel = Frame(root, S::PacksPanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_basePopupControls.title = Title(body, S::PacksPanelSize.x, S::NotEnoughEnergyTitleKey);
  popup->_price = Parts::Text(Parts::Place(body, std::string(S::PriceName), {0.5f, 1}, {-200, -240}, {200, 80}),
                              S::TextFontSize, engine::TextAnchor::MiddleCenter);
  popup->_price->color(S::TitleColor);
  popup->_pay = Button(body, S::PayName, {0.5f, 1}, {120, -240}, S::YesColor, S::PayKey);
  popup->_show = Button(body, S::ShowPayName, {0.5f, 0.5f}, {0, 0}, S::YesColor, S::ShowPayKey);
  popup->_basePopupControls.noButton = CloseButton(body);
}

// Ties popup types to their builders and hooks up the openers; nothing is built yet at this point.
// A type missing here has no template from this module.
void ProgressionPopupTemplates::Register() {
  // The cinema page, which no screen leads to (`--open Page:Cinema`).
  Views::Pages::CinemaPage::Register();
  RegisterPopupTemplate(PopupType::PacksX10Popup, BuildPacksx10Popup);
  RegisterPopupTemplate(PopupType::RewardAdsPopup, BuildRewardAdsPopup);
  RegisterPopupTemplate(PopupType::RestoreEnergyPopup, BuildRestoreEnergyPopup);
  RegisterPopupTemplate(PopupType::NotEnoughEnergy, BuildNotEnoughEnergy);
  RegisterPopupTemplate(PopupType::OpenedStaffPackPopup, BuildOpenedStaffPackPopup);
  RegisterPopupTemplate(PopupType::PayCardsPacksPopup, BuildPayCardsPacksPopup);
  // The talents layout carries the same reveal.
  RegisterPopupTemplate(PopupType::OpenedTalentsPopup, BuildOpenedStaffPackPopup);
  // This reveal has a layout of its own, built by its class, and shares none of the helpers above
  // through this call.
  RegisterPopupTemplate(PopupType::OpenedCardsPackPopup, OpenedCardsPackPopup::Build);
  RewardPopupTemplates::Register();
  // The controller calls the hook when the inbox grants players, which lets it show a reveal
  // without knowing the popups.
  Controllers::RewardsAchievementsController::SetGrantedPlayersHook(ShowGrantedPlayers);
  // Lets the reveal be opened by its screen name with a pack read from the named fixture, without
  // a purchase. The opener's returned string reports a failure, and is empty when the reveal came
  // up.
  OpenScreenRegistry::RegisterWithFixture<Network::Data::ResultModels::Dtos::PackDto>(
      ScreenName::Popup(PopupType::OpenedStaffPackPopup), std::string(S::RevealFixture), OpenRevealOfPack);
  OpenScreenRegistry::RegisterWithFixture<Network::Data::ResultModels::Dtos::PackDto>(
      ScreenName::Popup(PopupType::OpenedTalentsPopup), std::string(S::TalentsFixture),
      [](const Network::Data::ResultModels::Dtos::PackDto& pack) -> std::string {
        PopupsManager* popups = PopupsManager::Instance();
        IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedTalentsPopup) : nullptr;
        // The talents type uses the same builder, so its component is an OpenedStaffPackPopup and
        // the data goes in through that class.
        auto* reveal = popup != nullptr ? popup->As<OpenedStaffPackPopup>() : nullptr;
        if (reveal == nullptr) return "the talents did not open";
        // The consumables effect is turned off before the data is set, and the pack is copied
        // because the fixture is passed by reference.
        reveal->DisableConsumablesEffect().SetDataTalents({}, std::make_shared<Network::Data::ResultModels::Dtos::PackDto>(pack));
        return {};
      });
  // Registered without a fixture, as this reveal takes its content from the squad controller. The
  // result goes through the callback instead of a return value, so each path out has to call it:
  // with a message on failure, with an empty string on success.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::OpenedCardsPackPopup), [](const OpenScreenRegistry::Done& done) {
    Controllers::IGameRoot* root = GameRoot::Instance();
    auto* squad = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
    PopupsManager* popups = PopupsManager::Instance();
    IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedCardsPackPopup) : nullptr;
    if (popup == nullptr || squad == nullptr) {
      done("the card reveal did not open");
      return;
    }
    // The data is the controller pointer itself, so the popup must read it back as that pointer
    // type.
    popup->SetData(squad);
    done({});
  });
}

}  // namespace Tamvire::Game::Popups
