/*
 * Builds the main screen's object tree in code and registers it, together with the small reward
 * icon templates, under names from which the objects can be created later. BuildMainScreen adds
 * the MainScreen component, lays out two stretched layers, gives the effects manager its icon
 * templates and lets BuildHeader create the header's parts and store handles to them in
 * MainScreen. The helpers that place children share one convention, the parent's upper left corner
 * with negative y going down, so positions can be summed from the constants in MainScreenStyle. A
 * single table of flying icons feeds both the registration and the effects manager, which keeps
 * the names on the two sides equal.
 */
#include "home/main/MainScreenTemplate.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/navigation/NavigateToPage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/main/MainScreen.h"
#include "progression/tutorial/TutorialManagers.h"
#include "home/main/MainScreenStyle.h"
#include "shell/scenes/ShellScenes.h"
#include "common/VisualEffectsManager.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views {

namespace {

using S = MainScreenStyle;
using UI::Components::TextIconControl;

// A rectangle anchored to the header's upper left corner, its pivot there too.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 position,
                             engine::Vector2 size) {
  // Position is the distance from the parent's top left corner, so {20, -20} lies 20 to the right
  // and 20 down. The size delta equals the real size only because both anchors are the same point;
  // with stretched anchors it would be added to the parent's size.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 1});
  rect->anchorMax({0, 1});
  rect->pivot({0, 1});
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

// Raycasts are off so that a text doesn't catch the tap meant for the button or tap area it
// belongs to.
engine::Label* AddText(engine::GameObject& object, float fontSize, engine::Color color, engine::TextAnchor align) {
  auto* label = object.AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(color);
  label->alignment(align);
  label->raycastTarget(false);
  return label;
}

// For decoration only, since the image ignores taps. Anything that must be pressed, such as the
// refill button, adds its Image directly.
engine::Image* AddPicture(engine::GameObject& object, engine::Color color) {
  auto* image = object.AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(false);
  return image;
}

// A counter: its icon on the left, the number beside it.
TextIconControl* AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          std::string_view sprite, engine::Color iconColor) {
  engine::RectTransform* rect = Place(parent, std::move(name), position, S::PanelSize);
  auto* control = rect->gameObject().AddComponent<TextIconControl>();
  // Centres the icon vertically: -(70 - 56) / 2 = -7, which leaves 7 units free above and below
  // it.
  engine::RectTransform* icon = Place(rect->gameObject(), "Icon", {0, -(S::PanelSize.y - S::PanelIconSize.y) / 2},
                                      S::PanelIconSize);
  engine::Image* image = AddPicture(icon->gameObject(), iconColor);
  image->sprite(engine::Resources::LoadSprite(sprite));
  control->_icon = image;
  // The number starts 10 units after the icon, at x = 66, and takes the remaining 250 - 66 = 184
  // units of the panel.
  engine::RectTransform* value = Place(rect->gameObject(), "Value", {S::PanelIconSize.x + 10, 0},
                                       {S::PanelSize.x - S::PanelIconSize.x - 10, S::PanelSize.y});
  control->_label = AddText(value->gameObject(), S::PanelFontSize, S::TextColor, engine::TextAnchor::MiddleLeft);
  return control;
}

