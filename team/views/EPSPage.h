#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/core/Timers.h"
#include "data/records/PackDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TrainerDto.h"
#include "data/records/team/TourDto.h"
#include "team/consumables/SkillsTypesForDropDown.h"
#include "team/renderers/ConsumableGroup.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/IPageNavigator.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "team/views/EchelonsFieldHost.h"
#include "team/views/SelectorMode.h"
#include "team/views/collection/FilterBar.h"
#include "team/views/collection/SelectPlayersToChangeDataSource.h"

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views {
class PlayerCardView;
}

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Network::Data::ResultModels::Dtos {
struct SeasonTeamDto;
}

namespace Tamvire::Game::Views::Pages {

// The team page: one object of the main scene serving the navigation pages
// EPS, Skills (the lines), Collection and EquipmentUpgradeInfo. It hosts the
// lines field with its menu, swap mode and tactic panel, the presets, the
// select-player popup's follow-ups, the one-player reloads, and the packs and
// tours of the collection side (EPSPagePacks). It lives as long as the main
// scene; page changes show and hide its parts. Main thread only.
class EPSPage final : public engine::Component,
                      public IEchelonsTeamHost,
                      public Navigation::IPageChangeHandler,
                      public Navigation::IPageActivateOnStartHandler {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using PlayerModel = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  static constexpr std::string_view ShowSelectPlayerPopupEvent = "ShowSelectPlayerPopup";
  static constexpr std::string_view SelectPlayerForChangeEvent = "SelectPlayerForChange";
  static constexpr std::string_view SelectPresidentForChangeEvent = "SelectPresidentForChange";
  static constexpr std::string_view SelectTrainerForChangeEvent = "SelectTrainerForChange";
  static constexpr std::string_view ShowPlayerCardsEvent = "ShowPlayerCards";
  static constexpr std::string_view SelectTacticEvent = "eps.SelectTactic";
  static constexpr std::string_view UpdateCollectionEvent = "UpdateCollectionListsVisual";
  static constexpr std::string_view UpdSeasonCoinsEvent = "eps.updSeasonCoins";
  static constexpr std::string_view PayPackBundleEvent = "PayPackBundleEvt";
  static constexpr std::string_view ResetCurrentSelectionEvent = "ResetCurrentSelection";
  static constexpr std::string_view SeasonPageUpdateEvent = "SeasonPage.Update";
  static constexpr std::string_view Page3X3UpdateEvent = "Page3X3.UpdateTeam";
  static constexpr std::string_view HeadquarterUpdateEvent = "Headquarter.UpdateView";
  static constexpr std::string_view TacticRefreshEvent = "TacticalSchemesView.Refresh";
  static constexpr std::string_view EnterTeamPageAnalytics = "EnterTeamPage";
  static constexpr std::string_view CaptainLevelFormat = "lvl {0}";
  static constexpr float GoalkeeperHighlightDelay = 0.5f;
  static constexpr float CaptainReloadDelay = 1.0f;

  // The one team page, or none outside the main scene.
  static EPSPage* Instance();

  // IEchelonsTeamHost: what the lines field reads of its page.
  bool IsCastling() const override { return _isCastling; }
  engine::Guid CastlingTargetId() const override { return _castlingTargetId; }
  void ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer,
                     bool is3X3) override;
  void HideFieldMenu() override;

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void OnPageActivateOnStart() override;

  // Draws the squad on the field: staff by role flag among those with a
  // slot, line players with a slot above 0 in ascending slot order, the
  // change effect of the just changed and swapped players (then cleared),
  // the preset and the captain's label. False while the squad is not loaded.
  bool FillEchelons();
  // Fills the field when the squad is loaded; otherwise the start-up wait fills it.
  void ShowEchelons();
  // The three views of the lines: 0 the field, 1 the tactics, 2 the ice time.
  void ShowView(int index);
  void OnTabPlayersSelected();
  void OnTabTacticsSelected();
  void OnPresetChanged(int index);
  void OnGoToTeamInfo();
  void OnGoToCollection();

