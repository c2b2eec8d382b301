/*
 * Covers the settings that decide whether email binding is offered, and how they are read from
 * JSON. The password suffix is the key value: the binding password is the address followed by the
 * suffix, and without a valid suffix there is neither a password nor an offer. Parse and Load
 * return an empty result and fill the error text on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/account/AccountSettings.h"
#include "tests/harness/ShellHarness.h"

namespace {

using Tamvire::Game::Account::AccountSettings;

TEST(AccountSettingsTest, OnlyAnEightCharacterPrintableSuffixBeginningWithAnUnderscoreOffersBinding) {
  // Wrong lengths are 0, 3, 7 and 9 characters. The other refused entries are exactly eight long,
  // so they fail on a space, a tab or the missing underscore alone.
  const std::pair<std::string, bool> cases[] = {
      {"", false},          {"_Tst0sf", false},  {"_Tst0sfxy", false}, {"_Tst 0sf", false},
      {"_Tst\t0sf", false}, {"Tst-0sfx", false}, {"_ab", false},       {"12345678", false},
      {"_Tst0sfx", true},
  };
  for (const auto& [suffix, valid] : cases) {
    AccountSettings settings;
    settings.passwordSuffix = suffix;
    EXPECT_EQ(settings.EmailBindingAvailable(), valid) << suffix;
    // Both methods must agree, otherwise binding could be offered with no password to send.
    EXPECT_EQ(settings.PasswordFor("a@b.c").has_value(), valid) << suffix;
  }
  AccountSettings settings;
  settings.passwordSuffix = "_Tst0sfx";
  EXPECT_EQ(settings.PasswordFor("a+b@x.org"), "a+b@x.org_Tst0sfx");
}

TEST(AccountSettingsTest, AFileSetsWhatItNamesAndKeepsTheDefaultsOfTheRest) {
  std::string error;
  const auto settings = AccountSettings::Parse(R"({"passwordSuffix":"_Tst0sfx","supportMail":"m@x.org"})", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_TRUE(settings->EmailBindingAvailable());
  EXPECT_EQ(settings->supportMail, "m@x.org");
  // Compared with a default-constructed object, so the test holds whatever the default is.
  EXPECT_EQ(settings->rulesUrl, AccountSettings().rulesUrl);

  const auto empty = AccountSettings::Parse("{}", error);
  ASSERT_TRUE(empty) << error;
  // A missing suffix is valid and just turns binding off, whereas a suffix that is present but
  // malformed fails the whole parse, as the next test shows.
  EXPECT_FALSE(empty->EmailBindingAvailable());
}

// A damaged file is an error whose text never quotes the suffix.
TEST(AccountSettingsTest, ADamagedFileOrBadSuffixIsAnErrorWithoutTheSuffix) {
  // The cases are a suffix of the wrong length, cut-off JSON, an array as root, an array as value,
  // and eight characters with no underscore.
  const std::string cases[] = {
      R"({"passwordSuffix":"SecretSfxLonger"})",
      R"({"passwordSuffix":"Secr3tSx",)",
      R"(["Secr3tSx"])",
      R"({"passwordSuffix":["Secr3tSx"]})",
      R"({"passwordSuffix":"Secr3tSx"})",
      // A number is read as its text, which is no suffix.
      R"({"passwordSuffix":12345678})",
  };
  for (const std::string& text : cases) {
    std::string error;
    EXPECT_FALSE(AccountSettings::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
    // "Secr" begins each secret text above, so even a partial quote in the message is caught.
    EXPECT_EQ(error.find("Secr"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(AccountSettings::Load(std::filesystem::temp_directory_path() / "no-such-account.json", error));
  // The path, unlike the suffix, belongs in the message so that the file can be found.
  EXPECT_NE(error.find("no-such-account.json"), std::string::npos);
}

TEST(AccountSettingsTest, TheStandInFileCarriesAValidDummySuffix) {
  std::string error;
  const auto settings = AccountSettings::Load(hockey_test::PeerFolder() / "account-config.json", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_TRUE(settings->EmailBindingAvailable());
}

}  // namespace
