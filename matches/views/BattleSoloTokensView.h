#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views {

// The solo tab's token panel: the free tokens ("{0}/10"), the paid ones
// ("+{0}", hidden at 0), the time to the next free token and the queue
// button. While active it follows the hub's two token messages, the bus
// event "SoloTokens.Upd" (asks the server) and the second tick; counts that
// change are counted up or down over a second. The queue button opens the
// queue popup, whose confirmation of 9 or more tokens raises the lobby's
// queue event ("PvpRoomPage.PlayRoomQueue", or "CupsRoomPage.PlayRoomQueue"
// for the cup-room panel) with the chosen count.
class BattleSoloTokensView : public engine::Component {
 public:
  static constexpr std::string_view EvtUpdateTokens = "SoloTokens.Upd";
  static constexpr std::string_view PvpQueueEvent = "PvpRoomPage.PlayRoomQueue";
  static constexpr std::string_view CupsQueueEvent = "CupsRoomPage.PlayRoomQueue";
  static constexpr std::string_view TokensFormat = "{0}/10";
  static constexpr std::string_view PayedFormat = "+{0}";
  static constexpr float TweenSeconds = 1;
  // The least queue the lobbies start.
  static constexpr int MinQueue = 9;

  engine::Handle<engine::Label> _txtTokensCount;
  engine::Handle<engine::Label> _txtPayedTokensCount;
  engine::Handle<engine::Label> _txtNextToken;
  engine::Handle<engine::GameObject> _timerGo;
  engine::Handle<engine::Button> _queueButton;
  // Set in the template: the panel of the cup-room lobby.
  bool _isTournament = false;

  // The panel's children on `root`: the counts, the timer block and the queue button.
  static void Build(engine::GameObject& root, bool isTournament);

  // Writes the model's counts, at once or counted over a second; then the timer.
  void UpdateTokens(bool animate);
  // The counts shown (mid-count while they are animated).
  int LastTokens() const { return _lastTokens; }
  int LastPayedTokens() const { return _lastPayedTokens; }
  // A refresh was asked for since the last redraw.
  bool ManualUpdateSent() const { return _manualUpdateSent; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void AskTokens();
  void OnSecondTick();
  void OnTokensCount(int count);
  void OnPayedTokensCount(int count);
  void OnUpdateEvent();
  void OpenQueue();
  void WriteTokens();
  void WritePayed();

  Controllers::TeamController* _teamController = nullptr;
  bool _manualUpdateSent = false;
  int _lastTokens = 0;
  int _lastPayedTokens = 0;
  engine::ValueTweenPtr<int> _tokensTween;
  engine::ValueTweenPtr<int> _payedTween;
};

}  // namespace Tamvire::Game::Views