  // The select-player popup and its follow-ups. Its list (EPSPageSelect.cpp)
  // offers the candidates for the remembered role, leaving player and mode;
  // the role-only choice narrows a field role to itself.
  void ShowSelectPlayer(const Role& role, const engine::Guid& oldId, const SelectorMode& mode);
  void HideSelectPlayer();
  void FillSelectList();
  void ClearSelectList();
  void OnShowOnlyByAmpluaChanged(bool on);
  void ChangePlayer(const engine::Guid& newId);
  void ChangePresident(const engine::Guid& newId);
  void ChangeTrainer(const engine::Guid& newId);

  // Swap mode.
  void OnShowCastlingView(const Role& role, const engine::Guid& targetId, const bool& isSeason);
  void OnHideCastlingView();
  void ShowPlayerCardsPage(const SlotPlayer& model);
  void OnSelectTactic(const std::string& id);

  // One-player reloads ("Club/get-playerdetails", in the background); each
  // reply applies to the member it asked for.
  void UpdateCurrentPlayerData();
  void UpdateCityCentralPlayer(const engine::Guid& id);
  void Update3x3Player(const engine::Guid& id);
  // Reloads the captain after a second, then runs `callback` (EPSPageCaptain.cpp).
  void WaitAndLoadCaptain(std::function<void()> callback);
  // The squad player of the slot next to the current player's in direction
  // `direction` (> 0 up, < 0 down), wrapping over the slots the squad holds.
  PlayerModel NeighbourPlayer(int direction) const;
  void StepToNeighbour(int direction);
  // The echelon of a city slot: four slots form one echelon, counted from 1.
  static int CityEchelonOf(int citySlot);

  // The captain block (EPSPageCaptain.cpp): the captain button (also the
  // event "eps.ShowCap"), the face, second-role and points buttons, and the
  // pushed captain level. The popup openers answer whether the popup opened.
  static constexpr std::string_view ShowCaptainEvent = "eps.ShowCap";
  void ShowCaptain();
  void EditCapFace();
  void CapSwapBtn();
  void CapDistrib();
  bool ShowEditFacePopup(const PlayerModel& captain, bool create);
  bool OpenCaptainPoints(const PlayerModel& captain);
  bool OpenCreateSecondRole(Role captainRole);
  bool OpenSwapRole(Role presentRole, Role otherRole);
  void OnCaptainLevelReceived(std::shared_ptr<::WSChat::CaptainData> data);
  engine::Handle<engine::Button> _captainButton;
  engine::Handle<engine::Button> _captainFaceBtn;
  engine::Handle<engine::Button> _captainSwapBtn;
  engine::Handle<engine::Button> _captainPointsBtn;

  // The collection list (EPSPageCollection.cpp), whose data source the page
  // is: the players or the free staff of the chosen tab, thinned by the
  // filter bar; the consumables tab hands over to its own views.
  // ShowCollection is the refill the reveal's close asks for.
  static constexpr std::string_view SellCollectionPlayerEvent = "SellCollectionPlayer";
  void ShowCollection(const bool& keepScroll);
  void FillCollection(bool keepScroll);
  void FillCollection() { FillCollection(false); }
  void OnCollectionSelected(bool on);
  int GetItemCount() const { return static_cast<int>(_collectionListPlayers.size()); }
  void SetCell(engine::GameObject& cell, int index);
  // Sells a member of the collection or a free staff member by his role.
  void SellPlayer(const SlotPlayer& player);
  int CollectionFills() const { return collectionFills_; }
  std::vector<SlotPlayer> _collectionListPlayers;
  engine::Handle<Panels::FilterBar> _filter;
  engine::Handle<engine::Toggle> _collectionTabStaff;
  engine::Handle<engine::Toggle> _collectionTabConsumables;
  engine::Handle<engine::GameObject> _collectionListArea;
  engine::Handle<engine::RecyclingListView> _collectionList;
  engine::Handle<engine::GameObject> _noPlayersNote;

