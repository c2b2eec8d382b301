/*
 * Requests a confirmation code for an address, checks a code against the server and resets the
 * captcha, each through KVServerRequests with the answer handled in a lambda. The callers'
 * callbacks are moved into those lambdas and may be empty. Only the verification changes local
 * state: once the server accepts the code it confirms the address in emailModel_, then holds the
 * login as a restore candidate or commits it through AccountCredentials.
 */
#include <utility>

#include "game/account/AccountCredentials.h"
#include "game/account/AccountSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/account/CapchaResetResultModel.h"
#include "game/team/TeamController.h"

// The e-mail binding requests and the captcha reset.

namespace Tamvire::Game::Controllers {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Account::AccountCredentials;
using Account::AccountSettings;
using Account::SmsPopupMode;

// Gives 0 when there is no response at all, which the log can tell apart from an HTTP status.
int Status(const ::Network::HttpRequestResult<>& result) {
  const ::Network::HttpResponse* response = result.MessageResponse();
  return response != nullptr ? response->StatusCode : 0;
}

}  // namespace

void TeamController::SmsSendCode(const std::string& address, bool isRestore, Account::SmsCallback callback) {
  KVServerRequests::GetConfirmCode(address, isRestore,
                                   [callback = std::move(callback)](KVServerRequests::Result<> result) {
                                     if (!callback) return;
                                     if (result.IsSuccess()) {
                                       callback(true, nullptr);
                                     } else {
                                       // The pointer refers to the lambda's own parameter, so it
                                       // is valid only while the callback runs.
                                       callback(false, &result);
                                     }
                                   });
}

void TeamController::SmsVerifyCode(const std::string& address, const std::string& code, SmsPopupMode mode,
                                   Account::SmsCallback callback) {
  BrelloqDraskel::Data::QueryModels::ConfirmAccountQueryModel query;
  query.Version = engine::Device::Facts().version;
  query.Email = address;
  query.Code = code;
  const bool isRestore = mode == SmsPopupMode::Restore;
  KVServerRequests::ConfirmAccount(
      query, isRestore,
      [this, watch = LifetimeWatch(), address, isRestore,
       callback = std::move(callback)](KVServerRequests::Result<> result) {
        // A failed confirmation leaves before any local change, so neither the e-mail model nor
        // the stored credentials are touched.
        if (!result.IsSuccess()) {
          engine::Log::Warning(">>>> SMS error {}", Status(result));
          if (callback) callback(false, &result);
          return;
        }
        // The answer may come after the controller is gone. The lifetime watch guards this one use
        // of the captured this; the steps below need only statics and captured values.
        if (!watch.expired()) emailModel_.Confirm(address);
        // The password is formed only here, from the deployment's suffix as
        // it stands now; without one the binding holds on the server but no
        // password sign-in is kept on this device.
        const std::optional<std::string> password = AccountSettings::Current().PasswordFor(address);
        if (!password) {
          engine::Log::Warning("TeamController.SmsVerifyCode: no password suffix is configured, "
                               "so no password sign-in is stored");
        } else if (isRestore) {
          // A restore is kept only once the sign-in with it is accepted.
          AccountCredentials::HoldRestoreCandidate({address, *password});
        } else if (!AccountCredentials::Commit(address, *password)) {
          engine::Log::Error("TeamController.SmsVerifyCode: the confirmed login could not be stored");
        }
        // The reported outcome is the server's: a missing suffix or a failed commit is logged
        // above but still ends here.
        if (callback) callback(true, nullptr);
      });
}

void TeamController::CapchaReset(CapchaCallback callback) {
  KVServerRequests::CapchaReset(
      [callback = std::move(callback)](
          KVServerRequests::Result<KVServerRequests::Ptr<BrelloqDraskel::Data::ResultModels::CapchaResetResultModel>>
              result) {
        if (!callback) return;
        // A successful answer without data is reported as a failure, with an empty currency and an
        // amount of 0.
        if (result.IsSuccess() && result.Data) {
          callback(true, result.Data->Currency, result.Data->Amount);
        } else {
          callback(false, {}, 0);
        }
      });
}

}  // namespace Tamvire::Game::Controllers
