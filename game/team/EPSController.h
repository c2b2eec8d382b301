#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/json/ValueRecord.h"
#include "data/records/PresidentDto.h"
#include "data/records/SignInResultModel.h"
#include "data/records/TacticDto.h"
#include "data/records/TeamDto.h"
#include "data/records/ConsumablesDto.h"
#include "data/records/PackDto.h"
#include "data/records/TrainerDto.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "data/enums/IConsumableItem.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/FreePackDataModel.h"
#include "data/records/team/ReplacementRecords.h"
#include "data/records/team/TourDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/events/WhileAlive.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "game/team/CardDataClientModel.h"
#include "game/team/PlayerTeamModel.h"
#include "game/team/SlotCardModel.h"

namespace Tamvire::Game::Controllers {

class TeamController;
class ISeasonTeamHolder;

// The client's working copy of the signed-in club's squad: the players on the
// team and in the collection, the staff, the tactic, the consumables and the
// older card model. The club record rebuilds the lists (ParseTeamInfo); the
// server operations change them in place, matching players and staff by Id.
// A parse replaces each list whole, so a page holding an older list keeps its
// contents. Main thread only.
class EPSController final : public IGameController,
                            public IGSResponceHandler,
                            public ICheckMessages,
                            public engine::LifetimeToken {
 public:
  using PlayerTeamModel = Models::EPS::PlayerTeamModel;
  using CardDataClientModel = Models::EPS::CardDataClientModel;
  using SlotCardModel = Models::EPS::SlotCardModel;
  using TeamDto = JQW::Application::Managers::DTOs::TeamDto;
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using PresidentDto = JQW::Application::Managers::DTOs::PresidentDto;
  using TrainerDto = JQW::Application::Managers::DTOs::TrainerDto;
  using EquipmentDto = JQW::Application::Managers::DTOs::EquipmentDto;
  using CardDto = JQW::Application::Managers::DTOs::CardDto;
  using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
  using TacticDto = Network::Data::ResultModels::TacticDto;
  using TourDto = Network::Data::ResultModels::Dtos::TourDto;
  using FreePackDataModel = BrelloqDraskel::Data::DataModels::FreePackDataModel;
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using Role = JQW::Domain::Models::Enums::Role;
  using TypePlayerCardEnum = BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
  using PackDto = Network::Data::ResultModels::Dtos::PackDto;
  using ConsumablesDto = Network::Data::ResultModels::Dtos::ConsumablesDto;
  using IConsumableItem = Network::Data::Interfaces::IConsumableItem;
  using SellManyConsumablesRequest = Network::Data::QueryModels::SellManyConsumablesRequest;
  template <class T>
  using Shared = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

  using Callback = std::function<void()>;
  using ResultCallback = std::function<void(bool)>;
  using PlayerCallback = std::function<void(const std::shared_ptr<PlayerTeamModel>&)>;
  using ToursCallback = std::function<void(const Shared<TourDto>&)>;
  using PackCallback = std::function<void(const std::shared_ptr<PackDto>&)>;

  // An older record of a pack's equipment instruction card, read from a
  // dictionary of values. A value the record cannot hold leaves its field as
  // it was.
  struct InstructionFromPack {
    BrelloqDraskel::Data::Enums::EquipmentTypeEnum Id{};
    int SetNum = 0;
    int Rank = 0;
    BrelloqDraskel::Data::Enums::EffectTypeEnum Skill{};

    // "id" (0 to 5), "set", "rank" and the optional "skill" word.
    void Parse(const data::json::ValueRecord& data);
  };

  static constexpr std::string_view PlayPlayerEffectEvent = "PlayPlayerEffect";
  static constexpr std::string_view CityShowPopupEvent = "City.ShowPopup";
  static constexpr std::string_view UpdatePayCardsPopupEvent = "UpdatePayCardsPopup";
  // The real-time pause between opening the city and asking for its headquarter.
  static constexpr float kHeadquarterDelaySeconds = 0.5f;

  EPSController();
  ~EPSController() override;
  EPSController(const EPSController&) = delete;
  EPSController& operator=(const EPSController&) = delete;

  void Initialize(IGameRoot* root) override;
  // Clears the tours and older-cards loaded flags; the squad stays.
  void Reset() override;
  void UpdateFromGSResponce(const SignInResultModel& scriptData) override;
  // Accepts the three upgrade codes; none of them changes anything.
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) override;

