/*
 * Makes a short-lived test CA and a server certificate signed by it, by running the openssl tool
 * three times in the given folder. Each run must succeed before the next starts, since the last
 * one reads files written by the first two.
 */
#include "tests/peer/TestCertificates.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace peer {
namespace {

// Runs openssl with an argument vector (no shell) and its output discarded.
bool RunOpenssl(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "openssl");
  std::vector<char*> argv;
  // These pointers refer into the strings of arguments, which must not change until the spawn. The
  // list has to end with a null pointer.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "openssl", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number directly.
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  // A child killed by a signal counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<TestCertificates> TestCertificates::Create(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto path = [&](const char* name) { return (folder / name).string(); };
  {
    // The inner scope closes the file, so its text is flushed before openssl reads it.
    std::ofstream extensions(path("server.ext"));
    extensions << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
               << "basicConstraints=CA:FALSE\n"
               << "keyUsage=digitalSignature,keyEncipherment\n"
               << "extendedKeyUsage=serverAuth\n";
  }
  // With -nodes the keys are written unencrypted, so openssl does not ask for a passphrase.
  const bool made = RunOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                "/CN=Hockey Test CA", "-keyout", path("ca.key"), "-out", path("ca.pem")}) &&
                    RunOpenssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                                path("server.key"), "-out", path("server.csr")}) &&
                    RunOpenssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey",
                                path("ca.key"), "-CAcreateserial", "-days", "2", "-extfile",
                                path("server.ext"), "-out", path("server.pem")});
  if (!made) {
    engine::Log::Error("Test certificates: openssl failed in {}", folder.string());
    return std::nullopt;
  }
  return TestCertificates{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
}

}  // namespace peer
