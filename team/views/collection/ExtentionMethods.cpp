/*
 * Turns the indexes picked in a FilterBar into rarity and role values by looking them up in
 * constant tables. The overloads that take a bar read its public selection fields and pass them
 * on, and each conversion ends in the same bounds-checked lookup, so the bar's -1 for any needs no
 * special case.
 */
#include "team/views/collection/ExtentionMethods.h"

#include <array>

#include "team/views/collection/FilterBar.h"

namespace Tamvire::Game::Views::Panels {

namespace {

using Rarity = ExtentionMethods::Rarity;
using Role = ExtentionMethods::Role;

constexpr std::array kRarities{Rarity::Gray,   Rarity::Green,    Rarity::Blue,      Rarity::Yellow,
                               Rarity::Violet, Rarity::Platinum, Rarity::Excellence};
constexpr std::array kBarRoles{Role::MainTrainer,   Role::SecondTrainer,   Role::GoalkeeperTrainer, Role::Doctor,
                               Role::GoalKeeper,    Role::RightDefender,   Role::LeftDefender,      Role::CentralAttacker,
                               Role::RightAttacker, Role::LeftAttacker};
constexpr std::array kAutofillRoles{Role::MainTrainer,   Role::SecondTrainer,   Role::GoalkeeperTrainer,
                                    Role::Doctor,        Role::LeftAttacker,    Role::CentralAttacker,
                                    Role::RightAttacker, Role::LeftDefender,    Role::RightDefender,
                                    Role::GoalKeeper};

template <class T, std::size_t N>
T At(const std::array<T, N>& table, int index) {
  // The bound is the table's own length: kRarities has 7 entries, so 6 gives Excellence and 7
  // gives -1 cast to Rarity.
  if (index < 0 || index >= static_cast<int>(N)) return static_cast<T>(-1);
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

Rarity ExtentionMethods::ToRarity(const FilterBar& bar) { return ToRarity(bar.SelectedRarity); }
Rarity ExtentionMethods::ToRarity(int index) { return At(kRarities, index); }
// Goes through ToBarRole, not the int overload of the same name: index 4 is GoalKeeper in the bar
// but LeftAttacker in the autofill table.
Role ExtentionMethods::ToRole(const FilterBar& bar) { return ToBarRole(bar.SelectedRole); }
Role ExtentionMethods::ToBarRole(int index) { return At(kBarRoles, index); }
Role ExtentionMethods::ToRole(int index) { return At(kAutofillRoles, index); }

}  // namespace Tamvire::Game::Views::Panels
