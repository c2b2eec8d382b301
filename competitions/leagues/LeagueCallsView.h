#pragma once

#include <memory>

#include "data/records/competitions/UserLeagueDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Controllers {
class LeagueController;
}

namespace Tamvire::Game::Views::Pages {

// The calls tab of the league page: the user's call tokens, the section and
// the time left of the current league call, read again on each activation
// and followed by the second tick and the hub's token and end messages. The
// hub listeners live from InitMessages (the league page's wake) to the
// view's destruction, the tick listener only while the view is active.
class LeagueCallsView final : public engine::Component {
 public:
  static constexpr const char* TokensFormat = "{0}/{1}";
  static constexpr const char* SectionKey = "league.call.section";

  // Listens to the call hub messages; the league page calls it when it wakes.
  void InitMessages();
  // Switches the lists to the top teams and loads the call.
  void GetCallMode();
  // The second tick: the call's end and the token wait, each once per load.
  void OnTickSeconds();

  // The user's entry among the call's teams; null when the team takes no part.
  const std::shared_ptr<::UserLeagueDto>& MyUserLeague() const { return _myUserLeague; }

  // Scene data.
  engine::Handle<engine::GameObject> _blockHeader;
  engine::Handle<engine::GameObject> _blockHeaderEmpty;
  engine::Handle<engine::Label> _tokens;
  engine::Handle<engine::GameObject> _timerTokenLine;
  engine::Handle<engine::Label> _timerToken;
  engine::Handle<engine::GameObject> _blockFullHeader;
  engine::Handle<engine::Label> _section;
  engine::Handle<engine::Label> _timerWeek;
  engine::Handle<engine::GameObject> _blockContent;
  engine::Handle<engine::GameObject> _blockNoWar;
  engine::Handle<engine::GameObject> _spinner;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadData();
  void WriteTokens(const ::UserLeagueDto& entry);
  void OnUpdateTokensCountMessage(int newCount);
  void OnLeagueCallCompletedMessage(int place);
  void OnSecond() { OnTickSeconds(); }

  Controllers::LeagueController* _leagueController = nullptr;
  std::shared_ptr<::UserLeagueDto> _myUserLeague;
  bool _manualUpdateSent = false;
  bool _messagesOn = false;
  bool _tickOn = false;
};

}  // namespace Tamvire::Game::Views::Pages
