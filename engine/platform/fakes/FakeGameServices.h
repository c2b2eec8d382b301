#pragma once

#include "engine/platform/GameServices.h"

namespace engine {

// Game services for tests: answers Authenticate at once with `signInResult`.
class FakeGameServices : public IGameServices {
 public:
  bool signInResult = true;
  int attempts = 0;

  void Authenticate(std::function<void(bool signedIn)> onDone) override {
    ++attempts;
    authenticated_ = signInResult;
    onDone(signInResult);
  }
  bool IsAuthenticated() const override { return authenticated_; }

 private:
  bool authenticated_ = false;
};

}  // namespace engine
