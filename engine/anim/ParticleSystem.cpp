/*
 * Drives the emitter from Update, which hands the scaled frame time to Simulate: living particles
 * age and move, the dead go, then new ones are emitted. emitting_ means new particles still come,
 * while playing_ also covers the time until the last one has died, so a stopped effect runs out
 * instead of freezing. Play, Stop, Pause and Clear apply these flags to this system alone or to
 * its children as well.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::duration(float value) {
  if (playing_) {
    Log::Warning("The duration of particle system {} cannot change while it plays", name());
    return;
  }
  duration_ = std::max(0.0f, value);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    // A paused system only resumes; its clock, emission debt and particles carry on from where
    // they were.
    if (s.paused_) {
      s.paused_ = false;
      return;
    }
    if (!s.emitting_) {
      s.time_ = 0;
      s.emitDebt_ = 0;
    }
    s.playing_ = true;
    s.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    s.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
    s.playing_ = !s.particles_.empty();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    if (s.playing_) s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    s.particles_.clear();
    if (!s.emitting_) s.playing_ = false;
  });
}

void ParticleSystem::OnEnable() {
  // Only the first enable counts, so switching the object off and on does not start the effect
  // again.
  if (!awoken_) {
    awoken_ = true;
    if (playOnAwake_) Play(false);
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime() * simulationSpeed_); }

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
  const Vector3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    const float a = angle(random_);
    Particle p;
    p.position = origin;
    p.velocity = Vector3(std::cos(a), std::sin(a), 0) * (startSpeed_ * effectScale_);
    p.color = startColor_;
    p.size = startSize_ * effectScale_;
    p.lifetime = std::max(0.001f, startLifetime_);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (!playing_ || paused_ || seconds <= 0) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    const float before = time_;
    time_ += seconds;
    float emitTime = seconds;
    if (time_ >= duration_) {
      // A zero duration is never looped, as fmod by zero gives NaN; the run then ends without
      // emitting.
      if (loop_ && duration_ > 0) {
        time_ = std::fmod(time_, duration_);
      } else {
        // Counts only the part before the end: duration 5, clock at 4.75 and a 0.5 s step leave
        // 0.25 s of emission.
        emitTime = std::max(0.0f, duration_ - before);
        time_ = duration_;
        emitting_ = false;
      }
    }
    emitDebt_ += emitTime * rate_;
    const int count = static_cast<int>(std::floor(emitDebt_));
    // The fraction is carried on: at rate 10, a 0.25 s step owes 2.5, emits 2 and keeps 0.5, so
    // the next such step emits 3.
    emitDebt_ -= static_cast<float>(count);
    Emit(count);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
