#pragma once

#include <filesystem>
#include <optional>

namespace peer {

// A certificate authority and a server certificate for 127.0.0.1 and
// localhost signed by it, made with the openssl program at test time.
struct TestCertificates {
  std::filesystem::path authorityFile;
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;

  // Writes the files into the folder (created when missing); none when openssl fails.
  static std::optional<TestCertificates> Create(const std::filesystem::path& folder);
};

}  // namespace peer
