#pragma once

#include <string>
#include <vector>

#include "city/views/CityPopups.h"
#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/records/city/CityRivalDto.h"
#include "matches/season/ExpiryBackoff.h"

namespace Tamvire::Game::Views {

// One rival of the arena: its rewards, power and logo, and the play button
// until the match is played, then the score.
class CityRivalRenderer final : public engine::Component {
 public:
  using CityRivalDto = Network::Data::DataModels::CityRivalDto;
  static constexpr std::string_view Template = "City/RivalRow";
  static constexpr std::string_view NameFormat = "Arena Rival {0}";
  static constexpr std::string_view ResultFormat = "{0}:{1}";

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _rwdCurrency;
  engine::Handle<engine::Label> _rwdFans;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Label> _result;
  engine::Handle<engine::Image> _logo;
  engine::Handle<engine::Button> _play;
  Renderers::AnimButton _animButton;
  CityRivalDto _model;

  void SetData(const CityRivalDto& model, int num);
  void OnPlay();
  void Clear();
  // Won when both goal counts are there and fewer were let in.
  static bool IsWin(const CityRivalDto& model);

  static void Build(engine::GameObject& root);
};

// The arena: the club's top power, the time to the next rivals and a row per
// rival. A tap on play hands the match to the city page.
class CityPopupArena final : public CityBasePopup {
 public:
  engine::Handle<engine::Label> _maxPower;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::GameObject> _container;
  engine::Handle<engine::GameObject> _topBlock;
  bool _manualUpdateSent = false;
  std::vector<engine::Handle<CityRivalRenderer>> _renderers;

  void Tick();
  void FillRivals();

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow(BuildingType type) override;

 private:
  ExpiryBackoff _backoff;
  bool _ticking = false;
};

}  // namespace Tamvire::Game::Views
