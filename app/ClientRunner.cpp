#include "app/ClientRunner.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <memory>
#include <system_error>
#include <thread>

#include "game/account/AccountSettings.h"
#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderHost.h"
#include "engine/render/audio/SdlMixerAudioBackend.h"
#include "engine/ui/UiSystem.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/loading/FixedWaits.h"
#include "shell/network/GSManager.h"
#include "shell/popups/SpinnerLoader.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/widgets/ShellFacts.h"

namespace app {

namespace {

bool PrepareDataFolder(const ClientOptions& options) {
  if (options.dataDir) engine::PlatformPaths::Root(std::filesystem::absolute(*options.dataDir));
  const std::filesystem::path data = engine::PlatformPaths::PersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    engine::Log::Error("hockey-client: the data folder {} cannot be created: {}", data.string(),
                       ec.message());
    return false;
  }
  engine::Log::OpenFile(data / "client.log");
  return true;
}

// Installs the deployment's account settings: the option's file, else the
// environment's. A named file that cannot be used stops the start, so that a
// deployment never runs silently without e-mail binding.
bool InstallAccountSettings(const ClientOptions& options) {
  using Tamvire::Game::Account::AccountSettings;
  std::optional<std::filesystem::path> file = options.accountConfig;
  if (!file) {
    const char* env = std::getenv("HOCKEY_ACCOUNT_CONFIG");
    if (env != nullptr && *env != '\0') file = std::filesystem::path(env);
  }
  if (!file) {
    engine::Log::Warning("hockey-client: no account settings; e-mail binding and restore by code are off");
    return true;
  }
  std::string error;
  std::optional<AccountSettings> settings = AccountSettings::Load(*file, error);
  if (!settings) {
    engine::Log::Error("hockey-client: account settings: {}", error);
    return false;
  }
  if (!settings->EmailBindingAvailable()) {
    engine::Log::Warning("hockey-client: the account settings hold no password suffix; e-mail binding is off");
  }
  AccountSettings::Install(std::move(*settings));
  return true;
}

// Why a scripted run cannot reach its scene, or kExitDone while it still can:
// a state window of the sign-in (maintenance, a blocked account, an obsolete
// version) stays up for good, and a server that does not answer keeps the
// loading screen up for good.
int SignInStopped(const ClientOptions& options) {
  using Tamvire::Game::Popups::SpinnerLoader;
  const SpinnerLoader::BlockingState state = SpinnerLoader::Shown();
  if (state != SpinnerLoader::BlockingState::None) {
    engine::Log::Error("hockey-client: the sign-in stopped: {}", SpinnerLoader::Describe(state));
    switch (state) {
      case SpinnerLoader::BlockingState::Maintenance: return kExitMaintenance;
      case SpinnerLoader::BlockingState::Banned: return kExitBanned;
      default: return kExitObsolete;
    }
  }
  if (Tamvire::Game::GSManager::UnansweredSignIns() > 0) {
    engine::Log::Error("hockey-client: the game server {} cannot be reached", options.serverUrl);
    return kExitUnreachable;
  }
  return kExitDone;
}

// The frames spent wholly inside the start's fixed waits (the splash, the
// pause before the sign-in, the loading screen's delays): a frame counts when
// a wait ran before it and none began or ended in it. Its wall time includes
// the pacer's sleep, so in a window it is the waits' real length and headless
// the cost of the frames that simulate them.
struct FixedWaitTime {
  using Clock = std::chrono::steady_clock;
  struct Frame {
    bool waiting;
    std::uint64_t changes;
    Clock::time_point start;
  };

  double wallSeconds = 0;
  double gameSeconds = 0;
  long frames = 0;

  static Frame Begin() {
    using Tamvire::Game::Loading::FixedWaits;
    return Frame{FixedWaits::Active(), FixedWaits::Changes(), Clock::now()};
  }
  void End(const Frame& frame, double delta) {
    using Tamvire::Game::Loading::FixedWaits;
    if (!frame.waiting || FixedWaits::Changes() != frame.changes) return;
    wallSeconds += std::chrono::duration<double>(Clock::now() - frame.start).count();
    gameSeconds += delta;
    ++frames;
  }
};

}  // namespace

