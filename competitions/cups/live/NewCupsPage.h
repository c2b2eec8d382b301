#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/MatchRecords.h"
#include "data/records/competitions/Tournament.h"
#include "engine/core/Component.h"
#include "engine/core/Timers.h"
#include "engine/types/Guid.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Views::Renderers {
class CupTeamItemRenderer;
class CupTeamItemRendererCalendar;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Views::Pages {

class PvpMatchPage;

// The live cup view (page Tournament): the own match of the current step
// with the live score and clock, the rink view of that match, the calendar
// of the user's opponents and the standings. The cup rooms page hands it the
// cup it follows; the hub's step-end and completion messages it handles
// itself. A finished cup opened from the history is shown over the cup rooms
// page until closed.
class NewCupsPage : public engine::Component {
 public:
  using Tournament = JQW::Application::Managers::DTOs::Tournaments::Tournament;
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using VisualArea = JQW::Application::Managers::DTOs::Battles::VisualArea;

  static constexpr std::string_view ShowCupHistoryEvent = "NewCupsPage.ShowCupHistory";
  static constexpr std::string_view ShowCupHistoryEndEvent = "NewCupsPage.ShowCupHistoryEnd";
  // The shoot-out stays on screen this long after regular time.
  static constexpr std::int64_t ShootoutSeconds = 5;
  // A cup is dropped this long after its preparation began (unless completed).
  static constexpr std::int64_t ExpirySeconds = 20 * 60;

  static NewCupsPage* Instance();

  // Scene data.
  engine::GameObject* _content = nullptr;
  engine::Label* _period = nullptr;
  engine::Label* _leftScore = nullptr;
  engine::Label* _rightScore = nullptr;
  engine::Label* _leftName = nullptr;
  engine::Label* _rightName = nullptr;
  UI::Components::LogoImage* _leftLogo = nullptr;
  UI::Components::LogoImage* _rightLogo = nullptr;
  engine::Label* _clock = nullptr;
  engine::Button* _liveButton = nullptr;
  engine::GameObject* _liveText = nullptr;
  engine::Label* _place = nullptr;
  engine::Label* _endTitle = nullptr;
  engine::GameObject* _battleInfo = nullptr;
  engine::GameObject* _wait = nullptr;
  engine::GameObject* _battleDone = nullptr;
  PvpMatchPage* _rinkView = nullptr;
  engine::Button* _closeButton = nullptr;
  engine::Button* _leftInfoButton = nullptr;
  engine::Button* _rightInfoButton = nullptr;
  std::vector<Renderers::CupTeamItemRendererCalendar*> _calendar;
  std::vector<Renderers::CupTeamItemRenderer*> _standings;

  void SetData(std::shared_ptr<Tournament> cup);
  bool IsWaitVisible() const;
  void OpenHistoryId(engine::Guid id);
  void OpenHistory(std::shared_ptr<Tournament> cup);
  void ClosePage();
  // Leaves history mode: the cup rooms page shows again.
  void EndHistory();
  void ShowLeftTeamInfo();
  void ShowRightTeamInfo();
  void OpenAreaPage();
  void OnCloseMatch();

  // The visual seconds of regular time left for a real-time end (180 real
  // seconds are 3600 visual ones), and the period and clock they show.
  static int VisualSecondsLeft(double realSecondsLeft);
  static int PeriodOf(int visualSecondsLeft);
  static std::string ClockOf(int visualSecondsLeft);
  // The events of the own match: A split at the fourth round start; the part
  // that holds both players, else the whole list.
  static std::vector<std::shared_ptr<VisualArea>> OwnAreaEvents(const std::vector<std::shared_ptr<VisualArea>>& all,
                                                                const std::optional<engine::Guid>& player1,
                                                                const std::optional<engine::Guid>& player2);
  // Whether an expired cup is dropped: never while it is a history cup, never when Completed.
  static bool Expires(const Tournament& cup, bool historyMode, const engine::DateTime& now);

  const std::shared_ptr<Tournament>& Cup() const { return cup_; }
  bool IsHistory() const { return historyCup_ != nullptr; }
  bool IsBullites() const { return isBullites; }
  std::int64_t BullitesEnd() const { return playoffBullitesEnd; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnTickTack();
  void CheckScoreUI();
  void FillCalendar(bool ended);
  void SetIcons(const JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant& me,
                const JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant* enemy);
  void ShowBlock(engine::GameObject* block);
  void LiveClock();
  void CheckExpiry();
  void OnFinishRound(std::shared_ptr<Tournament> cup);
  void OnComplete(std::shared_ptr<Tournament> cup);
  bool ShootoutShowing() const;
  bool OnLivePage() const;

  std::shared_ptr<Tournament> cup_;
  std::shared_ptr<Tournament> historyCup_;
  engine::Guid leftUserId_;
  engine::Guid rightUserId_;
  bool isBullites = false;
  std::int64_t playoffBullitesEnd = 0;
  engine::DelayedCall postponed_;
};

}  // namespace Tamvire::Game::Views::Pages
