#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/enums/DomainEnums.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/UserRecords.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectPool.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Controllers {
class LeagueController;
class TeamController;
class EPSController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {
class AcademySkillItemRenderer;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Views::Pages {

// The user's league (page Leagues). A club in no league sees the invitations
// it has received and the form that creates a league; a member sees the
// league's title and currency, the staff's list of sent invitations, the
// settings (the captain's choice of assistant, leaving) and the tabs of the
// league chat, battle, academy and calls, whose contents other views draw.
// Everything shown is read from the league controller when a fill runs; the
// page follows the hub's invitation, exclusion and currency messages and
// keeps the club's name prefixed with the league's while it is a member.
class LeaguePage final : public engine::Component {
 public:
  using LeagueInviteDto = Network::Data::DataModels::LeagueInviteDto;
  using UpdateCurrenciesInfoModel = BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel;

  static constexpr std::string_view TemplateName = "Pages/Leagues";
  static constexpr std::string_view AcceptInvitationToLeagueEvt = "league.acceptInvite";
  static constexpr std::string_view DeclineInvitationToLeagueEvt = "league.declineInvite";
  static constexpr std::string_view ShowLeaguePopupEvt = "league.ShowPopup";
  static constexpr std::string_view ShowLeagueRatingPopupEvt = "league.ShowPopupRating";
  static constexpr std::string_view ChooseAssistKey = "leagues.chooseAssist";
  static constexpr std::string_view ConfirmExitKey = "leagues.popups.confirmExit";
  static constexpr std::string_view CancelInviteKey = "leagues.popups.cancelInvite";
  static constexpr std::string_view ExcludedKey = "leagues.popups.youExcluded";
  static constexpr std::string_view NotAvailableKey = "leagues.popups.notAvailable";
  static constexpr std::string_view ExitPenaltyKey = "leagues.popups.exitPenalty";
  static constexpr std::string_view ParticipantsKey = "leagues.invites.participantsCount";
  static constexpr std::string_view FreeKey = "leagues.invites.freeCount";
  static constexpr std::string_view SentKey = "leagues.invites.sentCount";

  static LeaguePage* Instance() { return _instance.Get(); }
  // Refreshes the main screen's club name; set by the composition, which
  // knows the main screen.
  static void SetTeamNameChanged(std::function<void()> refresh) { teamNameChanged_ = std::move(refresh); }
  // Fills the battle tab's help button with its title and text keys and the
  // text's format arguments; set by the composition, which knows the help
  // button component. Called when the page wakes (no arguments) and when it
  // is first shown with the user record held.
  using HelpButtonHook = std::function<void(engine::GameObject& button, std::string_view title, std::string_view text,
                                            std::vector<std::string> args)>;
  static void SetHelpButton(HelpButtonHook hook) { helpButton_ = std::move(hook); }
  static constexpr std::string_view BattleHelpTitleKey = "leagues.battle.help.title";
  static constexpr std::string_view BattleHelpTextKey = "leagues.battle.help.text";
  // The token restore time in whole minutes and the token cap.
  static std::vector<std::string> BattleHelpArgs();

  // Fills the page from the records held, disables the tabs and reads the
  // league; its answer enables the tabs, fills the page and selects the
  // battle tab.
  void GoHere();
  // Fills the page with the calls tab on, reading the league first when
  // either record is missing, then runs callback.
  void GoCalls(std::function<void()> callback);
  // The league information popup on the league held, without a request.
  void ShowSelfLeague();
  void ShowLeaguePopup(engine::Guid leagueId);
  void ShowLeagueRatingPopup(engine::Guid leagueId);
  void AcceptInvite(engine::Guid inviteId);
  void DeclineInvite(engine::Guid inviteId, bool byStaff);
  void FillPage();
  void FillLeagueInvites();
  void FillSettings();
  void OnAssignAssistant();
  void CreateLeague();
  void OnExitClicked();

  void OnChatSelected(bool on);
  void OnBattleSelected(bool on);
  void OnAcademySelected(bool on);
  void OnCallsSelected(bool on);

