/*
 * Takes the client from the first wake of the root object to its first game scene. Awake keeps a
 * single root and has Init build the controllers; Start applies settings, adds the network manager
 * and hands it the controllers; the manager's sign-in event then leads through LoadLocales to
 * StartGame, which picks the scene. The controllers must exist before Start, because the settings
 * record and the manager's lists come from them. The started, loaded and reloading flags and the
 * instance are static, so they outlive a root, while the registry and the device identifier belong
 * to it.
 */
#include "shell/root/GameRoot.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/platform/SettingsStore.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/network/GSManager.h"
#include "shell/root/DeviceIdentity.h"
#include "shell/root/GameComposition.h"
#include "shell/session/GameData.h"
#include "shell/session/LogText.h"
#include "shell/settings/DeviceSettings.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/ShellFacts.h"

#ifndef HOCKEY_ANALYTICS_ACCOUNT_KEY
#define HOCKEY_ANALYTICS_ACCOUNT_KEY ""
#endif

namespace Tamvire::Game {

using ZRTools::Localization::LocaleManager;
using ZRTools::Localization::LocaleType;

namespace {

constexpr int kTargetFrameRate = 45;
constexpr int kSleepTimeoutSeconds = 60;
constexpr float kJournalDelaySeconds = 1.5F;
constexpr std::chrono::seconds kAnalyticsBuffering{180};
constexpr std::chrono::seconds kAnalyticsForcing{60};
constexpr const char* kAnalyticsRegion = "Russia";

// The request layer's per-process counter: the reconnection tag drawn from
// it never equals a request's token or the sign-in's 0.
struct RequestTokens : Assets::Scripts::Network::KVServerRequests {
  using KVServerRequests::NextBusyToken;
};

// A setting is off only when it is stored and holds 0.
bool StoredOff(const engine::SettingsStore& store, std::string_view key) {
  return store.HasKey(key) && store.GetInt(key) == 0;
}

GameSettingsData* CurrentSettingsData() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  IGameComposition* composition = GameComposition::Current();
  return root != nullptr && composition != nullptr ? composition->SettingsData(*root) : nullptr;
}

// The player's animation and blur switches and the game settings' blur and
// hue-saturation assets, for the toolkit's effects. Each is looked up at every
// call, because a reload replaces the root, its registry and the settings.
void FillEffectFacts() {
  using Settings::GameSettings;
  // Without a settings record animations count as on, but blur below counts as off.
  UI::ShellFacts::SetAnimationsOn([] {
    const GameSettingsData* data = CurrentSettingsData();
    return data == nullptr || data->animations;
  });
  UI::ShellFacts::SetBlurOn([] {
    const GameSettingsData* data = CurrentSettingsData();
    return data != nullptr && data->blur;
  });
  UI::ShellFacts::SetBlurUI([] {
    const Settings::IGameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->BlurUI();
  });
  // One material per shader name, so every blur image shares it.
  UI::ShellFacts::SetBlurMaterial([material = std::shared_ptr<engine::UiMaterial>()]() mutable {
    const Settings::IGameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || settings->BlurMaterial().empty()) return std::shared_ptr<engine::UiMaterial>();
    // The lambda keeps the material between calls and makes a new one only when the settings name
    // another shader. Settings without a shader name return null above and leave the kept material
    // in place.
    if (!material || material->shaderName() != settings->BlurMaterial()) {
      material = engine::UiMaterial::Create(settings->BlurMaterial());
    }
    return material;
  });
  UI::ShellFacts::SetHsvShader([] {
    const Settings::IGameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->HsvShader() : std::string();
  });
}

}  // namespace

Controllers::IGameRoot* GameRoot::Instance() { return instance_.Get(); }

