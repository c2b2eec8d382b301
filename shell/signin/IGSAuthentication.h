#pragma once

#include <functional>
#include <memory>

#include "data/enums/DataEnums.h"
#include "data/records/SignInResultModel.h"
#include "net/rest/HttpRequestResult.h"

namespace Tamvire::Game {

using SignInResult =
    ::Network::HttpRequestResult<std::shared_ptr<BrelloqDraskel::Data::ResultModels::SignInResultModel>>;
using SignInCallback = std::function<void(const SignInResult&)>;
using SocialAccountTypeEnum = BrelloqDraskel::Data::Enums::SocialAccountTypeEnum;

// The sign-in component's services.
class IGSAuthentication {
 public:
  virtual ~IGSAuthentication() = default;

  // Sends a sign-in with the current login type and the pending callback.
  virtual void Login() = 0;
  // A first-connect sign-in.
  virtual void Login(SignInCallback callback) = 0;
  virtual SocialAccountTypeEnum LoginType() const = 0;
  virtual void LoginType(SocialAccountTypeEnum value) = 0;
};

}  // namespace Tamvire::Game
