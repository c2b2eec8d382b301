#include "net/rest/RequestLogBlock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "net/rest/HttpStatusNames.h"

namespace Network {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kStackHeader = "================STACK TRACE================";
constexpr std::string_view kRedacted = "redacted";

// Every call of the server interface whose bodies must stay out of the log,
// with what it carries. A name is looked for anywhere in the address.
constexpr std::array<std::string_view, 10> kCredentialNames = {
    "PasswordSignIn",        // login and password; the reply carries the bearer token
    "ExternalSignIn",        // the provider's token; the bearer token
    "DeviceSignIn",          // the bearer token
    "ConfirmAccount",        // e-mail address and confirmation code
    "RestoreAccount",        // the same for a restore
    "GetConfirmCode",        // the e-mail address (GetConfirmCodeForRestoreAccount too)
    "DetachEmailFromUser",   // the reply names the address removed
    "RegisterNotification",  // the push token
    "ActivatePromocode",     // a promo code (rewards and market)
    "GetPromocodeLots",      // the reply names the promo code activated
};

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The names in lowercase, worked out once, so that an address is lowered once
// and each name is found with a plain search.
constexpr std::size_t kLongestName = 32;
struct LowerNames {
  std::array<std::array<char, kLongestName>, kCredentialNames.size()> text{};
  std::array<std::size_t, kCredentialNames.size()> size{};
};
constexpr LowerNames MakeLowerNames() {
  LowerNames names;
  for (std::size_t i = 0; i < kCredentialNames.size(); ++i) {
    const std::string_view name = kCredentialNames[i];
    if (name.size() > kLongestName) throw "a credential name is longer than kLongestName";
    for (std::size_t c = 0; c < name.size(); ++c) names.text[i][c] = AsciiLower(name[c]);
    names.size[i] = name.size();
  }
  return names;
}
constexpr LowerNames kLowerNames = MakeLowerNames();

}  // namespace

std::span<const std::string_view> RequestLogBlock::CredentialNames() { return kCredentialNames; }

bool RequestLogBlock::IsCredentialAddress(std::string_view address) {
  // On the stack for the usual addresses; a plain local, since failures are reported while threads end.
  char shortText[512];
  std::string longText;
  char* text = shortText;
  if (address.size() > sizeof shortText) {
    longText.resize(address.size());
    text = longText.data();
  }
  std::transform(address.begin(), address.end(), text, AsciiLower);
  const std::string_view lowered(text, address.size());
  for (std::size_t i = 0; i < kCredentialNames.size(); ++i) {
    if (lowered.find(std::string_view(kLowerNames.text[i].data(), kLowerNames.size[i])) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

std::string RequestLogBlock::CurrentTimeOfDay() {
  // Many requests end within one second: the local time is worked out once a second per thread.
  thread_local std::time_t second = -1;
  thread_local char text[8];
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (now != second) {
    std::tm local{};
    localtime_r(&now, &local);
    fmt::format_to_n(text, sizeof text, "{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
    second = now;
  }
  return std::string(text, sizeof text);
}

void RequestLogBlock::AppendRawStack(std::string& out) {
  constexpr int kFrames = 32;
  void* frames[kFrames];
  const int count = engine::Log::CaptureReturnAddresses(frames, kFrames);
  // Frame 0 is this function. Each address is written as "0x" and its
  // lowercase hexadecimal digits; the lines are put together here and appended at once.
  constexpr std::string_view kPrefix = "  at 0x";
  constexpr std::size_t kLine = kPrefix.size() + 2 * sizeof(std::uintptr_t) + 1;
  char text[kFrames * kLine];
  char* next = text;
  for (int i = 1; i < count; ++i) {
    next = std::copy(kPrefix.begin(), kPrefix.end(), next);
    next = std::to_chars(next, next + 2 * sizeof(std::uintptr_t), reinterpret_cast<std::uintptr_t>(frames[i]), 16).ptr;
    *next++ = '\n';
  }
  out.append(text, next);
}

bool RequestLogBlock::IsLong(std::string_view text) {
  // A code point takes at least one byte, so fewer bytes are fewer code points.
  if (text.size() < LongBody) return false;
  std::size_t seen = 0;
  for (const char c : text) {
    if (!IsContinuation(c) && ++seen == LongBody) return true;
  }
  return false;
}

std::size_t RequestLogBlock::CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!IsContinuation(c)) ++count;
  }
  return count;
}

std::size_t RequestLogBlock::CodePointPrefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

bool RequestLogBlock::NeedsStack(bool developmentRun) const {
  return developmentRun || IsCredentialCall || !ResponseContent || !IsLong(*ResponseContent);
}

void RequestLogBlock::Write(bool developmentRun, std::string_view stack, std::string& buffer,
                            const Emit& emit) const {
  const auto line = [&buffer](std::string_view name, std::string_view value) {
    buffer.append(name).append(" = ").append(value).append(kLineEnd);
  };
  const auto appendStack = [&] { buffer.append(kStackHeader).append(kLineEnd).append(stack); };
  buffer.clear();
  buffer.append("[").append(TimeOfDay).append("] ");
  line("RequestUri", Address);
  if (IsCredentialCall) {
    line("RequestContent", kRedacted);
  } else if (RequestContent) {
    line("RequestContent", *RequestContent);
  }
  line("ResultCode", HttpStatusName(StatusCode));
  if (NoAnswer) line("NoAnswer", *NoAnswer);

  const std::optional<std::string_view> body = IsCredentialCall ? kRedacted : ResponseContent;
  if (!body) {
    appendStack();
    emit(buffer);
    return;
  }
  if (!IsLong(*body)) {
    line("ResponseContent", *body);
    appendStack();
    emit(buffer);
    return;
  }
  buffer.append("ResponseContent = ");
  if (!developmentRun) {
    buffer.append(body->substr(0, CodePointPrefix(*body, DeviceCut)));
    emit(buffer);
    return;
  }
  emit(buffer);
  // The pieces go out as they stand in the reply, without a copy.
  std::string_view rest = *body;
  while (!rest.empty()) {
    const std::size_t piece = CodePointPrefix(rest, LongBody);
    emit(rest.substr(0, piece));
    rest.remove_prefix(piece);
  }
  buffer.clear();
  appendStack();
  emit(buffer);
}

std::vector<std::string> RequestLogBlock::Compose(bool developmentRun, std::string_view stack) const {
  std::vector<std::string> entries;
  std::string buffer;
  Write(developmentRun, stack, buffer, [&entries](std::string_view entry) { entries.emplace_back(entry); });
  return entries;
}

}  // namespace Network
