#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/records/party/CaptainPartyDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "matches/season/ExpiryBackoff.h"

namespace Tamvire::Game::Controllers {
class CaptainPartyController;
}

namespace Tamvire::Game::Views::Pages {
class CaptainPartyPage;
}

namespace Tamvire::Game::Views::Renderers {

class PlayerRenderer;

// A mission card of the captain party's missions tab. In the list it shows
// the mission's level range (locked when the party's average level lies
// outside it), its bots' power range, its duration and its reward line, and a
// tap asks to take it ("CApParty.Select" with the id). As the selected
// mission it counts down to its end, reloads the party when it is over
// (raising "CapParty.UI") and opens the rewards information popup.
class CaptainMissionRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using CaptainPartyMissionDto = Network::Data::DataModels::Party::CaptainPartyMissionDto;

  static constexpr engine::Color ColorUnavailable{113 / 255.0f, 114 / 255.0f, 62 / 255.0f, 1};
  static constexpr engine::Color ColorAvailable{238 / 255.0f, 224 / 255.0f, 37 / 255.0f, 1};
  // Seconds left of 10 days and one second or more count as none.
  static constexpr std::int64_t CountdownBound = 864001;

  void SetDataList(const CaptainPartyMissionDto& model, int avgLevel);
  void SetDataSelected(const CaptainPartyMissionDto& model, const engine::DateTime& endTime);
  void OnPointerClick(engine::PointerEventData* eventData) override;
  bool Locked() const { return _locked; }
  const std::optional<CaptainPartyMissionDto>& Model() const { return _model; }
  // "{0}-{1}" with the bots' smallest and largest power; "-" without bots.
  static std::string PowerRange(const CaptainPartyMissionDto& model);

  // Scene data.
  engine::Handle<engine::Label> _avgLevels;
  engine::Handle<engine::Label> _powers;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _info;
  engine::Handle<engine::GameObject> _goLock;
  engine::Handle<engine::Image> _colorLevels;
  engine::Handle<engine::Button> _rewardsBtn;
  engine::Color _colorUnavailable = ColorUnavailable;
  engine::Color _colorAvailable = ColorAvailable;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();

  std::optional<CaptainPartyMissionDto> _model;
  std::optional<engine::DateTime> _endTime;
  Controllers::CaptainPartyController* _controller = nullptr;
  bool _manualUpdateSent = false;
  bool _locked = false;
  Views::ExpiryBackoff _backoff;
};

// A member row of the selected mission: the captain, the escaped team name,
// the goals and "captain.party.memberMatches" with the matches played and
// 15. The own row has a play button, the others a details button; both open
// the member's bots. A tap elsewhere opens the club's card.
class CaptainPartyMemberRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using CaptainPartyMemberDto = Network::Data::DataModels::Party::CaptainPartyMemberDto;
  static constexpr int MatchesPerMember = 15;

  void SetData(const CaptainPartyMemberDto& model, Pages::CaptainPartyPage* page);
  void OnPointerClick(engine::PointerEventData* eventData) override;
  static int Goals(const CaptainPartyMemberDto& model);

  engine::Handle<PlayerRenderer> _playerRenderer;
  engine::Handle<engine::Image> _selection;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _goals;
  engine::Handle<engine::Label> _matches;
  engine::Handle<engine::GameObject> _goPlay;
  engine::Handle<engine::GameObject> _goDetails;
  engine::Handle<engine::Button> _btnPlay;
  engine::Handle<engine::Button> _btnDetails;

 protected:
  void Awake() override;

 private:
  void Open();

  std::optional<CaptainPartyMemberDto> _model;
  engine::Handle<Pages::CaptainPartyPage> _page;
};

// A bot row of the matches popup: the number, the power and either the
// result ("{0}:{1}{2}", "Б" after a shoot-out; green only for more goals) or
// "-" in grey, or, for the signed-in member's unplayed bots, a play button.
class CapPartyEnemyRenderer final : public engine::Component {
 public:
  using CaptainPartyResult = Network::Data::DataModels::Party::CaptainPartyResult;
  static constexpr engine::Color NoResultColor{0.5f, 0.5f, 0.5f, 1};

  void SetData(int power, int num, const CaptainPartyResult* result, Pages::CaptainPartyPage* page, bool isMe);
  static std::string ScoreText(const CaptainPartyResult& result);
  int BotId() const { return _botId; }

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _score;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Button> _play;
  engine::Handle<engine::GameObject> _goPlay;
  engine::Handle<engine::GameObject> _goScore;
  AnimButton _animButton;

 protected:
  void Awake() override;

 private:
  int _botId = 0;
  engine::Handle<Pages::CaptainPartyPage> _page;
};

}  // namespace Tamvire::Game::Views::Renderers
