#pragma once

// The request facade's class, with the records its operations carry declared
// but not defined (FacadeRecordNames.h). A caller includes, next to this
// header, the headers of just the records it reads or builds: a record header
// costs a few hundred MB to compile, every record together about 1.7 GB.
//
// The request facade: one static operation per endpoint of the game server.
//
// Adding an operation (one line in the area's declaration file, a few in the
// area's source file):
//   1. In KVServerRequests<Area>.inc declare the path constant and the operation:
//        static constexpr const char* TeamGetSquadUrl = "Club/get-actual-squad-details";
//        static void GetSquad(OnResult<Ptr<TeamDto>> onResult);
//      Results: OnResult<> without data; a record as Ptr<T> (null for an empty
//      or null reply), a list as List<T>, a number or bool as itself, a
//      nullable number as std::optional<T>.
//   2. In KVServerRequests<Area>.cpp send it in one statement:
//        Send<Ptr<TeamDto>>(Mode::Silent, TeamGetSquadUrl, std::move(onResult));
//      The mode is Mode::Announcing, Mode::Silent or Background(flag) (silent
//      when the flag is true). The body, when there is one, is the last argument:
//        RequestBody::Value(x)            one bare JSON value, or a record whole
//        RequestBody::Object({RequestBody::Key("itemId", itemId), ...})
//                                         an object with these keys in this order
//      A new area's declaration file is included in the class body below.
//   3. Records the area carries are added once to the list of
//      FacadeRecordNames.h (which gives them their short names) and their
//      headers to FacadeRecords.h or FacadeAreaRecords.h; the area's source
//      file includes the headers of the records it sends or reads.
//   4. Add the operation's row to the table of tests/net/facade/.
// Operations are called on the main thread; their callbacks run there too.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/rest/BaseWebRequests.h"
#include "net/rest/HttpRequestResult.h"
#include "data/records/TacticDto.h"
#include "net/rest/facade/FacadeRecordNames.h"
#include "net/rest/facade/RequestBody.h"

namespace Assets::Scripts::Network {

class KVServerRequests : public ::Network::BaseWebRequests {
 public:
  template <class T>
  using Ptr = std::shared_ptr<T>;
  template <class T>
  using List = ::Network::Data::SharedList<T>;
  template <class... T>
  using OnResult = ::Network::WebResponseDelegate<T...>;
  template <class... T>
  using Result = ::Network::HttpRequestResult<T...>;
  using ErrorMessageMap = ::Network::ErrorMessageMap;

  // Milliseconds per attempt.
  static constexpr int RequestTimeout = 30000;
  // The production address; the executable's --server replaces it.
  static constexpr const char* DefaultHost = "https://game.hockey-club.example/";

  static constexpr const char* RequestSendedEvent = "serverRequestSended";
  static constexpr const char* ResponceRecievedEvent = "serverResponceRecieved";
  static constexpr const char* ResponceErrorEvent = "serverResponceError";

  // Created on first use with the host in force at that moment; never destroyed.
  static KVServerRequests& Instance();

  // The server base address: scheme, host and a closing slash.
  static std::string Host();
  // Sets the base address. https is required except towards this machine
  // (localhost, 127.x, [::1]), where http is allowed; a missing closing slash
  // is added. A refused address leaves the old one and logs a warning. Takes
  // effect for every request created afterwards.
  static bool ConfigureHost(std::string baseAddress);

  // Tests: the waits between attempts of the retry policy (none: one attempt
  // per request), taken when the instance is created. False when the instance
  // already exists with other waits.
  static bool RetryWaitsForTests(std::vector<std::chrono::milliseconds> waits);

  int GetTimeout() const override;
  std::string GetBaseDomain() const override;

  // The tactics catalogue and the identifiers of its tactics, in the same
  // order; both replaced whole by a successful DataGetTacticsList. Main thread.
  static inline std::vector<TacticDto> StaticTactics;
  static inline std::vector<std::string> OpenTactics;

  struct DetachEmailResponse {
    Guid UserId;
    std::string DetachedEmail;
    std::string TeamName;

    static constexpr auto JsonFields() {
      using namespace data::json;
      using T = DetachEmailResponse;
      return Fields(Field<&T::UserId>("UserId"), Field<&T::DetachedEmail>("DetachedEmail"),
                    Field<&T::TeamName>("TeamName"));
    }
  };

  // The operations and their paths, one declaration file per server area.
#include "net/rest/facade/KVServerRequestsAccount.inc"
#include "net/rest/facade/KVServerRequestsAdmin.inc"
#include "net/rest/facade/KVServerRequestsChat.inc"
#include "net/rest/facade/KVServerRequestsCity.inc"
#include "net/rest/facade/KVServerRequestsClub.inc"
#include "net/rest/facade/KVServerRequestsDevelopment.inc"
#include "net/rest/facade/KVServerRequestsLeague.inc"
#include "net/rest/facade/KVServerRequestsParty.inc"
#include "net/rest/facade/KVServerRequestsRating.inc"
#include "net/rest/facade/KVServerRequestsRegularCup.inc"
#include "net/rest/facade/KVServerRequestsRewards.inc"
#include "net/rest/facade/KVServerRequestsRooms.inc"
#include "net/rest/facade/KVServerRequestsSeason.inc"

 protected:
  enum class Mode { Announcing, Silent };
  static constexpr Mode Background(bool isBackground) {
    return isBackground ? Mode::Silent : Mode::Announcing;
  }

  // Sends through SendRequest when announcing, straight through SafeRequest when silent.
  template <class... TData>
  static void Send(Mode mode, const std::string& url, OnResult<TData...> onResult,
                   RequestBody::Writer body = nullptr);

  // The announcing mode: "serverRequestSended" with a fresh token, then on the
  // main thread "serverResponceRecieved" with that token on success or
  // "serverResponceError" with the error map otherwise, then the callback.
  template <class... TData>
  static void SendRequest(const std::string& url, OnResult<TData...> callback,
                          RequestBody::Writer request = nullptr);

  // A silent sign-in call: a success that carries a token installs
  // "Authorization: Bearer <token>" on the pool before the caller's delegate runs.
  template <class TSignIn>
  static void SignInRequest(const std::string& url, OnResult<Ptr<TSignIn>> onResult, RequestBody::Writer body,
                            bool logArrival);

  // The base path, with the suffix appended when `append` holds.
  static std::string WithSuffix(const char* url, bool append, const char* suffix);

  // A per-process counter, so that two requests never share a token.
  static int NextBusyToken();
  static void AnnounceSent(int token);
  static void AnnounceResult(int token, const ::Network::BaseHttpRequestResult& result);
  static void InstallBearer(const std::string& token);

  // Empties the rooms cache and the tactics lists.
  static void ResetStateForTests();
  static void ClearRoomsCache();

 private:
  explicit KVServerRequests(std::string baseDomain);

  static inline std::atomic<std::uint32_t> busyCounter_{0};
};

}  // namespace Assets::Scripts::Network

#include "net/rest/facade/KVServerRequests.inl"
