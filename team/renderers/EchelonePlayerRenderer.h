#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/TacticDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/PlayerRenderer.h"

namespace Tamvire::Game::Views::Renderers {

class EcheloneFieldPlayer;

// One slot card of the lines field: the player's face, the consumables he
// carries (contract, equipment, four cards), the slot's own role and the
// state mark. It opens the field menu on a tap, starts and ends line swaps
// on the team page and on the room preparation pages, and is lifted above
// the swap overlay while a swap chooses its partner.
class EchelonePlayerRenderer final : public engine::Component {
 public:
  using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;
  using SlotPlayer = std::shared_ptr<ISlotPlayer>;
  using Role = JQW::Domain::Models::Enums::Role;
  using State = JQW::Domain::Models::Enums::State;
  using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
  using EquipmentDto = JQW::Application::Managers::DTOs::EquipmentDto;
  using CardDto = JQW::Application::Managers::DTOs::CardDto;
  using SlotDto = JQW::Application::Managers::DTOs::SlotDto;
  template <class T>
  using Shared = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

  static constexpr std::string_view ShowPlayerCards = "ShowPlayerCards";
  static constexpr std::string_view ShowSelectPlayerPopup = "ShowSelectPlayerPopup";
  static constexpr std::string_view ShowCastlingView = "ShowCastlingView";
  static constexpr std::string_view HideCastlingView = "HideCastlingView";
  static constexpr std::string_view HideCastlingButtonEvent = "HideCastlingButton";
  static constexpr std::string_view PvpReplaceEvent = "PvpRoomPage.ShowPlayerReplaceEvent";
  static constexpr std::string_view CupsReplaceEvent = "CupsRoomPage.ShowPlayerReplaceEvent";
  static constexpr std::string_view PvpSelectEvent = "PvpRoomPage.SelectPlayerForChange";
  static constexpr std::string_view CupsSelectEvent = "CupsRoomPage.SelectPlayerForChange";
  static constexpr std::string_view SelfPlaceholderName = "moc me Self";
  static constexpr std::string_view PlaceholderName = "moc me";
  static constexpr std::string_view NonEffectsTag = "NonEffects";
  static constexpr float SwapSourceAlpha = 0.5f;

  // Draws the model with the squad controller's consumables.
  void SetData(SlotPlayer model);
  // Draws the model with the given consumables; any list may be absent.
  void SetData(SlotPlayer model, const Shared<ContractDto>& contracts, const Shared<EquipmentDto>& equipments,
               const Shared<CardDto>& cards);
  // Both write the role label from the slot's own role; the argument is not read.
  void SetSlot(Role role);
  void SetSlot(const SlotDto& slot);
  void SetSlot3X3(Role role);
  void SetSlotState(const ISlotPlayer& model);
  void SetSlotState(State state);
  void SetCameStatus(bool isCame, std::optional<int> seasonNum = std::nullopt);
  void SetInTeam(bool inTeam);
  void SetIsPrepare(bool value) { _isPrepare = value; }
  bool IsPopup() const { return _isPopup; }
  void IsPopup(bool value) { _isPopup = value; }
  bool Is3X3() const { return _is3X3; }
  void Is3X3(bool value) { _is3X3 = value; }
  // The model's Id; the empty GUID without a model.
  engine::Guid PlayerId() const;
  const SlotPlayer& Model() const { return _model; }

  void ShowMenu();
  void ShowMenu3X3();
  void OnSelectPlayer();
  void OnChange();
  void OnChange3X3();
  void OnCastling();
  void OnCastlingPrepare();
  void OnCancelCastling();
  void CancelByPageChange();
  void HideCastlingButton();

  // Lifts the card above `overlay` when it shows the player of `playerId`.
  bool HighlightTarget(const engine::Guid& playerId, engine::GameObject* overlay);
  // Lifts goalkeeper cards for a goalkeeper swap, every other card otherwise.
  void HighlightIfNeed(Role requested, engine::GameObject* overlay);
  // Puts a lifted card back where it was, keeping its place on screen.
  void RestoreHighlight();
  bool IsLifted() const { return static_cast<bool>(_darkSrcRect); }
  void PlayEffect();

  engine::Handle<PlayerRenderer> _faceRenderer;
  engine::Handle<engine::Button> _cancelCastlingButton;
  engine::Handle<engine::Image> _slotState;
  engine::Handle<engine::Image> _slotsFrame;
  engine::Handle<engine::Label> _slotRole;
  Role _slotPermanentRole = Role{};
  bool _isPrepare = true;
  std::vector<engine::Handle<ConsumablesIconRenderer>> _slots;
  engine::Handle<EcheloneFieldPlayer> fieldPlayer;
  engine::Color _darkSlotColor{0.28f, 0.28f, 0.28f, 1};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawConsumables(const Shared<ContractDto>& contracts, const Shared<EquipmentDto>& equipments,
                       const Shared<CardDto>& cards);
  void WriteRoleLabel();
  void Lift(engine::GameObject* overlay, std::string_view placeholderName);
  void ShowCancel(bool visible);
  void SetFaceDark(bool dark, bool fast);
  void SetFaceAlpha(float alpha);

  SlotPlayer _model;
  bool _isPopup = false;
  bool _is3X3 = false;
  engine::Handle<engine::GameObject> _darkSrcRect;
  int _darkSrcSibling = 0;
  engine::Handle<engine::GameObject> _placeholder;
};

}  // namespace Tamvire::Game::Views::Renderers
