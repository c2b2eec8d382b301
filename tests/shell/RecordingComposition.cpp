/*
 * Builds the four test controllers in a fixed order and searches the calls they recorded. The
 * controllers share one CallRecord, so calls made on different objects stand in a single list in
 * the order they happened.
 */
#include "tests/shell/RecordingComposition.h"

#include <stdexcept>

namespace shell_test {

namespace {

// Fails its Initialize, as a controller with a broken start would.
class FailingController final : public RecordingController {
 public:
  using RecordingController::RecordingController;
  void Initialize(Tamvire::Game::Controllers::IGameRoot* root) override {
    // Recorded before the throw, so the list still shows that the failing start was attempted.
    RecordingController::Initialize(root);
    throw std::runtime_error("broken start");
  }
};

}  // namespace

std::vector<std::string> CallRecord::Names(std::string_view suffix) const {
  std::vector<std::string> names;
  for (const Call& call : calls) {
    // An empty suffix selects all calls; ".Initialize" selects "Alpha.Initialize" but not
    // "Alpha.Reset".
    if (suffix.empty() || call.what.ends_with(suffix)) names.push_back(call.what);
  }
  return names;
}

// Returns the first exact match, or null. The pointer leads into the calls vector, so a later Add
// can invalidate it.
const CallRecord::Call* CallRecord::Find(std::string_view what) const {
  for (const Call& call : calls) {
    if (call.what == what) return &call;
  }
  return nullptr;
}

std::vector<std::unique_ptr<Tamvire::Game::Controllers::IGameController>>
RecordingComposition::CreateControllers() {
  std::vector<std::unique_ptr<Tamvire::Game::Controllers::IGameController>> controllers;
  controllers.push_back(std::make_unique<RecordingHandler>("Alpha", record));
  if (failSecondInitialize) {
    controllers.push_back(std::make_unique<FailingController>("Bravo", record));
  } else {
    controllers.push_back(std::make_unique<RecordingPauseHandler>("Bravo", record));
  }
  controllers.push_back(std::make_unique<RecordingHandler>("Charlie", record));
  controllers.push_back(std::make_unique<DerivedHandler>("Delta", record));
  return controllers;
}

}  // namespace shell_test
