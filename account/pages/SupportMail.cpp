/*
 * Builds the plain-text support mail and passes it to the platform's mail sender. Send gathers the
 * device facts at the moment of the call, has Body fill them into a fixed text, and takes the
 * recipient from the current account settings.
 */
#include "account/pages/SupportMail.h"

#include <fmt/format.h>

#include "game/account/AccountSettings.h"
#include "engine/platform/Device.h"
#include "toolkit/platform/PlatformUtils.h"

namespace Tamvire::Game::Account {

std::string SupportMail::Body(std::string_view userId, std::string_view teamName, const engine::DeviceFacts& facts) {
  // Placeholders are numbered, so they follow the argument order of the call below, not the order
  // of the lines: "Device: {8} ({7}) {9}" prints the device name, then the model in brackets, then
  // the type.
  constexpr std::string_view kLines =
      "Опишите свой вопрос ниже:\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "Далее техническая информация. Не меняйте в ней данные!\r\n"
      "PlayerId: {0}\r\n"
      "Team name: {1}\r\n"
      "League: {2}\r\n"
      "\r\n"
      "App: {3} {4}\r\n"
      "Installer: {5}\r\n"
      "SysLang: {6}\r\n"
      "Device: {8} ({7}) {9}\r\n"
      "OS: {10}\r\n"
      "CPU: {12}x{11} @{13} ";
  // fmt::runtime turns off the compile-time check of the text, so a placeholder without an
  // argument throws only when a mail is built.
  return fmt::format(fmt::runtime(kLines), userId, teamName, "none", engine::ToString(facts.platform), facts.version,
                     facts.installerName, engine::ToString(facts.systemLanguage), facts.deviceModel,
                     facts.deviceName, engine::ToString(facts.deviceType), facts.operatingSystem,
                     facts.processorCount, facts.processorFrequency, facts.systemMemorySize);
}

bool SupportMail::Send(std::string_view userId, std::string_view teamName) {
  return ZRTools::Utils::PlatformUtils::SendEmail(AccountSettings::Current().supportMail, Subject,
                                                  Body(userId, teamName, engine::Device::Facts()));
}

}  // namespace Tamvire::Game::Account
