#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/records/CupRecords.h"
#include "data/records/competitions/AcademySkillDto.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/competitions/LeagueCallDto.h"
#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/records/matches/MatchHistoryDto.h"
#include "data/records/RecordSupport.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The client's copy of the user's league: the league record with its members
// and sent invitations, the user's own membership record and the current
// league call. It is the only caller of the "League/" membership and call
// requests: each operation sends one, applies a successful answer to these
// records, then calls back (on success only, unless the operation says
// otherwise). A failed request changes nothing; its error code opens the
// league alert of the operation. Main thread only.
class LeagueController final : public IGameController, public IGSResponceHandler, public engine::LifetimeToken {
 public:
  using LeagueDto = Network::Data::DataModels::LeagueDto;
  using LeagueInviteDto = Network::Data::DataModels::LeagueInviteDto;
  using LeagueCallDto = Network::Data::DataModels::LeagueCallDto;
  using MatchHistoryDto = ::Network::Data::ResultModels::Dtos::MatchHistoryDto;
  using Callback = std::function<void()>;
  using AttackCallback = std::function<void(bool)>;
  using History = Network::Data::SharedList<MatchHistoryDto>;
  using LeagueBattleDto = Network::Data::DataModels::LeagueBattleDto;
  using LeagueBattleMatchInfoDto = Network::Data::DataModels::LeagueBattleMatchInfoDto;
  using AcademySkillDto = Network::Data::DataModels::AcademySkillDto;
  using UpgradeAcademySkillRequest = Network::Data::ResultModels::Dtos::UpgradeAcademySkillRequest;
  using Leaderboard = Network::Data::SharedList<::LeagueLookUpDto>;

  // Alert titles and labels.
  static constexpr std::string_view kCloseButton = "game.common.closebutton";
  static constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";
  static constexpr std::string_view kTooShortName = "leagues.popups.tooShortName";
  static constexpr std::string_view kToOlymp = "toOlymp";
  static constexpr std::string_view kNotEnoughTokens = "game.olymp.notEnoughTokens";
  static constexpr std::string_view kMaxAcademyLevel = "leagues.popups.maxAcademySkillLvl";
  static constexpr std::string_view kNotEnoughCurrency = "game.main.popup.title.notenoughCurrency";
  // GetBattle and GetBattleLeaderboard drop a call that follows their previous
  // accepted one by less than this many seconds of real time.
  static constexpr float kBattleReadGap = 1.0f;
  // The shortest league name the client sends, in UTF-16 units.
  static constexpr std::size_t kMinNameLength = 3;

  LeagueController() = default;
  LeagueController(const LeagueController&) = delete;
  LeagueController& operator=(const LeagueController&) = delete;