  // ---- The player card (EPSPageCards.cpp) ----
  // The card area's sub-pages: the skills, or the player's cards.
  enum class TypeSkillsPage { Skills = 0, Cards = 1 };
  using PresidentRecord = std::shared_ptr<JQW::Application::Managers::DTOs::PresidentDto>;
  using TrainerRecord = std::shared_ptr<JQW::Application::Managers::DTOs::TrainerDto>;
  static constexpr std::string_view UpdPlayerCardsEvent = "UpdPlayerCards";
  static constexpr std::string_view ChangePlayerEvent = "ChangePlayerEvt";
  static constexpr std::string_view GoToCollectionEvent = "GoToCollection";
  static constexpr std::string_view ModelChangeStateEvent = "ModelChangeStateEvt";
  static constexpr std::string_view CityHqPopupEvent = "City.HqPopup";
  static constexpr std::string_view DemoCardKey = "excellence.demo";
  static constexpr std::string_view CurrentPlayerMissing = "currentPlayer is NULL !!!";

  // Draws a loaded player on the card (at once when `instant`).
  void ShowPlayerPage(const PlayerModel& model, bool instant);
  void ShowPresidentPage(const PresidentRecord& model);
  void ShowTrainerPage(const TrainerRecord& model);
  // The step buttons: the next or previous slot a squad member holds,
  // stopping at the highest and lowest; nothing from a collection member.
  void SelectNextPlayer();
  void SelectPrevPlayer();
  // The swipe: the neighbour slot, wrapping round, keeping the scroll position.
  void SwipePlayersOnOnPlayerChanged(int direction);
  void ClosePlayerCards();
  void ClosePlayerCardsFromCity();
  void OnPressStudy();
  // Called by the platinum study screen when it closes.
  void CloseStudy(bool fromSmallPopup, const SlotPlayer& player);
  void OnPressExcTree();
  void UpdatePlayerPopupInfoAfterExcTree(const SlotPlayer& player);
  void OpenCustomPageSkills(TypeSkillsPage type);
  void OpenCardsPageDefault();
  void OpenCardsWithDelay();
  void ReturnToPlayersPage();
  void ChangePlayerShowHandler(const PlayerModel& newPlayer);
  void UpdateModel();
  void UpdateViewPageCards();
  void UpdateScrollCards(bool saveScrollPos);
  bool CardShown() const;
  TypeSkillsPage typeSkillsPage = TypeSkillsPage::Skills;
  // The collection's players tab; the card's closing redraws the collection
  // only while it is on.
  engine::Handle<engine::Toggle> _collectionTabPlayers;

  // The consumable slots of the player card: equipment, cards, talent and
  // contract of `model`, drawn into the card's slot views
  // (EPSPageConsumables.cpp).
  void FillCardSlots(const PlayerModel& model);
  // The collection's consumables tab (EPSPageConsumables.cpp): its views go
  // into `_consumablesTab`, which the collection shows in place of its list
  // while that tab is on.
  void ShowCollectionConsumables(bool keepScroll);
  engine::Handle<engine::GameObject> _consumablesTab;

  // Consumables: the item picker of an empty slot, putting an item into a
  // slot, destroying a slot's item, upgrades and remelting, and the
  // collection's single and bulk-sale lists (EPSPageConsumables.cpp).
  using ConsumableItem = std::shared_ptr<Network::Data::Interfaces::IConsumableItem>;
  using ConsumablesType = Models::EPS::ConsumablesType;
  static constexpr std::string_view DestroyTitleKey = "jqw.popups.team.destroyConsumable";
  static constexpr std::string_view DemoAlertKey = "excellence.demo";
  static constexpr std::string_view SaleSound = "collectshop";

  void OnSelectNewConsumable(const int& slotId, const ConsumablesType& type) { OnSelectNewConsumable(slotId, type, true); }
  void OnSelectNewConsumable(int slotId, ConsumablesType type, bool recreateDropDown);
  void HideConsumablePicker();
  void OnConsumableRarityFilter(int index);
  void OnConsumableSkillsFilter(int index);
  void SetToSlotConsumables(const ConsumableItem& item);
  void OnDestroyConsumable(const ConsumableItem& item, const int& slotId);
  void UpgradeConsumable(const ConsumableItem& item, const std::vector<engine::Guid>& src, bool isSeason, int targetLevel);
  void RemeltToPlatinum(const std::vector<engine::Guid>& src);
  void FillConsumables(bool keepScroll);
  void OnConsumableTypeChanged(bool isOn);
  void OnConsumableRoleChanged(bool isOn);
  void OnConsumableGoToManyMode();
  void OnConsumableGoToSingleMode();
  void SaleCardHandler(const ConsumableItem& model);
  void FillConsumablesBottonMany();
  void SellManyConfirmed();

