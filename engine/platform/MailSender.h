#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where and as whom support mail is sent. Read at run time from an operator
// file, never built into the program: lines "key = value" with the keys
// host, port (587 when missing), user, password, from and to (addresses
// separated by commas); '#' starts a comment line.
struct MailSettings {
  std::string host;
  int port = 587;
  std::string user;
  std::string password;
  std::string from;
  std::vector<std::string> recipients;
};

// Support mail over SMTP on port 587 with STARTTLS required and the server's
// certificate verified (libcurl), in developer builds only. The operator
// file is the one set with ConfigFile(), else the one named by the
// environment variable HOCKEY_MAIL_CONFIG. Without a usable file, or in a
// player's build, sending is refused with a warning and nothing is sent.
class MailSender {
 public:
  using Callback = std::function<void(bool sent, const std::string& error)>;
  // Delivers one message on a worker; answers an empty text on success,
  // otherwise why it failed (never the password).
  using Transport = std::function<std::string(const MailSettings& settings, const std::string& message)>;
  static constexpr const char* ConfigEnvironment = "HOCKEY_MAIL_CONFIG";

  static void ConfigFile(std::optional<std::filesystem::path> file);
  // The settings, or none with the reason in `why` (the password never in it).
  static std::optional<MailSettings> LoadSettings(std::string* why = nullptr);
  static std::optional<MailSettings> ParseSettings(std::string_view text, std::string* why = nullptr);

  // Starts sending on a worker; the callback runs on the main thread.
  // Answers false (with a warning, no callback) when sending is refused.
  static bool Send(std::string_view subject, std::string_view body, Callback onDone);
  // The message as it goes on the wire: headers with CR and LF removed from
  // every field, a non-ASCII subject encoded, lines ending in CR LF.
  // Tests replace the SMTP transfer; empty restores the real one.
  static void SetTransport(Transport transport);
  static std::string BuildMessage(const MailSettings& settings, std::string_view subject,
                                  std::string_view body);
};

}  // namespace engine
