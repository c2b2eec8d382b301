#pragma once

#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

// The bodies of the sign-in requests. A derived body writes its own keys first
// and then the inherited ones. The device texts are optional so that a body
// that leaves them unset sends null, as the server expects of a confirmation.
namespace BrelloqDraskel::Data::QueryModels {

// The device facts every sign-in carries; the shell fills them before each sign-in.
struct SignInQueryModel {
  std::optional<std::string> DeviceOS;
  // The device name, a blank and the model in round brackets.
  std::optional<std::string> DeviceName;
  std::optional<std::string> Version;
  Enums::SocialAccountTypeEnum LoginType{};
  std::optional<std::string> DeviceId;
  // Always "127.0.0.1" when the shell fills the body.
  std::optional<std::string> Ip;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SignInQueryModel;
    return Fields(Field<&T::DeviceOS>("DeviceOS"), Field<&T::DeviceName>("DeviceName"),
                  Field<&T::Version>("Version"), Field<&T::LoginType>("LoginType"),
                  Field<&T::DeviceId>("DeviceId"), Field<&T::Ip>("Ip"));
  }
};

struct DeviceSignInQueryModel : SignInQueryModel {};

// The stored login and password. The password is a secret: the request layer
// writes the body of this call to the log as "redacted".
struct PasswordSignInQueryModel : SignInQueryModel {
  std::optional<std::string> Email;
  std::optional<std::string> Password;

  // Version is the body's own key here: it stands after the password, once.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PasswordSignInQueryModel;
    return Fields(Field<&T::Email>("Email"), Field<&T::Password>("Password"), Field<&T::Version>("Version"),
                  Field<&T::DeviceOS>("DeviceOS"), Field<&T::DeviceName>("DeviceName"),
                  Field<&T::LoginType>("LoginType"), Field<&T::DeviceId>("DeviceId"), Field<&T::Ip>("Ip"));
  }
};

// Confirms an e-mail address with the code sent to it. Only Version, Email and
// Code are filled; the other inherited texts go as null and LoginType as 0.
struct ConfirmAccountQueryModel : SignInQueryModel {
  std::optional<std::string> Email;
  std::optional<std::string> Code;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ConfirmAccountQueryModel;
    return Join(Fields(Field<&T::Email>("Email"), Field<&T::Code>("Code")),
                          SignInQueryModel::JsonFields());
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels
