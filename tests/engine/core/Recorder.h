#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// The hooks every Recorder ran, as "<object>.<hook>", in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

inline std::vector<std::string> TakeJournal() {
  auto lines = std::move(Journal());
  Journal().clear();
  return lines;
}

// A component that writes each hook it gets into the journal and can run an
// action from inside a hook (to change the tree while the engine walks it).
class Recorder : public Component {
 public:
  explicit Recorder(std::string label = {}) : label(std::move(label)) {}

  std::string label;
  std::function<void(std::string_view hook)> inside;
  bool recordFrames = true;
  bool* freed = nullptr;  // set to true by the destructor

  ~Recorder() override {
    if (freed != nullptr) *freed = true;
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (recordFrames) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(std::string_view hook) {
    Journal().push_back((label.empty() ? gameObject().name() : label) + "." + std::string(hook));
    if (inside) inside(hook);
  }
};

}  // namespace engine::testing
