#pragma once

#include <array>
#include <string_view>

#include "data/enums/NetworkEnums.h"
#include "data/records/party/GlobalInvite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Controllers {
class FindUnionController;
}

namespace Tamvire::Game::Views::Pages {

// The find-union board (page FindUnion): a tab per union kind (league,
// party, captain party), each listing the board's entries of that kind
// soonest expiry first, and the add-me button that announces the player on
// the open tab. The board is loaded each time the page is entered from
// another page.
class FindUnionPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using GlobalInvite = Network::Data::DataModels::GlobalInvite;
  using GlobalInviteTypes = Network::Data::Enums::GlobalInviteTypes;

  // Raised by the rows: (entry, send a private message) and (entry).
  static constexpr std::string_view InviteEvent = "Unions.Invite";
  static constexpr std::string_view CancelEvent = "Unions.Cancel";
  static constexpr std::string_view InviteSentKey = "unions.invite.sendSucced";
  static constexpr std::string_view TeamRowTemplate = "Renderers/GlobalInviteTeam";
  static constexpr std::string_view CaptainRowTemplate = "Renderers/GlobalInviteCaptain";

  static FindUnionPage* Instance() { return _instance.Get(); }

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  // Fills the tab whose switch is on.
  void FillPage();
  // Opens the tab of that kind, or refills it when it is open already.
  void OnGoTab(GlobalInviteTypes unionType);
  void OnShow() {}
  void OnHide() {}

  // One tab's parts: the rows' container, the empty-state mark and the block
  // shown only while the tab is on.
  struct Tab {
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::GameObject> empty;
    engine::Handle<engine::GameObject> block;
  };
  // Scene data, indexed by the union kind's number.
  std::array<Tab, 3> _tabs;
  engine::Handle<engine::Button> _addMe;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillTab(GlobalInviteTypes unionType);
  GlobalInviteTypes OpenKind() const;
  void OnInvite(GlobalInvite entry, bool sendPM);
  void OnCancel(GlobalInvite entry);

  static inline engine::Handle<FindUnionPage> _instance;
  Controllers::FindUnionController* _controller = nullptr;
};

// A button that opens the find-union board on its tab.
class GoToFindUnion final : public engine::Component {
 public:
  Network::Data::Enums::GlobalInviteTypes _target = Network::Data::Enums::GlobalInviteTypes::League;
  engine::Handle<engine::Button> _button;

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views::Pages
