#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/peer/PeerClock.h"
#include "tests/peer/PeerServer.h"

namespace peer {

// The server's state apart from the network: scripts per path, held answers,
// the fixture folder and the record of requests. Thread-safe.
class RouteTable {
 public:
  explicit RouteTable(std::filesystem::path fixtureFolder, std::filesystem::path overlayFolder = {},
                      std::shared_ptr<const PeerClock> clock = nullptr);

  void Script(std::string path, std::vector<ScriptedAnswer> answers);
  // Whether a test gave the path a script of its own.
  bool HasScript(const std::string& path) const;
  // The next answer for the path: the script's next entry (the last one repeats),
  // else an overlay file, else a fixture file, else 404; the body's stamp
  // placeholders are read on the clock when there is one. A request whose
  // body is one bare identifier (a JSON string of letters, digits and '-')
  // is first answered from the file named after it in the path's folder
  // ("Club/get-playerdetails/<id>.json"), overlay first. The overlay may
  // answer the n-th ask of a path differently, from "<Name>.<n>.json" (or
  // ".status"), counting from 1; the asks after it take "<Name>.json".
  ScriptedAnswer NextAnswer(const std::string& path, const std::string& body = {});

  void Release(const std::string& hold);
  bool IsReleased(const std::string& hold) const;

  void Record(RecordedRequest request);
  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> Requests(const std::string& path) const;
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds wait) const;
  void ClearRequests();
  // Every request recorded since the server started, cleared ones included.
  std::size_t RecordedCount() const;

 private:
  struct ScriptState {
    std::vector<ScriptedAnswer> answers;
    std::size_t next = 0;
  };
  static std::optional<ScriptedAnswer> FolderAnswer(const std::filesystem::path& folder,
                                                    const std::string& path);

  ScriptedAnswer Stamped(ScriptedAnswer answer) const;

  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path fixtureFolder_;
  std::filesystem::path overlayFolder_;
  mutable std::mutex mutex_;
  mutable std::condition_variable recorded_;
  std::map<std::string, ScriptState> scripts_;
  std::set<std::string> released_;
  std::map<std::string, std::size_t> asked_;
  std::vector<RecordedRequest> requests_;
  std::size_t recordedCount_ = 0;
};

// Absent for an empty body, Object for a body whose first non-space byte is '{'.
BodyShape ShapeOf(const std::string& body);

}  // namespace peer