int RunClient(const ClientOptions& options) {
  if (!PrepareDataFolder(options)) return kExitFailed;
  if (options.display == ClientOptions::Display::Window && !engine::RenderSurface::DisplayAvailable()) {
    engine::Log::Error("hockey-client: --window needs a display (DISPLAY or WAYLAND_DISPLAY); use --headless");
    return kExitUsage;
  }
  const bool window =
      options.display == ClientOptions::Display::Window ||
      (options.display == ClientOptions::Display::Auto && engine::RenderSurface::DisplayAvailable());
  engine::RenderHost::Options hostOptions;
  hostOptions.surface.mode =
      window ? engine::RenderSurface::Mode::Window : engine::RenderSurface::Mode::Headless;
  hostOptions.surface.width = options.width;
  hostOptions.surface.height = options.height;
  auto host = engine::RenderHost::Create(hostOptions);
  if (!host) {
    engine::Log::Error("hockey-client: no {} could be opened", window ? "window" : "offscreen surface");
    return kExitFailed;
  }
  // The sound device is looked for on another thread while the start goes
  // on; the first sound waits for it. Without one nothing is played.
  engine::AudioBackend::SetCurrent(
      std::make_shared<engine::DeferredAudioBackend>([] { return engine::SdlMixerAudioBackend::Create(); },
                                                     [] { engine::SdlMixerAudioBackend::ReleaseThreadState(); }));
  // Every way out of the run closes the device before the surface goes.
  struct AudioClose {
    ~AudioClose() { engine::AudioBackend::SetCurrent(nullptr); }
  } audioClose;
  engine::UiSystem::Install();
  host->AttachToFrameLoop();
  // The address was checked when the options were read; the request facade
  // takes it before its first request.
  if (!Assets::Scripts::Network::KVServerRequests::ConfigureHost(options.serverUrl)) return kExitUsage;
  if (!InstallAccountSettings(options)) return kExitUsage;
  engine::Log::Info("hockey-client: server {}, data folder {}, {} {}x{}", options.serverUrl,
                    engine::PlatformPaths::PersistentDataPath().string(), window ? "window" : "headless",
                    options.width, options.height);

  ClientComposition::Install();
  Tamvire::Game::ShellScenes::Register();
  ClientComposition::RegisterTemplates();
  if (options.untilScene && !engine::SceneManager::HasScene(*options.untilScene)) {
    engine::Log::Error("hockey-client: --until-scene names no scene: \"{}\"", *options.untilScene);
    return kExitUsage;
  }
  engine::SceneManager::LoadScene(Tamvire::Game::ShellScenes::StartSceneIndex);

  // 0: no limit.
  const long frameLimit = options.frames.value_or(options.untilScene ? kUntilSceneFrames : 0);
  // A screenshot of the main scene waits until its loading screen has gone,
  // so that it shows the main screen.
  const bool awaitLoading =
      options.screenshot && options.untilScene == std::string(Tamvire::Game::GameRoot::MainSceneName);
  const auto untilSceneActive = [&options, awaitLoading] {
    return options.untilScene && engine::SceneManager::GetActiveScene().name() == *options.untilScene &&
           (!awaitLoading || Tamvire::Game::UI::ShellFacts::LoadingScreenGone());
  };
  ScreenOpenStep open(options.open);
  // With --open, --until-scene also waits for the screen (or its failure).
  const auto untilDone = [&] { return untilSceneActive() && !open.Pending(); };
  engine::FramePacer pacer(window, engine::Time::targetFrameRate());
  long frame = 0;
  int stopped = kExitDone;
  FixedWaitTime waits;
  while (!engine::FrameLoop::QuitRequested() && !untilDone() && (frameLimit == 0 || frame < frameLimit)) {
    if (options.screenshot && !options.untilScene && frame + 1 == frameLimit)
      host->RequestScreenshot(*options.screenshot);
    pacer.TargetFrameRate(engine::Time::targetFrameRate());
    const FixedWaitTime::Frame waited = waits.Begin();
    const double delta = pacer.NextFrame();
    engine::FrameLoop::Tick(delta);
    waits.End(waited, delta);
    ++frame;
    open.AfterFrame();
    if (options.untilScene && (stopped = SignInStopped(options)) != kExitDone) break;
  }

  int exitCode = kExitDone;
  if (open.Failed()) exitCode = kExitFailed;
  if (stopped != kExitDone) {
    exitCode = stopped;
  } else if (options.untilScene && open.Pending()) {
    engine::Log::Error("hockey-client: {} was not shown within {} frames", options.open->Text(), frame);
    exitCode = kExitFailed;
  }
  if (options.untilScene && stopped == kExitDone) {
    if (untilSceneActive()) {
      engine::Log::Info("hockey-client: scene \"{}\" is active after {} frames", *options.untilScene, frame);
    } else {
      engine::Log::Error("hockey-client: scene \"{}\" was not active within {} frames", *options.untilScene,
                         frame);
      exitCode = kExitFailed;
    }
  }
  if (options.screenshot) {
    // Ended by a quit before the last frame (or no frame count): draw the
    // final state once more and save that.
    std::optional<bool> saved = host->ScreenshotSaved();
    if (!saved) saved = host->Render(*options.screenshot);
    if (!*saved && exitCode == kExitDone) exitCode = kExitFailed;
  }
  engine::Log::Info("hockey-client: fixed waits took {:.3f} s in {} frames ({:.1f} s of game time)",
                    waits.wallSeconds, waits.frames, waits.gameSeconds);
  host->DetachFromFrameLoop();
  engine::UiSystem::Uninstall();
  engine::FrameLoop::Shutdown();
  engine::AudioBackend::SetCurrent(nullptr);
  // Requests still under way end before the process does: their threads
  // decode and log, and what they use goes with the exit. A request that
  // keeps retrying is not waited for long.
  auto& requests = Assets::Scripts::Network::KVServerRequests::Instance();
  const auto requestsDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (requests.RequestsUnderWay() != 0 && std::chrono::steady_clock::now() < requestsDeadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  engine::Log::Info("hockey-client: stopped after {} frames", frame);
  engine::Log::DeliverPending();
  return exitCode;
}

}  // namespace app