  ConsumablesType _selectedType = ConsumablesType::Contract;
  int _consumablesTargetSlotId = 0;
  std::vector<ConsumableItem> _availableItems;
  std::map<int, JQW::Domain::Models::Enums::Rarity> _ddRarityMap;
  std::map<int, Consumables::SkillsTypesForDropDown> _ddSkillsMap;
  int _lastConsumableDdValue = 0;
  std::vector<ConsumableItem> _consumableItems;
  std::vector<std::shared_ptr<Renderers::ConsumableGroup>> _consGroups;

  // The picker.
  engine::Handle<engine::GameObject> _selectConsumablePopup;
  engine::Handle<engine::RecyclingListView> _consumablesList;
  engine::Handle<engine::Label> _consumablesTitle;
  engine::Handle<engine::GameObject> _noConsumables;
  engine::Handle<engine::Dropdown> _ddConsumablesRarity;
  engine::Handle<engine::Dropdown> _ddConsumablesSkills;
  // The card's slots.
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesEquipmentSlot;
  std::vector<engine::Handle<Renderers::ConsumablesSlotRenderer>> _consumablesCardSlots;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesTalentSlot;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesTalentSlotCaptain;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesContractSlot;
  engine::Handle<engine::GameObject> _consumablesContractSlotGo;
  // The collection's consumables tab, inside _consumablesTab.
  engine::Handle<engine::GameObject> _goConsumablesSingle;
  engine::Handle<engine::GameObject> _goConsumablesMany;
  engine::Handle<engine::Toggle> _consToggleContracts;
  engine::Handle<engine::Toggle> _consToggleCards;
  engine::Handle<engine::Toggle> _consToggleEquipment;
  engine::Handle<engine::Toggle> _consToggleField;
  engine::Handle<engine::Toggle> _consToggleGk;
  engine::Handle<engine::Toggle> _consTogglePhysForm;
  engine::Handle<engine::Toggle> _consToggleTalent;
  engine::Handle<engine::Label> _consToggleFieldLoc;
  engine::Handle<engine::Label> _consToggleGkLoc;
  engine::Handle<engine::GameObject> _consFilterToggles;
  engine::Handle<engine::RecyclingListView> _consSingleList;
  engine::Handle<engine::GameObject> _consEmptyList;
  engine::Handle<engine::GameObject> _consManyContent;
  engine::Handle<engine::GameObject> _consEmptyListMany;
  engine::Handle<engine::Label> _consSum;
  engine::Handle<engine::Button> _consSell;
  engine::Handle<engine::Button> _consGotoManuMode;
  engine::Handle<engine::Button> _consGotoSingleMode;
  engine::Handle<UIAnim::AnimPlayer> _animPlayerSingleMode;
  engine::Handle<UIAnim::AnimPlayer> _animPlayerManyMode;

  // Packs and the tours album (EPSPagePacks.cpp).
  using TourDto = Network::Data::ResultModels::Dtos::TourDto;
  static constexpr std::string_view RegularPackPriceKey = "RegularPackPriceInMoney";
  static constexpr std::string_view SeasonPackPriceKey = "SeasonPackPriceInMoney";
  static constexpr std::string_view NeedAllForMvpKey = "jqw.popups.tour.needAllForMVP";
  static constexpr std::string_view OpenPackAnalytics = "OpenPack";
  static constexpr float PriceRetrySeconds = 5.0f;
  static constexpr float PressGuardSeconds = 0.3f;