  // Battle tab: the league's bot, its progress, the user's tokens, the
  // members by week goals and the leaderboard of the leagues.
  static constexpr float BattleBarWidth = 226;
  static constexpr float BattleAttackSeconds = 6;
  static constexpr float BattleFinishSeconds = 1;
  void FillBattle() { FillBattle(false); }
  void FillBattle(bool doNotStopAnim);
  void FillBattleLeaderboard();
  void PlayMatch();
  // The second tick of the battle tab; also run by every fill.
  void OnBattleTick();

  // Academy tab: a role toggle turning on selects its role; the list holds
  // one row per academy skill of the selected role.
  using Role = JQW::Domain::Models::Enums::Role;
  using Skills = JQW::Domain::Models::Enums::Skills;
  static constexpr std::string_view EvolveSkillEvt = "league.EvolveSkill";
  // A second upgrade click within this many seconds of real time is ignored.
  static constexpr float AcademyClickGap = 0.5f;
  static constexpr float AcademyAppearStep = 0.03f;
  void OnRoleSelected(bool on, Role role);
  void FillAcademy(bool animate);
  void OnEvolveSkillClicked(Renderers::AcademySkillItemRenderer* row);
  // The academy skills of a role, in the order of their flags.
  static const std::vector<Skills>& AcademySkillsOf(Role role);
  Role AcademySelectedRole() const { return _academySelectedRole; }

  // The user ids paired with the assistant drop-down's options.
  const std::vector<engine::Guid>& DropDownIds() const { return _dropDownIdxs; }

