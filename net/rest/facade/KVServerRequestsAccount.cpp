/*
 * Sends the account, notification and tactics requests, mostly as one Send each with the body
 * built from the arguments. The three sign-ins go through SignInRequest instead, which installs
 * the bearer token before the caller's callback runs, so requests started there can rely on it.
 * GetTimestamp and DataGetTacticsList act on the reply themselves: one sets the game timer, the
 * other refills the shared tactics lists before handing the result on.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/SignInResultModel.h"
#include "data/records/shell/SetTeamDataQueryModel.h"

#include "engine/log/Log.h"
#include "toolkit/timer/GameTimer.h"

// Account, captcha, notification and data operations.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::PasswordSignIn(const PasswordSignInQueryModel& query,
                                      OnResult<Ptr<SignInResultModel>> onResult) {
  SignInRequest<SignInResultModel>(PasswordSignInUrl, std::move(onResult), B::Value(query), false);
}

void KVServerRequests::ExternalSignIn(const ExternalSignInQueryModel& query,
                                      OnResult<Ptr<SignInResultModel>> onResult) {
  SignInRequest<SignInResultModel>(ExternalSignInUrl, std::move(onResult), B::Value(query), false);
}

void KVServerRequests::DeviceSignIn(const DeviceSignInQueryModel& query,
                                    OnResult<Ptr<SignInResultModel>> onResult) {
  // The last argument is logArrival; of the three sign-ins this one alone passes true.
  SignInRequest<SignInResultModel>(DeviceSignInUrl, std::move(onResult), B::Value(query), true);
}

void KVServerRequests::OnUnpause(OnResult<Ptr<UnpauseDto>> onResult) {
  Send<Ptr<UnpauseDto>>(Mode::Announcing, OnUnpauseUrl, std::move(onResult));
}

void KVServerRequests::GetTimestamp() {
  // There is no caller's callback here: a failed request leaves the game timer as it was and
  // nobody is told.
  Send<std::int64_t>(Mode::Silent, TimestampUrl, [](Result<std::int64_t> result) {
    if (result.IsSuccess()) GameTimer::TimeStamp(result.Data);
  });
}

void KVServerRequests::DetachEmail(Guid userId, OnResult<Ptr<DetachEmailResponse>> onResult) {
  Send<Ptr<DetachEmailResponse>>(Mode::Silent, DetachEmailUrl, std::move(onResult),
                                 B::Object({B::Key("userId", userId)}));
}

void KVServerRequests::GetConfirmCode(const std::string& requestCode, bool isRestore, OnResult<> onResult) {
  // isRestore changes the path only; the body is the bare code either way.
  Send<>(Mode::Announcing, isRestore ? GetConfirmCodeRestoreUrl : GetConfirmCodeUrl, std::move(onResult),
         B::Value(requestCode));
}

void KVServerRequests::ConfirmAccount(const ConfirmAccountQueryModel& query, bool isRestore,
                                      OnResult<> onResult) {
  Send<>(Mode::Announcing, isRestore ? ConfirmAccountRestoreUrl : ConfirmAccountUrl, std::move(onResult),
         B::Value(query));
}

void KVServerRequests::CapchaReset(OnResult<Ptr<CapchaResetResultModel>> onResult) {
  Send<Ptr<CapchaResetResultModel>>(Mode::Silent, CapchaResetUrl, std::move(onResult));
}

void KVServerRequests::RegisterNotification(const RegisterNotificationQueryModel& query,
                                            OnResult<> onResult) {
  Send<>(Mode::Silent, RegisterNotificationUrl, std::move(onResult), B::Value(query));
}

void KVServerRequests::CheckTeamName(const SetTeamDataQueryModel& query, OnResult<> onResult) {
  // Just the Name goes out, as a bare JSON value, although the caller passes the whole model;
  // SetTeamData sends the model whole.
  Send<>(Mode::Silent, CheckTeamNameUrl, std::move(onResult), B::Value(query.Name));
}

void KVServerRequests::SetTeamData(const SetTeamDataQueryModel& query, OnResult<> onResult) {
  Send<>(Mode::Announcing, SetTeamDataUrl, std::move(onResult), B::Value(query));
}

void KVServerRequests::GetUserInfo(OnResult<Ptr<UserDataModel>> onResult) {
  Send<Ptr<UserDataModel>>(Mode::Announcing, GetUserInfoUrl, std::move(onResult));
}

void KVServerRequests::DataGetTacticsList(OnResult<List<TacticDto>> onResult) {
  Send<List<TacticDto>>(
      Mode::Silent, DataTacticsUrl, [onResult = std::move(onResult)](Result<List<TacticDto>> result) {
        // Data may be null on success, so both are tested before the dereference. A list that is
        // present but empty does count, and empties both StaticTactics and OpenTactics.
        if (result.IsSuccess() && result.Data) {
          // Copied rather than moved, because the caller's callback below receives the same list.
          StaticTactics = *result.Data;
          std::vector<std::string> ids;
          ids.reserve(StaticTactics.size());
          // The ids follow the order of the new catalogue, so OpenTactics[i] is the Id of
          // StaticTactics[i]; tactics A and B give {A, B}.
          for (const TacticDto& tactic : StaticTactics) ids.push_back(tactic.Id);
          OpenTactics = std::move(ids);
        } else if (result.IsSuccess()) {
          engine::Log::Warning(
              "KVServerRequests: the tactics list arrived empty-handed (null); the lists stay");
        }
        // Runs last, so the callback already sees the refreshed lists, and runs on failure too,
        // when both lists keep their old content.
        if (onResult) onResult(std::move(result));
      });
}

}  // namespace Assets::Scripts::Network
