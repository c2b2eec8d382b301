/*
 * Checks the frames a WebSocket server sends and builds the ones the client sends. Feed, in the
 * header, gathers header bytes and calls ParseHeader until it gets a length, then passes the
 * payload on: text goes through a Utf8Checker whose state lasts across pieces and fragments, and a
 * complete close frame goes to CheckClose. A fault is kept in error_, after which Feed takes no
 * more bytes. ClientFrame and ClosePayload keep no state.
 */
#include "net/realtime/hubclient/HubFrameReader.h"

#include <cstring>

namespace Network::Hub {

// needed_ counts the continuation bytes still due, and low_ and high_ bound the next one. For E2
// 82 | AC, the first piece ends with needed_ at 1 and the next call completes the character with
// AC.
bool Utf8Checker::Feed(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    if (needed_ == 0) {
      // Plain ASCII, eight bytes at a time: the common case of records.
      while (i + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        // A set top bit means a non-ASCII byte somewhere in the word; i stays at its start, so the
        // code below finds that byte one at a time.
        if ((word & 0x8080808080808080ULL) != 0) break;
        i += 8;
      }
      if (i == size) break;
      const std::uint8_t lead = data[i++];
      if (lead < 0x80) continue;
      low_ = 0x80;
      high_ = 0xBF;
      // C0 and C1 are left out because they could only begin overlong forms.
      if (lead >= 0xC2 && lead <= 0xDF) {
        needed_ = 1;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed_ = 2;
        if (lead == 0xE0) low_ = 0xA0;  // overlong
        if (lead == 0xED) high_ = 0x9F;  // surrogates
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed_ = 3;
        if (lead == 0xF0) low_ = 0x90;  // overlong
        if (lead == 0xF4) high_ = 0x8F;  // past U+10FFFF
      } else {
        return false;
      }
      continue;
    }
    const std::uint8_t next = data[i++];
    if (next < low_ || next > high_) return false;
    // Only the first continuation byte has a narrowed range; later ones take the full 80 to BF.
    low_ = 0x80;
    high_ = 0xBF;
    --needed_;
  }
  return true;
}

bool Utf8Checker::Finish() {
  const bool complete = needed_ == 0;
  needed_ = 0;
  low_ = 0x80;
  high_ = 0xBF;
  return complete;
}

// Starts over from the first byte on each call, so the frame's fields are set only once the header
// is whole. A fault also returns 0, so the caller must look at error_ first.
std::size_t HubFrameReader::ParseHeader() {
  if (headerBytes_ < 2) return 0;
  const std::uint8_t first = header_[0];
  const std::uint8_t second = header_[1];
  const bool fin = (first & 0x80) != 0;
  const std::uint8_t opcode = first & 0x0F;
  // No extension was agreed, so every reserved bit must be clear.
  if ((first & 0x70) != 0) {
    Fail(HubFrameError::BadReservedBits);
    return 0;
  }
  if (opcode > 0x2 && (opcode < 0x8 || opcode > 0xA)) {
    Fail(HubFrameError::BadOpcode);
    return 0;
  }
  // A server never masks its frames.
  if ((second & 0x80) != 0) {
    Fail(HubFrameError::MaskedFrame);
    return 0;
  }
  const std::uint8_t shortLength = second & 0x7F;
  if (IsControl(opcode)) {
    if (!fin) {
      Fail(HubFrameError::FragmentedControl);
      return 0;
    }
    if (shortLength > 125) {
      Fail(HubFrameError::BadControlSize);
      return 0;
    }
  } else if (opcode == 0x0) {
    if (!inMessage_) {
      Fail(HubFrameError::BadContinuation);
      return 0;
    }
  } else if (inMessage_) {
    Fail(HubFrameError::BadDataFrame);
    return 0;
  }
  std::size_t length = 2;
  std::uint64_t payload = shortLength;
  if (shortLength == 126) {
    length = 4;
    if (headerBytes_ < length) return 0;
    // Big-endian: 01 00 gives 256.
    payload = (std::uint64_t{header_[2]} << 8) | header_[3];
    // Each length is written in the shortest form that holds it.
    if (payload < 126) {
      Fail(HubFrameError::BadSize);
      return 0;
    }
  } else if (shortLength == 127) {
    length = 10;
    if (headerBytes_ < length) return 0;
    payload = 0;
    for (std::size_t i = 2; i < 10; ++i) payload = (payload << 8) | header_[i];
    if ((payload >> 63) != 0 || payload < 65536) {
      Fail(HubFrameError::BadSize);
      return 0;
    }
  }
  if (headerBytes_ < length) return 0;
  fin_ = fin;
  opcode_ = opcode;
  remaining_ = payload;
  // Continuation frames skip this, so they keep the text or binary kind of the message's first
  // frame.
  if (opcode == 0x1 || opcode == 0x2) {
    inMessage_ = true;
    textMessage_ = opcode == 0x1;
  }
  return length;
}

