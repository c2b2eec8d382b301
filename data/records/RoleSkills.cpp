/*
 * Maps each playing role to a bit mask of its speciality skills and answers membership questions
 * from that map. IsProf reads the same table that Table hands out.
 */
#include "data/records/RoleSkills.h"

namespace Network::Data {

const std::map<RoleSkills::Role, RoleSkills::Skills>& RoleSkills::Table() {
  // Built once on the first call and shared afterwards; the initialisation of a local static is
  // thread-safe.
  static const std::map<Role, Skills> table = [] {
    const Skills goalKeeper =
        Skills::StickPlay | Skills::TrapGame | Skills::ShieldsPlay | Skills::Reaction | Skills::Reliability;
    const Skills defender = Skills::Strength | Skills::Stamina | Skills::PowerReception |
                            Skills::PuckSelection | Skills::Discipline;
    const Skills centre = Skills::Balance | Skills::PositionSelection | Skills::Dribbling | Skills::FaceOff |
                          Skills::TouchThrow;
    const Skills wing = Skills::Agility | Skills::Speed | Skills::Control | Skills::Pass | Skills::WristThrow;
    // Left and right variants share one mask, so a change to wing or defender affects both sides.
    return std::map<Role, Skills>{{Role::GoalKeeper, goalKeeper}, {Role::RightDefender, defender},
                                  {Role::LeftDefender, defender}, {Role::CentralAttacker, centre},
                                  {Role::RightAttacker, wing},    {Role::LeftAttacker, wing}};
  }();
  return table;
}

bool RoleSkills::IsProf(Role role, Skills skill) {
  auto it = Table().find(role);
  // For LeftAttacker, Speed | Pass gives true, but Speed | Strength gives false because Strength
  // is missing from the wing mask.
  return it != Table().end() && HasFlag(it->second, skill);
}

}  // namespace Network::Data
