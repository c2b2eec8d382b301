/*
 * Provides test doubles for the controllers, the data-load hand-off and the composition that
 * supplies both to the game root. They write into one shared CallRecord, where a call becomes a
 * string stamped with the engine's frame and time, so a test can compare order and timing across
 * objects. The composition is also the test's control panel: its public fields choose a failing
 * controller, hold back the team information or change the settings the game reads.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "shell/controllers/IPauseHandler.h"
#include "shell/root/GameComposition.h"

namespace shell_test {

// What the controllers and the hand-off were asked, in order, with the
// frame each call came in.
struct CallRecord {
  struct Call {
    std::string what;
    std::int64_t frame = 0;
    double time = 0;
  };
  std::vector<Call> calls;

  // Stamps the call with the clock at the moment of recording, so a double must call this inside
  // the method it reports, not later.
  void Add(std::string what) {
    calls.push_back({std::move(what), engine::Time::frameCount(), engine::Time::time()});
  }
  std::vector<std::string> Names(std::string_view suffix = {}) const;
  const Call* Find(std::string_view what) const;
};

// A controller that records its calls. The kinds below differ in the
// interfaces they implement, so GetController can tell them apart.
class RecordingController : public Tamvire::Game::Controllers::IGameController {
 public:
  RecordingController(std::string name, std::shared_ptr<CallRecord> record)
      : name_(std::move(name)), record_(std::move(record)) {}
  // The entry is the controller's name plus the method, as in "Alpha.Initialize"; the leading dot
  // lets Names pick out one method across all controllers. The root passed in is not kept.
  void Initialize(Tamvire::Game::Controllers::IGameRoot*) override { record_->Add(name_ + ".Initialize"); }
  void Reset() override { record_->Add(name_ + ".Reset"); }

 protected:
  std::string name_;
  std::shared_ptr<CallRecord> record_;
};

class RecordingHandler final : public RecordingController,
                               public Tamvire::Game::Controllers::IGSResponceHandler,
                               public Tamvire::Game::Controllers::ICheckMessages {
 public:
  using RecordingController::RecordingController;
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {
    record_->Add(name_ + ".UpdateFromGSResponce");
  }
  // The code becomes part of the entry, as in "Alpha.CheckMessage X", so Names(".CheckMessage")
  // does not match it; search with the code included.
  void CheckMessage(const data::json::ValueRecord&, const std::string& code) override {
    record_->Add(name_ + ".CheckMessage " + code);
  }
  // Refuses just the type "IGNORED", which gives a test one message that must not reach
  // CheckMessage. The question itself leaves no entry in the record.
  bool CanCheckMessage(const std::string& type, const data::json::ValueRecord&) override {
    return type != "IGNORED";
  }
};

class RecordingPauseHandler final : public RecordingController,
                                    public Tamvire::Game::Controllers::IPauseHandler {
 public:
  using RecordingController::RecordingController;
  void OnPaused() override { record_->Add(name_ + ".OnPaused"); }
};

// A subclass of a registered kind: GetController of the base kind must not find it.
class DerivedHandler : public RecordingController {
 public:
  using RecordingController::RecordingController;
};

// Records every call of the data load; the team information "loads" at once
// unless holdTeamInfo is set (then LoadedTeamInfo() finishes it).
class RecordingHandOff final : public Tamvire::Game::ILoadAllDataHandOff {
 public:
  explicit RecordingHandOff(std::shared_ptr<CallRecord> record) : record_(std::move(record)) {}

  // Read only inside LoadTeamInfo, so set it before the load gets there. Clearing it later does
  // not run a callback that is already held.
  bool holdTeamInfo = false;
  // Empty both before SetTutorialCount and after it was called with no count; the
  // "SetTutorialCount" entry tells the two apart.
  std::optional<int> tutorialCount;
  // Stays -1 until SetRewardsCount runs, which keeps "not called" distinct from a count of 0.
  int rewardsCount = -1;

  void LoadedTeamInfo() {
    // The exchange empties pending_ before the callback runs. A callback that asks for the team
    // information again can therefore store a new function without losing it, and a second
    // LoadedTeamInfo finds nothing to run.
    if (pending_) std::exchange(pending_, nullptr)();
  }

  void SetVipLevelsAndInGamePrices(const decltype(Result::VipLevels)&,
                                   const decltype(Result::InGamePrices)&) override {
    record_->Add("SetVipLevelsAndInGamePrices");
  }
  void SetQuestInfo(const decltype(Result::UserQuestInfo)&) override { record_->Add("SetQuestInfo"); }
  void SetFreePackInfo(const decltype(Result::FreePack)&) override { record_->Add("SetFreePackInfo"); }
  void SetAllHistories(const decltype(Result::AllChatsHistories)&) override {
    record_->Add("SetAllHistories");
  }
  void SetDailyTasksModel(const decltype(Result::UserDailyQuestsDto)&) override {
    record_->Add("SetDailyTasksModel");
  }
  void SetParty(const decltype(Result::Party)&) override { record_->Add("SetParty"); }
  void SetCaptainPartyRewards(const decltype(Result::CaptainPartyCupsRewards)&) override {
    record_->Add("SetCaptainPartyRewards");
  }
  void SetCaptainParty(const decltype(Result::CaptainParty)&) override { record_->Add("SetCaptainParty"); }
  void UpdateEnergyValue(int energy) override { record_->Add("UpdateEnergyValue " + std::to_string(energy)); }
  void GetQuestInfo() override { record_->Add("GetQuestInfo"); }
  void GetFreePackInfo() override { record_->Add("GetFreePackInfo"); }
  void UpdateEnergy() override { record_->Add("UpdateEnergy"); }
  // Without the hold, the callback runs inside this call, so whatever it triggers is recorded
  // after "LoadTeamInfo" and before control returns to the caller. While held, a second request
  // replaces the stored callback.
  void LoadTeamInfo(std::function<void()> onLoaded) override {
    record_->Add("LoadTeamInfo");
    pending_ = std::move(onLoaded);
    if (!holdTeamInfo) LoadedTeamInfo();
  }
  void GetSeasonData() override { record_->Add("GetSeasonData"); }
  void RefreshTrainings() override { record_->Add("RefreshTrainings"); }
  void SetTutorialCount(std::optional<int> count) override {
    tutorialCount = count;
    record_->Add("SetTutorialCount");
  }
  void SetRewardsCount(int count) override {
    rewardsCount = count;
    record_->Add("SetRewardsCount");
  }
  void LoadRewards() override { record_->Add("LoadRewards"); }
  void GetTasksData() override { record_->Add("GetTasksData"); }
  void UpdateTutorialTasks() override { record_->Add("UpdateTutorialTasks"); }
  // This and the next method leave no entry, so a test that lists the calls of a data load will
  // not see them.
  void ReadAdminConfiguration(const Result&) override {}
  void ReadRegularCupsConfiguration(const Result&) override {}

 private:
  std::shared_ptr<CallRecord> record_;
  std::function<void()> pending_;
};

// A registry of four: "Alpha" (takes the result and journal messages),
// "Bravo" (pause handler), "Charlie" (as Alpha) and "Delta" (a subclass of
// the common base only), in that order.
class RecordingComposition final : public Tamvire::Game::IGameComposition {
 public:
  // record must stay declared before handOff: members are initialised in declaration order, and
  // handOff copies the pointer that record holds.
  RecordingComposition() : record(std::make_shared<CallRecord>()), handOff(record) {}

  std::shared_ptr<CallRecord> record;
  RecordingHandOff handOff;
  // Handed out by pointer, so the game and the test work on the same object and see each other's
  // changes.
  Tamvire::Game::GameSettingsData settings;
  // Consulted when CreateControllers runs, so it has to be set before the root builds its
  // controllers.
  bool failSecondInitialize = false;
  // The loading screen's questions; none by default.
  Tamvire::Game::Loading::ILoadingScreenHandOff* loadingHandOff = nullptr;

  std::vector<std::unique_ptr<Tamvire::Game::Controllers::IGameController>> CreateControllers() override;
  Tamvire::Game::GameSettingsData* SettingsData(Tamvire::Game::Controllers::IGameRoot&) override {
    return &settings;
  }
  Tamvire::Game::ILoadAllDataHandOff& LoadAllDataHandOff() override { return handOff; }
  Tamvire::Game::Loading::ILoadingScreenHandOff* LoadingScreenHandOff() override { return loadingHandOff; }
};

}  // namespace shell_test
