#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympRewardsHolder.h"
#include "data/records/RecordSupport.h"
#include "data/records/city/CareerDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "matches/season/ExpiryBackoff.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CareerController;
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views::Renderers {
class PlayerRenderer;
}

namespace Tamvire::Game::Views {

// The career panel of the hall of fame popup: the match tokens with the time
// to the next one, the career currency, the captain and the highest bot his
// level allows, the next bot with its power and reward, the token purchase
// and the play button with its fill. It redraws from CareerController's
// record after every answer and follows the second tick while the popup is
// shown (OnShow / OnHide).
class CareerOlympView final : public engine::Component {
 public:
  using CareerDto = Network::Data::DataModels::Career::CareerDto;
  using CareerMetaDto = Network::Data::DataModels::Career::CareerMetaDto;
  using MatchInfoDto = Network::Data::DataModels::Career::MatchInfoDto;
  using PlayerPtr = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  // The width of the full play fill, the match's and the answer's fill times.
  static constexpr float MaskWidth = 369.66f;
  static constexpr float MatchSeconds = 6;
  static constexpr float RevealSeconds = 1;
  static constexpr std::string_view MatchPrice = "1";
  static constexpr std::string_view TokensFormat = "{0}/{1}";
  static constexpr std::string_view MaxRivalKey = "career.maxRivalLevel";
  static constexpr std::string_view NeedCapLevelKey = "career.needCapLevel";
  static constexpr std::string_view BotLevelKey = "career.botLevel";
  static constexpr std::string_view NotEnoughTokensKey = "game.olymp.notEnoughTokens";

  // Scene data.
  engine::Handle<engine::GameObject> _blockBot;
  engine::Handle<engine::GameObject> _blockAllPassed;
  engine::Handle<engine::GameObject> _blockNoCap;
  engine::Handle<engine::GameObject> _blockWithCap;
  engine::Handle<engine::Label> _tokensAvailable;
  engine::Handle<engine::Label> _currency;
  engine::Handle<engine::Label> _tokenTimer;
  engine::Handle<engine::Button> _addTokens;
  engine::Handle<engine::Label> _capLevel;
  engine::Handle<engine::Label> _capPower;
  engine::Handle<engine::Label> _capMaxOpponent;
  engine::Handle<Renderers::PlayerRenderer> _capFace;
  engine::Handle<engine::Label> _botLevel;
  engine::Handle<engine::Label> _botPower;
  engine::Handle<engine::Label> _rewardDescr;
  engine::Handle<engine::Label> _capRequirement;
  engine::Handle<engine::Label> _matchPrice;
  Renderers::AnimButton _animButton;
  engine::Handle<engine::Button> _play;
  OlympRewardsHolder _reward;

  // The hall of fame popup's show: follows the tick and loads the record.
  void OnShow();
  // The popup's hiding: stops following the tick.
  void OnHide();
  void FillPage(bool doNotStopAnim = false);
  void OnSeconds();
  void PlayMatch();
  void AddTokens();
  void StartAnim(float dur, bool fromFull);
  void StopAnim(bool enablePlay);
  bool MatchRunning() const { return _matchRunning; }
  bool Listening() const { return _listening; }

  // The captain: the first squad player on slot 0; null when there is none.
  static PlayerPtr Captain(const Controllers::EPSController& squad);
  // The row of the captain-level table for a level: ordered by MaxBotId
  // (stable), the first allowing the level, else the last; none for an
  // empty table.
  static std::optional<CareerMetaDto> MetaRowFor(const Network::Data::SharedList<CareerMetaDto>& meta, int level);
  // "{0} : {1}{2}" with the goals, the goals let in and the shoot-out mark.
  static std::string ScoreText(const MatchInfoDto& match);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowResultPopup(const MatchInfoDto& match);
  void Reload();

  Controllers::CareerController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  // A refresh was asked for since the last fill (a play or the timer's).
  bool _manualUpdateSent = false;
  bool _matchRunning = false;
  bool _listening = false;
  // Shown at least once: coming back with the page follows the tick again.
  bool _shown = false;
  ExpiryBackoff _tokenBackoff;
};

}  // namespace Tamvire::Game::Views
