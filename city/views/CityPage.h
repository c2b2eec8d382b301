#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/NetworkEnums.h"
#include "data/records/UserRecords.h"
#include "data/records/city/CityRivalDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RecyclingListView;
class Sprite;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class TextIconControl;
}

namespace Tamvire::Game::Controllers {
class CityController;
class EPSController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views {
class CityBasePopup;
class CityBuildingView;
}  // namespace Tamvire::Game::Views

namespace Tamvire::Game::Views::Pages {

class SelectPlayersToChangeDataSource;

// The city (page City): the map of the seven buildings, the city currency,
// token and fans counters, the next city token's timer and its gain button,
// the city pack, the player selector of the headquarter and the city olymp,
// and the building popups. Everything comes from CityController; the page
// calls it and redraws. Bus events, the second tick and the hub's currency
// update are heard only while the page is active.
class CityPage final : public engine::Component {
 public:
  using BuildingType = Network::Data::Enums::BuildingType;
  using Role = JQW::Domain::Models::Enums::Role;
  using PlayerList = std::vector<std::shared_ptr<Models::EPS::PlayerTeamModel>>;
  using UpdateCurrenciesInfoModel = BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel;

  // Scene data.
  engine::Handle<UI::Components::TextIconControl> _cityCurrency;
  engine::Handle<UI::Components::TextIconControl> _cityTokens;
  engine::Handle<UI::Components::TextIconControl> _cityFans;
  engine::Handle<engine::GameObject> _nextTokenBlock;
  engine::Handle<engine::Label> _tokenTimer;
  engine::Handle<engine::GameObject> _gainTokenBlock;
  engine::Handle<engine::Button> _gainToken;
  engine::Handle<engine::Button> _packButton;
  engine::Handle<engine::Label> _packCurrency;
  engine::Handle<engine::Label> _packFans;
  engine::Handle<engine::Label> _packPrice;
  std::vector<engine::Handle<CityBuildingView>> _buildings;
  // By BuildingType - 1; an empty handle where a popup is not built.
  std::vector<engine::Handle<CityBasePopup>> _popups;
  engine::Handle<engine::GameObject> _selector;
  engine::Handle<engine::RecyclingListView> _selectorList;
  engine::Handle<SelectPlayersToChangeDataSource> _selectorSource;
  engine::Handle<engine::GameObject> _selectorEmpty;

  // Entry into the city: the olymp ladder's progress must reach the server's
  // CityBotsNeed, else an alert leads to the olymp.
  static void GoHere();

  void UpdateData();
  void FillPage();
  void OnTick();
  void GainToken();
  void OpenPack();
  void OnShowPopup(BuildingType type);
  void OnShowHideHq(bool show);
  void HideAllPopups();
  void OnUpdateCurrencies();
  void WSChatOnUpdateCurrenciesReceived(std::shared_ptr<UpdateCurrenciesInfoModel> update);
  std::shared_ptr<const engine::Sprite> GetBuildingSprite(BuildingType type) const;
  CityBasePopup* Popup(BuildingType type) const;

  // The selector: role 0 is the headquarter's (no city olymp role).
  void ShowPlayerSelector(bool isCentral, int slotId, int role);
  void OnPlayerSelected(engine::Guid pid);
  // The selector's candidates: with a role the city olymp's (that role, in no
  // olymp slot; squad, then collection without placeholders), without one the
  // headquarter's (field players of platinum or excellence in no slot or
  // echelon); never the captain; rarity then rating, both descending, stable.
  static PlayerList Candidates(const Controllers::EPSController& squad, std::optional<Role> role);

  // The arena match: the row's bar runs while the request does, the result
  // popup follows a second after the answer.
  static constexpr float BarWidth = 224;
  static constexpr float MatchSeconds = 6;
  static constexpr float ButtonFillDuration = 1;
  void PlayMatch(engine::Guid rivalId, Renderers::AnimButton* animButton);
  void StartAnim(float dur, bool fromFull);
  void StopAnim(bool enablePlay);
  bool AnimRunning() const { return _animButton.has_value(); }
  // "{0} : {1}" with the goals and the goals let in.
  static std::string ScoreText(const Network::Data::DataModels::CityRivalDto& rival);

  // The match state: a held currency update waits for the match's end.
  bool IsMatchPlaying() const { return _isMatchPlaying; }
  void SetMatchPlaying(bool playing);
  const std::shared_ptr<UpdateCurrenciesInfoModel>& HeldRewards() const { return _matchRewards; }
  // Applies and forgets the update held during a match.
  void ApplyHeldRewards();

  bool PackCoolingDown() const { return _packBusy; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void Listen(bool on);
  void OnSelectPlayer(const bool& isCentral, const int& slotId, const int& role);
  void OnSelectPlayerForSlot(const engine::Guid& pid);
  void OnShowPopupEvent(const BuildingType& type);
  void OnHqPopupEvent(const bool& show);
  void ApplyCurrencies(const UpdateCurrenciesInfoModel& update);
  void OnPlayEvent(const engine::Guid& rivalId, Renderers::AnimButton* const& animButton);
  void OnMatchResult(const Network::Data::DataModels::CityRivalDto& rival);
  void ShowResultPopup(const Network::Data::DataModels::CityRivalDto& rival);

  Controllers::CityController* _controller = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  bool _listening = false;
  bool _packBusy = false;
  bool _selectorIsCentral = false;
  int _selectorSlotId = 0;
  std::optional<Role> _selectorOlympRole;
  bool _isMatchPlaying = false;
  std::shared_ptr<UpdateCurrenciesInfoModel> _matchRewards;
  std::optional<Renderers::AnimButton> _animButton;
  bool _matchAnswered = false;
};

}  // namespace Tamvire::Game::Views::Pages