// An empty payload is valid and leaves code unset. The reason is a view into control_, good only
// until that is cleared for the next frame.
HubFrameError HubFrameReader::CheckClose(std::optional<std::uint16_t>& code, std::string_view& reason) {
  if (control_.empty()) return HubFrameError::None;
  if (control_.size() == 1) return Fail(HubFrameError::BadCloseSize);
  const auto value = static_cast<std::uint16_t>((static_cast<std::uint8_t>(control_[0]) << 8) |
                                                static_cast<std::uint8_t>(control_[1]));
  // The codes a close frame may carry: the defined ones and those left to
  // libraries and applications; never the ones that say no frame was sent.
  const bool valid = (value >= 1000 && value <= 1003) || (value >= 1007 && value <= 1013) ||
                     (value >= 3000 && value <= 4999);
  if (!valid) return Fail(HubFrameError::BadCloseCode);
  reason = std::string_view(control_).substr(2);
  // A separate checker, since a close may arrive between fragments while utf8_ holds a half-read
  // character.
  Utf8Checker checker;
  if (!checker.Feed(reason) || !checker.Finish()) return Fail(HubFrameError::BadClosePayload);
  code = value;
  return HubFrameError::None;
}

std::string ClientFrame(std::uint8_t opcode, std::string_view payload, std::array<std::uint8_t, 4> mask) {
  std::string frame;
  const std::size_t size = payload.size();
  // The largest header: 2 bytes, 8 of extended length and 4 of mask.
  frame.reserve(size + 14);
  frame.push_back(static_cast<char>(0x80 | opcode));
  if (size < 126) {
    frame.push_back(static_cast<char>(0x80 | size));
  } else if (size <= 0xFFFF) {
    frame.push_back(static_cast<char>(0x80 | 126));
    frame.push_back(static_cast<char>(size >> 8));
    frame.push_back(static_cast<char>(size & 0xFF));
  } else {
    frame.push_back(static_cast<char>(0x80 | 127));
    for (int shift = 56; shift >= 0; shift -= 8) {
      frame.push_back(static_cast<char>((std::uint64_t{size} >> shift) & 0xFF));
    }
  }
  for (const std::uint8_t byte : mask) frame.push_back(static_cast<char>(byte));
  const std::size_t start = frame.size();
  frame.append(payload);
  // The mask index counts from the payload's start, not the frame's: byte 5 uses mask[1].
  for (std::size_t i = 0; i < size; ++i) frame[start + i] = static_cast<char>(frame[start + i] ^ mask[i & 3]);
  return frame;
}

std::string ClosePayload(std::optional<std::uint16_t> code, std::string_view reason) {
  std::string payload;
  if (!code) return payload;
  payload.push_back(static_cast<char>(*code >> 8));
  payload.push_back(static_cast<char>(*code & 0xFF));
  payload.append(reason);
  return payload;
}

}  // namespace Network::Hub
