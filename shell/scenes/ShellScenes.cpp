#include "shell/scenes/ShellScenes.h"

#include <algorithm>
#include <vector>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/loading/AntiBurnoutManager.h"
#include "shell/loading/JqwIntroMusic.h"
#include "shell/loading/LoadingTemplates.h"
#include "shell/loading/ProlongLoadingScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/network/GSClientLogger.h"
#include "shell/pages/MainTabBar.h"
#include "shell/pages/PagesStyle.h"
#include "shell/pages/PlaceholderPages.h"
#include "shell/processes/ActiveProcessesManager.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PreloaderTemplates.h"
#include "shell/popups/SpinnerLoader.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/sound/SoundManagerTemplate.h"

namespace Tamvire::Game {

namespace {

constexpr float kPlaceholderFontSize = 48;

// A full-screen canvas at the reference size of the interface.
engine::RectTransform* BuildCanvas(std::string name) {
  engine::RectTransform* canvas = engine::RectTransform::Create(std::move(name));
  canvas->gameObject().AddComponent<engine::Canvas>();
  canvas->gameObject().AddComponent<engine::CanvasScaler>();
  return canvas;
}

// The scene's popup manager with its preloader: the last child of the
// canvas, so its popups are drawn over everything else the scene shows.
void BuildPopupLayer(engine::RectTransform& canvas) { Popups::AddPopupsManager(canvas.gameObject()); }

void BuildStartScene(engine::Scene&) {
  Loading::BuildSplash();
  BuildPopupLayer(*BuildCanvas("StartCanvas"));
}

void BuildPreloadScene(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("GameRoot");
  root->AddComponent<GameRoot>();
  root->AddComponent<GSAuthorizationBehavior>();
  root->AddComponent<GSClientLogger>();
  engine::Resources::Instantiate(ZRTools::SoundManager::kSoundManagerTemplate, root);
  engine::GameObject::Create("GameSettings")->AddComponent<Settings::GameSettings>();
  engine::Resources::Instantiate(Popups::kSpinnerLoaderTemplate);
  engine::Resources::Instantiate(Loading::ProlongLoadingScreen::Template);
  engine::Resources::Instantiate(Loading::JqwIntroMusic::Template);
  BuildPopupLayer(*BuildCanvas("PreloadCanvas"));
}

// A full-screen canvas with the scene's name in the middle.
void BuildPlaceholder(std::string_view name) {
  engine::RectTransform* canvas = BuildCanvas(std::string(name) + "Canvas");
  engine::RectTransform* text = engine::RectTransform::Create("SceneName", &canvas->gameObject());
  text->anchorMin({0, 0});
  text->anchorMax({1, 1});
  text->sizeDelta({0, 0});
  auto* label = text->gameObject().AddComponent<engine::Label>();
  label->text(std::string(name));
  label->fontSize(kPlaceholderFontSize);
  label->alignment(engine::TextAnchor::MiddleCenter);
  BuildPopupLayer(*canvas);
}

// Team creation, when the application registered its screen.
void BuildStartOnceScene(engine::Scene&) {
  if (!engine::Resources::HasTemplate(ShellScenes::StartScreenTemplate)) {
    BuildPlaceholder(GameRoot::StartOnceSceneName);
    return;
  }
  engine::RectTransform* canvas = BuildCanvas("StartOnceCanvas");
  engine::Resources::Instantiate(ShellScenes::StartScreenTemplate, &canvas->gameObject());
  BuildPopupLayer(*canvas);
}

std::vector<NavigationPageTypes>& FeaturePages() {
  static std::vector<NavigationPageTypes> pages;
  return pages;
}

// The main interface: the navigator with its pages above the tab bar, both
// under the group a navigation lock switches off, and the popup layer on top.
// Every page is built active, so each wakes with the scene; the navigator's
// start hides all but the start page.
void BuildMainScene(engine::Scene&) {
  engine::RectTransform* canvas = BuildCanvas("MainCanvas");
  engine::RectTransform* mainUI = engine::RectTransform::Create("MainUI", &canvas->gameObject());
  mainUI->Stretch();
  auto* group = mainUI->gameObject().AddComponent<engine::CanvasGroup>();
  mainUI->gameObject().AddComponent<Loading::AntiBurnoutManager>()->_canvasGroup = group;

  engine::RectTransform* pages = engine::RectTransform::Create("Pages", &mainUI->gameObject());
  pages->Stretch();
  pages->offsetMin({0, Views::Pages::PagesStyle::TabBarHeight});
  const bool withHeader = engine::Resources::HasTemplate(ShellScenes::MainScreenTemplate);
  if (withHeader) pages->offsetMax({0, -ShellScenes::MainScreenHeaderHeight});
  auto* navigator = pages->gameObject().AddComponent<Navigation::PageNavigatorManager>();
  navigator->_canvas = canvas->gameObject().GetComponent<engine::Canvas>();
  navigator->_mainUIGroup = group;
  for (NavigationPageTypes page : Views::Pages::PlaceholderPages::MainPages) {
    engine::Resources::Instantiate(Views::Pages::PlaceholderPages::TemplateName(page), &pages->gameObject());
  }
  for (NavigationPageTypes page : FeaturePages()) {
    const std::string name = Views::Pages::PlaceholderPages::TemplateName(page);
    if (engine::Resources::HasTemplate(name)) engine::Resources::Instantiate(name, &pages->gameObject());
  }
  // The running upgrades over the home page, hidden while none is listed.
  engine::RectTransform* processes = engine::RectTransform::Create("ActiveProcesses", &mainUI->gameObject());
  processes->Stretch();
  engine::RectTransform* holder = engine::RectTransform::Create("Holder", &processes->gameObject());
  holder->anchorMin({0, 0});
  holder->anchorMax({0, 0});
  holder->pivot({0, 0});
  holder->anchoredPosition({20, Views::Pages::PagesStyle::TabBarHeight + 20});
  auto* overlay = processes->gameObject().AddComponent<Views::ActiveProcessesManager>();
  overlay->processesHolder = holder;
  overlay->processRendererPrefab = std::string(Views::UpgradeProcessRenderer::TemplateName);
  engine::Handle<engine::GameObject> tabBar =
      engine::Resources::Instantiate(Views::Pages::MainTabBar::TemplateName, &mainUI->gameObject());
  // A template is built without a parent and keeps its local position when
  // attached, so the bar is placed on the bottom edge once it is in place.
  if (auto* bar = tabBar ? engine::RectTransform::Of(tabBar.Get()) : nullptr) bar->anchoredPosition({0, 0});
  // Last in the group, so the header and the reward flights draw over the
  // pages and the tab bar.
  if (withHeader) engine::Resources::Instantiate(ShellScenes::MainScreenTemplate, &mainUI->gameObject());
  BuildPopupLayer(*canvas);
  // A later sign-in (the hub watch's re-login) may meet maintenance, a ban
  // or an obsolete version: the same windows as at the start, without the
  // start's loading line and spinner.
  engine::Handle<engine::GameObject> alerts = engine::Resources::Instantiate(Popups::kSpinnerLoaderTemplate);
  if (auto* loader = alerts ? alerts->GetComponent<Popups::SpinnerLoader>() : nullptr) {
    if (loader->label) loader->label->gameObject().SetActive(false);
    if (loader->spinner) loader->spinner->gameObject().SetActive(false);
  }
}

}  // namespace

void ShellScenes::AddMainPage(NavigationPageTypes page) {
  std::vector<NavigationPageTypes>& pages = FeaturePages();
  if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
}

void ShellScenes::Register() {
  ZRTools::SoundManager::RegisterSoundManagerTemplate();
  Popups::RegisterPopupPlaceholders();
  Popups::RegisterPreloaderTemplates();
  Loading::RegisterLoadingTemplates();
  Views::Pages::PlaceholderPages::Register();
  Views::Pages::MainTabBar::Register();
  Views::UpgradeProcessRenderer::RegisterTemplate();
  engine::SceneManager::RegisterScene(std::string(StartSceneName), StartSceneIndex, BuildStartScene);
  engine::SceneManager::RegisterScene(std::string(GameRoot::PreloadSceneName), PreloadSceneIndex,
                                      BuildPreloadScene);
  engine::SceneManager::RegisterScene(std::string(GameRoot::StartOnceSceneName), 2,
                                      BuildStartOnceScene);
  engine::SceneManager::RegisterScene(std::string(GameRoot::MainSceneName), 3,
                                      BuildMainScene);
}

}  // namespace Tamvire::Game