  // The price labels and the season reward labels; without the shop's
  // prices it tries again 5 s later. The plain form asks the season team.
  void SetPackPrices();
  void SetPackPrices(bool seasonActive);
  void OnBluePackOpened();
  void OnRedPackOpened();
  void OpenDailyPackHandler();
  void OpenPopupPayPacks();
  void GoToPacks() { OpenPopupPayPacks(); }
  void PayPlayersPackBundleHandler(int idx);
  void OnSecondTickHandler();
  void OnTourOpened(bool on);
  void SelectedTourN(int index);
  void FillTourList(bool updateDropdown);
  void OnGetMvpClicked();
  // The tour the chooser shows; none when its entry is outside the list.
  std::shared_ptr<TourDto> CurrentTour() const;

  engine::Handle<engine::GameObject> _packBlue;
  engine::Handle<engine::GameObject> _packRed;
  engine::Handle<engine::GameObject> _packDaily;
  engine::Handle<engine::Button> _bluePackButton;
  engine::Handle<engine::Button> _redPackButton;
  engine::Handle<engine::Button> _dailyPackButton;
  engine::Handle<engine::Button> getMoreCardButton;
  engine::Handle<engine::Label> _bluePrice;
  engine::Handle<engine::Label> _redPrice;
  engine::Handle<engine::Label> _seasonBlue;
  engine::Handle<engine::Label> _seasonRed;
  engine::Handle<engine::Label> _seasonMelting;
  engine::Handle<engine::GameObject> _dailyOpenBlock;
  engine::Handle<engine::GameObject> _dailyTimerBlock;
  engine::Handle<engine::Label> _dailyTimerText;
  engine::Handle<engine::Toggle> _toggleToAll;
  engine::Handle<engine::Toggle> _toursToggle;
  engine::Handle<engine::Dropdown> _toursDropdown;
  engine::Handle<engine::GameObject> _toursAlbum;
  engine::Handle<engine::GameObject> _tourTimerBlock;
  engine::Handle<engine::Label> _tourTimer;
  // President, trainer, two best in conference, two challenge winners, MVP.
  std::vector<engine::Handle<Renderers::PlayerRenderer>> _tourCards;
  engine::Handle<engine::GameObject> _tourTeamContainer;
  engine::Handle<engine::Button> _mvpButton;
  int _selectedTour = 0;
  std::vector<int> _toursIdxVsNumber;
  bool _tourUpdatingInProgress = false;

  // Raised when a goalkeeper swap starts on the goalkeepers' page, when the
  // swap view closes, and when the field animates after a tactic change.
  engine::Event<> OnStartCastling;
  engine::Event<> OnEndGkCastling;
  engine::Event<> OnFieldAnimation;

  // Layout, set by the template.
  engine::Handle<Renderers::EchelonesFieldController> _field;
  engine::Handle<Renderers::EcheloneRenderer> _lines;
  engine::Handle<Renderers::EcheloneFieldMenuRenderer> _menu;
  engine::Handle<engine::GameObject> _overlay;
  engine::Handle<engine::GameObject> _gkOverlay;
  engine::Handle<engine::GameObject> _fieldSpinner;
  std::vector<engine::Handle<engine::GameObject>> _views;
  std::vector<engine::Handle<engine::Button>> _tabs;
  engine::Handle<engine::Dropdown> _presetSelector;
  engine::Handle<engine::Label> captainLevel;
  engine::Handle<engine::GameObject> _captainPointsNotif;
  engine::Handle<engine::GameObject> _selectPlayerPopup;
  engine::Handle<engine::Label> _selectPlayerTitle;
  engine::Handle<SelectPlayersToChangeDataSource> _selectDataSource;
  engine::Handle<engine::RecyclingListView> _selectList;
  engine::Handle<engine::Toggle> _showOnlyByAmpluaToggle;
  engine::Handle<engine::Label> _showOnlyByAmpluaLabel;
  engine::Handle<engine::GameObject> _selectEmptyNotice;
  engine::Handle<engine::GameObject> _playerCardPage;
  // The card's widgets, under _playerCardPage (drawn by EPSPageCards.cpp).
  engine::Handle<PlayerCardView> _playerCard;
  engine::Handle<engine::Button> _teamInfoButton;
  engine::Handle<engine::Button> _collectionButton;
  // The pages served besides EPS (the root's own): Skills, Collection, EquipmentUpgradeInfo.
  std::vector<engine::Handle<Navigation::BasePage>> _subPages;

