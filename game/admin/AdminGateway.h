#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <cstdint>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/json/Json.h"
#include "data/records/TeamParts.h"
#include "data/records/progression/TutorialDto.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/admin/AdminChangeCurrencyRequest.h"
#include "data/records/admin/AdminCompensationRequest.h"
#include "data/records/admin/AdminGrantRecords.h"
#include "data/records/admin/AdminLogRecords.h"
#include "data/records/admin/AdminPromocodeRecords.h"
#include "data/records/admin/AdminRewardDto.h"
#include "data/records/admin/AdminSearchUserDto.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Controllers {

// How an administration call ended.
enum class AdminStatus {
  Ok,
  // The server answered with a failure; `response` prints it.
  Failed,
  // No server serves the call: nothing was sent.
  Unavailable,
};

// The raw answer of one administration call.
struct AdminReply {
  AdminStatus status = AdminStatus::Unavailable;
  // The result as JSON, on Ok (empty for a plain result).
  std::string body;
  // The printed response, on Failed.
  std::string response;
  // The error messages by key, on Failed.
  std::map<std::string, std::vector<std::string>> errors;
  // The name of the response's HTTP status ("OK", "BadRequest"), when one came.
  std::string statusName;
};

// A typed answer: the value read from the body on Ok.
template <class T>
struct AdminResult {
  AdminStatus status = AdminStatus::Unavailable;
  std::optional<T> value;
  std::string response;
  std::map<std::string, std::vector<std::string>> errors;
  std::string statusName;

  bool Ok() const { return status == AdminStatus::Ok; }
  bool Unavailable() const { return status == AdminStatus::Unavailable; }
};

// The one way every administration call leaves the client. An operation is
// named as the server API names it ("AdminSearchUserById") and carries its
// arguments as one JSON object. The installed gateway decides where it goes;
// the default one serves nothing and answers every call Unavailable on the
// next frame, so no administration request reaches a server. Tests install a
// recording gateway. Nothing here logs an argument or a result: they carry
// tokens and settings.
class AdminGateway {
 public:
  using Search = std::vector<Network::Admin::AdminSearchUserDto>;
  using Vip = JQW::Application::Managers::DTOs::VipStatusDto;

  virtual ~AdminGateway() = default;
  virtual void Send(std::string_view operation, std::string arguments, std::function<void(AdminReply)> reply) = 0;

  // The installed gateway (the default one until a test installs another).
  static AdminGateway& Current();
  // Installs `gateway`; nullptr restores the default.
  static void Install(std::shared_ptr<AdminGateway> gateway);

