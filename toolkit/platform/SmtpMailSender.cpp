#include "toolkit/platform/SmtpMailSender.h"

#include "engine/log/Log.h"
#include "engine/platform/MailSender.h"

namespace ZRTools::Utils {

bool SmtpMailSender::Send(std::string_view subject, std::string_view body) {
  // The callback touches no member, so it is safe after the component is gone.
  return engine::MailSender::Send(subject, body, [](bool sent, const std::string& error) {
    if (sent) {
      engine::Log::Info("success");
    } else {
      engine::Log::Warning(error);
    }
  });
}

}  // namespace ZRTools::Utils
