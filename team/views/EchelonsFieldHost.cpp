/*
 * Keeps one process-wide table of raw pointers through which the field reaches the page it stands
 * on. Pages write themselves in and clear themselves out, and readers look the entry up on each
 * call and must expect null. The table owns nothing, so a host must clear its entry before it is
 * destroyed.
 */
#include "team/views/EchelonsFieldHost.h"

#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views {

namespace {

struct Hosts {
  IEchelonsTeamHost* team = nullptr;
  IEchelonsRoomHost* matchRoom = nullptr;
  IEchelonsRoomHost* cupRoom = nullptr;
};

Hosts& Registered() {
  static Hosts hosts;
  return hosts;
}

// Returns the address of the entry so that setting, clearing and reading share one page mapping.
// Null for other pages makes SetRoom and ClearRoom do nothing.
IEchelonsRoomHost** RoomEntry(NavigationPageTypes page) {
  if (page == NavigationPageTypes::MatchPrepare) return &Registered().matchRoom;
  if (page == NavigationPageTypes::CupPrepare) return &Registered().cupRoom;
  return nullptr;
}

}  // namespace

void EchelonsFieldHost::SetTeamPage(IEchelonsTeamHost* host) { Registered().team = host; }

void EchelonsFieldHost::ClearTeamPage(const IEchelonsTeamHost* host) {
  if (Registered().team == host) Registered().team = nullptr;
}

IEchelonsTeamHost* EchelonsFieldHost::TeamPage() { return Registered().team; }

void EchelonsFieldHost::SetRoom(NavigationPageTypes page, IEchelonsRoomHost* host) {
  if (IEchelonsRoomHost** entry = RoomEntry(page)) *entry = host;
}

// If a new room registers before the old one clears, the entry already differs and the new room
// stays.
void EchelonsFieldHost::ClearRoom(NavigationPageTypes page, const IEchelonsRoomHost* host) {
  IEchelonsRoomHost** entry = RoomEntry(page);
  if (entry != nullptr && *entry == host) *entry = nullptr;
}

IEchelonsRoomHost* EchelonsFieldHost::Room(NavigationPageTypes page) {
  IEchelonsRoomHost** entry = RoomEntry(page);
  return entry != nullptr ? *entry : nullptr;
}

NavigationPageTypes EchelonsFieldHost::CurrentPage() {
  const Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

bool EchelonsFieldHost::IsCastling() {
  const IEchelonsTeamHost* host = TeamPage();
  return host != nullptr && host->IsCastling();
}

}  // namespace Tamvire::Game::Views
