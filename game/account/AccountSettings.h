#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tamvire::Game::Account {

// The deployment's account settings, read from a JSON file at start: the
// password suffix of bound e-mail logins and the addresses the settings page
// opens. Only the suffix has no default; without a valid one the client
// offers neither e-mail binding nor restore by code. The suffix never
// reaches the log.
struct AccountSettings {
  static constexpr std::size_t kSuffixLength = 8;

  std::string passwordSuffix;
  std::string rulesUrl = "https://hockey-club.example/rules";
  std::string guideUrl = "https://hockey-club.example/guide";
  std::string contactUrl = "https://hockey-club.example/contact";
  std::string socialGroupUrl = "https://social.example/hockey-club";
  // The community channel for players of the Russian locale, and for everyone else.
  std::string communityChannelRuUrl = "https://community.example/hockey-club-ru";
  std::string communityChannelEnUrl = "https://community.example/hockey-club";
  std::string supportMail = "support@hockey-club.example";
  std::string advertUnitId = "rewarded-placeholder";

  // Eight printable ASCII characters.
  static bool IsValidSuffix(std::string_view suffix);
  bool EmailBindingAvailable() const { return IsValidSuffix(passwordSuffix); }
  // The password of a login bound to the address; empty without a valid suffix.
  std::optional<std::string> PasswordFor(std::string_view address) const;

  // The settings in force; the defaults (no suffix) until Install.
  static const AccountSettings& Current();
  static void Install(AccountSettings settings);

  // Reads a settings file; keys it leaves out keep their defaults. A file
  // that cannot be read or parsed, or a suffix of the wrong form, is an
  // error (the text says why, without the suffix).
  static std::optional<AccountSettings> Load(const std::filesystem::path& file, std::string& error);
  static std::optional<AccountSettings> Parse(std::string_view text, std::string& error);

  static constexpr auto JsonFields();
};

}  // namespace Tamvire::Game::Account
