#include "shell/signin/GSAuthorizationBehavior.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/session/LogText.h"
#include "shell/settings/DeviceSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game {

using Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::QueryModels::DeviceSignInQueryModel;
using BrelloqDraskel::Data::QueryModels::ExternalSignInQueryModel;
using BrelloqDraskel::Data::QueryModels::PasswordSignInQueryModel;
using ZRTools::EventsSystem::EventsManager;

namespace {

constexpr int kExternalAccountSlot = 99;
constexpr const char* kObsoleteVersion = "{obsolete_version}";
constexpr const char* kMaintenance = "{server_has_maintenance_state}";
constexpr const char* kUserBlocked = "{user_is_blocked}";
constexpr const char* kAccountNotFound = "{account_not_found}";

std::string_view TypeName(SocialAccountTypeEnum type) {
  for (const auto& entry : BrelloqDraskel::Data::Enums::kSocialAccountTypeEnumNames) {
    if (entry.Value == type) return entry.Name;
  }
  return "?";
}

int Status(const SignInResult& result) {
  const ::Network::HttpResponse* response = result.MessageResponse();
  return response != nullptr ? response->StatusCode : 0;
}

bool Holds(const std::vector<std::string>& list, std::string_view code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

void Raise(std::string_view name) { EventsManager::Instance().Call(name); }

// Raises the event of a service state in the general error list; true when
// one was raised (the answer ends there).
bool RaiseServiceState(const std::vector<std::string>& general) {
  if (Holds(general, kObsoleteVersion)) {
    Raise(GlobalEventTypes::ObsoleteVersion);
    return true;
  }
  if (Holds(general, kMaintenance)) {
    Raise(GlobalEventTypes::TechWorksActivated);
    return true;
  }
  if (Holds(general, kUserBlocked)) {
    Raise(GlobalEventTypes::YouBanned);
    return true;
  }
  return false;
}

}  // namespace

std::string GSAuthorizationBehavior::LoginPrefKey() {
  return PrefsServerPrefix + std::to_string(GameRoot::AccountSelector) +
         std::string(DeviceSettings::LoginSuffix);
}

std::string GSAuthorizationBehavior::PassPrefKey() {
  return PrefsServerPrefix + std::to_string(GameRoot::AccountSelector) +
         std::string(DeviceSettings::PassSuffix);
}

std::string GSAuthorizationBehavior::SocialAccountLoginTypePrefKey() {
  return PrefsServerPrefix + std::to_string(GameRoot::AccountSelector) +
         std::string(DeviceSettings::LoginTypeSuffix);
}

bool GSAuthorizationBehavior::IsAccepted(const SignInResult& result) {
  return result.IsSuccess() && result.ErrorMessages().empty() && result.Data != nullptr;
}

void GSAuthorizationBehavior::Awake() {
  instance_ = engine::Handle<GSAuthorizationBehavior>(this);
  DeviceSettings::MigrateStoredLogin(LoginPrefKey(), PassPrefKey());
  engine::Log::Info("<< {}", TypeName(restoreLoginType_));
  if (restoreLoginType_ != SocialAccountTypeEnum::RestoreNone) {
    loginType_ = restoreLoginType_;
  } else {
    LoadSaveLoginType(false);
    if (loginType_ == SocialAccountTypeEnum::GooglePlayGames ||
        loginType_ == SocialAccountTypeEnum::GameCenter) {
      loginType_ = SocialAccountTypeEnum::None;
      LoadSaveLoginType(true);
    }
  }
  engine::Log::Info("Authentication type loaded: {}", TypeName(loginType_));
}

void GSAuthorizationBehavior::LoadSaveLoginType(bool reset) {
  const std::string key = SocialAccountLoginTypePrefKey();
  engine::SettingsStore& store = DeviceSettings::Store();
  if (store.HasKey(key) && !reset) loginType_ = static_cast<SocialAccountTypeEnum>(store.GetInt(key));
  DeviceSettings::SetInt(key, static_cast<std::int32_t>(loginType_));
  engine::Log::Info("<color=#05f005>Authentication type setted: {}</color>; {}", TypeName(loginType_), key);
}

void GSAuthorizationBehavior::Login(SignInCallback callback, bool firstConnect) {
  SignInCallback done = [callback = std::move(callback), firstConnect](const SignInResult& result) {
    if (callback) callback(result);
    // Only an accepted first sign-in of an existing team loads the data: a
    // result the manager retries must not start the load as well.
    if (firstConnect && IsAccepted(result) && !result.Data->New) LoadAllData(result.Data);
    if (result.Data) GameTimer::TimeStamp(result.Data->CurrentTime);
  };
  if (!firstConnect) deviceAuthtorizationComplete_ = false;
  Send(std::move(done));
}

void GSAuthorizationBehavior::Send(SignInCallback done) {
  engine::Log::Info("Login() _deviceAuthtorizationComplete: {} type: {}",
                    BoolText(deviceAuthtorizationComplete_), TypeName(loginType_));
  if (GameRoot::AccountSelector == kExternalAccountSlot) {
    ExternalSignIn(std::move(done));
  } else if (loginType_ == SocialAccountTypeEnum::LoginPass) {
    PasswordSignIn(std::move(done));
  } else if (!deviceAuthtorizationComplete_) {
    deviceAuthtorizationComplete_ = true;
    DeviceSignIn(std::move(done));
  } else if (deviceWaiters_) {
    // The device sign-in under way answers this one too.
    if (done) deviceWaiters_->push_back(std::move(done));
  } else if (done) {
    engine::Log::Warning("GSAuthorizationBehavior: the device is signed in already; this sign-in is not sent");
  }
  LoadSaveLoginType(true);
}

template <class TQuery>
TQuery GSAuthorizationBehavior::BaseFields() const {
  const engine::DeviceFacts& facts = engine::Device::Facts();
  TQuery query;
  query.DeviceOS = facts.operatingSystem;
  query.DeviceName = facts.deviceName + " (" + facts.deviceModel + ")";
  query.Version = facts.version;
  query.LoginType = loginType_;
  Controllers::IGameRoot* root = GameRoot::Instance();
  query.DeviceId = root != nullptr ? root->DeviceId() : std::string();
  query.Ip = "127.0.0.1";
  return query;
}

void GSAuthorizationBehavior::DeviceSignIn(SignInCallback done) {
  engine::Log::Info("gameroot >> DeviceAuthorization");
  EventsManager::Instance().Call(GlobalEventTypes::ServerRequestSended, 0);
  auto waiters = std::make_shared<Waiters>();
  if (done) waiters->push_back(std::move(done));
  deviceWaiters_ = waiters;
  const engine::Handle<GSAuthorizationBehavior> self(this);
  KVServerRequests::DeviceSignIn(BaseFields<DeviceSignInQueryModel>(), [self, waiters](SignInResult result) {
    if (self) self->OnDeviceAnswer(result, false, waiters);
  });
  engine::Log::Info("GS: Login data:{}", TypeName(loginType_));
}

void GSAuthorizationBehavior::ExternalSignIn(SignInCallback done) {
  engine::Log::Info("gameroot >> ExternalAuthorization");
  EventsManager::Instance().Call(GlobalEventTypes::ServerRequestSended, 0);
  ExternalSignInQueryModel query = BaseFields<ExternalSignInQueryModel>();
  query.Provider = "admin";
  query.Token = AuthToken;
  auto waiters = std::make_shared<Waiters>();
  if (done) waiters->push_back(std::move(done));
  const engine::Handle<GSAuthorizationBehavior> self(this);
  KVServerRequests::ExternalSignIn(query, [self, waiters](SignInResult result) {
    if (self) self->OnDeviceAnswer(result, true, waiters);
  });
  engine::Log::Info("GS: Login data:{}", TypeName(loginType_));
}

void GSAuthorizationBehavior::PasswordSignIn(SignInCallback done) {
  engine::IProtectedStorage& login = DeviceSettings::ProtectedLogin();
  PasswordSignIn(login.Get(LoginPrefKey()).value_or(std::string()),
                 login.Get(PassPrefKey()).value_or(std::string()), false, std::move(done));
}

void GSAuthorizationBehavior::PasswordSignIn(std::string email, std::string password, bool candidate,
                                             SignInCallback done) {
  PasswordSignInQueryModel query = BaseFields<PasswordSignInQueryModel>();
  if (candidate) query.LoginType = SocialAccountTypeEnum::LoginPass;
  query.Email = std::move(email);
  query.Password = std::move(password);
  const engine::Handle<GSAuthorizationBehavior> self(this);
  KVServerRequests::PasswordSignIn(query, [self, candidate, done = std::move(done)](SignInResult result) {
    if (self) self->OnPasswordAnswer(result, candidate, done);
  });
}

void GSAuthorizationBehavior::LoginWithCandidate(std::string login, std::string password,
                                                 SignInCallback callback) {
  engine::Log::Info("Login() with restore credentials");
  SignInCallback done = [callback = std::move(callback)](const SignInResult& result) {
    if (callback) callback(result);
    if (result.Data) GameTimer::TimeStamp(result.Data->CurrentTime);
  };
  PasswordSignIn(std::move(login), std::move(password), true, std::move(done));
}

void GSAuthorizationBehavior::OnDeviceAnswer(const SignInResult& result, bool external,
                                             const std::shared_ptr<Waiters>& waiters) {
  engine::Log::Info("Login DeviceSignIn response");
  const int status = Status(result);
  const std::vector<std::string> general =
      status == 400 ? result.GetErrorMessages("") : std::vector<std::string>();
  const bool current = waiters == deviceWaiters_;
  if (current) deviceWaiters_.reset();
  // Whatever the manager retries must be sent again: a result it does not
  // accept (also a success status with an error message or no readable
  // body) frees the device sign-in, unless a newer one is under way.
  if (!external && !IsAccepted(result) && (current || !deviceWaiters_)) deviceAuthtorizationComplete_ = false;
  if (status == 503) {
    Raise(GlobalEventTypes::TechWorksActivated);
    return;
  }
  if (RaiseServiceState(general)) return;
  if (result.IsSuccess() && result.Data && result.Data->Blocked) Raise(GlobalEventTypes::YouBanned);
  if (external && !result.IsSuccess()) return;
  // A copy: a callback may start another sign-in.
  const Waiters callbacks = *waiters;
  for (const SignInCallback& callback : callbacks) {
    if (callback) callback(result);
  }
  EventsManager::Instance().Call(GlobalEventTypes::ServerResponceRecieved, 0);
}

void GSAuthorizationBehavior::OnPasswordAnswer(const SignInResult& result, bool candidate,
                                               const SignInCallback& done) {
  const auto answer = [&] {
    if (done) done(result);
  };
  const int status = Status(result);
  if (status == 503) {
    Raise(GlobalEventTypes::TechWorksActivated);
    // The account restore's window waits for its answer whatever it is.
    if (candidate) answer();
    return;
  }
  if (result.IsSuccess()) {
    EventsManager::Instance().Call(GlobalEventTypes::ServerResponceRecieved, 0);
  } else if (result.ErrorMessages().count("") != 0) {
    const std::vector<std::string> general = result.GetErrorMessages("");
    if (RaiseServiceState(general)) {
      if (candidate) answer();
      return;
    }
    // Refused restore credentials say nothing about the stored account.
    if (!candidate && Holds(general, kAccountNotFound)) AccountNotFound();
    answer();
    return;
  } else if (result.Data && result.Data->Blocked) {
    Raise(GlobalEventTypes::YouBanned);
  } else {
    EventsManager::Instance().Call(GlobalEventTypes::ServerResponceError, result.ErrorMessages());
  }
  answer();
}

void GSAuthorizationBehavior::AccountNotFound() {
  engine::Log::Warning(
      "GSAuthorizationBehavior: the stored account is not known to the server; signing in by device");
  engine::IProtectedStorage& login = DeviceSettings::ProtectedLogin();
  login.Delete(LoginPrefKey());
  login.Delete(PassPrefKey());
  const std::string typeKey = SocialAccountLoginTypePrefKey();
  DeviceSettings::Store().DeleteKey(typeKey);
  DeviceSettings::SetInt(typeKey, static_cast<std::int32_t>(SocialAccountTypeEnum::None));
  GameRoot::RestartFromPreloadScene();
}

void GSAuthorizationBehavior::SetServer(int num) {
  if (num == 1) PrefsServerPrefix = "dev_";
  if (num == 2) PrefsServerPrefix = "lh_";
  if (num == 0) PrefsServerPrefix.clear();
  if (GSAuthorizationBehavior* instance = Instance()) instance->LoadSaveLoginType(false);
}

}  // namespace Tamvire::Game
