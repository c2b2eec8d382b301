/*
 * Builds the club creation screen's object tree in code and registers it as a resource template
 * under the name that StartScreen declares. The builder puts the screen component on the root and
 * then stores the controls in its handles as it places them, which is how the screen's methods
 * reach them. No listeners are added here, because StartScreen attaches its own when it is enabled
 * and detaches them when disabled.
 */
#include "home/start/StartScreenTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMaterial.h"
#include "home/start/SelectLogoIndicator.h"
#include "home/start/StartScreen.h"
#include "home/start/StartStyle.h"
#include "home/start/StartWidgets.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace Tamvire::Game::Start {

namespace {

using S = StartStyle;
using namespace StartWidgets;

void BuildStartScreen(engine::GameObject& root) {
  // The root may already have a RectTransform, which is then reused; one is added only if it is
  // missing.
  auto* rect = engine::RectTransform::Of(&root);
  if (rect == nullptr) rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  root.AddComponent<engine::Image>()->color(S::Background);
  auto* screen = root.AddComponent<StartScreen>();
  auto* indicator = root.AddComponent<SelectLogoIndicator>();

  engine::RectTransform* title = Place(root, "Title", S::TitleY, {S::Width, S::FieldHeight});
  AddText(title->gameObject(), "Label", S::TitleKey, S::TitleFontSize, S::TextColor)->bold(true);

  screen->teamNameField = AddField(root, "TeamNameField", S::NameY, S::NameHintKey, S::NameLimit);
  // The position is derived from the name field's, so the marker moves along when NameY changes.
  engine::RectTransform* marker = Place(root, "NameError", S::NameY - S::FieldHeight, {S::Width, 8});
  auto* markerImage = marker->gameObject().AddComponent<engine::Image>();
  markerImage->color(S::ErrorColor);
  markerImage->raycastTarget(false);
  // The handle is to the image and not to its object: StartScreen shows the error by enabling this
  // graphic, so the object itself has to stay active.
  screen->nameExistMarker = markerImage;

  screen->agentNumberField = AddField(root, "AgentField", S::AgentY, S::AgentHintKey, S::AgentLimit);
  engine::RectTransform* hint = Place(root, "AgentReward", S::HintY, {S::Width, S::FieldHeight});
  AddText(hint->gameObject(), "Label", S::AgentRewardKey, S::FontSize, S::HintColor);
  screen->rewardAgentInfo = &hint->gameObject();

  const LogoStrip strip = BuildLogoStrip(root, S::StripY, *indicator);
  screen->_logoSnapScroller = strip.scroller;
  screen->leftScrollButton = strip.left;
  screen->rightScrollButton = strip.right;

  screen->hueSlider = AddSlider(root, "HueSlider", S::HueY, S::HueCaptionKey);
  engine::Slider* saturation = AddSlider(root, "SaturationSlider", S::SaturationY, S::SaturationCaptionKey);
  // The tint starts at full saturation, the coloured end of the gradient below.
  saturation->value(1);
  auto* gradient = saturation->gameObject().AddComponent<engine::GradientEffect>();
  gradient->direction(engine::GradientEffect::Direction::Horizontal);
  gradient->colorFrom(engine::Color::White());
  // Red is what the screen's HueColor gives for hue 0; it stays until a hue change on a selected
  // logo replaces it.
  gradient->colorTo(engine::Color::Red());
  screen->saturationSlider = saturation;
  screen->_saturation = gradient;

  screen->toAgentButton = AddButton(root, "ContinueButton", S::ContinueY, S::ButtonSize, S::ContinueKey,
                                    S::ButtonColor);
  screen->playButton = AddButton(root, "PlayButton", S::PlayY, S::ButtonSize, S::PlayKey, S::ArrowColor);

  // One button height and 20 units away from the play button. With PlayY at -400 and a button 100
  // high, for example, this gives -520.
  engine::RectTransform* spinner = Place(root, "Spinner", S::PlayY - S::ButtonSize.y - 20, S::SpinnerSize);
  spinner->gameObject().AddComponent<engine::Image>()->sprite(engine::Resources::LoadSprite(S::SpinnerSprite));
  screen->spinnerAnimator = &spinner->gameObject();
  // A full-size cover in the background colour, kept inactive until StartScreen turns it on once
  // the club has been created.
  engine::RectTransform* loader = engine::RectTransform::Create("Loader", &root);
  loader->Stretch();
  loader->gameObject().AddComponent<engine::Image>()->color(S::Background);
  loader->gameObject().SetActive(false);
  screen->_loader = &loader->gameObject();
}

}  // namespace

// Has to run before the template is requested by name. The key is StartScreen's own constant, so
// code that loads by that constant gets this builder.
void StartScreenTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(StartScreen::Template), BuildStartScreen);
}

}  // namespace Tamvire::Game::Start
