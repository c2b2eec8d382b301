#pragma once

#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// The signed-in user's id, as far as the data layer needs it to tell the
// user's own records from others'. The shell sets it when it stores the id of
// the sign-in reply; until then it is the empty id. Main thread only.
class SignedInUser {
 public:
  SignedInUser() = delete;

  static const engine::Guid& Id() { return id_; }
  static void Id(const engine::Guid& value) { id_ = value; }
  static bool IsMyUserId(const engine::Guid& id) { return id == id_; }

 private:
  static inline engine::Guid id_{};
};

}  // namespace Tamvire::Game::Models