  // The lists; the squad lists are absent until the first club record.
  Shared<PlayerTeamModel> PlayersList;
  Shared<PlayerTeamModel> CollectionList;
  Shared<PresidentDto> PresidentsList;
  Shared<TrainerDto> TrainersList;
  TacticDto Tactic;
  Shared<EquipmentDto> AllAvailableEquipments;
  Shared<CardDto> AllAvailableCards;
  Shared<ContractDto> AllAvailableContracts;
  Shared<TourDto> Tours;
  Shared<CardDataClientModel> Cards;
  Shared<CardDataClientModel> NewCards;
  Shared<SlotCardModel> Slots;
  bool IsAvailableFreePack = false;
  std::int64_t TimeNextPack = 0;
  std::int64_t AvailableVideoShow = 0;
  // The last pack's instruction and player: every pack request and merge
  // clears them and nothing in this client fills them.
  std::shared_ptr<InstructionFromPack> LastInstructionFromPack;
  std::shared_ptr<PlayerTeamModel> LastPlayerInPack;

  bool IsLoadTour() const { return isLoadTour_; }
  bool IsLoadFreeInfo() const { return isLoadFreeInfo_; }
  bool IsLoadCards() const { return isLoadCards_; }
  // The tactic every club starts with: "4-4-2", price 0, its 22 places.
  static TacticDto DefaultTactic();

  // Squad.
  void ParseTeamInfo(const TeamDto& data);
  // Refreshes the known team players and staff; calls back in every case.
  void UpdateAllTeam(Callback callback);
  void GetPlayerCards(Callback callback, bool isBackgroundRequest);
  void ResetLastPlayerandInstructionOnPack();

  // Packs and tours.
  // The free-pack state of the sign-in result: stored without marking it
  // loaded, then "UpdatePayCardsPopup".
  void SetFreePackInfo(std::shared_ptr<FreePackDataModel> data);
  // Calls back at once while the state is loaded; otherwise asks the server,
  // always in the background, and calls back only on success.
  void GetFreePackInfo(Callback callback, bool isBackgroundRequest = true);
  void OpenFreePackCards(PackCallback callback);
  void OpenBluePack(PackCallback callback, bool x10);
  void OpenRedPack(PackCallback callback, bool x10);
  // The one place every granted pack or reward enters the squad: consumables
  // and staff appended, players appended to the collection as new models,
  // the club record flagged for reload. Raises nothing.
  void ParseBuyPackResult(const PackDto& pack);
  // The tours by number; answered from the list already held unless asked
  // for an immediate update.
  void LoadToursList(ToursCallback callback, bool isUpdateImmediate);

  // Consumables, melting and platinum study. Each request blocks the screen;
  // a failed reply changes nothing and does not call back.
  void SellSingleConsumable(const std::shared_ptr<IConsumableItem>& item, Callback callback);
  void SellManyConsumables(const SellManyConsumablesRequest& request, Callback callback);
  void UpgradeCard(const std::shared_ptr<CardDto>& item, const std::vector<engine::Guid>& src, bool isSeason,
                   int targetLevel, Callback callback);
  void UpgradeEquipment(const std::shared_ptr<EquipmentDto>& item, const std::vector<engine::Guid>& src,
                        bool isSeason, int targetLevel, Callback callback);
  void RemeltToPlatinum(const std::vector<engine::Guid>& src, PackCallback callback);
  void StudyPlatinumPlayer(engine::Guid id, const std::vector<engine::Guid>& list, int level, bool inTeam,
                           bool isSeason, Callback action);
  void StudyPlatinumTrainer(engine::Guid id, const std::vector<engine::Guid>& list, int level, Callback action);
  void StudyPlatinumDoc(engine::Guid id, const std::vector<engine::Guid>& list, int level, Callback action);
  // The server's report of used-up consumables: the new counts first, then
  // the placed items left with less than one use are removed. Free items stay.
  void UpdateConsumables(const ConsumablesDto& dto);

  // The league academy's bonus taken out of (or put back into) every skill
  // total of the squad; local only, the server's refresh follows.
  void DisableAcademyEffect();
  void EnableAcademyEffect();

  // Line-up, presets, tactics and staff.
  void ChangePlayerInEchelon(engine::Guid newId, engine::Guid oldId, Callback callback);
  // `refused` runs instead of `callback` when the server refuses the swap (a
  // caller without one gets `callback` either way), so a screen plays the
  // swap's effect only for a swap that took place.
  void SwapPlayers(engine::Guid newId, engine::Guid oldId, Callback callback, Callback refused = {});
  void ChangePlayerInSeasonEchelon(engine::Guid newId, engine::Guid oldId, Callback callback);
  void SwapSeasonPlayers(engine::Guid newId, engine::Guid oldId, Callback callback);
  void ChangePlayerIn3X3(engine::Guid newId, engine::Guid oldId, Callback callback);
  void ActivatePreset(int presetId, ResultCallback callback);
  void ActivateTactic(const std::string& id, Callback callback);
  void SetPresident(engine::Guid newId, engine::Guid oldId, Callback callback);
  void SetTrainer(engine::Guid newId, engine::Guid oldId, Callback callback);
  void UpdatePlayersStatsBy(Role role);
  void UpdatePlayersInTeam();

