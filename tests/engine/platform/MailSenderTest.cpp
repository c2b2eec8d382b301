#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/MailSender.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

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
    Log::Mode(RunMode::Authoring);
    ::unsetenv(MailSender::ConfigEnvironment);
  }
  void TearDown() override {
    MailSender::ConfigFile(std::nullopt);
    Log::Mode(mode_);
  }
  RunMode mode_ = RunMode::Device;
  testing::TempFolder folder_;
};

TEST_F(MailSenderTest, SendingIsRefusedWithAWarningWithoutUsableSettings) {
  testing::LogCapture log;
  bool called = false;
  auto onDone = [&called](bool, const std::string&) { called = true; };

  EXPECT_FALSE(MailSender::Send("Test", "body", onDone));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Mail not sent: no mail settings file configured"));

  std::filesystem::path partial = folder_.Path() / "partial.conf";
  std::ofstream(partial) << "host = smtp.example.org\npassword = mail-pa55\n";
  MailSender::ConfigFile(partial);
  EXPECT_FALSE(MailSender::Send("Test", "body", onDone));
  EXPECT_TRUE(log.Contains(LogType::Warning, "missing or invalid: user from to"));

  std::filesystem::path complete = folder_.Path() / "mail.conf";
  std::ofstream(complete) << kSettings;
  MailSender::ConfigFile(complete);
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
  EXPECT_NE(message.find("\r\nSubject: HiBcc: victim@example.org\r\n"), std::string::npos);
  EXPECT_NE(message.find("\r\nTo: one@example.org, two@example.org\r\n"), std::string::npos);
  EXPECT_NE(message.find("\r\n\r\nline one\r\nline two\r\nthree\r\n"), std::string::npos);
  EXPECT_EQ(message.find("mail-pa55"), std::string::npos);

  std::string russian = MailSender::BuildMessage(*settings, "Запрос", "");
  EXPECT_NE(russian.find("Subject: =?UTF-8?B?0JfQsNC/0YDQvtGB?=\r\n"), std::string::npos);
}

}  // namespace
}  // namespace engine
