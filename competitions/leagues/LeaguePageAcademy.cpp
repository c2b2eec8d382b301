// The academy tab of the league page: the role toggles, the skill rows and
// the upgrades they send.
#include <string>
#include <vector>

#include "competitions/leagues/AcademySkillItemRenderer.h"
#include "competitions/leagues/LeaguePage.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/competitions/LeagueController.h"
#include "game/team/EPSController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Renderers::AcademySkillItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using Role = LeaguePage::Role;
using Skills = LeaguePage::Skills;

// Bit mask tested only by IsFieldRole. A role that has any bit outside it is handled as the
// goalkeeper.
constexpr int kFieldPlayers = 992;

// True only for a non-zero role whose bits all lie inside the mask. A value of 96 passes because
// 96 & 992 is 96, while 33 fails because 33 & 992 is 32. Zero needs its own test, since 0 & 992
// equals 0 and would otherwise pass.
bool IsFieldRole(Role role) {
  const int value = static_cast<int>(role);
  return value != 0 && (value & kFieldPlayers) == value;
}

void PlayAppear(engine::GameObject& row, float delay) {
  if (auto* anim = row.GetComponent<UIAnim::ScaleAnim>()) anim->Play(delay);
}

}  // namespace

// The order of each list is the order of the rows on the tab. Both lists are built once and live
// until the program ends, so callers may keep the reference. Any role that is not a field role,
// zero included, gets the goalkeeper list.
const std::vector<Skills>& LeaguePage::AcademySkillsOf(Role role) {
  static const std::vector<Skills> field = {
      Skills::Strength,  Skills::Stamina,    Skills::Agility,        Skills::Speed,         Skills::Balance,
      Skills::PositionSelection, Skills::Dribbling, Skills::Control, Skills::Pass,          Skills::FaceOff,
      Skills::TouchThrow, Skills::WristThrow, Skills::PowerReception, Skills::PuckSelection, Skills::Discipline};
  static const std::vector<Skills> goalkeeper = {Skills::StickPlay, Skills::TrapGame, Skills::ShieldsPlay,
                                                 Skills::Reaction, Skills::Reliability};
  return IsFieldRole(role) ? field : goalkeeper;
}

void LeaguePage::WireAcademy() {
  const std::pair<engine::Handle<engine::Toggle>*, Role> toggles[] = {
      {&_actoLW, Role::LeftAttacker}, {&_actoRW, Role::RightAttacker}, {&_actoC, Role::CentralAttacker},
      {&_actoLD, Role::LeftDefender}, {&_actoRD, Role::RightDefender}, {&_actoGK, Role::GoalKeeper}};
  for (const auto& [toggle, role] : toggles) {
    if (!*toggle) continue;
    // A plain copy for the lambda to hold by value, since the loop's binding refers into a local
    // array that is gone when the toggle fires.
    const Role chosen = role;
    (*toggle)->onValueChanged().AddListener([this, chosen](bool on) { OnRoleSelected(on, chosen); });
  }
  _academySelectedRole = Role::LeftAttacker;
  // FillAcademy draws no rows until this pool exists, so the wiring has to come before the first
  // fill.
  _academyPool = std::make_unique<engine::ObjectPool>(
      engine::Template(std::string(AcademySkillItemRenderer::TemplateName)));
  EventsManager::Instance().Add(EvolveSkillEvt, this, &LeaguePage::OnEvolveSkillClicked);
}

void LeaguePage::OnRoleSelected(bool on, Role role) {
  // The toggle that is switched off reports a change as well. Acting only on the one switched on
  // gives a single refill per choice.
  if (!on) return;
  _academySelectedRole = role;
  FillAcademy(true);
}

// Rebuilds the rows for the selected role by handing the old ones back to the pool and taking one
// per skill. Missing user data is no obstacle, as the rows then show default records.
void LeaguePage::FillAcademy(bool animate) {
  LocaleManager& locale = LocaleManager::Instance();
  if (_academySubTitle) {
    _academySubTitle->text(locale.GetText("academy.skillsOf") + " " +
                           locale.GetText("academy.skill." + data::json::EnumToString(_academySelectedRole)));
  }
  if (!_academySkillsContent || !_academyPool) return;
  engine::GameObject& content = _academySkillsContent->gameObject();
  _academyPool->ReturnAll(&content);
  // The conditional yields a temporary pointer object, and binding it to a const reference keeps
  // it alive to the end of the method.
  const auto& user = _controller != nullptr ? _controller->UserLeague() : nullptr;
  int position = 0;
  for (const Skills skill : AcademySkillsOf(_academySelectedRole)) {
    // A skill the user has no record of still gets a row. Role and skill are filled in so that a
    // click on that row can be matched and sent.
    AcademySkillItemRenderer::AcademySkillDto record;
    record.Role = _academySelectedRole;
    record.Skill = skill;
    if (user && user->AcademySkills) {
      for (const auto& held : *user->AcademySkills) {
        if (held.Role == _academySelectedRole && held.Skill == skill) {
          record = held;
          break;
        }
      }
    }
    engine::GameObject* item = _academyPool->Take(&content);
    if (item == nullptr) continue;
    auto* row = item->GetComponent<AcademySkillItemRenderer>();
    if (row == nullptr) continue;
    row->SetData(record);
    // The delay grows with the rows really shown: the first gets 0, the third twice
    // AcademyAppearStep. A skill that got no row leaves no gap.
    if (animate) PlayAppear(*item, static_cast<float>(position) * AcademyAppearStep);
    ++position;
  }
}

void LeaguePage::OnEvolveSkillClicked(AcademySkillItemRenderer* row) {
  if (row == nullptr || _controller == nullptr) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now < _lastSkillEvolve) return;
  // Holds the earliest time at which the next click counts, not the time of this one. It is set
  // before the role check, so a click on an outdated row also starts the gap.
  _lastSkillEvolve = now + AcademyClickGap;
  // A row left from another role must not send an upgrade for the selected one, so the rows are
  // rebuilt instead.
  if (row->Model().Role != _academySelectedRole) {
    engine::Log::Info("Role != _academySelectedRole");
    FillAcademy(true);
    return;
  }
  Controllers::LeagueController::UpgradeAcademySkillRequest request;
  request.Role = _academySelectedRole;
  request.Skill = row->Model().Skill;
  // The answer comes later, when the row or the page may be gone. Both are held through handles
  // that the callback tests before use.
  engine::Handle<AcademySkillItemRenderer> shown(row);
  engine::Handle<LeaguePage> self(this);
  const Role role = _academySelectedRole;
  _controller->UpgradeAcademySkill(request, [self, shown, role](auto result) {
    if (!self || !result) return;
    // The row may have been refilled with another skill meanwhile.
    if (shown && shown->Model().Role == result->Role && shown->Model().Skill == result->Skill) {
      shown->Model().Parse(*result);
      shown->Refresh();
      PlayAppear(shown->gameObject(), 0);
    }
    // Runs even when the row now shows another skill, and uses the role at the time of the click,
    // because the selection may have changed since.
    if (self->_epsController != nullptr) self->_epsController->UpdatePlayersStatsBy(role);
  });
}

}  // namespace Tamvire::Game::Views::Pages
