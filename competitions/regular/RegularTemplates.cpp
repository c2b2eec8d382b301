/*
 * Gathers the regular cup's template registrations in one call: calendar row, then page, then
 * help.
 */
#include "competitions/regular/RegularTemplates.h"

#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"

namespace Tamvire::Game::Views {

void RegularTemplates::Register() {
  Renderers::RegularCupTeamItemRendererCalendar::Register();
  RegisterPage();
  RegisterHelp();
}

}  // namespace Tamvire::Game::Views
