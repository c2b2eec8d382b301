#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/enums/ISlotPlayer.h"
#include "engine/types/Guid.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views {

// What the lines field reads of the team page it stands on: the swap mode
// with its target, and the field menu. The team page installs itself with
// EchelonsFieldHost::SetTeamPage while it lives.
class IEchelonsTeamHost {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Action = std::function<void()>;

  virtual ~IEchelonsTeamHost() = default;
  // Whether the page is choosing the partner of a swap.
  virtual bool IsCastling() const = 0;
  // The player the swap started from; meaningful only while IsCastling.
  virtual engine::Guid CastlingTargetId() const = 0;
  // Fills the field menu (its 3x3 form when `is3X3`) with the model and the
  // card's three actions, then shows it. An empty swap action has no button.
  virtual void ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer,
                             bool is3X3) = 0;
  // Hides the field menu when it is shown.
  virtual void HideFieldMenu() = 0;
};

// What the field reads of a room preparation page (match room, cup room).
class IEchelonsRoomHost {
 public:
  virtual ~IEchelonsRoomHost() = default;
  // Whether the room waits for the partner of a line swap.
  virtual bool IsCastling() const = 0;
  // Whether the ready button was pressed; the line-up is then fixed.
  virtual bool IsReadyClicked() const = 0;
  // The room's temporary tactic, the one the tactic panel marks in force.
  virtual std::string Tactic() const = 0;
};

// The hosts of the lines field, the field menu and the tactic panel. A host
// registers while it lives and clears its entry when it goes (Clear* only
// removes the entry when it is still that host). Without a team host the
// field is never in swap mode and shows no menu; without a room host a tap
// on the room's page does nothing. Main thread only.
class EchelonsFieldHost {
 public:
  EchelonsFieldHost() = delete;

  static void SetTeamPage(IEchelonsTeamHost* host);
  static void ClearTeamPage(const IEchelonsTeamHost* host);
  static IEchelonsTeamHost* TeamPage();

  // The room of MatchPrepare or CupPrepare; other pages have none.
  static void SetRoom(NavigationPageTypes page, IEchelonsRoomHost* host);
  static void ClearRoom(NavigationPageTypes page, const IEchelonsRoomHost* host);
  static IEchelonsRoomHost* Room(NavigationPageTypes page);

  // The navigator's selected page, or None without a navigator.
  static NavigationPageTypes CurrentPage();
  // The team page's swap mode; false without a team host.
  static bool IsCastling();
};

}  // namespace Tamvire::Game::Views