  // Scene data.
  engine::Handle<engine::GameObject> _blockNotInLeague;
  engine::Handle<engine::RectTransform> _nilInvitesContent;
  engine::Handle<engine::GameObject> _nilNoInvites;
  engine::Handle<engine::InputField> _nilNewLeagueName;
  engine::Handle<engine::InputField> _nilNewLeaguePrefix;
  engine::Handle<engine::Button> _nilCreateLeague;
  engine::Handle<engine::Label> _nilCreateLeaguePrice;
  engine::Handle<engine::GameObject> _blockInLeague;
  engine::Handle<UI::Components::TextIconControl> _ilgCurrency;
  engine::Handle<engine::Label> _ilgLeagueName;
  engine::Handle<engine::Button> _ilgLeagueNameBtn;
  engine::Handle<engine::Button> _ilgSettingsBtn;
  engine::Handle<engine::Button> _ilgInvitesBtn;
  engine::Handle<engine::GameObject> _blockInvites;
  engine::Handle<engine::RectTransform> _ilgInvitesContent;
  engine::Handle<engine::GameObject> _ilgNoInvites;
  engine::Handle<engine::Label> _ilgInvitesParticipantsCount;
  engine::Handle<engine::Label> _ilgInvitesFree;
  engine::Handle<engine::Label> _ilgInvitesSent;
  engine::Handle<engine::GameObject> _blockSettings;
  engine::Handle<engine::GameObject> _blockAssignAssistant;
  engine::Handle<engine::Dropdown> _settingsAssistDD;
  engine::Handle<engine::Button> _settingsAssignBtn;
  engine::Handle<engine::Button> _settingsExitBtn;
  engine::Handle<engine::Label> _tipLocalizator;
  engine::Handle<engine::Toggle> _toggleChat;
  engine::Handle<engine::Toggle> _toggleBattle;
  engine::Handle<engine::Toggle> _toggleAcademy;
  engine::Handle<engine::Toggle> _toggleCalls;
  engine::Handle<engine::GameObject> _blockIlgChat;
  engine::Handle<engine::GameObject> _blockIlgBattle;
  engine::Handle<engine::GameObject> _blockIlgAcademy;
  engine::Handle<engine::GameObject> _blockIlgCalls;
  engine::Handle<engine::GameObject> _shadowFull;
  engine::Handle<engine::GameObject> _shadowPart;
  engine::Handle<engine::GameObject> _mainButtonNotifier;
  engine::Handle<engine::Label> _battleTokensCount;
  engine::Handle<engine::Label> _battleTokensTimer;
  engine::Handle<engine::GameObject> _battleTokensTimerHolder;
  engine::Handle<engine::Label> _battleTimer;
  engine::Handle<engine::GameObject> _botBlock;
  engine::Handle<engine::GameObject> _battleIsOver;
  engine::Handle<engine::Image> _botLogo;
  engine::Handle<engine::Label> _botName;
  engine::Handle<engine::Label> _botPower;
  engine::Handle<engine::Label> _botReward;
  engine::Handle<engine::Image> _botProgress;
  engine::Handle<engine::RectTransform> _botProgressRectGloss;
  engine::Handle<engine::Label> _botProgressText;
  engine::Handle<engine::Button> _play;
  engine::Handle<engine::GameObject> _helpButton;
  Renderers::AnimButton _animButton;
  engine::Handle<engine::RectTransform> _battleTeamsScroll;
  engine::Handle<engine::RectTransform> _battleLeaguesTop;
  engine::Handle<engine::GameObject> _leaderboardIsEmpty;
  engine::Handle<engine::GameObject> _resultsWait;
  engine::Handle<engine::Toggle> _actoLW;
  engine::Handle<engine::Toggle> _actoRW;
  engine::Handle<engine::Toggle> _actoC;
  engine::Handle<engine::Toggle> _actoLD;
  engine::Handle<engine::Toggle> _actoRD;
  engine::Handle<engine::Toggle> _actoGK;
  engine::Handle<engine::RectTransform> _academySkillsContent;
  engine::Handle<engine::Label> _academySubTitle;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Clear();
  void FillNotInLeague();
  void FillInLeague();
  void SetTabsInteractable(bool value);
  void UpdateInviteMark();
  bool PageShown() const;
  bool NotInLeagueShown() const;
  void GotoLeagues();
  void RenameClub(const std::string& name);
  void AfterJoining();
  void OnShow();
  void OnNewInviteMessage(std::shared_ptr<LeagueInviteDto> invite);
  void OnCancelInvite(engine::Guid inviteId);
  void OnExcludedMessage(std::string name);
  void OnCurrencies(std::shared_ptr<UpdateCurrenciesInfoModel> update);
  void ConfirmExit();
  void ClearRows(engine::RectTransform* content);
  void WireAcademy();
  void WireBattle();
  void UnwireBattle();
  void FillBotRewardProgress();
  void FillBattleMembers();
  void WeekEndReload();
  void StartAnim(float duration, bool fromFull, std::function<void()> onEnd = {});
  void StopAnim(bool showPlay);
  void ShowBattleResult(const Network::Data::DataModels::LeagueBattleMatchInfoDto& result);
  void OnBattleTokens(int count);
  void OnBattleGoals(std::shared_ptr<Network::Data::DataModels::LeagueBattleTeamUpdateDto> update);
  void OnBattleNewBot(std::shared_ptr<Network::Data::DataModels::LeagueBotDto> bot);
  void OnBattleCompleted(int place);
  void OnBattleSecond();

  static inline engine::Handle<LeaguePage> _instance;
  static inline std::function<void()> teamNameChanged_;
  static inline HelpButtonHook helpButton_;
  Controllers::LeagueController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  std::vector<engine::Guid> _dropDownIdxs;
  bool _shownOnce = false;
  Role _academySelectedRole = Role::LeftAttacker;
  // Real-time seconds before which an upgrade click is ignored.
  float _lastSkillEvolve = 0;
  std::unique_ptr<engine::ObjectPool> _academyPool;
  // Rows of the battle tab animate in the current pass.
  bool _needAnimBattle = false;
  // A timer-driven reload or an attack is under way.
  bool _battleReloadSent = false;
  // The battle end for which the leaderboard was last read.
  engine::DateTime _battleLeaderboardWeekEnd = engine::DateTime::MinValue();
};

}  // namespace Tamvire::Game::Views::Pages