// A power figure behind the icon of the power it counts, whose animator
// flashes its colour on the change triggers.
engine::Label* AddPower(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Color color,
                        std::string_view sprite, engine::Handle<engine::Animator>& animator) {
  engine::RectTransform* rect = Place(parent, std::move(name), position, S::PowerSize);
  engine::RectTransform* icon = Place(rect->gameObject(), "Icon", {0, -(S::PowerSize.y - S::PowerIconSize.y) / 2},
                                      S::PowerIconSize);
  AddPicture(icon->gameObject(), color)->sprite(engine::Resources::LoadSprite(sprite));
  // The value is stretched over the whole rectangle, then its left edge moves to 40 + 6 = 46, so
  // the centred figure stays clear of the icon.
  engine::RectTransform* value = engine::RectTransform::Create("Value", &rect->gameObject());
  value->Stretch();
  value->offsetMin({S::PowerIconSize.x + 6, 0});
  engine::Label* label = AddText(value->gameObject(), S::PowerFontSize, color, engine::TextAnchor::MiddleCenter);
  auto* machine = value->gameObject().AddComponent<engine::Animator>();
  machine->AddState("Idle");
  // The callbacks hold a handle, not the raw pointer, so one that runs after the label is
  // destroyed finds it empty and does nothing.
  engine::Handle<engine::Label> text(label);
  // Puts the base colour back. Every flash state leads back to Idle, so without this callback the
  // figure would keep the last flash colour.
  machine->SetStateCallbacks("Idle", {[text, color] {
                                        if (text) text->color(color);
                                      },
                                      {}, {}});
  const std::array<std::pair<const char*, engine::Color>, 3> flashes = {{
      {"Green", {0.3f, 1, 0.3f, 1}}, {"Red", {1, 0.3f, 0.3f, 1}}, {"Orange", {1, 0.6f, 0.1f, 1}}}};
  // Each flash state has the same name as its trigger, so code that starts a flash must use
  // exactly Green, Red or Orange. The transition leaves from any state, which lets a new change
  // cut into a flash that is still running.
  for (const auto& [trigger, flash] : flashes) {
    machine->AddState(trigger, S::FlashSeconds, false, "Idle");
    machine->AddTransition(engine::Animator::kAnyState, trigger, trigger);
    // The colour is copied into the callback because the table is a local variable, gone by the
    // time the animator runs.
    machine->SetStateCallbacks(trigger, {[text, tint = flash] {
                                           if (text) text->color(tint);
                                         },
                                         {}, {}});
  }
  animator = machine;
  return label;
}

