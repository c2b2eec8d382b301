/*
 * Wires the captain's buttons and runs what they start: a popup collects the choice, a server call
 * or the squad controller applies it, and the card is opened again on the result. The captain is
 * not stored here; he is looked up in the squad list whenever an action needs him. Popup and
 * network callbacks run later, so they hold handles to the page and test them before use. Captain
 * levels pushed by the server enter through a separate path, which updates the same player object
 * and may schedule a delayed reload.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/records/PlayerDto.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/team/CaptainRequests.h"
#include "game/progression/TutorialProgress.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/captain/CaptainAlerts.h"
#include "team/captain/CaptainCreateSecondRolePopup.h"
#include "team/captain/CaptainFacePopup.h"
#include "team/captain/CaptainPointsPopup.h"
#include "team/captain/CaptainStyle.h"
#include "team/cards/PlayerCardView.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"

// The team page's captain block: opening the captain, his face, his second
// role and his points, and the captain level the server pushes.

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Captain::CaptainAlerts;
using Captain::CaptainCreateSecondRolePopup;
using Captain::CaptainFacePopup;
using Captain::CaptainPointsPopup;
using JQW::Application::Managers::DTOs::PlayerDto;
using Network::Data::QueryModels::NewCaptainFaceRequest;
using S = Captain::CaptainStyle;

// Gives null while there is no game root. Callbacks ask for the controller again when they run
// instead of keeping this pointer.
Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

// Null when there is no popup manager, so callers test the result before casting it to the popup
// class they need.
Popups::IPopup* Open(PopupType type, bool showOnTop = false) {
  auto* popups = Popups::PopupsManager::Instance();
  return popups != nullptr ? popups->AddPopup(type, true, true, showOnTop) : nullptr;
}

// The captain models: the squad players with captain experience, the active
// captain and, once he has a second role, his twin.
std::vector<EPSPage::PlayerModel> CaptainModels(const Controllers::EPSController& squad) {
  std::vector<EPSPage::PlayerModel> models;
  if (!squad.PlayersList) return models;
  for (const auto& player : *squad.PlayersList) {
    // The test is whether experience is present, not how much there is: a captain with 0
    // experience is still listed.
    if (player && player->CaptainExp()) models.push_back(player);
  }
  return models;
}

}  // namespace

void EPSPage::StartCaptain() {
  if (_captainButton) _captainButton->onClick().AddListener([this] { ShowCaptain(); });
  if (_captainFaceBtn) _captainFaceBtn->onClick().AddListener([this] { EditCapFace(); });
  if (_captainSwapBtn) _captainSwapBtn->onClick().AddListener([this] { CapSwapBtn(); });
  if (_captainPointsBtn) _captainPointsBtn->onClick().AddListener([this] { CapDistrib(); });
}

EPSPage::PlayerModel EPSPage::FindCaptain() {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->PlayersList) return nullptr;
  for (const auto& player : *squad->PlayersList) {
    // Slot 0 is what makes a player the captain here. A player without a slot compares unequal to
    // 0 and is passed over.
    if (player && player->Slot() == 0) return player;
  }
  return nullptr;
}

// The page change comes before the card, and the card is still shown when there is no navigator.
void EPSPage::OpenCaptainCard(const PlayerModel& captain) {
  if (!captain) return;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Skills);
  ShowPlayerCardsPage(captain);
}

void EPSPage::ShowCaptain() {
  PlayerModel captain = FindCaptain();
  if (!captain) return;
  // An oval of -1 marks a captain whose face has not been made yet. He gets the popup in create
  // mode; the card follows once the face is accepted.
  if (captain->FaceOval() == -1) {
    ShowEditFacePopup(captain, true);
    return;
  }
  OpenCaptainCard(captain);
}

void EPSPage::EditCapFace() {
  if (PlayerModel captain = FindCaptain()) ShowEditFacePopup(captain, false);
}

// True means the popup is open and its apply handler is set, not that a face was saved. The create
// flag decides three things: the popup's mode, whether a role is sent, and whether the tutorial
// step is counted.
bool EPSPage::ShowEditFacePopup(const PlayerModel& captain, bool create) {
  if (!captain) return false;
  Popups::IPopup* popup = Open(PopupType::CaptainFacePopup);
  auto* face = popup != nullptr ? popup->As<CaptainFacePopup>() : nullptr;
  if (face == nullptr) return false;
  if (create) face->SetCreateMode();
  popup->SetData(captain);
  // The reply can come after the page or the popup has gone, so both are held as handles and
  // tested. The captain is held as a shared pointer and can be updated even then.
  engine::Handle<EPSPage> self(this);
  engine::Handle<CaptainFacePopup> shown(face);
  // Seven face parts are sent in index order. The role goes along in create mode; an edit sends no
  // role.
  face->OnApply = [self, shown, captain, create](const CaptainFacePopup::Face& parts, Role role) {
    const NewCaptainFaceRequest request(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6],
                                        captain->Id(), create ? std::optional<Role>(role) : std::nullopt);
    KVServerRequests::TeamCaptainSetFace(
        request, [self, shown, captain, create](KVServerRequests::Result<KVServerRequests::Ptr<PlayerDto>> result) {
          // Runs for failures and successes alike, ahead of the early return, so a failed request
          // still gets its message.
          CaptainAlerts::ShowFaceError(result);
          // A failed change keeps the popup open so that the user can try again.
          if (!result.IsSuccess() || !result.Data) return;
          if (shown) shown->HidePopup();
          // The reply is copied into a record of its own for the model to parse. This comes before
          // the page test, so the captain takes the new face even if the page is gone.
          captain->Parse(std::make_shared<PlayerDto>(*result.Data));
          if (!self) return;
          self->OpenCaptainCard(captain);
          self->SetCaptainLabel(captain);
          if (create) {
            Controllers::TutorialProgress::AddProgress(
                Network::Data::ResultModels::Dtos::TutorialStepType::CreateCaptain);
          }
        });
  };
  return true;
}

void EPSPage::CapSwapBtn() { SecondRole(false); }

// A captain whose level is not known yet is reloaded first; the level gate
// then reads the fresh level (a still empty level passes it).
void EPSPage::SecondRole(bool reloaded) {
  // The flag allows one reload per press: the second pass comes in with true and goes on even if
  // the level is still empty, so it cannot loop.
  Controllers::EPSController* squad = Squad();
  PlayerModel captain = FindCaptain();
  if (squad == nullptr || !captain) return;
  if (!captain->CaptainLevel() && !reloaded) {
    engine::Handle<EPSPage> self(this);
    WaitAndLoadCaptain([self] {
      if (self) self->SecondRole(true);
    });
    return;
  }
  if (captain->CaptainLevel() && *captain->CaptainLevel() < S::SecondRoleMinLevel) {
    CaptainAlerts::ShowClose(S::NeedLevelKey);
    return;
  }
  const std::vector<PlayerModel> models = CaptainModels(*squad);
  // Two models mean that the second role exists, so the press offers a swap. With a captain in
  // slot 0 and a twin in another slot or in none, the twin's role is the one offered. Otherwise
  // the creation popup opens.
  if (models.size() >= 2) {
    for (const auto& model : models) {
      if (model->Slot() != 0) {
        OpenSwapRole(captain->Role(), model->Role());
        return;
      }
    }
  }
  OpenCreateSecondRole(captain->Role());
}

bool EPSPage::OpenCreateSecondRole(Role captainRole) {
  Popups::IPopup* popup = Open(PopupType::CaptainCreateSecondRolePopup);
  auto* form = popup != nullptr ? popup->As<CaptainCreateSecondRolePopup>() : nullptr;
  if (form == nullptr) return false;
  form->SetDataRole(captainRole);
  engine::Handle<EPSPage> self(this);
  engine::Handle<CaptainCreateSecondRolePopup> shown(form);
  // The popup closes on yes; the role is read before it goes.
  popup->SetCallbacks([self, shown] {
    Controllers::EPSController* squad = Squad();
    if (!shown || squad == nullptr) return;
    squad->CreateSecondCaptainRole(shown->SelectedRole(), [self](const PlayerModel& model) {
      if (self) self->AfterSecondRole(model);
    });
  });
  return true;
}

// Uses the same form class as creation, under another popup type and with both roles given. The
// target role is known at opening, so the callback captures it and does not read the form.
bool EPSPage::OpenSwapRole(Role presentRole, Role otherRole) {
  Popups::IPopup* popup = Open(PopupType::CaptainSwapRolePopup);
  auto* form = popup != nullptr ? popup->As<CaptainCreateSecondRolePopup>() : nullptr;
  if (form == nullptr) return false;
  form->SetDataRole(presentRole, otherRole);
  engine::Handle<EPSPage> self(this);
  popup->SetCallbacks([self, otherRole] {
    Controllers::EPSController* squad = Squad();
    if (squad == nullptr) return;
    squad->SwapCaptainRole(otherRole, [self](const PlayerModel& model) {
      if (self) self->AfterSecondRole(model);
    });
  });
  return true;
}

// Shared end of creating and swapping. The card opens first, then the notice is added on top of
// it.
void EPSPage::AfterSecondRole(const PlayerModel& model) {
  OpenCaptainCard(model);
  if (Popups::IPopup* alert = Open(PopupType::AlertPopup, true)) {
    alert->HideButtons(true, false)
        .SetTitle(S::InfoWarnKey)
        .SetTitleAlign(engine::TextAnchor::MiddleLeft)
        .SetButtonLabels({}, S::InfoWarnButton);
  }
}

void EPSPage::CapDistrib() {
  if (PlayerModel captain = FindCaptain()) OpenCaptainPoints(captain);
}

bool EPSPage::OpenCaptainPoints(const PlayerModel& captain) {
  if (!captain) return false;
  Popups::IPopup* popup = Open(PopupType::CaptainPointsPopup);
  auto* points = popup != nullptr ? popup->As<CaptainPointsPopup>() : nullptr;
  if (points == nullptr) return false;
  engine::Handle<EPSPage> self(this);
  // The squad refresh does not depend on the page and runs even if the page has gone; reopening
  // the card needs it.
  points->OnApplyComplete = [self, captain] {
    if (Controllers::EPSController* squad = Squad()) squad->UpdatePlayersInTeam();
    if (self) self->OpenCaptainCard(captain);
  };
  popup->SetData(captain);
  return true;
}

// The pushed captain level: the captain takes it, the labels follow, and a
// new level (or a first one) reloads his details a second later.
void EPSPage::OnCaptainLevelReceived(std::shared_ptr<::WSChat::CaptainData> data) {
  PlayerModel captain = FindCaptain();
  if (!data || !captain) return;
  // Read before the setter below overwrites it, or the comparison at the end would find no change.
  // Going from 4 to 5 reloads; a push of 5 over 5 just refreshes the values and labels.
  const std::optional<int> before = captain->CaptainLevel();
  captain->CaptainLevel(data->Level);
  captain->CaptainExp(data->Exp);
  captain->CaptainPoints(std::make_shared<std::vector<int>>(data->Points));
  if (_playerCard && _playerCard->_captainLevel) _playerCard->_captainLevel->text(std::to_string(data->Level));
  SetCaptainLabel(captain);
  if (!before || *before != data->Level) WaitAndLoadCaptain({});
}

// The callback runs once the player has been fetched. It is dropped without a call when there is
// no captain now or the page is gone when the delay ends.
void EPSPage::WaitAndLoadCaptain(std::function<void()> callback) {
  PlayerModel captain = FindCaptain();
  if (!captain) return;
  engine::Handle<EPSPage> self(this);
  // The Id is fixed now, so the fetch is for this captain even if slot 0 changes hands during the
  // delay.
  const engine::Guid id = captain->Id();
  engine::Timers::After(CaptainReloadDelay, [self, id, callback = std::move(callback)] {
    if (!self) return;
    self->FetchPlayer(
        id,
        [self, callback](const PlayerModel& model, bool) {
          if (const std::optional<int> citySlot = model->CitySlot()) {
            Controllers::EPSController* squad = Squad();
            const int echelon = CityEchelonOf(*citySlot);
            if (self && squad != nullptr && squad->PlayersList) {
              for (const auto& player : *squad->PlayersList) {
                // The city echelon is worked out from the fetched player's city slot, and the
                // first squad player recorded in that echelon is the one refreshed. The break
                // keeps it to a single update.
                if (player && player->CityEchelon() == echelon) {
                  self->UpdateCityCentralPlayer(player->Id());
                  break;
                }
              }
            }
          }
          if ((model->CitySlot() || model->CityEchelon()) && EchelonsFieldHost::CurrentPage() == NavigationPageTypes::City) {
            ZRTools::EventsSystem::EventsManager::Instance().Call(HeadquarterUpdateEvent);
          }
          // Called without testing the page, so a callback that uses the page has to test its own
          // handle, as the one in SecondRole does.
          if (callback) callback();
        },
        {});
  });
}

}  // namespace Tamvire::Game::Views::Pages
