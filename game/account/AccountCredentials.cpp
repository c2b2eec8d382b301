/*
 * Keeps the stored account login, its password and the login type in step, and tries restore
 * credentials before they replace anything. SignInWithCandidate sends a candidate through the
 * sign-in component and calls Commit only from the answer, once the server has accepted it. The
 * held candidate is a separate single slot in memory: one step of the restore fills it and a later
 * one empties it, and neither touches the protected storage.
 */
#include "game/account/AccountCredentials.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/ProtectedStorage.h"
#include "shell/settings/DeviceSettings.h"
#include "shell/signin/GSAuthorizationBehavior.h"

namespace Tamvire::Game::Account {

namespace {

// One slot for the whole process, created on first use. A second hold before a take replaces the
// first candidate.
std::optional<AccountCredentials::Candidate>& Held() {
  static std::optional<AccountCredentials::Candidate> held;
  return held;
}

}  // namespace

bool AccountCredentials::Commit(const std::string& login, const std::string& password) {
  engine::IProtectedStorage& storage = DeviceSettings::ProtectedLogin();
  const std::string loginKey = GSAuthorizationBehavior::LoginPrefKey();
  const std::string passKey = GSAuthorizationBehavior::PassPrefKey();
  // Read before the first write, because after it the old login could no longer be put back.
  const std::optional<std::string> oldLogin = storage.Get(loginKey);
  if (!storage.Set(loginKey, login)) {
    engine::Log::Error("AccountCredentials: the protected storage refused the login");
    return false;
  }
  // If the password is refused, the new login must not stay beside the old password. The previous
  // login is written back, or the key is deleted when there was none before.
  if (!storage.Set(passKey, password)) {
    if (oldLogin) {
      storage.Set(loginKey, *oldLogin);
    } else {
      storage.Delete(loginKey);
    }
    engine::Log::Error("AccountCredentials: the protected storage refused the password");
    return false;
  }
  // Reached only after both secrets were accepted, so a refusal leaves the login type alone.
  DeviceSettings::SetInt(GSAuthorizationBehavior::SocialAccountLoginTypePrefKey(),
                         static_cast<std::int32_t>(SocialAccountTypeEnum::LoginPass));
  // A running sign-in component is told the new type directly; without one, the saved setting is
  // all that changes.
  if (GSAuthorizationBehavior* auth = GSAuthorizationBehavior::Instance()) {
    auth->LoginType(SocialAccountTypeEnum::LoginPass);
  }
  DeviceSettings::Save();
  engine::Log::Info("AccountCredentials: the account login is stored");
  return true;
}

void AccountCredentials::SignInWithCandidate(Candidate candidate, SignInCallback callback) {
  GSAuthorizationBehavior* auth = GSAuthorizationBehavior::Instance();
  if (auth == nullptr) {
    engine::Log::Error("AccountCredentials: no sign-in component to try the restore credentials");
    return;
  }
  // Separate copies, because the candidate itself moves into the callback in the same call and the
  // order in which arguments are evaluated is unspecified. The callback needs its own copy to
  // commit when the answer arrives.
  std::string login = candidate.login;
  std::string password = candidate.password;
  auth->LoginWithCandidate(
      std::move(login), std::move(password),
      [candidate = std::move(candidate), callback = std::move(callback)](const SignInResult& result) {
        // Commit runs first, so a callback that reads the stored login finds the new one if the
        // storage took it.
        if (GSAuthorizationBehavior::IsAccepted(result)) Commit(candidate.login, candidate.password);
        if (callback) callback(result);
      });
}

void AccountCredentials::HoldRestoreCandidate(Candidate candidate) { Held() = std::move(candidate); }

std::optional<AccountCredentials::Candidate> AccountCredentials::TakeRestoreCandidate() {
  std::optional<Candidate> taken = std::move(Held());
  // Moving from an optional leaves it engaged with a moved-from value. The reset makes a second
  // take return nullopt instead of a hollow candidate.
  Held().reset();
  return taken;
}

}  // namespace Tamvire::Game::Account