void BuildHeader(engine::GameObject& root, MainScreen& screen, VisualEffectsManager& effects) {
  engine::RectTransform* header = engine::RectTransform::Create("Header", &root);
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  header->pivot({0.5f, 1});
  // The anchors span the parent's width, so a width delta of 0 means full width and only the
  // height is fixed.
  header->sizeDelta({0, S::HeaderHeight});
  header->anchoredPosition({0, 0});
  auto* background = header->gameObject().AddComponent<engine::Image>();
  background->color(S::HeaderBackground);
  engine::RectTransform* stripe = engine::RectTransform::Create("Stripe", &header->gameObject());
  stripe->anchorMin({0, 0});
  stripe->anchorMax({1, 0});
  stripe->pivot({0.5f, 0});
  stripe->sizeDelta({0, S::StripeHeight});
  AddPicture(stripe->gameObject(), S::HeaderStripe);

  engine::GameObject& top = header->gameObject();
  // Left edge of what stands beside the logo: 20 + 170 + 20 = 210.
  const float left = S::Inset * 2 + S::LogoSize.x;
  engine::RectTransform* logo = Place(top, "TeamLogo", {S::Inset, -S::Inset}, S::LogoSize);
  auto* logoImage = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  logoImage->color(S::LogoTint);
  logoImage->raycastTarget(false);
  logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logoImage;
  screen.teamLogo = logoImage;

  engine::RectTransform* name = Place(top, "TeamName", {left, -S::Inset}, {520, 60});
  screen.teamName = AddText(name->gameObject(), S::NameFontSize, S::TextColor, engine::TextAnchor::MiddleLeft);
  screen.teamName->bold(true);

  // The panel row begins at -20 - 70 = -90. The name above is 60 high, which leaves a gap of 10.
  const float panelsY = -S::Inset - 70;
  screen.coinsPanel = AddPanel(top, "CoinsPanel", {left, panelsY}, S::CoinSprite, S::CoinColor);
  screen.goldPanel = AddPanel(top, "GoldPanel", {left + S::PanelSize.x + S::PanelSpacing, panelsY}, S::GoldSprite,
                              S::GoldColor);
  // Third column: 210 + 2 * (250 + 16) = 742. The energy panel therefore ends at 992, within the
  // reference width of 1080.
  const float energyX = left + 2 * (S::PanelSize.x + S::PanelSpacing);
  screen.energyPanel = AddPanel(top, "EnergyPanel", {energyX, panelsY}, S::EnergySprite, S::EnergyColor);

  engine::RectTransform* bar = Place(top, "EnergyBar", {left, panelsY - S::PanelSize.y - 8}, S::EnergyBarSize);
  AddPicture(bar->gameObject(), S::EnergyBarBack);
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &bar->gameObject());
  fill->Stretch();
  engine::Image* fillImage = AddPicture(fill->gameObject(), S::EnergyBarFill);
  // A filled image shows a share of itself, so the energy level can change without resizing the
  // rectangle.
  fillImage->type(engine::Image::Type::Filled);
  fillImage->fillMethod(engine::Image::FillMethod::Horizontal);
  screen.energyProgressBar = fillImage;
  // Starts with zero width and stays invisible until a width is set. It has to remain a direct
  // child of the bar, because GlossWidth is worked out from the parent's width, here 360.
  engine::RectTransform* gloss = Place(bar->gameObject(), "Gloss", {10, -4}, {0, S::GlossHeight});
  AddPicture(gloss->gameObject(), S::GlossColor);
  screen.energyProgressBarGloss = gloss;

  engine::RectTransform* refill = Place(top, "FillEnergyButton",
                                        {left + S::EnergyBarSize.x + S::PanelSpacing, panelsY - S::PanelSize.y}, S::RefillButtonSize);
  // Added directly because AddPicture would turn raycasts off and leave the button with nothing to
  // press.
  auto* refillImage = refill->gameObject().AddComponent<engine::Image>();
  refillImage->color(S::RefillButtonColor);
  auto* button = refill->gameObject().AddComponent<engine::Button>();
  button->targetGraphic(refillImage);
  engine::RectTransform* plus = engine::RectTransform::Create("Label", &refill->gameObject());
  plus->Stretch();
  AddText(plus->gameObject(), S::RefillFontSize, S::TextColor, engine::TextAnchor::MiddleCenter)
      ->text(std::string(S::RefillText));
  screen.fillEnergyButton = button;

  // Goes down to the header's bottom edge, up by the stripe, then down by half the spare height:
  // -H + 110 - 27 = -H + 83 for a header of height H. The 56 unit figures so end 27 above the
  // bottom, centred in the stripe.
  const float powersY = -S::HeaderHeight + S::StripeHeight - (S::StripeHeight - S::PowerSize.y) / 2;
  screen.mediaPower =
      AddPower(top, "MediaPower", {S::Inset, powersY}, S::MediaColor, S::MediaSprite, screen.mediaAnimator);
  screen.footballPower = AddPower(top, "FootballPower", {S::Inset + S::PowerSize.x, powersY}, S::FootballColor,
                                  S::FootballSprite, screen.footballAnimator);
  screen.courage = AddPower(top, "Courage", {S::Inset + 2 * S::PowerSize.x, powersY}, S::CourageColor,
                            S::CourageSprite, screen.courageAnimator);

  // Place measures from the left, so the right alignment is computed from the reference width:
  // 1080 - 20 - 260 = 800.
  engine::RectTransform* timer = Place(top, "RegularkaTimer", {1080 - S::Inset - S::TimerSize.x, powersY},
                                       S::TimerSize);
  engine::RectTransform* timerText = engine::RectTransform::Create("Value", &timer->gameObject());
  timerText->Stretch();
  screen._regularkaTimer = AddText(timerText->gameObject(), S::TimerFontSize, S::TimerColor,
                                   engine::TextAnchor::MiddleRight);
  // A tap on the timer opens the regular cup page.
  auto* timerArea = timer->gameObject().AddComponent<engine::Image>();
  // Fully transparent, yet it keeps its raycasts while the label has them off, so this image is
  // what receives the tap.
  timerArea->color({0, 0, 0, 0});
  timer->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Regularka);
  // Switches off the tap area along with the text, so a hidden timer can't open the cup page.
  timer->gameObject().SetActive(false);

  engine::RectTransform* amber = Place(top, "Amber", {1080 - S::Inset - S::AmberSize.x, -S::Inset}, S::AmberSize);
  auto* particles = amber->gameObject().AddComponent<engine::ParticleSystem>();
  particles->rateOverTime(S::AmberRate);
  screen._amber = engine::Handle<engine::GameObject>(&amber->gameObject());

  // The effects manager gets the very panels the screen holds, so this must come after both are
  // created or it would receive empty handles.
  effects.coinsPanel = screen.coinsPanel;
  effects.goldPanel = screen.goldPanel;
}

