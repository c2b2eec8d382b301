#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace ZRTools::Utils {

// Sends a mail to the support recipients over SMTP with TLS. The component
// holds no credentials: host, user, password, sender and recipients come from
// the operator's mail file that engine::MailSender reads at run time (developer
// builds only). Without it sending is refused with a warning. Success writes
// the log line "success"; a failure writes its message as a warning and goes
// no further.
class SmtpMailSender : public engine::Component {
 public:
  // Answers whether sending started.
  bool Send(std::string_view subject, std::string_view body);
};

}  // namespace ZRTools::Utils
