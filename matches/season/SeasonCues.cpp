/*
 * Restarts a label's scale punch from a known state, so that changes in quick succession do not
 * add up.
 */
#include "matches/season/SeasonCues.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views {

namespace {

constexpr float kPunch = 0.03f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunchDelay = 0.3f;

}  // namespace

void SeasonCues::Punch(engine::Label* label) {
  if (label == nullptr) return;
  engine::GameObject* object = &label->gameObject();
  engine::TweenManager::Instance().Kill(object->Id(), true);
  // A punch swings around the scale it starts from, so it has to start at full size.
  object->localScale({1, 1, 1});
  engine::TweenPunchScale(object, {kPunch, kPunch, 0}, kPunchSeconds, 10, 1)->SetDelay(kPunchDelay);
}

}  // namespace Tamvire::Game::Views
