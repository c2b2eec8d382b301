/*
 * Turns typed administration calls into an operation name and a text of JSON arguments, and hands
 * the typed answer to the caller's done callback. Simple arguments are collected with
 * AdminArguments, while calls that have a request type serialize it whole. Nearly all go through
 * the Call template with the type of the expected answer; AddPersonToUser sends directly because
 * it examines the reply body itself. Current chooses the gateway: the installed one, or a fallback
 * that sends nothing and answers on the next frame.
 */
#include "game/admin/AdminGateway.h"

#include "engine/core/Timers.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

namespace {

// Empty until Install is called, which is what makes Current choose the fallback.
std::shared_ptr<AdminGateway>& Installed() {
  static std::shared_ptr<AdminGateway> gateway;
  return gateway;
}

// Arguments for the calls that need nothing but a user id. A call with a further argument builds
// its own list, since the text returned here is already finished.
std::string UserArgs(const engine::Guid& userId) { return AdminArguments().Add("userId", userId).Text(); }

}  // namespace

// Fetch the gateway anew for each use instead of keeping the reference: Install drops this file's
// hold on the previous gateway, which may destroy it. The fallback is static and lives on.
AdminGateway& AdminGateway::Current() {
  static UnavailableAdminGateway fallback;
  const auto& installed = Installed();
  return installed ? *installed : static_cast<AdminGateway&>(fallback);
}

// Installing a null pointer brings the fallback back.
void AdminGateway::Install(std::shared_ptr<AdminGateway> gateway) { Installed() = std::move(gateway); }

// The arguments are left unnamed and never logged, so the warning shows only which operation was
// asked for.
void UnavailableAdminGateway::Send(std::string_view operation, std::string, std::function<void(AdminReply)> reply) {
  engine::Log::Warning("AdminGateway: no server serves {0}; nothing was sent", std::string(operation));
  // Answered on the next frame, as a server's answer would come later, so a
  // caller never sees its callback run inside its own call.
  engine::Timers::NextFrame(1, [reply = std::move(reply)] {
    // The reply is default-constructed: no server was involved, so there is no body to pass on.
    // The callback was moved into the timer's closure, since the caller's stack is gone by the
    // next frame.
    if (reply) reply(AdminReply{});
  });
}

// Logs the operation and the reader's error; the reply body is not passed in.
void WarnMalformedAdminReply(std::string_view operation, const std::string& error) {
  engine::Log::Warning("AdminGateway: the answer of {0} could not be read: {1}", std::string(operation), error);
}

