/*
 * Generates a square wave in memory and writes it behind a 44-byte RIFF header, with integers
 * going out in the host's byte order.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::test {

// Writes a mono 16-bit WAV of `seconds` of a quiet square wave.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::vector<std::int16_t> data(samples);
  // The sign flips after 50 samples, so a full period is 100 samples, about 220 Hz.
  for (std::uint32_t i = 0; i < samples; ++i) data[i] = (i / 50) % 2 ? 1000 : -1000;
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
}

}  // namespace engine::test
