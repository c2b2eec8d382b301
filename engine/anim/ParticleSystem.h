#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {

// A particle emitter simulated headless: it emits at a rate for `duration`
// seconds (again and again when looping), ages its particles and drops the
// dead ones. The renderer may draw particles() as small sprites. Settings can
// be changed on inactive objects too; the duration only while stopped.
class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
  };

  float duration() const { return duration_; }
  // Ignored (with a warning) while the system plays.
  void duration(float value);
  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  Color startColor() const { return startColor_; }
  void startColor(Color value) { startColor_ = value; }
  float startLifetime() const { return startLifetime_; }
  void startLifetime(float value) { startLifetime_ = value; }
  float startSpeed() const { return startSpeed_; }
  void startSpeed(float value) { startSpeed_ = value; }
  float startSize() const { return startSize_; }
  void startSize(float value) { startSize_ = value; }
  float rateOverTime() const { return rate_; }
  void rateOverTime(float value) { rate_ = value; }
  int maxParticles() const { return maxParticles_; }
  void maxParticles(int value) { maxParticles_ = value; }
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool value) { playOnAwake_ = value; }
  float simulationSpeed() const { return simulationSpeed_; }
  void simulationSpeed(float value) { simulationSpeed_ = value; }
  // Multiplies the start size and speed of new particles (scaling an effect).
  float effectScale() const { return effectScale_; }
  void effectScale(float value) { effectScale_ = value; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Playing: started and not stopped, or stopped with particles still alive.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the simulation on; Update calls this with the scaled frame time.
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  template <typename F>
  void ForSelfAndChildren(bool withChildren, F&& action);
  void Emit(int count);

  float duration_ = 5;
  bool loop_ = true;
  Color startColor_ = Color::White();
  float startLifetime_ = 5;
  float startSpeed_ = 5;
  float startSize_ = 1;
  float rate_ = 10;
  int maxParticles_ = 1000;
  bool playOnAwake_ = true;
  float simulationSpeed_ = 1;
  float effectScale_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool awoken_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::vector<Particle> particles_;
  std::minstd_rand random_{1};
};

}  // namespace engine
