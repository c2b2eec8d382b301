#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/records/progression/CinemaUserInfoDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Pages {

// A video offer: its reward kind's icon and title, the videos left today and
// the watch button, which raises "CinemaPage.StartWatch" with the type.
class CinemaItemRenderer final : public engine::Component {
 public:
  using CinemaItemDto = Network::Data::ResultModels::Dtos::CinemaItemDto;

  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Label> _limit;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::GameObject> _iconMoney;
  engine::Handle<engine::GameObject> _iconGold;
  engine::Handle<engine::GameObject> _iconEnergy;
  engine::Handle<engine::GameObject> _iconPack;
  engine::Handle<engine::Label> _season;
  engine::Handle<engine::GameObject> _seasonGo;

  // `seasonRuns`: the team's season record exists (the pack then brings
  // season coins).
  void SetData(const CinemaItemDto& item, bool seasonRuns);
  const CinemaItemDto& Model() const { return _model; }

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  CinemaItemDto _model;
};

// The cinema: one row per video offer of the server, the countdown to the
// renewal of the limits, and the watching. An advert runs through the
// rewarded-video service; when none is loaded a 15-second substitute bar
// fills and then a claim button reports the same video as watched.
class CinemaPage final : public engine::Component {
 public:
  using CinemaItemType = Network::Data::ResultModels::Dtos::CinemaItemType;
  using CinemaUserInfoDto = Network::Data::ResultModels::Dtos::CinemaUserInfoDto;

  static constexpr std::string_view StartWatchEvent = "CinemaPage.StartWatch";
  static constexpr float SubstituteSeconds = 15;

  engine::Handle<engine::RectTransform> _content;
  engine::Template _itemPrefab;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::RectTransform> _flyFrom;
  engine::Handle<engine::GameObject> _fakeAds;
  engine::Handle<engine::Button> _fakeAdsButton;
  engine::Handle<engine::Image> _adsProgress;
  engine::Handle<engine::RectTransform> _adsBarGloss;

  void UpdateData();
  void FillPage();
  void OnSecondTick();
  void OnWatchClicked(CinemaItemType type);

  const std::shared_ptr<CinemaUserInfoDto>& Model() const { return _model; }
  const std::vector<engine::Handle<CinemaItemRenderer>>& Rows() const { return _rows; }
  // The substitute bar's progress, 0..1; negative while none runs.
  float SubstituteProgress() const { return _substitute; }

  static void Build(engine::GameObject& root);
  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnStartWatch(CinemaItemType type);
  void OnSeasonStatus(bool active);
  void StartSubstitute(CinemaItemType type);
  void SetSubstituteProgress(float value);
  void VideoWatched(CinemaItemType type, bool watched);

  std::shared_ptr<CinemaUserInfoDto> _model;
  std::vector<engine::Handle<CinemaItemRenderer>> _rows;
  bool _isUpdating = false;
  float _substitute = -1;
  CinemaItemType _substituteType{};
};

}  // namespace Tamvire::Game::Views::Pages
