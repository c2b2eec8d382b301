#pragma once

#include <string>
#include <utility>

#include "data/records/SignInResultModel.h"

namespace Tamvire::Game::Models {

// The e-mail address bound to the account and whether it has been confirmed.
// The sign-in names the account by its address, so the address is the
// result's user name.
class EmailModel {
 public:
  EmailModel() = default;
  explicit EmailModel(const BrelloqDraskel::Data::ResultModels::SignInResultModel& result)
      : Email(result.UserName), Confirmed(result.EmailConfirmed) {}

  void Confirm(std::string email) {
    Confirmed = true;
    Email = std::move(email);
  }

  std::string Email;
  bool Confirmed = false;
};

}  // namespace Tamvire::Game::Models