// Users and parties are both searched under the plain argument "id", so only the operation name
// tells the server which kind is meant. These names are strings the compiler cannot check:
// renaming a C++ parameter does not rename the argument, and a typing error still builds.
void AdminGateway::SearchUserById(const engine::Guid& id, std::function<void(AdminResult<Search>)> done) {
  Call<Search>("AdminSearchUserById", AdminArguments().Add("id", id).Text(), std::move(done));
}
void AdminGateway::SearchUserByName(const std::string& name, std::function<void(AdminResult<Search>)> done) {
  Call<Search>("AdminSearchUserByName", AdminArguments().Add("name", name).Text(), std::move(done));
}
void AdminGateway::SearchPartyById(const engine::Guid& id, std::function<void(AdminResult<Search>)> done) {
  Call<Search>("AdminSearchPartyById", AdminArguments().Add("id", id).Text(), std::move(done));
}
void AdminGateway::SearchPartyByName(const std::string& name, std::function<void(AdminResult<Search>)> done) {
  Call<Search>("AdminSearchPartyByName", AdminArguments().Add("name", name).Text(), std::move(done));
}
void AdminGateway::ProcessCurrency(const Network::Admin::AdminChangeCurrencyRequest& request,
                                   std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminProcessCurrency", data::json::Serialize(request), std::move(done));
}
// Mode and points are passed on as given, with no range check, so zero or negative points reach
// the server too. The answer is a number here, whereas VipAdd answers with a Vip record.
void AdminGateway::AddPoints(const engine::Guid& userId, int mode, int points,
                             std::function<void(AdminResult<int>)> done) {
  Call<int>("AdminAddPoints", AdminArguments().Add("userId", userId).Add("mode", mode).Add("points", points).Text(),
            std::move(done));
}
void AdminGateway::VipFix(const engine::Guid& userId, std::function<void(AdminResult<Vip>)> done) {
  Call<Vip>("AdminVipFix", UserArgs(userId), std::move(done));
}
void AdminGateway::VipAdd(const engine::Guid& userId, int points, std::function<void(AdminResult<Vip>)> done) {
  Call<Vip>("AdminVipAdd", AdminArguments().Add("userId", userId).Add("points", points).Text(), std::move(done));
}
// The block length goes out unchanged, and this layer gives it no unit or limit.
void AdminGateway::BanUser(const engine::Guid& userId, int blockExpire, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminBanUser", AdminArguments().Add("userId", userId).Add("blockExpire", blockExpire).Text(),
             std::move(done));
}
void AdminGateway::GetCurrenciesLog(
    const Network::Admin::AdminUserMarketTransactionsRequest& request,
    std::function<void(AdminResult<std::vector<Network::Admin::AdminCurrencyOperationDto>>)> done) {
  Call<std::vector<Network::Admin::AdminCurrencyOperationDto>>("AdminGetCurrenciesLog", data::json::Serialize(request),
                                                               std::move(done));
}
void AdminGateway::GetPlayersLog(
    const engine::Guid& userId,
    std::function<void(AdminResult<std::vector<Network::Admin::AdminPersonOperationDto>>)> done) {
  Call<std::vector<Network::Admin::AdminPersonOperationDto>>("AdminGetPlayersLog", UserArgs(userId), std::move(done));
}
void AdminGateway::GetAuthLog(const engine::Guid& userId,
                              std::function<void(AdminResult<std::vector<Network::Admin::AuthLogItem>>)> done) {
  Call<std::vector<Network::Admin::AuthLogItem>>("AdminGetAuthLog", UserArgs(userId), std::move(done));
}
void AdminGateway::AddPersonToUser(const Network::Admin::AdminAddPersonToUserTeamRequest& request,
                                   std::function<void(AdminResult<bool>)> done) {
  // Static storage lets the callback below use the name without capturing it, and it stays valid
  // however late the reply arrives.
  static constexpr std::string_view kOperation = "AdminAddPersonToUser";
  // The flag is read from the body: an answer of false is no success.
  Current().Send(kOperation, data::json::Serialize(request), [done = std::move(done)](AdminReply reply) {
    // Status and body are saved before the reply is moved into Read, because afterwards its
    // contents can no longer be relied on.
    const bool ok = reply.status == AdminStatus::Ok;
    const std::string body = reply.body;
    AdminResult<bool> result = Read<bool>(kOperation, std::move(reply));
    // Only an Ok reply has its body read as a flag. For any other status the result of Read goes
    // to the caller unchanged.
    if (ok) {
      const auto flag = data::json::Deserialize<bool>(body);
      if (flag.Ok()) {
        // The flag itself becomes the value: a body of true gives true, and a body of false gives
        // an engaged value holding false. Callers must therefore look at the value inside, not
        // just at whether there is one.
        result.value = flag.Value;
      } else {
        WarnMalformedAdminReply(kOperation, flag.Error);
        // A body that is no boolean, such as an empty one, counts as a failure although the server
        // said Ok. Status and value change together, so a caller that checks either one sees it.
        result.status = AdminStatus::Failed;
        result.value.reset();
      }
    }
    if (done) done(std::move(result));
  });
}
void AdminGateway::GetTutor(const engine::Guid& userId,
                            std::function<void(AdminResult<Network::Data::ResultModels::Dtos::TutorialDto>)> done) {
  Call<Network::Data::ResultModels::Dtos::TutorialDto>("AdminGetTutor", UserArgs(userId), std::move(done));
}
// Answers with the same tutorial record as GetTutor, so a caller can refresh its view from this
// reply without a second request.
void AdminGateway::SetTutorAsComplete(
    const engine::Guid& userId, Network::Data::ResultModels::Dtos::TutorialStepType step,
    std::function<void(AdminResult<Network::Data::ResultModels::Dtos::TutorialDto>)> done) {
  // The request type carries the arguments here, so their JSON names come from its own field list
  // and not from strings in this function.
  Network::Admin::AdminSetTutor request;
  request.UserId = userId;
  request.Step = step;
  Call<Network::Data::ResultModels::Dtos::TutorialDto>("AdminSetTutorAsComplete", data::json::Serialize(request),
                                                       std::move(done));
}
void AdminGateway::GetRewardsList(const engine::Guid& userId,
                                  std::function<void(AdminResult<std::vector<Network::Admin::AdminRewardDto>>)> done) {
  Call<std::vector<Network::Admin::AdminRewardDto>>("AdminGetRewardsList", UserArgs(userId), std::move(done));
}
void AdminGateway::UnBanUser(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminUnBanUser", UserArgs(userId), std::move(done));
}
void AdminGateway::ConfirmVerification(const engine::Guid& userId, const std::string& nickName,
                                       std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminConfirmVerification", AdminArguments().Add("userId", userId).Add("nickName", nickName).Text(),
             std::move(done));
}
void AdminGateway::UnConfirmVerification(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminUnConfirmVerification", UserArgs(userId), std::move(done));
}
void AdminGateway::GetAuthToken(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done) {
  Call<std::string>("AdminGetAuthToken", UserArgs(userId), std::move(done));
}
// The answer is a text, not a flag, so success has to be judged from the status of the result.
void AdminGateway::FixRushDoubles(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done) {
  Call<std::string>("AdminFixRushDoubles", UserArgs(userId), std::move(done));
}
void AdminGateway::FixTeamSlots(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done) {
  Call<std::string>("AdminFixTeamSlots", UserArgs(userId), std::move(done));
}
void AdminGateway::BreakMatchQueued(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminBreakMatchQueued", UserArgs(userId), std::move(done));
}
void AdminGateway::BreakTournamentQueued(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminBreakTournamentQueued", UserArgs(userId), std::move(done));
}
// A call without arguments still sends an empty JSON object, so the server can parse the argument
// text in the same way for every operation.
void AdminGateway::GetUsersCount(std::function<void(AdminResult<int>)> done) {
  Call<int>("AdminGetUsersCount", "{}", std::move(done));
}
void AdminGateway::RenameParty(const engine::Guid& partyId, const std::string& newName,
                               std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminRenameParty", AdminArguments().Add("partyId", partyId).Add("newName", newName).Text(),
             std::move(done));
}
// One operation switches maintenance both on and off; the flag decides which.
void AdminGateway::Maintenance(bool isOn, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminMaintenance", AdminArguments().Add("isOn", isOn).Text(), std::move(done));
}
void AdminGateway::GetTops(int top, std::function<void(AdminResult<std::string>)> done) {
  Call<std::string>("AdminGetTops", AdminArguments().Add("top", top).Text(), std::move(done));
}
// The four Start calls differ only in their operation name. A copy that keeps the wrong name would
// compile and start something else.
void AdminGateway::StartRush(std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminStartRush", "{}", std::move(done));
}
void AdminGateway::StartSeason(std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminStartSeason", "{}", std::move(done));
}
void AdminGateway::Start3X3(std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminStart3X3", "{}", std::move(done));
}
void AdminGateway::StartFuss(std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminStartFuss", "{}", std::move(done));
}
// The configuration travels as a single text argument and is not parsed here, so a malformed one
// is first noticed on the server.
void AdminGateway::SaveServerChanges(const std::string& configText, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminSaveServerChanges", AdminArguments().Add("configText", configText).Text(), std::move(done));
}
void AdminGateway::AddCompensations(const Network::Admin::AdminCompensationRequest& request,
                                    std::function<void(AdminResult<int>)> done) {
  Call<int>("AdminAddCompensations", data::json::Serialize(request), std::move(done));
}
void AdminGateway::CreatePromocode(const Network::Admin::AdminCreatePromocodeRequest& request,
                                   std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminCreatePromocode", data::json::Serialize(request), std::move(done));
}
// Ordinary and reward promocodes share the statistics type but use separate operations, so a code
// has to be looked up through the call of its own kind. The spelling "Sats" is part of the
// operation name and must match the server's.
void AdminGateway::GetPromocodeSats(
    const std::string& promocodeBody,
    std::function<void(AdminResult<Network::Admin::AdminPromocodeUsageStatisticsDto>)> done) {
  Call<Network::Admin::AdminPromocodeUsageStatisticsDto>(
      "AdminGetPromocodeSats", AdminArguments().Add("promocodeBody", promocodeBody).Text(), std::move(done));
}
void AdminGateway::CreateRewardPromocode(const Network::Admin::CreateRewardPromocodeRequest& request,
                                         std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminCreateRewardPromocode", data::json::Serialize(request), std::move(done));
}
void AdminGateway::GetRewardPromocodeSats(
    const std::string& promocodeBody,
    std::function<void(AdminResult<Network::Admin::AdminPromocodeUsageStatisticsDto>)> done) {
  Call<Network::Admin::AdminPromocodeUsageStatisticsDto>(
      "AdminGetRewardPromocodeSats", AdminArguments().Add("promocodeBody", promocodeBody).Text(), std::move(done));
}
// The flag is sent even when false, so the server never has to assume a default.
void AdminGateway::GetFuss(const engine::Guid& userId, bool needMeta,
                           std::function<void(AdminResult<Network::Data::ResultModels::Dtos::UserFussDto>)> done) {
  Call<Network::Data::ResultModels::Dtos::UserFussDto>(
      "AdminGetFuss", AdminArguments().Add("userId", userId).Add("needMeta", needMeta).Text(), std::move(done));
}
void AdminGateway::LockChat(const engine::Guid& teamId, int seconds, bool deleteMessages,
                            std::function<void(AdminResult<bool>)> done) {
  // The last argument is called "delMsgs" on the wire, unlike the C++ parameter.
  Call<bool>("AdminLockChat",
             AdminArguments().Add("teamId", teamId).Add("seconds", seconds).Add("delMsgs", deleteMessages).Text(),
             std::move(done));
}
// Identifies its target by a team id alone; no user id is sent.
void AdminGateway::BanChatUser(const engine::Guid& teamId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminBanChatUser", AdminArguments().Add("teamId", teamId).Text(), std::move(done));
}
// Message ids are 64-bit: narrowing one to int would break ids above 2147483647.
void AdminGateway::DeleteChatMessage(std::int64_t messageId, std::function<void(AdminResult<bool>)> done) {
  Call<bool>("AdminDeleteChatMessage", AdminArguments().Add("messageId", messageId).Text(), std::move(done));
}

}  // namespace Tamvire::Game::Controllers