  void Initialize(IGameRoot* root) override { root_ = root; }
  // Keeps everything: nothing is cleared on a pause.
  void Reset() override {}
  // The sign-in's membership record becomes the user record when it carries one.
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel& data) override;

  // The signed-in user's membership; null before the sign-in carried one.
  const std::shared_ptr<::UserLeagueDto>& UserLeague() const { return userLeague_; }
  void UserLeague(std::shared_ptr<::UserLeagueDto> value) { userLeague_ = std::move(value); }
  // The user's league with its members and sent invitations; null while the
  // user is in no league or before the first read.
  const std::shared_ptr<LeagueDto>& League() const { return league_; }
  void League(std::shared_ptr<LeagueDto> value) { league_ = std::move(value); }
  // The current league call, once read.
  const std::shared_ptr<LeagueCallDto>& LeagueCall() const { return leagueCall_; }
  // The league's current battle, once read; its TeamsGoals are always empty
  // (a read merges them into the league record's members).
  const std::shared_ptr<LeagueBattleDto>& Battle() const { return battle_; }
  void Battle(std::shared_ptr<LeagueBattleDto> value) { battle_ = std::move(value); }
  // The battle leaderboard of the leagues in the server's order, once read.
  const Leaderboard& BattleLeaderboard() const { return leaderboard_; }
  // Set by the calls view when a call match has ended; cleared when the call
  // history is read.
  bool NeedUpdateMatchHistory = false;

  // Membership.
  // `failed` runs when the read fails (the records stay as they were).
  void GetLeague(Callback callback, Callback failed = {});
  void GetLeagueInfo(const engine::Guid& leagueId, std::function<void(std::shared_ptr<LeagueDto>)> callback);
  // A name shorter than three UTF-16 units is refused before sending.
  void CreateLeague(const std::string& name, const std::string& prefix, Callback callback);
  void InviteUser(const engine::Guid& invitedUserId, Callback callback);
  void AcceptInvite(const engine::Guid& inviteId, Callback callback);
  // By a member: withdraws a sent invitation; otherwise declines a received one.
  void DeclineInvite(const engine::Guid& inviteId, Callback callback);
  // Leaving (the user's own id) or excluding another member.
  void ExcludeFromLeague(const engine::Guid& userId, Callback callback);
  void SetAssistant(const engine::Guid& userId, Callback callback);

  // League calls. GetCallMode calls back with false on a failure, and
  // GetCallHistory with null.
  void GetCallMode(AttackCallback callback);
  void BuyTokens(int count, Callback callback);
  void Attack(const engine::Guid& enemyId, AttackCallback callback);
  void GetCallHistory(std::function<void(History)> callback);

  // League battle. GetBattle and GetBattleLeaderboard send nothing and never
  // call back when called within kBattleReadGap seconds (real time) of their
  // previous accepted call, so the many triggers of one second read once.
  // Both answer whether the call was accepted (a request was sent).
  bool GetBattle(Callback callback);
  bool GetBattleLeaderboard(Callback callback);
  // One attack on the current bot; the token count changes only through the
  // hub's token message.
  void AttackBot(std::function<void(std::shared_ptr<LeagueBattleMatchInfoDto>)> callback);
  // Re-reads the user's currency, goals, tokens and next token time.
  void GetUserInfo(Callback callback);

  // Academy: raises one skill of one role; the answer's level and bonus go
  // into the user record's AcademySkills (added the first time).
  void UpgradeAcademySkill(const UpgradeAcademySkillRequest& request,
                           std::function<void(std::shared_ptr<AcademySkillDto>)> callback);

  // The club name rule: the display name of a member starts with
  // "[" + prefix + "] ". WithPrefix adds it unless the name already starts so;
  // WithoutPrefix cuts it only when the name starts exactly so.
  static std::string WithPrefix(const std::string& name, const std::string& prefix);
  static std::string WithoutPrefix(const std::string& name, const std::string& prefix);

  // The league alert: the title, the close button, no confirm button.
  static void ShowAlert(std::string_view title, bool onTop = true, bool localizable = true);
  // The alert that counts down to endUnixSeconds with the text of key (its
  // {0} the time left), recomputed each second; it closes itself once less
  // than a second is left.
  static void ShowPenaltyAlert(std::string_view key, std::int64_t endUnixSeconds, bool onTop);
  // The alert with a "toOlymp" button that opens the olymp page.
  static void ShowNotAvailableAlert(std::string_view key, bool onTop);

 private:
  using BaseResult = Network::BaseHttpRequestResult;

  // The error code under the empty key, if any.
  static std::optional<std::string> CodeOf(const BaseResult& result);
  // Stores a league returned for the user's own league and makes its member
  // with the signed-in user's id the user record (none when none matches).
  void StoreOwnLeague(std::shared_ptr<LeagueDto> league);
  void OnInviteError(const BaseResult& result, const std::string& code);
  // The network alert for "user_not_found" (and "not_enough_tokens" when
  // `tokens` is set); other codes show nothing.
  static void OnBattleError(const BaseResult& result, bool tokens);
  // The member of the league record with userId; null when none.
  ::UserLeagueDto* Member(const engine::Guid& userId);

  IGameRoot* root_ = nullptr;
  std::shared_ptr<LeagueDto> league_;
  std::shared_ptr<::UserLeagueDto> userLeague_;
  std::shared_ptr<LeagueCallDto> leagueCall_;
  std::shared_ptr<LeagueBattleDto> battle_;
  Leaderboard leaderboard_;
  // Real time of the last accepted battle and leaderboard reads; negative
  // before the first.
  float lastBattleRead_ = -1;
  float lastLeaderboardRead_ = -1;
};

}  // namespace Tamvire::Game::Controllers
