#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/UserRecords.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "matches/season/ExpiryBackoff.h"
#include "party/captain/CaptainPartyRows.h"
#include "party/captain/CaptainPlayerFieldCard.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Controllers {
class CaptainPartyController;
class PartyController;
class ChatController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Popups {
class CaptainPartyRewardsInfoPopup;
}

namespace Tamvire::Game::Views::Pages {

// The captain party (page PartyCaptains). A club in no captain party sees
// the field to create one and its received invitations; a member sees the
// header (name, "{0}/6", party material, settings with the exit, the
// leader's sent invitations) and four tabs: the team field with the leader's
// two-tap slot swap, the missions (or the captains' cup while the week is
// one), the week's leaderboards and the chat. Everything is drawn from the
// captain party controller; the page keeps no copy of the party. It lives as
// long as the main screen and hears the controller's "CapParty.*" events,
// the rows' "CApParty.*" events and the hub's party, currency and cup
// member messages.
class CaptainPartyPage final : public engine::Component {
 public:
  using CaptainPartyDto = Network::Data::DataModels::Party::CaptainPartyDto;
  using CaptainPartyMemberDto = Network::Data::DataModels::Party::CaptainPartyMemberDto;
  using Participant = Network::Data::DataModels::Party::CaptainPartyCupParticipant;
  using MemberForEvent = Participant::MemberForEvent;

  static constexpr int MaxMembers = 6;
  static constexpr std::string_view MembersFormat = "{0}/6";
  static constexpr std::string_view EvtStartSwap = CaptainPlayerFieldCard::EvtStartSwap;
  static constexpr std::string_view EvtCancelSwap = CaptainPlayerFieldCard::EvtCancelSwap;
  static constexpr std::string_view EvtSelectMission = "CApParty.Select";
  static constexpr std::string_view EvtShowPartyPopup = "CApParty.Popup";
  static constexpr std::string_view EvtShowPartyCupPopup = "CApParty.PopupCup";
  // Raised to the chat page once the party chat's history is loaded.
  static constexpr std::string_view EvtFillChatSilent = "ChatPage.FillCapPartyMessagesSilent";
  static constexpr std::string_view EvtFillChat = "ChatPage.FillCapPartyMessages";
  static constexpr std::string_view LocTabMissions = "captain.party.tabs.tasks";
  static constexpr std::string_view LocTabCaps = "captain.party.tabs.regularka";
  static constexpr std::string_view LocWeekCup = "captain.party.week.regularkaTimer";
  static constexpr std::string_view LocWeekLeaders = "captains.party.week.leadersTimer";
  // Seconds left of 100 days and one second or more count as none.
  static constexpr std::int64_t CountdownBound = 8640001;
  static constexpr float LeaderAppearStep = 0.02f;
  static constexpr float PowerPunch = 1.03f;
  static constexpr float PowerPunchDelay = 0.3f;
  static constexpr float PowerPunchSeconds = 0.2f;

  static CaptainPartyPage* Instance() { return _instance.Get(); }

  // The page's entry: draws the held record, then reloads it and opens the
  // team tab. The tabs are not interactive while the reload runs.
  void GoHere();
  void FillPage();
  void FillInParty() { FillInPartyInner(false); }
  // Back from the invitations and settings blocks, keeping the open tab.
  void FillInPartyOnClose() { FillInPartyInner(true); }
  void Clear();
  void ShowMyPopup();
  // The cup view's week is over: back to the missions.
  void SwitchFromRegularka();
  void FillTeam();
  void FillMissions();
  // The bots of a member (none: the member shown last).
  void ShowMatches(std::optional<engine::Guid> userId);
  // Plays a bot of the signed-in member; a tap while a match runs does nothing.
  void PlayMatch(int botId, const Renderers::AnimButton* animButton);
  bool MatchPlaying() const { return _animButton.has_value(); }
  static constexpr int EnergyPerMatch = 25;
  static constexpr float MaskWidth = 142.43f;
  static constexpr float MatchSeconds = 6;
  static constexpr float ButtonFillDuration = 1;
  static constexpr float ResultDelay = 1;
  // The row templates the missions tab makes its cards and rows from.
  static constexpr std::string_view MissionTemplate = "Party/CaptainMission";
  static constexpr std::string_view MemberTemplate = "Party/CaptainMember";
  static constexpr std::string_view EnemyTemplate = "Party/CaptainEnemy";
  // The members in the selected mission's order: goals, then team name.
  static std::vector<CaptainPartyMemberDto> OrderedMembers(const CaptainPartyDto& party);
  // The page's own party load is under way.
  static inline bool LoopLockIsLoading = false;
  // The signed-in club's party material (the team model's).
  static int Material();
  static void Material(int value);

