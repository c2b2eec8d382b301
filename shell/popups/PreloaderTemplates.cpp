/*
 * Builds two screen overlays in code, the busy cover and the sign-in overlay, and registers each
 * builder under its template name. Both builders share the small helpers for rects, images, labels
 * and spinners, and take their sizes, colours and text keys from PreloaderStyle. AddPopupsManager
 * registers the templates if needed, then creates the manager's object and hangs a preloader
 * instance under it.
 */
#include "shell/popups/PreloaderTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/PopupsManager.h"
#include "shell/popups/PreloaderStyle.h"
#include "shell/popups/SpinnerLoader.h"
#include "toolkit/effects/SpinnerTween.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using Style = PreloaderStyle;

// Sets no anchors or position, so the centring rests on those a new RectTransform starts with.
engine::RectTransform* Centered(std::string name, engine::GameObject& parent, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->sizeDelta(size);
  return rect;
}

// An empty sprite name skips the load and leaves a plain fill of the colour, as the covers use it.
// Covers and panels catch taps so that nothing beneath them reacts; the spinner does not.
engine::Image* AddImage(engine::GameObject& object, engine::Color color, std::string_view sprite,
                        bool catchesTaps) {
  auto* image = object.AddComponent<engine::Image>();
  if (!sprite.empty()) image->sprite(engine::Resources::LoadSprite(sprite));
  image->color(color);
  image->raycastTarget(catchesTaps);
  return image;
}

// Labels let taps through to the cover or panel behind them.
engine::Label* AddLabel(engine::GameObject& object, float fontSize) {
  auto* label = object.AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->horizontalOverflow(engine::Label::HorizontalWrapMode::Wrap);
  label->raycastTarget(false);
  return label;
}

void Localise(engine::GameObject& object, std::string_view key) {
  object.AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

engine::RectTransform* AddSpinner(engine::GameObject& parent, engine::Vector2 size) {
  engine::RectTransform* spinner = Centered("Spinner", parent, size);
  AddImage(spinner->gameObject(), Style::SpinnerColor, Style::SpinnerSprite, false);
  spinner->gameObject().AddComponent<SpinnerTween>();
  return spinner;
}

// The cover image sits on the root itself, so switching the root on or off takes the spinner with
// it.
void BuildPreloader(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  AddImage(root, Style::PreloaderCover, {}, true);
  AddSpinner(root, Style::SpinnerSize);
}

// A hidden service window over the whole screen, wired into `field`; returns its panel.
engine::GameObject& AddWindow(engine::GameObject& parent, std::string name, std::string_view textKey,
                              engine::Handle<engine::GameObject>& field) {
  engine::RectTransform* cover = engine::RectTransform::Create(std::move(name), &parent);
  cover->Stretch();
  AddImage(cover->gameObject(), Style::WindowCover, {}, true);
  engine::RectTransform* panel = Centered("Popup", cover->gameObject(), Style::PanelSize);
  AddImage(panel->gameObject(), Style::PanelColor, Style::PanelSprite, true);
  engine::RectTransform* text = engine::RectTransform::Create("Text", &panel->gameObject());
  text->Stretch();
  // Keeps a strip at the bottom free for the version line, in every window alike. In the 900 x 560
  // panel the insets are 60 left, right and top and 60 + 50 = 110 below, leaving 780 x 390 for the
  // text.
  text->offsetMin({Style::TextPadding, Style::TextPadding + Style::VersionHeight});
  text->offsetMax({-Style::TextPadding, -Style::TextPadding});
  AddLabel(text->gameObject(), Style::TextFontSize);
  Localise(text->gameObject(), textKey);
  cover->gameObject().SetActive(false);
  // The field gets the cover, not the panel, so one SetActive on it shows or hides the whole
  // window.
  field = &cover->gameObject();
  return panel->gameObject();
}

void BuildSpinnerLoader(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>()->sortingOrder(Style::OverlaySortingOrder);
  root.AddComponent<engine::CanvasScaler>();
  auto* loader = root.AddComponent<SpinnerLoader>();

  engine::RectTransform* label = engine::RectTransform::Create("Label", &root);
  label->Stretch();
  // Stretch gives the full width first; this call then fixes only the vertical placement. The
  // label spans 260 to 320 above the bottom edge and the spinner below 340 to 436, a gap of 20.
  label->SetInsetAndSizeFromParentEdge(engine::RectEdge::Bottom, Style::LoadingBottomInset, Style::LoadingHeight);
  loader->label = AddLabel(label->gameObject(), Style::LoadingFontSize);
  Localise(label->gameObject(), Style::LoadingKey);

  engine::RectTransform* spinner = AddSpinner(root, Style::OverlaySpinnerSize);
  spinner->SetInsetAndSizeFromParentEdge(engine::RectEdge::Bottom, Style::OverlaySpinnerBottomInset,
                                         Style::OverlaySpinnerSize.y);
  loader->spinner = spinner->gameObject().GetComponent<engine::Image>();

  // The windows come after the label and spinner because later siblings are drawn on top, so an
  // open window covers both.
  AddWindow(root, "popupTechWorks", Style::TechWorksKey, loader->popupTechWorks);
  AddWindow(root, "popUpYouBanned", Style::YouBannedKey, loader->popUpYouBanned);
  engine::GameObject& obsolete =
      AddWindow(root, "popUpObsoleteVersion", Style::ObsoleteVersionKey, loader->popUpObsoleteVersion);
  engine::RectTransform* version = engine::RectTransform::Create("Version", &obsolete);
  version->Stretch();
  // Spans 30 to 80 above the panel's bottom edge, clear of the text, which starts at 110.
  version->SetInsetAndSizeFromParentEdge(engine::RectEdge::Bottom, Style::TextPadding / 2, Style::VersionHeight);
  loader->_version = AddLabel(version->gameObject(), Style::VersionFontSize);
  loader->_version->color(Style::VersionColor);
}

}  // namespace

void RegisterPreloaderTemplates() {
  engine::Resources::RegisterTemplate(std::string(kPreloaderTemplate), BuildPreloader);
  engine::Resources::RegisterTemplate(std::string(kSpinnerLoaderTemplate), BuildSpinnerLoader);
}

PopupsManager* AddPopupsManager(engine::GameObject& parent) {
  // One name stands for both templates, since they are registered together. A preloader template
  // already registered is kept, not replaced.
  if (!engine::Resources::HasTemplate(kPreloaderTemplate)) RegisterPreloaderTemplates();
  engine::RectTransform* content = engine::RectTransform::Create("Popups", &parent);
  content->Stretch();
  engine::GameObject& object = content->gameObject();
  // The manager keeps only its preloader among its children when it wakes,
  // so the preloader is wired while the object is still inactive.
  object.SetActive(false);
  auto* manager = object.AddComponent<PopupsManager>();
  manager->preloaderPopup = engine::Resources::Instantiate(kPreloaderTemplate, &object);
  object.SetActive(true);
  return manager;
}

}  // namespace Tamvire::Game::Popups
