#pragma once

#include <string>
#include <string_view>

namespace peer {

// The gzip form (RFC 1952) of the bytes, as a server sends with "Content-Encoding: gzip".
std::string GzipCompress(std::string_view bytes);

}  // namespace peer
