#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Network {

// The one log block a request writes after its retries, as a list of log
// entries. Neither the request's headers nor the bodies of credential calls
// ever appear in it. The block only points at the texts of the request and
// its reply, which must outlive it.
struct RequestLogBlock {
  // Replies of at least this many characters are written in pieces or cut.
  static constexpr std::size_t LongBody = 10000;
  // A device run keeps this many characters of a long reply.
  static constexpr std::size_t DeviceCut = 5000;

  using Emit = std::function<void(std::string_view entry)>;

  std::string_view TimeOfDay;  // "HH:MM:SS", local time
  std::string_view Address;
  // The text body of the message sent last; none when it had no text body.
  std::optional<std::string_view> RequestContent;
  bool IsCredentialCall = false;
  int StatusCode = 0;
  // Why the server gave no answer (the connection failed or timed out), when
  // the status was made up for it; written after the result code.
  std::optional<std::string_view> NoAnswer;
  // The reply body; none when the reply had none.
  std::optional<std::string_view> ResponseContent;

  // Every block ends with the call stack except a long reply's on a device.
  bool NeedsStack(bool developmentRun) const;
  // Formats the entries one after another into `buffer` and hands each to
  // `emit`; the buffer keeps its capacity for the next block. In a
  // development run long replies are written whole in pieces; on a device
  // they are cut.
  void Write(bool developmentRun, std::string_view stack, std::string& buffer, const Emit& emit) const;
  // The same entries as texts.
  std::vector<std::string> Compose(bool developmentRun, std::string_view stack) const;

  // The names of the calls whose request or reply body carries a credential,
  // a code, a token or an e-mail address.
  static std::span<const std::string_view> CredentialNames();
  // True when the address contains one of those names, in any letter case.
  static bool IsCredentialAddress(std::string_view address);
  static std::string CurrentTimeOfDay();
  // Appends the calling thread's stack as raw return addresses, one a line:
  // well under a microsecond for a call site seen before on the thread, where
  // the symbolised form costs about a hundred.
  static void AppendRawStack(std::string& out);
  // True for a text of at least LongBody code points; it reads no further than that.
  static bool IsLong(std::string_view text);
  // The byte length of the first `count` code points of UTF-8 text (the whole text when shorter).
  static std::size_t CodePointPrefix(std::string_view text, std::size_t count);
  static std::size_t CodePointCount(std::string_view text);
};

}  // namespace Network
