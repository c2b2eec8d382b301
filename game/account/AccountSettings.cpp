/*
 * Turns a JSON text into checked account settings and holds the one copy in force. Load reads the
 * file and passes its text to Parse, which fills a default record and refuses a malformed suffix;
 * neither of them installs anything, so the caller passes the result to Install. Readers then go
 * through Current, and the password of a bound login is derived only while the suffix is valid.
 */
#include "game/account/AccountSettings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "data/json/Fields.h"
#include "data/json/Json.h"

namespace Tamvire::Game::Account {

namespace {

// The single record behind Current and Install. Install assigns into this same object, so a
// reference from Current stays valid but shows the new values afterwards.
AccountSettings& Installed() {
  static AccountSettings settings;
  return settings;
}

}  // namespace

// The return type is deduced, so this definition has to stand above Parse, whose Populate call
// needs it.
constexpr auto AccountSettings::JsonFields() {
  using namespace data::json;
  using T = AccountSettings;
  return Fields(Field<&T::passwordSuffix>("passwordSuffix"), Field<&T::rulesUrl>("rulesUrl"),
                Field<&T::guideUrl>("guideUrl"), Field<&T::contactUrl>("contactUrl"),
                Field<&T::socialGroupUrl>("socialGroupUrl"), Field<&T::communityChannelRuUrl>("communityChannelRuUrl"),
                Field<&T::communityChannelEnUrl>("communityChannelEnUrl"), Field<&T::supportMail>("supportMail"),
                Field<&T::advertUnitId>("advertUnitId"));
}

// The length test comes first because front() on an empty view is undefined. With a length of 8,
// "_abc1234" passes, while "_abc123" is too short and "_abc 123" fails on the space.
bool AccountSettings::IsValidSuffix(std::string_view suffix) {
  // Text that begins with an underscore: a number the reader took for text
  // never does.
  if (suffix.size() != kSuffixLength || suffix.front() != '_') return false;
  for (const char c : suffix) {
    // The range leaves out the space (0x20) and DEL (0x7F). Bytes from 0x80 up fail as well,
    // whether char is signed (negative) or unsigned (above 0x7E).
    if (c < 0x21 || c > 0x7E) return false;
  }
  return true;
}

// Plain concatenation: a 20-character address gives a 28-character password. The address is not
// trimmed or changed in case, so another spelling yields another password.
std::optional<std::string> AccountSettings::PasswordFor(std::string_view address) const {
  if (!EmailBindingAvailable()) return std::nullopt;
  return std::string(address) + passwordSuffix;
}

const AccountSettings& AccountSettings::Current() { return Installed(); }

void AccountSettings::Install(AccountSettings settings) { Installed() = std::move(settings); }

std::optional<AccountSettings> AccountSettings::Parse(std::string_view text, std::string& error) {
  AccountSettings settings;
  const std::string readError = data::json::Populate(text, settings);
  if (!readError.empty()) {
    // The reader's message may quote the document, suffix and all.
    error = "the account settings are not a JSON object of texts";
    return std::nullopt;
  }
  // An empty suffix is accepted here: the other settings still load and only the e-mail functions
  // stay unavailable.
  if (!settings.passwordSuffix.empty() && !IsValidSuffix(settings.passwordSuffix)) {
    error = "passwordSuffix must be 8 printable ASCII characters beginning with \"_\"";
    return std::nullopt;
  }
  return settings;
}

std::optional<AccountSettings> AccountSettings::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<AccountSettings> settings = Parse(text.str(), error);
  // The file name is put in front of Parse's reason; on success the error text is left as the
  // caller passed it.
  if (!settings) error = file.string() + ": " + error;
  return settings;
}

}  // namespace Tamvire::Game::Account
