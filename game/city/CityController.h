#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/enums/DomainEnums.h"
#include "data/enums/NetworkEnums.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/SmallNetworkRecords.h"
#include "data/records/city/CityDto.h"
#include "data/records/city/CityOlympInfoResponse.h"
#include "data/records/city/CityReplies.h"
#include "data/records/city/CityRivalDto.h"
#include "data/records/city/CityUpgradeSlotResultModel.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class EPSController;
class TeamController;

// The client's copy of the city: buildings and their level tables, balances,
// the headquarter's slots and echelons, the arena's rivals, the bank's
// voucher, and the city olymp's ladder, shop and leaderboard. It is the only
// caller of the "City/" requests: each operation sends one, applies a
// successful answer to these fields and to the club's player models, shows
// the city's alerts, reports the beginner checklist's step and then calls
// back (on success only, unless the operation says otherwise). It raises no
// events; the city screens read the fields and redraw from their callbacks.
// Where the players stand in the headquarter is held by the player models.
// Main thread only.
class CityController final : public IGameController, public engine::LifetimeToken {
 public:
  using BuildingType = Network::Data::Enums::BuildingType;
  using Role = JQW::Domain::Models::Enums::Role;
  using BuildingDto = Network::Data::DataModels::BuildingDto;
  using BuildingInfo = Network::Data::DataModels::BuildingInfo;
  using CitySlotDto = Network::Data::DataModels::CitySlotDto;
  using CityOffer = Network::Data::DataModels::CityOffer;
  using CityOlympBot = Network::Data::DataModels::CityOlympBot;
  using CityDto = Network::Data::DataModels::CityDto;
  using CityRivalDto = Network::Data::DataModels::CityRivalDto;
  using VoucherDto = Network::Data::DataModels::VoucherDto;
  using IncomeCollectResponse = Network::Data::DataModels::IncomeCollectResponse;
  using CityOlympInfoResponse = Network::Data::CityOlympInfoResponse;
  using CityOlympMatchResult = Network::Data::CityOlympMatchResult;
  using PackDto = Network::Data::ResultModels::Dtos::PackDto;
  using OlympTeamDto = Network::Data::ResultModels::Dtos::OlympTeamDto;
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  template <class T>
  using List = Network::Data::SharedList<T>;
  using Action = std::function<void()>;

  // The alert titles and holders the city shows.
  static constexpr std::string_view kCloseButton = "game.common.closebutton";
  static constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";
  static constexpr std::string_view kCloseCrossHolder = "Button Close";

  CityController() = default;
  CityController(const CityController&) = delete;
  CityController& operator=(const CityController&) = delete;

  // Takes the squad controller and the team controller from the root.
  void Initialize(IGameRoot* root) override;
  // Keeps everything: the city survives a pause.
  void Reset() override {}

  // The model, as the server last reported it. Before the first map load
  // every list is null and every number 0.
  List<OlympTeamDto> Leaderboard;
  bool MapLoaded = false;
  List<BuildingDto> Buildings;
  List<BuildingInfo> BuildingsMeta;
  List<bool> CityEchelonsOpen;
  List<CitySlotDto> Slots;
  List<CitySlotDto> SlotsMeta;
  // The balances; the city page also writes them from the hub's currency update.
  int CityCurrency = 0;
  int OlympCurrency = 0;
  int CityFans = 0;
  int CityTokens = 0;
  std::optional<engine::DateTime> TokenTimer;
  std::optional<engine::DateTime> RivalsNextDay;
  // The club's football power for the arena's upgrade; the main screen also
  // raises it on a power push, and the next map load overwrites it.
  int MaxFootballPower = 0;
  // The arena's rivals, weakest first.
  List<CityRivalDto> Rivals;
  std::shared_ptr<VoucherDto> Voucher;
  int VouchersCount = 0;
  int PackPrice = 0;
  int PackCurrency = 0;
  int PackFans = 0;
  int PriceUnsetCentral = 0;
  int PriceUnsetSatellite = 0;
  int ResetLimitsPrice = 0;
  // The minimum date until the server gives one; the city olymp popup sets it
  // back after asking for a reload.
  engine::DateTime OffersResetAt;
  List<PlayerDto> ExcellencePlayers;
  int OlympTokens = 0;
  List<int> OlympLastBot;
  List<CityOlympBot> CityOlympBots;
  int MaxBot = 0;
  std::optional<engine::DateTime> OlympNextTokenTime;
  int OlympTokenPrice = 0;
  List<int> ShopLimitsBuyCount;
  List<CityOffer> Offers;

