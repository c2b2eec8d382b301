/*
 * Tests mail sending from the settings file to the connection: refusal without usable settings,
 * parsing, building of the message text and the talk with a server that lacks STARTTLS. The
 * configured file, the environment variable and the run mode are process-wide, so the fixture puts
 * them into a known state before each test and clears or restores them afterwards. Two tests also
 * look for the password where it must not appear, in the log and in the built message.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/platform/MailSender.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/MainQueueWait.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Names no port on purpose of the defaults: a test below expects 587 to be filled in. The two
// recipients share one line, separated by a comma.
constexpr const char* kSettings =
    "# operator mail settings\n"
    "host = smtp.example.org\n"
    "user = sender@example.org\n"
    "password = mail-pa55\n"
    "from = sender@example.org\n"
    "to = one@example.org, two@example.org\n";

class MailSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mode_ = Log::Mode();
    // Sending is refused in Device mode even with complete settings, so the tests start in
    // Authoring and TearDown() puts the earlier mode back.
    Log::Mode(RunMode::Authoring);
    ::unsetenv(MailSender::ConfigEnvironment);
  }
  void TearDown() override {
    MailSender::ConfigFile(std::nullopt);
    Log::Mode(mode_);
  }
  RunMode mode_ = RunMode::Device;
  platform_testing::TempFolder folder_;
};

// Goes through three refusals in turn: no file, a file without user, from and to, and complete
// settings in the wrong mode. In each case Send() returns false and the callback stays uncalled.
TEST_F(MailSenderTest, SendingIsRefusedWithAWarningWithoutUsableSettings) {
  platform_testing::LogCapture log;
  bool called = false;
  auto onDone = [&called](bool, const std::string&) { called = true; };

  EXPECT_FALSE(MailSender::Send("Test", "body", onDone));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Mail not sent: no mail settings file configured"));

  std::filesystem::path partial = folder_.Path() / "partial.conf";
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before MailSender reads it.
  std::ofstream(partial) << "host = smtp.example.org\npassword = mail-pa55\n";
  MailSender::ConfigFile(partial);
  EXPECT_FALSE(MailSender::Send("Test", "body", onDone));
  EXPECT_TRUE(log.Contains(LogType::Warning, "missing or invalid: user from to"));

  std::filesystem::path complete = folder_.Path() / "mail.conf";
  std::ofstream(complete) << kSettings;
  MailSender::ConfigFile(complete);
  // The settings are complete by now, so only the mode can cause the next refusal.
  Log::Mode(RunMode::Device);
  EXPECT_FALSE(MailSender::Send("Test", "body", onDone));
  EXPECT_TRUE(log.Contains(LogType::Warning, "developer builds only"));

  EXPECT_FALSE(called);
  EXPECT_FALSE(log.AnyContains("mail-pa55"));
}

TEST_F(MailSenderTest, SettingsComeFromTheFileNamedByTheEnvironment) {
  std::filesystem::path file = folder_.Path() / "mail.conf";
  std::ofstream(file) << kSettings;
  ::setenv(MailSender::ConfigEnvironment, file.c_str(), 1);
  auto settings = MailSender::LoadSettings();
  ::unsetenv(MailSender::ConfigEnvironment);
  // Stands after the unsetenv, because a failed ASSERT returns at once and would otherwise leave
  // the variable set for later tests.
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->host, "smtp.example.org");
  EXPECT_EQ(settings->port, 587);
  EXPECT_EQ(settings->password, "mail-pa55");
  EXPECT_EQ(settings->recipients, (std::vector<std::string>{"one@example.org", "two@example.org"}));
}

TEST_F(MailSenderTest, MessageHeadersCannotBeInjectedAndBodyLinesEndInCrLf) {
  auto settings = MailSender::ParseSettings(kSettings);
  ASSERT_TRUE(settings.has_value());
  std::string message =
      MailSender::BuildMessage(*settings, "Hi\r\nBcc: victim@example.org", "line one\nline two\r\nthree");
  EXPECT_EQ(message.find("\r\nBcc:"), std::string::npos);
  // The line break is dropped, not replaced by a space, so "Hi" and "Bcc:" run together inside the
  // one Subject header.
  EXPECT_NE(message.find("\r\nSubject: HiBcc: victim@example.org\r\n"), std::string::npos);
  EXPECT_NE(message.find("\r\nTo: one@example.org, two@example.org\r\n"), std::string::npos);
  // A bare LF becomes CRLF, an existing CRLF is not doubled, and the last line gets an ending
  // although the input had none.
  EXPECT_NE(message.find("\r\n\r\nline one\r\nline two\r\nthree\r\n"), std::string::npos);
  EXPECT_EQ(message.find("mail-pa55"), std::string::npos);

  std::string russian = MailSender::BuildMessage(*settings, "Запрос", "");
  // A subject outside ASCII becomes a base64 encoded word. The six Cyrillic letters take 12 bytes
  // in UTF-8, which gives 16 base64 characters without padding.
  EXPECT_NE(russian.find("Subject: =?UTF-8?B?0JfQsNC/0YDQvtGB?=\r\n"), std::string::npos);
}

// A mail server on loopback that offers authentication but no STARTTLS.
// The sender must give up before any credential crosses the connection.
TEST_F(MailSenderTest, ServerWithoutTlsGetsNoCredentials) {
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::string received;
  // Written by the server thread and read by Stop on the test thread, hence atomic; -1 means that
  // no client has connected.
  std::atomic<int> connection{-1};
  std::thread server([listener, &received, &connection] {
    int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) return;
    connection = client;
    auto say = [client](const std::string& line) { ::send(client, line.data(), line.size(), MSG_NOSIGNAL); };
    say("220 localhost ESMTP\r\n");
    char buffer[1024];
    for (;;) {
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      std::string command(buffer, static_cast<std::size_t>(got));
      received += command;
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (command.rfind("EHLO", 0) == 0) {
        say("250-localhost\r\n250 AUTH PLAIN LOGIN\r\n");
      } else if (command.rfind("QUIT", 0) == 0) {
        say("221 bye\r\n");
        break;
      } else {
        say("250 ok\r\n");
      }
    }
    ::shutdown(client, SHUT_RDWR);
  });
  // Whatever the assertions do, the server thread ends before the test does.
  struct Stop {
    std::thread& server;
    int listener;
    std::atomic<int>& connection;
    void Now() {
      // Now() runs by hand and again from the destructor. After the first join the thread is no
      // longer joinable, so the second call returns here and closes no descriptor twice.
      if (!server.joinable()) return;
      ::shutdown(listener, SHUT_RDWR);
      if (connection >= 0) ::shutdown(connection, SHUT_RDWR);
      // The shutdowns above wake a blocked accept or recv so that this returns. The descriptors
      // are closed only afterwards, when the thread can no longer use them.
      server.join();
      ::close(listener);
      if (connection >= 0) ::close(connection);
    }
    ~Stop() { Now(); }
  } stop{server, listener, connection};

  std::filesystem::path file = folder_.Path() / "mail.conf";
  // The second host line follows the one in kSettings, so the test relies on the later value
  // winning.
  std::ofstream(file) << kSettings << "host = 127.0.0.1\nport = " << ntohs(address.sin_port) << "\n";
  MailSender::ConfigFile(file);
  std::optional<std::pair<bool, std::string>> result;
  ASSERT_TRUE(MailSender::Send("Test", "body", [&result](bool sent, const std::string& error) {
    result = std::make_pair(sent, error);
  }));
  ASSERT_TRUE(platform_testing::DrainUntil([&result] { return result.has_value(); }));
  // Joins the server thread first, so received is complete and can be read without a lock.
  stop.Now();
  EXPECT_FALSE(result->first);
  EXPECT_FALSE(result->second.empty());
  EXPECT_EQ(received.find("AUTH"), std::string::npos) << received;
  EXPECT_EQ(received.find("MAIL FROM"), std::string::npos) << received;
}

}  // namespace
}  // namespace engine
