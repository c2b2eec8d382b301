#pragma once

#include <string>

namespace Network {

// The status as the log writes it: the HTTP/1.1 reason phrase with its words
// joined and capitalised ("OK", "BadRequest", "RequestTimeout"), or the number.
std::string HttpStatusName(int status);

}  // namespace Network