  // Captain roles and the older card look-ups.
  void CreateSecondCaptainRole(Role role, PlayerCallback callback);
  void SwapCaptainRole(Role role, PlayerCallback callback);
  // Card models without a slot, in the card model's order.
  std::vector<std::shared_ptr<CardDataClientModel>> GetFreeCards() const;
  std::vector<std::shared_ptr<CardDataClientModel>> GetCardsFiltered(TypePlayerCardEnum cardType) const;
  std::shared_ptr<CardDataClientModel> GetCardById(const engine::Guid& cardId) const;
  // The first slot that is open and holds no card.
  std::shared_ptr<SlotCardModel> GetAvailableSlot() const;
  void DeleteCard(const std::shared_ptr<CardDataClientModel>& card);
  void SetToZeroSlots();

  // Operations the server no longer serves: they send nothing and answer at
  // once with an empty or failed value; the first group logs an error line.
  void LoadTeamPlayers(Callback callback, bool isBackground);
  void OpenTactic(int id, Callback callback);
  void UpdatePlayerSkills(Callback callback);
  void ResetSkillPoints(Callback callback);
  void BuyPlayersPackBundle(ResultCallback callback);
  void StarNewRent(ResultCallback callback);
  void RenewRent(ResultCallback callback);
  void DeleteRent(ResultCallback callback);
  void AddPoint(Callback callback);
  void UpdateUsedSkillsByPlayers(Callback callback);
  void SaleCard(ResultCallback callback);
  void VideoPackFreeCheck(ResultCallback callback);

  // The player or staff member with that Id in a list, or none.
  static std::shared_ptr<PlayerTeamModel> FindPlayer(const Shared<PlayerTeamModel>& list, const engine::Guid& id);
  // The warning of a reply that names someone its list does not hold.
  static void WarnMissing(const char* operation, const char* who, const engine::Guid& id);
  // Copies a reply's player into the season team's record with that Id; an
  // absent record is warned about and skipped.
  static void CopyIntoSeason(const std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto>& team,
                             const engine::Guid& id, const std::shared_ptr<PlayerDto>& reply,
                             const char* operation);

 private:
  using BaseResult = ::Network::BaseHttpRequestResult;

  // The general error: the first code under the empty key, if any.
  static std::optional<std::string> GeneralError(const BaseResult& result);
  // Whether one entry's list of codes holds `code`.
  static bool Holds(const std::vector<std::string>& codes, std::string_view code);
  // The standard alert: the title, the close button, no confirm button.
  static void ShowAlert(std::string_view title, bool onTop, bool localizable = true);
  // The line and 3x3 changes' alerts, one per error entry.
  static void ShowReplacementAlerts(const BaseResult& result, bool withPageLinks);
  static void OpenCityHeadquarter();
  void FlagTeamInfoForReload() const;
  TeamController* Team() const;
  ISeasonTeamHolder* Season() const;
  // Runs `action` only while this controller exists.
  template <class F>
  auto WhileAlive(F action) const {
    return engine::WhileAlive(*this, std::move(action));
  }
  // The simple season's team record, or none.
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() const;

  template <class Staff>
  void ApplyStaffChange(Shared<Staff>& list, const engine::Guid& newId, const engine::Guid& oldId,
                        const std::shared_ptr<Staff>& reply, const char* operation);
  void ApplyDetails(const std::vector<PlayerDto>& records);
  void ClearCaptainSlot();
  void CaptainReply(bool create, ::Network::HttpRequestResult<std::shared_ptr<PlayerDto>> result,
                    const PlayerCallback& callback);
  void PackReply(::Network::HttpRequestResult<std::shared_ptr<PackDto>> result, bool daily,
                 const PackCallback& callback);
  void ChangeAcademyEffect(double sign);
  // The card and equipment upgrades: one request, one reply rule.
  template <class Item>
  void Upgrade(const std::shared_ptr<Item>& item, const std::vector<engine::Guid>& src, bool isSeason,
               int targetLevel, Callback callback);

  IGameRoot* root_ = nullptr;
  TeamController* team_ = nullptr;
  ISeasonTeamHolder* season_ = nullptr;
  bool isLoadTour_ = false;
  bool isLoadFreeInfo_ = false;
  bool isLoadCards_ = false;
};

}  // namespace Tamvire::Game::Controllers
