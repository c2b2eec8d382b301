#include "engine/platform/MailSender.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/threading/WorkerPool.h"

namespace engine {
namespace {

std::mutex& ConfigMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::filesystem::path>& ConfigPath() {
  static std::optional<std::filesystem::path> path;
  return path;
}

MailSender::Transport& CustomTransport() {
  static MailSender::Transport transport;
  return transport;
}

std::string Trim(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(start, end - start));
}

std::string HeaderSafe(std::string_view text) {
  std::string safe;
  for (char c : text) {
    if (c != '\r' && c != '\n') safe += c;
  }
  return safe;
}

std::string EncodeSubject(std::string_view subject) {
  std::string safe = HeaderSafe(subject);
  bool ascii = true;
  for (unsigned char c : safe) ascii = ascii && c < 0x80;
  if (ascii) return safe;
  std::string encoded(4 * ((safe.size() + 2) / 3) + 1, '\0');
  int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(safe.data()), static_cast<int>(safe.size()));
  encoded.resize(static_cast<std::size_t>(length));
  return "=?UTF-8?B?" + encoded + "?=";
}

struct Upload {
  std::string data;
  std::size_t offset = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  std::size_t room = size * count;
  std::size_t left = upload->data.size() - upload->offset;
  std::size_t bytes = std::min(room, left);
  std::copy_n(upload->data.data() + upload->offset, bytes, buffer);
  upload->offset += bytes;
  return bytes;
}

std::string SendNow(const MailSettings& settings, const std::string& message) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) return "cannot start the mail transfer";
  char errorText[CURL_ERROR_SIZE] = {0};
  std::string url = fmt::format("smtp://{}:{}", settings.host, settings.port);
  Upload upload{message};
  curl_slist* recipients = nullptr;
  for (const std::string& to : settings.recipients) recipients = curl_slist_append(recipients, to.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings.from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  CURLcode code = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (code == CURLE_OK) return {};
  return errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
}

}  // namespace

void MailSender::SetTransport(Transport transport) {
  std::lock_guard lock(ConfigMutex());
  CustomTransport() = std::move(transport);
}

void MailSender::ConfigFile(std::optional<std::filesystem::path> file) {
  std::lock_guard lock(ConfigMutex());
  ConfigPath() = std::move(file);
}

std::optional<MailSettings> MailSender::ParseSettings(std::string_view text, std::string* why) {
  MailSettings settings;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    auto equals = trimmed.find('=');
    if (equals == std::string::npos) continue;
    std::string key = Trim(std::string_view(trimmed).substr(0, equals));
    std::string value = Trim(std::string_view(trimmed).substr(equals + 1));
    if (key == "host") settings.host = value;
    if (key == "user") settings.user = value;
    if (key == "password") settings.password = value;
    if (key == "from") settings.from = HeaderSafe(value);
    if (key == "port") settings.port = std::atoi(value.c_str());
    if (key == "to") {
      std::stringstream list(value);
      std::string address;
      while (std::getline(list, address, ',')) {
        if (std::string to = HeaderSafe(Trim(address)); !to.empty()) settings.recipients.push_back(to);
      }
    }
  }
  std::string missing;
  if (settings.host.empty()) missing += " host";
  if (settings.user.empty()) missing += " user";
  if (settings.password.empty()) missing += " password";
  if (settings.from.empty()) missing += " from";
  if (settings.recipients.empty()) missing += " to";
  if (settings.port <= 0 || settings.port > 65535) missing += " port";
  if (!missing.empty()) {
    if (why) *why = "missing or invalid:" + missing;
    return std::nullopt;
  }
  return settings;
}

std::optional<MailSettings> MailSender::LoadSettings(std::string* why) {
  std::optional<std::filesystem::path> file;
  {
    std::lock_guard lock(ConfigMutex());
    file = ConfigPath();
  }
  if (!file) {
    if (const char* named = std::getenv(ConfigEnvironment); named && *named) file = named;
  }
  if (!file) {
    if (why) *why = fmt::format("no mail settings file configured (set {})", ConfigEnvironment);
    return std::nullopt;
  }
  std::ifstream in(*file);
  if (!in) {
    if (why) *why = fmt::format("mail settings file {} cannot be read", file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string reason;
  auto settings = ParseSettings(text.str(), &reason);
  if (!settings && why) *why = fmt::format("mail settings file {}: {}", file->string(), reason);
  return settings;
}

std::string MailSender::BuildMessage(const MailSettings& settings, std::string_view subject,
                                     std::string_view body) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char date[64];
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  std::string to;
  for (const std::string& address : settings.recipients) to += (to.empty() ? "" : ", ") + HeaderSafe(address);
  std::string message = fmt::format(
      "Date: {}\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
      "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n",
      date, HeaderSafe(settings.from), to, EncodeSubject(subject));
  for (std::size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '\r') {
      message += "\r\n";
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      message += "\r\n";
    } else {
      message += c;
    }
  }
  message += "\r\n";
  return message;
}

bool MailSender::Send(std::string_view subject, std::string_view body, Callback onDone) {
  if (Log::Mode() != RunMode::Authoring) {
    Log::Warning("Mail not sent: sending mail is available in developer builds only");
    return false;
  }
  std::string why;
  auto settings = LoadSettings(&why);
  if (!settings) {
    Log::Warning("Mail not sent: {}", why);
    return false;
  }
  std::string message = BuildMessage(*settings, subject, body);
  Transport transport;
  {
    std::lock_guard lock(ConfigMutex());
    transport = CustomTransport();
  }
  WorkerPool::Shared().Submit([settings = std::move(*settings), message = std::move(message),
                               transport = std::move(transport),
                               onDone = std::move(onDone)](const CancellationToken&) mutable {
    std::string error = transport ? transport(settings, message) : SendNow(settings, message);
    if (!onDone) return;
    MainThreadQueue::Post([onDone = std::move(onDone), error] { onDone(error.empty(), error); });
  });
  return true;
}

}  // namespace engine
