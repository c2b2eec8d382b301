#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::UIAnim {

// Plays a group of animations one after another: animation i starts after
// _preDelay + _innerDelay * i, and the animations added at run time follow
// the others. The group counts as running until every play's delay and
// length, summed, have passed in game time.
class AnimPlayer : public engine::Component {
 public:
  // Settings as the layouts set them.
  std::vector<engine::Handle<BaseAnim>> _anims;
  bool _playJustChilds = false;
  float _innerDelay = 0;
  float _preDelay = 0;
  bool _notPlayTwice = false;
  bool _notPlayInactive = false;

  virtual void Play();
  // Resets the animations in use; the added ones stay as they are.
  virtual void ResetState();
  void AddAnim(BaseAnim* anim);
  void ClearAdditiveAnims() { _animsInnerAdditive.clear(); }

  float AnimFullEndAt() const { return _animFullEndAt; }

 private:
  void ChooseAnims();

  std::vector<engine::Handle<BaseAnim>> _animsInner;
  std::vector<engine::Handle<BaseAnim>> _animsInnerAdditive;
  float _animFullEndAt = 0;
};

}  // namespace Tamvire::Game::UIAnim
