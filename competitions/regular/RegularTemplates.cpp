#include "competitions/regular/RegularTemplates.h"

#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"

namespace Tamvire::Game::Views {

void RegularTemplates::Register() { Renderers::RegularCupTeamItemRendererCalendar::Register(); }

}  // namespace Tamvire::Game::Views