  // Shared state of the page's views.
  SlotPlayer currentPlayer;
  Role _selectPlayerPopupType{};
  engine::Guid _oldPlayerIdInChange;
  SelectorMode _oldPlayerModeInChange = SelectorMode::Common;
  bool _showOnlyByAmplua = true;
  bool _isCastling = false;
  bool _isSeasonCastling = false;
  engine::Guid _castlingTargetId;
  Role _highlightTypePlayerTeamEnum{};
  engine::Guid JustChangedId;
  engine::Guid JustCastleId;
  bool _saveCardsScroll = false;

 // How the page shows or hides the season page over it (a season player's
  // study opens over the season page); the composition installs it, since
  // the season page belongs to a feature above this one.
  using SeasonPageVisibility = std::function<void(bool)>;
  static void SetSeasonPageVisibility(SeasonPageVisibility hook);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void WaitLoadAtStart();
  void AddSubPagesToNavigator();
  void ShowCard(const SlotPlayer& model);
  void WireCard();
  void UnwireCard();
  void OnChangePlayerEvt(const PlayerModel& player) { ChangePlayerShowHandler(player); }
  void OnModelChangeState() { UpdateScrollCards(true); }
  void ShowSwipePages(bool visible);
  void SetSeasonPageVisible(bool visible);
  static SeasonPageVisibility& SeasonPageHook();
  void ShowCardView();
  void DrawCaptain(const PlayerModel& captain);
  void ClosePlayerCardsEnum();
  void ShowMenuFor(const SlotPlayer& model);
  // Moves the one UpdateModel subscription to `model`'s update event.
  void FollowModel(const SlotPlayer& model);
  SlotPlayer followedModel_;
  void LeaveCastling();
  void Highlight();
  void AfterLineChange();
  void AfterStaffChange(const engine::Guid& newId);
  void SetCaptainLabel(const PlayerModel& captain);
  void OnConsumablesRealized(std::shared_ptr<Network::Data::ResultModels::Dtos::ConsumablesDto> dto);
  void OnSeasonStatus(bool active);
  void StartCaptain();
  static PlayerModel FindCaptain();
  void OpenCaptainCard(const PlayerModel& captain);
  void SecondRole(bool reloaded);
  void AfterSecondRole(const PlayerModel& model);
  void OnSecondTick();
  void OnUpdSeasonCoins();
  void OnPayPackBundle(const int& idx);
  void OnResetSelection() {}
  // Sends "Club/get-playerdetails" for `id` and hands a reply for that
  // member to `apply`; a failed reply changes nothing.
  void FetchPlayer(const engine::Guid& id, std::function<void(const PlayerModel&, bool inSquad)> apply,
                   std::function<void()> missing);

  void SubscribeConsumables();
  void UnsubscribeConsumables();
  void WireConsumables();
  void FillConsumableDropdowns(const std::vector<JQW::Domain::Models::Enums::Rarity>& rarities,
                               const std::vector<Consumables::SkillsTypesForDropDown>& skills);
  void ItemCallback(engine::GameObject& row, int rowindex);
  void ConsumableItemCallback(engine::GameObject& row, int rowindex);
  void DestroyConsumable(const ConsumableItem& item, const SlotPlayer& player, int slotId);

  // The squad controller and the simple season's team record, when there are.
  static Controllers::EPSController* SquadController();
  static std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeamRecord();
  void StartPacks();
  void StartSelect();
  void StartCollection();
  void ShowToursAll();
  void OpenPaidPack(bool red);
  // The 0.3 s guard of the buttons that send a request: false for a second
  // press within that time of real time.
  bool PressAllowed();
  void ShowReveal(int style, const engine::GameObject* from, std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> pack);
  void ApplyMvpReply(int tourNumber, const std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>& reply);

  engine::DelayedCall priceRetry_;
  float lastPress_ = -1;
  bool startWaitRunning_ = false;
  int collectionFills_ = 0;
};

}  // namespace Tamvire::Game::Views::Pages