  // True once a map answer has carried the level tables and the rest of the
  // meta; until then every map load asks for them (and blocks the screen).
  bool MetaReceived() const { return metaReceived_; }
  // The first building of the type, or null.
  BuildingDto* FindBuilding(BuildingType type) const;

  // Loading and income.
  void LoadMap(Action onResult);
  void CollectIncome(BuildingType type, std::function<void(const IncomeCollectResponse&)> onResult);

  // Buildings, headquarter slots and echelons, the hall of fame study.
  void UpgradeBuilding(BuildingType type, std::function<void(const BuildingDto&)> onResult);
  void UpgradeSlot(int slotId, std::function<void(const CitySlotDto&)> onResult);
  // A null player empties the position.
  void SetToSlot(int slotId, std::optional<engine::Guid> playerId, Action onResult);
  void SetToEchelon(int echelonId, std::optional<engine::Guid> playerId, Action onResult);
  void GetExcellencePlayer(engine::Guid srcId, int excId, std::function<void(std::shared_ptr<PlayerDto>)> callback);

  // The arena, city tokens, vouchers and the city pack.
  void GetRivals(Action onResult);
  void PlayMatch(engine::Guid rivalId, std::function<void(const CityRivalDto&)> onResult);
  void GainToken(Action onResult);
  void ExchangeVoucher(bool isCurrency, Action onResult);
  // requestCompleted runs on every answer; callback with a pack on success,
  // or with none when the "not enough tokens" alert is confirmed.
  void OpenPack(std::function<void(std::shared_ptr<PackDto>)> callback, Action requestCompleted);

  // The city olymp.
  void GetBots(Action onResult);
  void OlympSetToSlot(Role slotRole, int slotId, engine::Guid playerId, Action onResult);
  void OlympClearSlot(Role slotRole, int slotId, engine::Guid playerId, Action onResult);
  // price is the caller's: the server prices the purchase.
  void BuyTokens(int count, int price, Action callback);
  void PlayOlympMatch(Role role, std::function<void(std::shared_ptr<CityOlympMatchResult>)> callback);
  void BuyInShop(int lotId, Action callback);
  void ResetLimits(Action callback);
  void GetLeaderboard(Role role, Action callback);

 private:
  using BaseResult = Network::BaseHttpRequestResult;
  enum class Position { Satellite, Central };

  // The error code under the empty key, or the first one of the first list in
  // the reply's order.
  static std::optional<std::string> EmptyKeyCode(const BaseResult& result);
  static std::optional<std::string> FirstListCode(const BaseResult& result);
  // The city alert: the title, no confirm button, the close button.
  static void ShowAlert(std::string_view title, bool onTop);

  void ApplyMap(const CityDto& city, bool includeMeta);
  void ApplyOlympInfo(const CityOlympInfoResponse& info);
  void SetPosition(Position position, int id, std::optional<engine::Guid> playerId, Action onResult);
  void OlympSlot(bool set, Role slotRole, int slotId, engine::Guid playerId, Action onResult);
  // Refreshes the first squad model with the record's Id; with `collection`
  // the collection is searched when the squad has none.
  void RefreshPlayer(const std::shared_ptr<PlayerDto>& player, bool collection) const;

  EPSController* eps_ = nullptr;
  TeamController* team_ = nullptr;
  bool metaReceived_ = false;
};

}  // namespace Tamvire::Game::Controllers