void GameRoot::Awake() {
  if (instance_ && instance_.Get() != this) {
    // Start may still be called on a root that is being destroyed, and this flag makes it return.
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  if (!instance_) {
    instance_ = engine::Handle<GameRoot>(this);
    engine::DontDestroyOnLoad(&gameObject());
    // A new root starts a new run: no reload of an earlier one is under way.
    reloading_ = false;
  }
  hubReconnectHash_ = RequestTokens::NextBusyToken();
  Init();
}

void GameRoot::Init() {
  // The flag is shared by all roots: one that wakes while the game counts as started gets no
  // controllers, and Start makes the same check.
  if (isGameStarted_) return;
  engine::Log::Info("Init Gameroot");
  IGameComposition* composition = GameComposition::Current();
  if (composition == nullptr) {
    engine::Log::Error("Init Gameroot: no composition is installed; the registry stays empty");
    return;
  }
  owned_ = composition->CreateControllers();
  // These are plain pointers into owned_, so the list is rebuilt whenever owned_ is replaced, and
  // it keeps the registry order.
  controllers_.clear();
  for (const auto& controller : owned_) controllers_.push_back(controller.get());
  try {
    for (Controllers::IGameController* controller : controllers_) controller->Initialize(this);
  } catch (const std::exception& error) {
    // The remaining controllers stay uninitialised, as an engine without
    // this guard would leave them.
    engine::Log::Error("Init Gameroot: a controller failed to initialise: {}", error.what());
    // ControllersInitialized is skipped, because it stands for a root whose controllers have been
    // initialised.
    return;
  }
  composition->ControllersInitialized(*this);
  GSManager::VerboseLog = true;
}

void GameRoot::Start() {
  if (duplicate_) return;
  engine::Log::Info("Gameroot begin start: {}", BoolText(isGameStarted_));
  if (isGameStarted_) return;
  engine::Time::targetFrameRate(kTargetFrameRate);
  engine::ScreenSettings::SleepTimeout(kSleepTimeoutSeconds);
  ApplyDeviceSettings();
  LocaleManager::SetDefaultLocale(LocaleType::EN);
  LocaleManager::AddSupportLocale(LocaleType::RU);
  UI::ShellFacts::SetPlatinumStudyColors(UISettings::PlatinumStudyColors);
  FillEffectFacts();

  // Until this line NetManager returns null, so code that needs the manager earlier has to ask
  // again, as PushTokenSend does in its Update.
  netManager_ = engine::Handle<GSManager>(gameObject().AddComponent<GSManager>());
  authtorization_ = engine::Handle<GSAuthorizationBehavior>(GetComponent<GSAuthorizationBehavior>());
  // A controller may take either role, both or neither. The manager gets plain pointers in
  // registry order, while owned_ keeps the objects.
  for (Controllers::IGameController* controller : controllers_) {
    if (auto* handler = dynamic_cast<Controllers::IGSResponceHandler*>(controller)) {
      netManager_->responceControllers.push_back(handler);
    }
    if (auto* checker = dynamic_cast<Controllers::ICheckMessages*>(controller)) {
      netManager_->checkMessageControllers.push_back(checker);
    }
  }
  netManager_->OnUserAuthenticatedEvent.Add(engine::MakeDelegate(this, &GameRoot::OnLoginCompleteHandler));
  engine::Log::Info("Gameroot started!");

  engine::IAnalyticsService& analytics = engine::PlatformServices::Analytics();
  analytics.Configure(kAnalyticsBuffering, kAnalyticsForcing);
  analytics.Initialize(HOCKEY_ANALYTICS_ACCOUNT_KEY, kAnalyticsRegion);
}

// A missing key means on for music and sound but off for antiBurnOut. For example, a store holding
// only a 0 for sound leaves the music playing, mutes the effects and gives music true, sound false
// and antiBurnOut false.
void GameRoot::ApplyDeviceSettings() {
  engine::SettingsStore& store = DeviceSettings::Store();
  const bool musicMuted = StoredOff(store, DeviceSettings::MusicKey);
  const bool soundMuted = StoredOff(store, DeviceSettings::SoundKey);
  if (ZRTools::SoundManager::SoundManager* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->MuteMusic(musicMuted);
    sound->MuteSFX(soundMuted);
  } else {
    engine::Log::Warning("Gameroot: no sound manager; the stored sound settings are not applied");
  }
  IGameComposition* composition = GameComposition::Current();
  GameSettingsData* settings = composition != nullptr ? composition->SettingsData(*this) : nullptr;
  if (settings != nullptr) {
    settings->music = !musicMuted;
    settings->sound = !soundMuted;
    settings->antiBurnOut =
        store.HasKey(DeviceSettings::AntiBurnoutKey) && store.GetInt(DeviceSettings::AntiBurnoutKey) != 0;
    settings->blur = false;
  }
  // Blur is turned off whenever these settings are applied, in the record and in the store,
  // whatever was saved before.
  DeviceSettings::SetInt(DeviceSettings::BlurKey, 0);
}

void GameRoot::OnLoginCompleteHandler() {
  // Later sign-ins (the hub watch's re-logins) must not start the game again.
  if (netManager_) {
    netManager_->OnUserAuthenticatedEvent.Remove(
        engine::MakeDelegate(this, &GameRoot::OnLoginCompleteHandler));
  }
  LoadLocales();
}

void GameRoot::LoadLocales() {
  // The built-in table is loaded when the manager is made, at its first use;
  // loading it again would only localise every label once more.
  LocaleManager::Instance();
  StartGame();
}

void GameRoot::StartGame() {
  isGameStarted_ = true;
  if (GameData::IsNewTeam()) {
    engine::SceneManager::LoadSceneAsync(StartOnceSceneName);
    return;
  }
  if (engine::SceneManager::GetActiveScene().name() != MainSceneName) {
    StartCoroutine(LoadGameScene(std::string(MainSceneName)));
  }
}

// The scene name is taken by value because the coroutine goes on after its caller has returned; a
// reference to the caller's temporary would dangle after the first wait.
engine::Coroutine GameRoot::LoadGameScene(std::string scene) {
  isMainLoadedFull_ = false;
  std::shared_ptr<engine::AsyncOperation> loading = engine::SceneManager::LoadSceneAsync(scene);
  // Without an operation the loaded flag stays false and the journal is not asked for.
  if (!loading) co_return;
  loading->allowSceneActivation(false);
  co_await engine::NextFrame();
  loading->allowSceneActivation(true);
  // Set as soon as activation is allowed, one frame after the load began, without waiting for the
  // scene to finish loading.
  isMainLoadedFull_ = true;
  co_await engine::WaitForSeconds(kJournalDelaySeconds);
  if (netManager_) netManager_->UpdateFromTeamJournal();
}

bool GameRoot::IsGameScreen() const { return engine::SceneManager::GetActiveScene().name() == MainSceneName; }

IGSManager* GameRoot::NetManager() const { return netManager_.Get(); }

IGSAuthentication* GameRoot::Authtorization() const { return authtorization_.Get(); }

void GameRoot::StartCoroutine(engine::Coroutine routine) {
  // The qualified name calls the engine's version; without it the function would call itself.
  engine::Component::StartCoroutine(std::move(routine));
}

// The base is looked up only while it is empty, and the joined result is kept: base ab12 with
// offset 7 gives ab127, and a later change of the stored offset does not reach this root.
const std::string& GameRoot::DeviceId() {
  if (deviceId_.empty()) {
    if (deviceIdSrc_.empty()) deviceIdSrc_ = DeviceIdentity::BaseIdentifier();
    deviceId_ = DeviceIdentity::WithOffset(deviceIdSrc_);
  }
  return deviceId_;
}

}  // namespace Tamvire::Game
