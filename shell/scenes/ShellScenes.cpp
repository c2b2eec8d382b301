#include "shell/scenes/ShellScenes.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/network/GSClientLogger.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PreloaderTemplates.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/sound/SoundManagerTemplate.h"

namespace Tamvire::Game {

namespace {

constexpr float kPlaceholderFontSize = 48;

// Opens the next scene of the build list on the first frame.
class StartSceneLoader : public engine::Component {
 protected:
  void Start() override { engine::SceneManager::LoadScene(ShellScenes::PreloadSceneIndex); }
};

void BuildStartScene(engine::Scene&) {
  engine::GameObject::Create("StartScene")->AddComponent<StartSceneLoader>();
}

void BuildPreloadScene(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("GameRoot");
  root->AddComponent<GameRoot>();
  root->AddComponent<GSAuthorizationBehavior>();
  root->AddComponent<GSClientLogger>();
  engine::Resources::Instantiate(ZRTools::SoundManager::kSoundManagerTemplate, root);
  engine::GameObject::Create("GameSettings")->AddComponent<Settings::GameSettings>();
  engine::Resources::Instantiate(Popups::kSpinnerLoaderTemplate);
}

// A full-screen canvas with the scene's name in the middle.
void BuildPlaceholder(std::string_view name) {
  engine::RectTransform* canvas = engine::RectTransform::Create(std::string(name) + "Canvas");
  canvas->gameObject().AddComponent<engine::Canvas>();
  canvas->gameObject().AddComponent<engine::CanvasScaler>();
  engine::RectTransform* text = engine::RectTransform::Create("SceneName", &canvas->gameObject());
  text->anchorMin({0, 0});
  text->anchorMax({1, 1});
  text->sizeDelta({0, 0});
  auto* label = text->gameObject().AddComponent<engine::Label>();
  label->text(std::string(name));
  label->fontSize(kPlaceholderFontSize);
  label->alignment(engine::TextAnchor::MiddleCenter);
}

}  // namespace

void ShellScenes::Register() {
  ZRTools::SoundManager::RegisterSoundManagerTemplate();
  Popups::RegisterPopupPlaceholders();
  Popups::RegisterPreloaderTemplates();
  engine::SceneManager::RegisterScene(std::string(StartSceneName), StartSceneIndex, BuildStartScene);
  engine::SceneManager::RegisterScene(std::string(GameRoot::PreloadSceneName), PreloadSceneIndex,
                                      BuildPreloadScene);
  engine::SceneManager::RegisterScene(std::string(GameRoot::StartOnceSceneName), 2,
                                      [](engine::Scene&) { BuildPlaceholder(GameRoot::StartOnceSceneName); });
  engine::SceneManager::RegisterScene(std::string(GameRoot::MainSceneName), 3,
                                      [](engine::Scene&) { BuildPlaceholder(GameRoot::MainSceneName); });
}

}  // namespace Tamvire::Game
