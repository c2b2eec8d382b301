#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game::Account {

// The one writer of the account's stored login. The login and password go
// into the protected storage under the sign-in's keys, the login type
// becomes LoginPass and the device settings are saved; nothing of it reaches
// the log. A restore first tries credentials through one sign-in and keeps
// them only when the server accepts it.
class AccountCredentials {
 public:
  struct Candidate {
    std::string login;
    std::string password;
  };

  AccountCredentials() = delete;

  // Stores the login after a server success. False when the protected
  // storage refused it (nothing is half written then: both keys and the
  // login type stay as they were).
  static bool Commit(const std::string& login, const std::string& password);

  // Signs in once with the candidate; an accepted answer commits it, any
  // other leaves the stored login, password and login type untouched. The
  // callback gets the sign-in result either way.
  static void SignInWithCandidate(Candidate candidate, SignInCallback callback);

  // The restore by code: the confirmed address and its derived password
  // wait here for the sign-in that tries them.
  static void HoldRestoreCandidate(Candidate candidate);
  static std::optional<Candidate> TakeRestoreCandidate();
};

}  // namespace Tamvire::Game::Account
