#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game {

// The sign-in component on the root object. It signs the device in by device
// identity, by the stored login and password, or (developer mode, account
// slot 99, which nothing in the client selects) by an external token. It
// remembers the login type in the device settings, turns the server's
// sign-in error codes into bus events, and after the first accepted sign-in
// of an existing team starts the data load. Neither the token, the login,
// the password nor the device identifier reaches the log. Main thread only.
class GSAuthorizationBehavior : public engine::Component, public IGSAuthentication {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;

  // Prefix of the stored-login keys; empty (no server switch is offered).
  static inline std::string PrefsServerPrefix;
  // The developer panel's external token; empty, as the panel removes itself.
  static inline std::string AuthToken;

  // The account slot's keys: "1LoginUser", "1PassUser", "1SocialAccountLoginTypePrefKey".
  static std::string LoginPrefKey();
  static std::string PassPrefKey();
  static std::string SocialAccountLoginTypePrefKey();

  // A login type to use instead of the stored one at the next creation (set
  // by the account restore); kept across a reload.
  static SocialAccountTypeEnum RestoreLoginType() { return restoreLoginType_; }
  static void RestoreLoginType(SocialAccountTypeEnum value) { restoreLoginType_ = value; }

  static GSAuthorizationBehavior* Instance() { return instance_.Get(); }

  // What the network manager and the sign-in itself count as a signed-in
  // answer: a success status, no error message and a decoded result.
  static bool IsAccepted(const SignInResult& result);

  void Login() override { Send(nullptr); }
  void Login(SignInCallback callback) override { Login(std::move(callback), true); }
  // A re-login (firstConnect false) always sends a request; a first-connect
  // login sends a device sign-in only while none is under way or done. Each
  // request answers its own callback: a first-connect login that sends
  // nothing waits for the device sign-in under way, or (one already
  // answered) is refused with a warning.
  void Login(SignInCallback callback, bool firstConnect);
  // One password sign-in with a login and password that are not stored: the
  // account restore tries them before anything is kept. The stored login,
  // password and login type stay as they are whatever the answer, and a
  // refusal does not forget the stored account. The caller keeps the
  // credentials after an accepted answer.
  void LoginWithCandidate(std::string login, std::string password, SignInCallback callback);
  SocialAccountTypeEnum LoginType() const override { return loginType_; }
  void LoginType(SocialAccountTypeEnum value) override { loginType_ = value; }

  // Reads the stored login type unless `reset`, then stores the current one.
  void LoadSaveLoginType(bool reset);

  // The data load after sign-in: the hub first, then the controllers' parts
  // of the result (or, without a result, the server's answers to the same).
  static void LoadAllData(std::shared_ptr<const SignInResultModel> signInResultModel);

  // 1 sets the prefix "dev_", 2 "lh_", 0 none; then the login type is read again.
  static void SetServer(int num);

  // Tests: the device sign-in flag.
  bool DeviceAuthtorizationComplete() const { return deviceAuthtorizationComplete_; }

 protected:
  void Awake() override;

 private:
  // The callbacks that wait for one device sign-in's answer.
  using Waiters = std::vector<SignInCallback>;

  template <class TQuery>
  TQuery BaseFields() const;
  void Send(SignInCallback done);
  void DeviceSignIn(SignInCallback done);
  void PasswordSignIn(SignInCallback done);
  void PasswordSignIn(std::string email, std::string password, bool candidate, SignInCallback done);
  void ExternalSignIn(SignInCallback done);
  // The device and external answers share their handling; the external one
  // calls back only on success.
  void OnDeviceAnswer(const SignInResult& result, bool external, const std::shared_ptr<Waiters>& waiters);
  void OnPasswordAnswer(const SignInResult& result, bool candidate, const SignInCallback& done);
  // Forgets the stored account and starts over in the preload scene.
  void AccountNotFound();

  static inline engine::Handle<GSAuthorizationBehavior> instance_;
  static inline SocialAccountTypeEnum restoreLoginType_ = SocialAccountTypeEnum::RestoreNone;

  SocialAccountTypeEnum loginType_ = SocialAccountTypeEnum::None;
  // The device sign-in under way, if any.
  std::shared_ptr<Waiters> deviceWaiters_;
  bool deviceAuthtorizationComplete_ = false;
};

}  // namespace Tamvire::Game