void BuildFlyIcon(engine::GameObject& root, engine::Color color) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(S::FlyIconSize);
  AddPicture(root, color);
}

// Links a template name, the VisualEffectsManager field that receives the template, and the icon's
// colour. Because the field is a pointer to member, a new icon needs one more table row and one
// more Template field, with no change to the loops.
struct FlyIcon {
  std::string_view name;
  engine::Template VisualEffectsManager::*member;
  engine::Color color;
};

constexpr FlyIcon kFlyIcons[] = {
    {"Vfx/CityMoney", &VisualEffectsManager::cityMoneyIcon, {0.4f, 0.9f, 0.4f, 1}},
    {"Vfx/CityFans", &VisualEffectsManager::cityFansIcon, {0.9f, 0.5f, 0.9f, 1}},
    {"Vfx/CityOlympCur", &VisualEffectsManager::cityOlympCurIcon, {0.5f, 0.7f, 1, 1}},
    {"Vfx/CityCareerCur", &VisualEffectsManager::cityCareerCurIcon, {1, 0.6f, 0.3f, 1}},
    {"Vfx/CityTokens", &VisualEffectsManager::cityTokensIcon, {0.7f, 0.7f, 0.7f, 1}},
    {"Vfx/SoloTokens", &VisualEffectsManager::soloTokensIcon, {0.3f, 0.8f, 0.8f, 1}},
    {"Vfx/CityVouchers", &VisualEffectsManager::cityVouchersIcon, {0.9f, 0.9f, 0.3f, 1}},
    {"Vfx/PartyMaterial", &VisualEffectsManager::partyMaterialIcon, {0.6f, 0.4f, 0.2f, 1}},
    {"Vfx/CaptainExp", &VisualEffectsManager::captainExpIcon, {0.3f, 0.5f, 1, 1}},
    {"Vfx/Coin", &VisualEffectsManager::coinIcon, S::CoinColor},
    {"Vfx/Gold", &VisualEffectsManager::goldIcon, S::GoldColor},
    {"Vfx/LeagueCurrency", &VisualEffectsManager::leagueCurrencyIcon, {0.8f, 0.3f, 0.3f, 1}},
};

void BuildMainScreen(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  auto* screen = root.AddComponent<MainScreen>();
  // The overlay tutorial's managers; passed as the tutorial always is, they
  // remove themselves when the screen starts.
  root.AddComponent<Tutorial::TutorialManagerV2>();
  root.AddComponent<Tutorial::TutorialManager>();
  // The header comes first, so the flying icons are drawn above it.
  engine::RectTransform* header = engine::RectTransform::Create("HeaderHolder", &root);
  header->Stretch();
  engine::RectTransform* effectsRect = engine::RectTransform::Create("VisualEffects", &root);
  effectsRect->Stretch();
  auto* effects = effectsRect->gameObject().AddComponent<VisualEffectsManager>();
  // Applies each row's pointer to member to this manager; the Vfx/Coin row, for example, sets
  // coinIcon to the template of that name.
  for (const FlyIcon& icon : kFlyIcons) effects->*icon.member = engine::Template(std::string(icon.name));
  BuildHeader(header->gameObject(), *screen, *effects);
}

}  // namespace

void MainScreenTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(ShellScenes::MainScreenTemplate), BuildMainScreen);
  for (const FlyIcon& icon : kFlyIcons) {
    // The builder runs later and is handed only the root, so the colour travels inside the lambda
    // as its own copy.
    engine::Resources::RegisterTemplate(std::string(icon.name),
                                        [color = icon.color](engine::GameObject& root) { BuildFlyIcon(root, color); });
  }
}

}  // namespace Tamvire::Game::Views
