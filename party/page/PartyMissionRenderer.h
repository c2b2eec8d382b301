#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/party/PartyDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matches/season/ExpiryBackoff.h"

namespace Tamvire::Game::Views::Renderers {

// One task line of a mission card: the task's first goal above zero.
class PartyMissionTaskRenderer final : public engine::Component {
 public:
  using PartyMissionTaskDto = Network::Data::DataModels::Party::PartyMissionTaskDto;

  // The goal's locale key ("party.campaign.*") and amount; none when every
  // goal is zero.
  struct Goal {
    std::string_view key;
    int amount = 0;
  };
  static std::optional<Goal> GoalOf(const PartyMissionTaskDto& task);

  using PartyMemberDto = Network::Data::DataModels::Party::PartyMemberDto;
  static constexpr std::string_view ProgressFormat = "<b>{0}</b>/<size=27><color=#ffffff80>{1}</color></size>";

  // The goal form; a task without a goal leaves the line as it is.
  void SetData(const PartyMissionTaskDto& task);
  // The progress form: the member's counter, capped at the goal.
  void SetData(const PartyMemberDto& member, const PartyMissionTaskDto& task);

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _progress;
};

// One member's row of a running mission: the club name and its task's
// progress. A tap on another member's row opens that club's card through the
// rating rows' selection event, at most once in half a second.
class PartyMemberProgress final : public engine::Component {
 public:
  using PartyMemberDto = Network::Data::DataModels::Party::PartyMemberDto;
  using PartyMissionTaskDto = Network::Data::DataModels::Party::PartyMissionTaskDto;
  static constexpr float TapGuard = 0.5f;

  // A member without a task of the mission hides the task line.
  void SetData(const PartyMemberDto& member, const PartyMissionTaskDto* task);
  const std::optional<engine::Guid>& UserId() const { return _userId; }

  engine::Handle<engine::Label> _teamName;
  engine::Handle<PartyMissionTaskRenderer> _task;
  engine::Handle<engine::Button> _open;

 protected:
  void Awake() override;

 private:
  void OnTap();
  std::optional<engine::Guid> _userId;
  float _nextTap = 0;
};

// The card of one mission: name, duration, points, experience and party
// material with the party's boosters applied, the number of random rewards
// and the task lines. In the offered form a tap raises "Party.Select" with
// the mission's id. In the selected form (the running mission) the task
// lines give way to the selected block and the duration counts down to the
// party's mission end; when it runs out the party is reloaded, again on the
// back-off while it stays out. The help button lists the possible rewards.
class PartyMissionRenderer final : public engine::Component {
 public:
  using MissionDto = Network::Data::DataModels::Party::MissionDto;
  using PartyDto = Network::Data::DataModels::Party::PartyDto;

  static constexpr std::string_view SelectEvent = "Party.Select";

  // A figure raised by `percent` for each of `boosted` members, in whole
  // numbers and rounded up: ceil((100 + boosted * percent) * value / 100).
  static int Boosted(int value, int boosted, int percent);
  // A duration in minutes as the invariant "c" time span: [d.]hh:mm:ss.
  static std::string DurationText(int minutes);
  // The members whose first (material) or second (experience) booster is on.
  static int BoostedMembers(const PartyDto& party, bool experience);
  // The help text: the mission's reward kinds above zero, two to a line.
  static std::string RewardsInfoText(const MissionDto& mission);
  // A countdown further ahead than this is taken as run out.
  static constexpr std::int64_t CountdownBound = 864000;
  // A reload without an answer for this long no longer holds back the next.
  static constexpr std::int64_t ReloadTimeout = 30;

  void SetData(const MissionDto& mission, const PartyDto& party, bool isSelected = false);
  const MissionDto& Mission() const { return _mission; }
  bool IsSelected() const { return _isSelected; }
  void ShowRewardsInfo();

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _duration;
  engine::Handle<engine::Label> _points;
  engine::Handle<engine::Label> _experience;
  engine::Handle<engine::Label> _randomRewards;
  engine::Handle<engine::Label> _material;
  std::vector<engine::Handle<PartyMissionTaskRenderer>> _tasks;
  engine::Handle<engine::Button> _select;
  engine::Handle<engine::Button> _help;
  // Shown in the offered form only, and in the selected form only.
  engine::Handle<engine::GameObject> _tasksBlock;
  engine::Handle<engine::GameObject> _selectedBlock;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSecondsTick();
  MissionDto _mission;
  bool _isSelected = false;
  bool _subscribed = false;
  bool _manualUpdateSent = false;
  std::int64_t _sentAt = 0;
  Views::ExpiryBackoff _backoff;
};

}  // namespace Tamvire::Game::Views::Renderers
