#pragma once

#include <string>

#include "data/records/SignInResultModel.h"

namespace Tamvire::Game {

// The constants the server configures at sign-in. Only the first step of the
// configuration is here: the sign-in token is kept (in memory only) and
// handed to the hub client. The constants themselves come with their own
// component; until then Initialize logs one line for the rest.
class GS_Constants {
 public:
  void Initialize(const BrelloqDraskel::Data::ResultModels::SignInResultModel& data);

  const std::string& AccessToken() const { return accessToken_; }

 private:
  std::string accessToken_;
};

}  // namespace Tamvire::Game