  // Who may swap slots now: the leader, with no mission running and no member
  // of the party in a captains' cup of the current day.
  static bool CanSwap(const CaptainPartyDto& party, const Network::Data::DataModels::Party::CaptainPartyCupWeekDto* week);
  // Whether the captains' cup marks are on for a held record (null: off).
  static bool CupMarksOn(const CaptainPartyDto* party);
  // The swap being built: the first and second slot picked.
  std::optional<int> SwapSlotA() const { return _swapSlotA; }
  std::optional<int> SwapSlotB() const { return _swapSlotB; }

  // Scene data: the four top-level blocks.
  engine::Handle<engine::GameObject> _blockNotInParty;
  engine::Handle<engine::GameObject> _blockInParty;
  engine::Handle<engine::GameObject> _blockInvites;
  engine::Handle<engine::GameObject> _blockSettings;
  // The tabs and their blocks.
  engine::Handle<engine::GameObject> _blockInpTeam;
  engine::Handle<engine::GameObject> _blockInpMission;
  engine::Handle<engine::GameObject> _blockInpWeek;
  engine::Handle<engine::GameObject> _blockInpChat;
  engine::Handle<engine::Toggle> _toggleTeam;
  engine::Handle<engine::Toggle> _toggleMission;
  engine::Handle<engine::Toggle> _toggleLeaders;
  engine::Handle<engine::Toggle> _toggleChat;
  // Marks: pending invitations (main-menu button and the four tabs), a
  // running mission, the captains' cup.
  engine::Handle<engine::GameObject> _mainButtonNotifier;
  engine::Handle<engine::GameObject> _mainButtonNotifierTab;
  engine::Handle<engine::GameObject> _mainButtonNotifierTab2;
  engine::Handle<engine::GameObject> _mainButtonNotifierTab3;
  engine::Handle<engine::GameObject> _mainButtonNotifierTab4;
  engine::Handle<engine::GameObject> _mainButtonNotifierActive;
  std::vector<engine::Handle<engine::GameObject>> _mainButtonNotifierRegularka;
  // Header.
  engine::Handle<engine::Label> _inpPartyName;
  engine::Handle<engine::Label> _inpPartyCount;
  engine::Handle<UI::Components::TextIconControl> _inpCurrency;
  engine::Handle<engine::Button> _inpSettingsBtn;
  engine::Handle<engine::Button> _inpInvitesBtn;
  engine::Handle<engine::Label> _tournamentLoc;
  engine::Handle<engine::Button> _settingsExit;
  engine::Handle<engine::Button> _settingsBack;
  engine::Handle<engine::Button> _invitesBack;
  // Not in a party.
  engine::Handle<engine::RectTransform> _nipInvitesContent;
  engine::Handle<engine::InputField> _nipNewPartyName;
  engine::Handle<engine::Button> _nipCreateParty;
  engine::Handle<engine::GameObject> _nipNoInvites;
  // The leader's sent invitations.
  engine::Handle<engine::RectTransform> _inpInvitesContent;
  engine::Handle<engine::GameObject> _inpNoInvites;
  engine::Handle<engine::Label> _inpInvitesParticipantsCount;
  engine::Handle<engine::Label> _inpInvitesFree;
  engine::Handle<engine::Label> _inpInvitesSent;
  // Week.
  engine::Handle<engine::GameObject> _weekTimerBlock;
  engine::Handle<engine::Label> _weekLocal;
  engine::Handle<engine::Label> _weekTimer;
  engine::Handle<engine::Label> _roleOfDayTimer;
  engine::Handle<Popups::CaptainPartyRewardsInfoPopup> _roleOfDay;
  engine::Handle<engine::GameObject> _weekLeaders;
  engine::Handle<engine::RecyclingListView> _weekLeadersTable;
  engine::Handle<engine::RecyclingListView> _weekLeadersCaptainsTable;
  engine::Handle<engine::GameObject> _weekLeadersCaptainsEmpty;
  // Team.
  engine::Handle<engine::Label> _footballPower;
  engine::Handle<engine::Label> _avgLvlForm;
  engine::Handle<engine::Animator> _footballAnimator;
  std::vector<engine::Handle<CaptainPlayerFieldCard>> _players;
  // Missions: the cup view's panel while the week is the captains' cup.
  engine::Handle<engine::GameObject> _regularkaView;
  engine::Handle<CaptainsPartyRegularkaView> _regularka;
  engine::Handle<engine::GameObject> _blockNotSelected;
  engine::Handle<engine::GameObject> _blockSelected;
  engine::Handle<engine::RectTransform> _missionsContent;
  engine::Handle<Renderers::CaptainMissionRenderer> _selectedMission;
  engine::Handle<engine::RectTransform> _missionMembersContent;
  engine::Handle<engine::Label> _selTotalGoals;
  engine::Handle<engine::Label> _selRewardsBonus;
  engine::Handle<engine::GameObject> _matchPopup;
  engine::Handle<engine::Label> _matchName;
  engine::Handle<engine::RectTransform> _matchEnemiesContent;
  engine::Handle<engine::Button> _matchClose;
  std::vector<engine::Handle<Renderers::CaptainMissionRenderer>> _notselMissionsCache;
  std::vector<engine::Handle<Renderers::CaptainPartyMemberRenderer>> _missionMembers;
  std::vector<engine::Handle<Renderers::CapPartyEnemyRenderer>> _matchEnemies;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FillNotInParty();
  void FillInPartyInner(bool keepTab);
  void FillPartyInvites();
  void FillInviteList(engine::RectTransform* list, engine::GameObject* empty, bool incoming);
  void FillMissionsList();
  void FillSelectedMission();
  void OnSelectMission(int missionId);
  void StartAnim(float duration, bool fromFull);
  void StopAnim(bool enablePlay);
  void OnMatchAnswer(std::shared_ptr<Network::Data::DataModels::Party::CaptainPartyMatchInfo> info);
  void ShowResultPopup(const Network::Data::DataModels::Party::CaptainPartyMatchInfo& info);
  void FillLeaders();
  void FillWeekLeaders();
  void OnTeamToggle(bool on);
  void OnMissionToggle(bool on);
  void OnLeadersToggle(bool on);
  void OnChatToggle(bool on);
  void ShowTab(engine::GameObject* block, bool weekTimer);
  void SetTogglesInteractable(bool on);
  void SetMainNotif(bool on);
  void SetNotifActive();
  void SetNotifRegularka();
  void AcceptInvite(engine::Guid inviteId);
  void DeclineInvite(engine::Guid inviteId, bool byStaff);
  void CreateParty();
  void ExcludeFromParty();
  void OnShowPopup(engine::Guid partyId);
  void OnShowCupPopup(engine::Guid partyId, Participant participant);
  void OnSwapSelected(int slot);
  void CancelSwap();
  void OnUi();
  void OnUiInvites();
  void OnCaptainPartyUpdate();
  void OnCurrencies(std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> update);
  void OnRegularkaParticipantChange(std::shared_ptr<MemberForEvent> member);
  void OnSecondsTick();
  void Countdown(const engine::DateTime& end, engine::Label* text, Views::ExpiryBackoff& backoff);
  bool Shown() const;
  bool IsLeader() const;
  const CaptainPartyDto* Party() const;

  static inline engine::Handle<CaptainPartyPage> _instance;
  Controllers::CaptainPartyController* _controller = nullptr;
  Controllers::PartyController* _commonPartyController = nullptr;
  Controllers::ChatController* _chatController = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  int _prevFootballPower = 0;
  engine::Guid _justCastleId;
  engine::Guid _justCastleId2;
  std::optional<int> _swapSlotA;
  std::optional<int> _swapSlotB;
  bool _manualUpdateSent = false;
  bool _animateLeaders = false;
  bool _firstShown = false;
  bool _subscribed = false;
  Views::ExpiryBackoff _weekBackoff;
  Views::ExpiryBackoff _roleBackoff;
  std::optional<engine::Guid> _lastUserId;
  std::optional<Renderers::AnimButton> _animButton;
  engine::Vector2 _flyFrom{};
};

}  // namespace Tamvire::Game::Views::Pages
