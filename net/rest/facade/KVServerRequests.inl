#pragma once

// Template members of KVServerRequests; included at the end of its header.

#include "engine/log/Log.h"

namespace Assets::Scripts::Network {

template <class... TData>
void KVServerRequests::Send(Mode mode, const std::string& url, OnResult<TData...> onResult,
                            RequestBody::Writer body) {
  if (mode == Mode::Announcing) {
    SendRequest<TData...>(url, std::move(onResult), std::move(body));
  } else if constexpr (sizeof...(TData) == 0) {
    Instance().SafeRequest(url, std::move(onResult), std::move(body));
  } else {
    Instance().template SafeRequest<TData...>(url, std::move(onResult), std::move(body));
  }
}

template <class... TData>
void KVServerRequests::SendRequest(const std::string& url, OnResult<TData...> callback,
                                   RequestBody::Writer request) {
  const int hashCode = NextBusyToken();
  AnnounceSent(hashCode);
  OnResult<TData...> wrapped = [hashCode, callback = std::move(callback)](Result<TData...> result) {
    AnnounceResult(hashCode, result);
    if (callback) callback(std::move(result));
  };
  if constexpr (sizeof...(TData) == 0) {
    Instance().SafeRequest(url, std::move(wrapped), std::move(request));
  } else {
    Instance().template SafeRequest<TData...>(url, std::move(wrapped), std::move(request));
  }
}

template <class TSignIn>
void KVServerRequests::SignInRequest(const std::string& url, OnResult<Ptr<TSignIn>> onResult,
                                     RequestBody::Writer body, bool logArrival) {
  // The required-key check below is chosen by looking at the record: a record
  // only declared here would silently skip it.
  static_assert(sizeof(TSignIn) > 0, "the sign-in record's header must be included");
  OnResult<Ptr<TSignIn>> wrapped = [logArrival, onResult = std::move(onResult)](Result<Ptr<TSignIn>> result) {
    // Only the fixed line: the reply carries the bearer token.
    if (logArrival) engine::Log::Warning(">> LOGIN response raw");
    if constexpr (requires { result.Data->MissingRequiredKey(); }) {
      // An answer without what the client runs on (the configuration, ...)
      // fails like one whose body does not read, and is signed in again.
      if (result.IsSuccess() && result.Data) {
        if (const auto missing = result.Data->MissingRequiredKey()) {
          engine::Log::Warning("The sign-in answer lacks \"{}\"; it is taken as a failure", *missing);
          result.MarkPipelineFailure("the sign-in answer lacks " + std::string(*missing));
          result.Data.reset();
        }
      }
    }
    // Only an answer the sign-in accepts replaces the bearer: a success
    // status that carries error messages is a refusal, and the old token
    // stays in force.
    if (result.IsSuccess() && result.ErrorMessages().empty() && result.Data && !result.Data->Token.empty()) {
      InstallBearer(result.Data->Token);
    }
    if (onResult) onResult(std::move(result));
  };
  Instance().template SafeRequest<Ptr<TSignIn>>(url, std::move(wrapped), std::move(body));
}

}  // namespace Assets::Scripts::Network
