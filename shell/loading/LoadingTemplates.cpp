/*
 * Builds the loading objects in code: each builder puts together one object tree and wires the
 * component fields that the behaviour classes read later. RegisterLoadingTemplates hands three
 * builders to the resources under their template names, while BuildSplash creates its objects
 * directly when called. Looks and sizes come from LoadingStyle, and small helpers cover the
 * repeated canvas, image and stretched-rectangle steps.
 */
#include "shell/loading/LoadingTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/loading/BackgroundLoader.h"
#include "shell/loading/JqwIntroMusic.h"
#include "shell/loading/JqwSplash.h"
#include "shell/loading/LoadingStyle.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/root/GameRoot.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Loading {

namespace {

using Style = LoadingStyle;

// With catchesTaps the image takes the pointer, so a full-screen one keeps taps from what lies
// beneath it.
engine::Image* AddImage(engine::GameObject& object, engine::Color color, bool catchesTaps) {
  auto* image = object.AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(catchesTaps);
  return image;
}

void AddCanvas(engine::GameObject& root, int sortingOrder) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>()->sortingOrder(sortingOrder);
  root.AddComponent<engine::CanvasScaler>();
}

engine::RectTransform* Stretched(std::string name, engine::GameObject& parent) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  return rect;
}

// _mode2 stays false here, so a copy from this template waits for a scene-loaded call to start
// closing, not for its own enabling.
void BuildLoadingScreen(engine::GameObject& root) {
  AddCanvas(root, Style::LoadingSortingOrder);
  auto* screen = root.AddComponent<ProlongLoadingScreen>();

  engine::RectTransform* ui = Stretched("UI", root);
  // Everything visible hangs below this one rectangle, because SlideOut moves only it.
  screen->_ui = ui;
  AddImage(ui->gameObject(), Style::Shade, true);
  engine::RectTransform* background = Stretched("Background", ui->gameObject());
  auto* loader = background->gameObject().AddComponent<BackgroundLoader>();
  // The picture starts in the same colour as the panel behind it and lets taps through, as that
  // panel already catches them.
  loader->_image = AddImage(background->gameObject(), Style::Shade, false);
  loader->_prefix = std::string(Style::BackgroundPrefix);

  engine::RectTransform* label = Stretched("Label", ui->gameObject());
  // Replaces the vertical stretch by a fixed band: inset 260 and height 60 put it between 260 and
  // 320 above the bottom edge. The width still follows the parent.
  label->SetInsetAndSizeFromParentEdge(engine::RectEdge::Bottom, Style::LabelBottomInset, Style::LabelHeight);
  auto* text = label->gameObject().AddComponent<engine::Label>();
  text->fontSize(Style::LoadingFontSize);
  text->alignment(engine::TextAnchor::MiddleCenter);
  text->raycastTarget(false);
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(Style::LoadingKey);

  auto* bar = ZRTools::UI::ProgressBar::Create(&ui->gameObject(), "Progress", Style::ProgressSize,
                                               {{Style::ProgressColor, 0}});
  auto* barRect = bar->gameObject().GetComponent<engine::RectTransform>();
  // Both anchors meet at the bottom centre, so the bar keeps its own size and is placed from
  // there.
  barRect->anchorMin({0.5f, 0});
  barRect->anchorMax({0.5f, 0});
  barRect->anchoredPosition({0, Style::ProgressBottomInset});
  AddImage(bar->gameObject(), Style::ProgressTrack, false);
  // The range is counted in stages, so the screen can pass its stage number straight in as the
  // progress.
  bar->SetProgress(0, ProlongLoadingScreen::kStages);
  bar->CurrentProgress(0);
  screen->_progress = bar;
}

void BuildReloadCanvas(engine::GameObject& root) {
  AddCanvas(root, Style::ReloadSortingOrder);
  engine::RectTransform* panel = Stretched("Panel", root);
  AddImage(panel->gameObject(), Style::ReloadPanel, true);
}

void BuildIntroMusic(engine::GameObject& root) {
  auto* source = root.AddComponent<engine::AudioSource>();
  // The intro must not loop: JqwIntroMusic takes the end of playback as its signal to go.
  source->loop(false);
  source->playOnAwake(false);
  auto* intro = root.AddComponent<JqwIntroMusic>();
  intro->_audioSource = source;
  // The player gets no clip here; JqwIntroMusic::Start looks this name up in the music library and
  // then plays it.
  intro->_clipName = std::string(Style::IntroClip);
}

}  // namespace

void RegisterLoadingTemplates() {
  engine::Resources::RegisterTemplate(std::string(ProlongLoadingScreen::Template), BuildLoadingScreen);
  engine::Resources::RegisterTemplate(std::string(GameRoot::ReloadGameCanvasTemplate), BuildReloadCanvas);
  engine::Resources::RegisterTemplate(std::string(JqwIntroMusic::Template), BuildIntroMusic);
}

void BuildSplash() {
  engine::RectTransform* canvas = engine::RectTransform::Create("SplashCanvas");
  canvas->gameObject().AddComponent<engine::Canvas>();
  canvas->gameObject().AddComponent<engine::CanvasScaler>();
  AddImage(canvas->gameObject(), Style::SplashBackground, true);
  engine::RectTransform* logo = engine::RectTransform::Create("Logo", &canvas->gameObject());
  logo->sizeDelta(Style::SplashLogoSize);
  auto* image = AddImage(logo->gameObject(), Style::SplashLogoColor, false);
  image->sprite(engine::Resources::LoadSprite(Style::SplashLogoSprite));
  // The zoom works on the logo's object alone, so the background keeps its full size.
  logo->gameObject().AddComponent<JqwSplash>();
}

}  // namespace Tamvire::Game::Loading
