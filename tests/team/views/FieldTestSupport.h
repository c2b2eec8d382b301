#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/GameSettings.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/views/EchelonsFieldHost.h"
#include "team/views/FieldViewsStyle.h"
#include "tests/shell/popups/PopupScreen.h"
#include "toolkit/events/EventsManager.h"

namespace team_views_test {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Views::EchelonsFieldHost;
using Tamvire::Game::Views::FieldViewsStyle;
using Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer;
using Tamvire::Game::Views::Renderers::EchelonePlayerRenderer;
using Tamvire::Game::Views::Renderers::EchelonesFieldController;

// Each player gets a fresh id, so two calls never describe the same one. Slot -1 puts the player
// outside the line-up, and tests compare the price of 1200 with the text on the menu.
inline std::shared_ptr<PlayerTeamModel> Player(Role role, int slot, Rarity rarity = Rarity::Blue) {
  auto dto = std::make_shared<PlayerDto>();
  dto->Id = engine::Guid::NewGuid();
  dto->Role = role;
  dto->Slot = slot;
  dto->Rarity = rarity;
  dto->SellPrice = 1200;
  return std::make_shared<PlayerTeamModel>(dto);
}

// The team page as the field sees it: the swap mode, which it enters and
// leaves on the field's events and during which it lifts the cards over its
// overlay, and the field menu, which it shows from the registered template.
class TeamHostStandIn final : public Tamvire::Game::Views::IEchelonsTeamHost {
 public:
  // Takes the caller's pointer by reference, so the field may be created after the host. The
  // pointer must be set before the first swap event and must live as long as the host.
  TeamHostStandIn(engine::GameObject& canvas, EchelonesFieldController*& field) : field_(field) {
    menu = engine::Resources::Instantiate<EcheloneFieldMenuRenderer>(FieldViewsStyle::FieldMenuTemplate, &canvas).Get();
    menu->gameObject().SetActive(false);
    engine::RectTransform* shade = engine::RectTransform::Create("Overlay", &canvas);
    shade->Stretch();
    // Black at half opacity, so the field stays visible beneath the overlay.
    shade->gameObject().AddComponent<engine::Image>()->color({0, 0, 0, 0.5f});
    overlay = &shade->gameObject();
    overlay->SetActive(false);
    EchelonsFieldHost::SetTeamPage(this);
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    bus.Add<Role, engine::Guid, bool>(EchelonePlayerRenderer::ShowCastlingView,
                                      [this](const Role& role, const engine::Guid& id, const bool&) {
                                        // The mode and the target are set before the field is
                                        // called, so a question it puts back to the host during
                                        // the call already gets the new answers.
                                        castling = true;
                                        target = id;
                                        overlay->SetActive(true);
                                        // The overlay goes on top of its siblings first; the field
                                        // is called after that, so the cards it lifts end up above
                                        // the overlay.
                                        overlay->SetAsLastSibling();
                                        field_->HighlightForSwap(id, role, overlay);
                                      });
    // The target keeps its last value after a swap, so it means something only while castling is
    // true.
    bus.Add<>(EchelonePlayerRenderer::HideCastlingView, [this] {
      castling = false;
      overlay->SetActive(false);
      field_->RestoreHighlights();
    });
  }
  // The host registry holds this object's address, so the entry has to go with it.
  ~TeamHostStandIn() override { EchelonsFieldHost::ClearTeamPage(this); }

  bool IsCastling() const override { return castling; }
  engine::Guid CastlingTargetId() const override { return target; }
  void ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer,
                     bool is3X3) override {
    // Counts calls, so showing the same player twice adds two.
    ++menuShows;
    if (is3X3) {
      menu->Show3X3(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
    } else {
      menu->Show(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
    }
    // Switched on in either layout, since the constructor and HideFieldMenu leave the menu off.
    menu->gameObject().SetActive(true);
  }
  void HideFieldMenu() override {
    if (menu->gameObject().activeSelf()) menu->gameObject().SetActive(false);
  }

  EcheloneFieldMenuRenderer* menu = nullptr;
  engine::GameObject* overlay = nullptr;
  bool castling = false;
  engine::Guid target;
  int menuShows = 0;

 private:
  // A reference to the caller's pointer and not a copy, so the handlers see whichever field it
  // points to when an event arrives.
  EchelonesFieldController*& field_;
};

// A room preparation page as the field sees it.
class RoomHostStandIn final : public Tamvire::Game::Views::IEchelonsRoomHost {
 public:
  bool IsCastling() const override { return castling; }
  bool IsReadyClicked() const override { return ready; }
  std::string Tactic() const override { return tactic; }

  bool castling = false;
  bool ready = false;
  std::string tactic;
};

// A 1080 x 1920 screen with the game settings, the team templates and a
// navigator whose selected page the tests set.
class FieldScreen {
 public:
  // The popup screen is a member and so exists before this body runs; the settings, templates and
  // navigator are added to it.
  FieldScreen() {
    engine::GameObject::Create("GameSettings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
    navigator = engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
    // Written straight to the field, which selects the page without going through GotoPage.
    navigator->_selectedPage = NavigationPageTypes::EPS;
  }
  // The canvas is found as the parent of the popup manager. Views placed on it become the
  // manager's siblings, so their order decides whether popups are drawn above them.
  engine::GameObject& Canvas() { return *screen.manager->gameObject().parent(); }

  shell_test::PopupScreen screen;
  Tamvire::Game::Navigation::PageNavigatorManager* navigator = nullptr;
};

}  // namespace team_views_test
