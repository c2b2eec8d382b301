#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Network::Hub {

// Why the server's WebSocket frames break the connection. The transport
// reports each with the WebSocket library's own message for it.
enum class HubFrameError {
  None,
  BadOpcode,
  BadReservedBits,
  MaskedFrame,
  BadControlSize,
  FragmentedControl,
  BadContinuation,
  BadDataFrame,
  BadSize,
  BadUtf8,
  BadCloseSize,
  BadCloseCode,
  BadClosePayload,
};

// Checks UTF-8 a piece at a time: a sequence may be cut between pieces.
// Overlong forms, surrogates and code points past U+10FFFF are refused.
class Utf8Checker {
 public:
  // False when the bytes so far cannot be UTF-8.
  bool Feed(std::string_view bytes);
  // True when nothing is left half-read; the checker is then ready again.
  bool Finish();

 private:
  int needed_ = 0;
  std::uint8_t low_ = 0x80;
  std::uint8_t high_ = 0xBF;
};

// Reads the frames a WebSocket server sends (unmasked, without extensions)
// from bytes as they come off the socket, in pieces cut anywhere. The
// payload of data frames is handed on as views into the bytes given, with no
// copy; only a frame header and a control frame's payload cut between reads
// are kept. Text messages are checked to be UTF-8. One thread at a time.
//
// The handler has:
//   bool Data(std::string_view piece, bool messageDone)  // also with an empty piece at a message's end
//   bool Ping(std::string_view payload)
//   bool Pong(std::string_view payload)
//   bool Close(std::optional<std::uint16_t> code, std::string_view reason)
// each returning false to stop reading the bytes given.
class HubFrameReader {
 public:
  // Feeds the bytes read; returns the first fault of the frames, after
  // which the reader refuses everything.
  template <class Handler>
  HubFrameError Feed(std::string_view bytes, Handler&& handler);

  // A data message has begun and is not finished.
  bool InMessage() const { return inMessage_; }
  HubFrameError Error() const { return error_; }

 private:
  enum class Stage { Header, Payload };
  // Checks the header once its length is known; its length, or 0 while
  // more bytes are needed.
  std::size_t ParseHeader();
  HubFrameError Fail(HubFrameError error) {
    error_ = error;
    return error;
  }
  static bool IsControl(std::uint8_t opcode) { return (opcode & 0x08) != 0; }
  HubFrameError CheckClose(std::optional<std::uint16_t>& code, std::string_view& reason);

  Stage stage_ = Stage::Header;
  std::array<std::uint8_t, 14> header_{};
  std::size_t headerBytes_ = 0;
  std::uint8_t opcode_ = 0;
  bool fin_ = false;
  std::uint64_t remaining_ = 0;
  // The payload of the control frame being read (at most 125 bytes).
  std::string control_;
  bool inMessage_ = false;
  bool textMessage_ = false;
  Utf8Checker utf8_;
  HubFrameError error_ = HubFrameError::None;
};

// One frame as a client sends it: FIN set, masked with `mask`.
std::string ClientFrame(std::uint8_t opcode, std::string_view payload, std::array<std::uint8_t, 4> mask);

// The payload of a close frame: the code, then the reason; empty without a code.
std::string ClosePayload(std::optional<std::uint16_t> code, std::string_view reason = {});

inline constexpr std::uint8_t kTextOpcode = 0x1;
inline constexpr std::uint8_t kCloseOpcode = 0x8;
inline constexpr std::uint8_t kPingOpcode = 0x9;
inline constexpr std::uint8_t kPongOpcode = 0xA;

template <class Handler>
HubFrameError HubFrameReader::Feed(std::string_view bytes, Handler&& handler) {
  if (error_ != HubFrameError::None) return error_;
  while (!bytes.empty() || (stage_ == Stage::Payload && remaining_ == 0)) {
    if (stage_ == Stage::Header) {
      // At most 14 bytes of header are copied, whole or cut between reads.
      const std::size_t take = std::min(bytes.size(), header_.size() - headerBytes_);
      for (std::size_t i = 0; i < take; ++i) header_[headerBytes_ + i] = static_cast<std::uint8_t>(bytes[i]);
      const std::size_t before = headerBytes_;
      headerBytes_ += take;
      const std::size_t length = ParseHeader();
      if (error_ != HubFrameError::None) return error_;
      if (length == 0) {
        bytes.remove_prefix(take);
        continue;
      }
      bytes.remove_prefix(length - before);
      headerBytes_ = 0;
      stage_ = Stage::Payload;
      control_.clear();
      continue;
    }
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, bytes.size()));
    const std::string_view piece = bytes.substr(0, take);
    bytes.remove_prefix(take);
    remaining_ -= take;
    const bool frameDone = remaining_ == 0;
    if (IsControl(opcode_)) {
      control_.append(piece);
      if (!frameDone) continue;
      stage_ = Stage::Header;
      bool more = true;
      if (opcode_ == kPingOpcode) {
        more = handler.Ping(std::string_view(control_));
      } else if (opcode_ == kPongOpcode) {
        more = handler.Pong(std::string_view(control_));
      } else {
        std::optional<std::uint16_t> code;
        std::string_view reason;
        if (CheckClose(code, reason) != HubFrameError::None) return error_;
        more = handler.Close(code, reason);
      }
      if (!more) return HubFrameError::None;
      continue;
    }
    if (textMessage_ && !utf8_.Feed(piece)) return Fail(HubFrameError::BadUtf8);
    const bool messageDone = frameDone && fin_;
    if (frameDone) stage_ = Stage::Header;
    if (messageDone) {
      inMessage_ = false;
      if (textMessage_ && !utf8_.Finish()) return Fail(HubFrameError::BadUtf8);
    }
    // An empty piece only says that the message ended.
    if (piece.empty() && !messageDone) continue;
    if (!handler.Data(piece, messageDone)) return HubFrameError::None;
  }
  return HubFrameError::None;
}

}  // namespace Network::Hub
