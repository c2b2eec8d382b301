#include "net/rest/RequestLogBlock.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <iterator>

#include <fmt/format.h>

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

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                 [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
  return found != text.end();
}

}  // namespace

std::span<const std::string_view> RequestLogBlock::CredentialNames() { return kCredentialNames; }

bool RequestLogBlock::IsCredentialAddress(std::string_view address) {
  return std::any_of(kCredentialNames.begin(), kCredentialNames.end(),
                     [&](std::string_view name) { return ContainsIgnoringCase(address, name); });
}

std::string RequestLogBlock::CurrentTimeOfDay() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string RequestLogBlock::RawStack() {
  void* frames[32];
  const int count = backtrace(frames, 32);
  std::string text;
  // Frame 0 is this function.
  for (int i = 1; i < count; ++i) fmt::format_to(std::back_inserter(text), "  at {}\n", frames[i]);
  return text;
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

std::vector<std::string> RequestLogBlock::Compose(bool developmentRun, std::string_view stack) const {
  std::string head = fmt::format("[{}] RequestUri = {}{}", TimeOfDay, Address, kLineEnd);
  if (IsCredentialCall) {
    head += fmt::format("RequestContent = {}{}", kRedacted, kLineEnd);
  } else if (RequestContent) {
    head += fmt::format("RequestContent = {}{}", *RequestContent, kLineEnd);
  }
  head += fmt::format("ResultCode = {}{}", HttpStatusName(StatusCode), kLineEnd);

  const std::string stackPart = fmt::format("{}{}{}", kStackHeader, kLineEnd, stack);
  std::optional<std::string_view> body;
  if (IsCredentialCall) {
    body = kRedacted;
  } else if (ResponseContent) {
    body = *ResponseContent;
  }
  if (!body) return {head + stackPart};
  if (CodePointCount(*body) < LongBody) {
    return {fmt::format("{}ResponseContent = {}{}{}", head, *body, kLineEnd, stackPart)};
  }
  if (!developmentRun) {
    return {fmt::format("{}ResponseContent = {}", head, body->substr(0, CodePointPrefix(*body, DeviceCut)))};
  }
  std::vector<std::string> entries{head + "ResponseContent = "};
  std::string_view rest = *body;
  while (!rest.empty()) {
    const std::size_t piece = CodePointPrefix(rest, LongBody);
    entries.emplace_back(rest.substr(0, piece));
    rest.remove_prefix(piece);
  }
  entries.push_back(stackPart);
  return entries;
}

}  // namespace Network
