/*
 * Holds one process-wide set of values and callbacks that setters fill and static readers query.
 * The readers call the stored functions afresh each time, so a changed setting shows without
 * another set call. Each reader handles its own empty slot, so the order in which the slots are
 * filled does not matter, and Reset returns them all to the empty state.
 */
#include "toolkit/widgets/ShellFacts.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Tamvire::Game::UI {
namespace {

// The default-constructed value is the unfilled state: empty functions, no colours and the loading
// screen still there.
struct Facts {
  ShellFacts::MatchTimerUpdate matchTimerUpdate;
  ShellFacts::TutorialPassed tutorialPassed;
  std::optional<ShellFacts::StudyColors> studyColors;
  bool loadingScreenGone = false;
  ShellFacts::Switch animationsOn;
  ShellFacts::Switch blurOn;
  ShellFacts::Switch blurUI;
  ShellFacts::MaterialSource blurMaterial;
  ShellFacts::ShaderSource hsvShader;
};

Facts& State() {
  // Built on the first call, so a setter that runs during static initialisation still finds it
  // ready.
  static Facts facts;
  return facts;
}

}  // namespace

void ShellFacts::SetMatchTimerManualUpdate(MatchTimerUpdate update) {
  State().matchTimerUpdate = std::move(update);
}

void ShellFacts::SetIsTutorialPassed(TutorialPassed passed) { State().tutorialPassed = std::move(passed); }

void ShellFacts::SetPlatinumStudyColors(std::optional<StudyColors> colors) { State().studyColors = colors; }

void ShellFacts::SetLoadingScreenGone(bool gone) { State().loadingScreenGone = gone; }

bool ShellFacts::LoadingScreenGone() { return State().loadingScreenGone; }

void ShellFacts::SetAnimationsOn(Switch on) { State().animationsOn = std::move(on); }

void ShellFacts::SetBlurOn(Switch on) { State().blurOn = std::move(on); }

void ShellFacts::SetBlurUI(Switch available) { State().blurUI = std::move(available); }

void ShellFacts::SetBlurMaterial(MaterialSource material) { State().blurMaterial = std::move(material); }

void ShellFacts::SetHsvShader(ShaderSource shader) { State().hsvShader = std::move(shader); }

// The emptiness test comes first because calling an empty std::function throws; its form also
// picks the default, here true and for the blur switches false.
bool ShellFacts::AnimationsOn() { return !State().animationsOn || State().animationsOn(); }

bool ShellFacts::BlurOn() { return State().blurOn && State().blurOn(); }

bool ShellFacts::BlurUI() { return State().blurUI && State().blurUI(); }

std::shared_ptr<engine::UiMaterial> ShellFacts::BlurMaterial() {
  if (State().blurMaterial) {
    // A source that returns null falls through to the engine's material, just like an unfilled
    // one.
    if (auto material = State().blurMaterial()) return material;
  }
  // Created on first need and kept outside Facts, so Reset does not drop it and later calls share
  // the same material.
  static const std::shared_ptr<engine::UiMaterial> engineBlur =
      engine::UiMaterial::Create(engine::UiMaterial::kBlurShader);
  return engineBlur;
}

std::string ShellFacts::HsvShader() {
  std::string shader = State().hsvShader ? State().hsvShader() : std::string();
  return shader.empty() ? std::string(engine::UiMaterial::kHueSaturationShader) : shader;
}

void ShellFacts::Reset() { State() = Facts{}; }

void ShellFacts::MatchTimerManualUpdate(std::string_view mode) {
  if (!State().matchTimerUpdate) {
    engine::Log::Warning("MatchTimerManualUpdate(" + std::string(mode) + "): no match controller");
    return;
  }
  State().matchTimerUpdate(mode);
}

bool ShellFacts::IsTutorialPassed() { return !State().tutorialPassed || State().tutorialPassed(); }

engine::Color ShellFacts::PlatinumStudyColor(int index) {
  const auto& colors = State().studyColors;
  // The negative check guards the cast to size_t below; with three colours, index 3 already gives
  // white.
  if (!colors || index < 0 || index >= static_cast<int>(colors->size())) return engine::Color::White();
  return (*colors)[static_cast<std::size_t>(index)];
}

}  // namespace Tamvire::Game::UI