  // The operations, with their arguments as the server API takes them.
  static void SearchUserById(const engine::Guid& id, std::function<void(AdminResult<Search>)> done);
  static void SearchUserByName(const std::string& name, std::function<void(AdminResult<Search>)> done);
  static void SearchPartyById(const engine::Guid& id, std::function<void(AdminResult<Search>)> done);
  static void SearchPartyByName(const std::string& name, std::function<void(AdminResult<Search>)> done);
  static void ProcessCurrency(const Network::Admin::AdminChangeCurrencyRequest& request,
                              std::function<void(AdminResult<bool>)> done);
  static void AddPoints(const engine::Guid& userId, int mode, int points, std::function<void(AdminResult<int>)> done);
  static void VipFix(const engine::Guid& userId, std::function<void(AdminResult<Vip>)> done);
  static void VipAdd(const engine::Guid& userId, int points, std::function<void(AdminResult<Vip>)> done);
  static void BanUser(const engine::Guid& userId, int blockExpire, std::function<void(AdminResult<bool>)> done);
  static void UnBanUser(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done);
  static void ConfirmVerification(const engine::Guid& userId, const std::string& nickName,
                                  std::function<void(AdminResult<bool>)> done);
  static void UnConfirmVerification(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done);
  static void GetAuthToken(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done);
  static void FixRushDoubles(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done);
  static void FixTeamSlots(const engine::Guid& userId, std::function<void(AdminResult<std::string>)> done);
  static void BreakMatchQueued(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done);
  static void BreakTournamentQueued(const engine::Guid& userId, std::function<void(AdminResult<bool>)> done);
  static void GetUsersCount(std::function<void(AdminResult<int>)> done);
  static void RenameParty(const engine::Guid& partyId, const std::string& newName,
                          std::function<void(AdminResult<bool>)> done);
  static void Maintenance(bool isOn, std::function<void(AdminResult<bool>)> done);
  // `top` is a value of the facade's AdminTopBy (0-13).
  static void GetTops(int top, std::function<void(AdminResult<std::string>)> done);
  static void StartRush(std::function<void(AdminResult<bool>)> done);
  static void StartSeason(std::function<void(AdminResult<bool>)> done);
  static void Start3X3(std::function<void(AdminResult<bool>)> done);
  static void StartFuss(std::function<void(AdminResult<bool>)> done);
  static void SaveServerChanges(const std::string& configText, std::function<void(AdminResult<bool>)> done);
  static void AddCompensations(const Network::Admin::AdminCompensationRequest& request,
                               std::function<void(AdminResult<int>)> done);
  static void CreatePromocode(const Network::Admin::AdminCreatePromocodeRequest& request,
                              std::function<void(AdminResult<bool>)> done);
  static void GetPromocodeSats(const std::string& promocodeBody,
                               std::function<void(AdminResult<Network::Admin::AdminPromocodeUsageStatisticsDto>)> done);
  // The user logs of the admin player card.
  static void GetCurrenciesLog(const Network::Admin::AdminUserMarketTransactionsRequest& request,
                               std::function<void(AdminResult<std::vector<Network::Admin::AdminCurrencyOperationDto>>)> done);
  static void GetPlayersLog(const engine::Guid& userId,
                            std::function<void(AdminResult<std::vector<Network::Admin::AdminPersonOperationDto>>)> done);
  static void GetAuthLog(const engine::Guid& userId,
                         std::function<void(AdminResult<std::vector<Network::Admin::AuthLogItem>>)> done);
  // The grants of the admin player card. The add's result is the server's
  // flag: true when the card was added.
  static void AddPersonToUser(const Network::Admin::AdminAddPersonToUserTeamRequest& request,
                              std::function<void(AdminResult<bool>)> done);
  static void GetTutor(const engine::Guid& userId,
                       std::function<void(AdminResult<Network::Data::ResultModels::Dtos::TutorialDto>)> done);
  static void SetTutorAsComplete(const engine::Guid& userId, Network::Data::ResultModels::Dtos::TutorialStepType step,
                                 std::function<void(AdminResult<Network::Data::ResultModels::Dtos::TutorialDto>)> done);
  static void GetRewardsList(const engine::Guid& userId,
                             std::function<void(AdminResult<std::vector<Network::Admin::AdminRewardDto>>)> done);
  static void CreateRewardPromocode(const Network::Admin::CreateRewardPromocodeRequest& request,
                                    std::function<void(AdminResult<bool>)> done);
  static void GetRewardPromocodeSats(
      const std::string& promocodeBody,
      std::function<void(AdminResult<Network::Admin::AdminPromocodeUsageStatisticsDto>)> done);
  // A user's season-pass track; with the step table when `needMeta`.
  static void GetFuss(const engine::Guid& userId, bool needMeta,
                      std::function<void(AdminResult<Network::Data::ResultModels::Dtos::UserFussDto>)> done);
  // The chat moderation of the chat page.
  static void LockChat(const engine::Guid& teamId, int seconds, bool deleteMessages,
                       std::function<void(AdminResult<bool>)> done);
  static void BanChatUser(const engine::Guid& teamId, std::function<void(AdminResult<bool>)> done);
  static void DeleteChatMessage(std::int64_t messageId, std::function<void(AdminResult<bool>)> done);

  // Reads a reply into a typed result. A plain result (bool) is true on Ok;
  // an Ok body that cannot be read becomes Failed with the reason.
  template <class T>
  static AdminResult<T> Read(std::string_view operation, AdminReply reply);

 private:
  template <class T>
  static void Call(std::string_view operation, std::string arguments, std::function<void(AdminResult<T>)> done) {
    const std::string name(operation);
    Current().Send(operation, std::move(arguments), [name, done = std::move(done)](AdminReply reply) {
      if (done) done(Read<T>(name, std::move(reply)));
    });
  }
};

// The gateway no server stands behind: every call answers Unavailable on the
// next frame.
class UnavailableAdminGateway final : public AdminGateway {
 public:
  void Send(std::string_view operation, std::string arguments, std::function<void(AdminReply)> reply) override;
};

// Builds the JSON object of an operation's arguments.
class AdminArguments {
 public:
  template <class T>
  AdminArguments& Add(std::string_view key, const T& value) {
    text_ += text_.size() > 1 ? "," : "";
    data::json::write::String(text_, key);
    text_ += ':';
    data::json::WriteValue(text_, value);
    return *this;
  }
  std::string Text() const { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

void WarnMalformedAdminReply(std::string_view operation, const std::string& error);

template <class T>
AdminResult<T> AdminGateway::Read(std::string_view operation, AdminReply reply) {
  AdminResult<T> result;
  result.status = reply.status;
  result.response = std::move(reply.response);
  result.errors = std::move(reply.errors);
  result.statusName = std::move(reply.statusName);
  if (result.status != AdminStatus::Ok) return result;
  if constexpr (std::is_same_v<T, bool>) {
    result.value = true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    // A text result may come as a JSON string or as the plain text.
    auto decoded = data::json::Deserialize<std::string>(reply.body);
    result.value = decoded.Ok() ? decoded.Value : reply.body;
  } else {
    auto decoded = data::json::Deserialize<T>(reply.body);
    if (!decoded.Ok()) {
      WarnMalformedAdminReply(operation, decoded.Error);
      result.status = AdminStatus::Failed;
      result.response = "malformed reply: " + decoded.Error;
      return result;
    }
    result.value = std::move(decoded.Value);
  }
  return result;
}

}  // namespace Tamvire::Game::Controllers
