#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/BasePopup.h"
#include "team/captain/PressGuard.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Captain {

// Spreads the captain's free points over the four fives and resets them
// for gold. It works on a copy of the captain's points: the captain changes
// only when the server confirms the spreading or the reset. Its data is the
// captain (std::shared_ptr<PlayerTeamModel>). Main thread only.
class CaptainPointsPopup final : public Popups::BasePopup {
 public:
  using Model = std::shared_ptr<Models::EPS::PlayerTeamModel>;
  static constexpr int Fives = 4;

  // The gloss width at a fill amount: the fill's share of the bar's inner
  // width less the gloss's shortfall, never below 0.
  static float GlossWidth(float parentWidth, float fill);

  // Set by the opener: runs after the points were applied or reset.
  std::function<void()> OnApplyComplete;

  const std::array<int, Fives + 1>& Points() const { return _points; }

  engine::Handle<engine::Button> _applyBtn;
  engine::Handle<engine::Button> _resetBtn;
  engine::Handle<engine::Label> _resetPrice;
  engine::Handle<ZRTools::Helpers::UITextLocalizator> _captainLocPtsDistributed;
  engine::Handle<ZRTools::Helpers::UITextLocalizator> _captainLocPtsAvailable;
  std::array<engine::Handle<engine::Label>, Fives> _percents;
  std::array<engine::Handle<engine::Image>, Fives> _progress;
  std::array<engine::Handle<engine::RectTransform>, Fives> _progressGloss;
  std::array<engine::Handle<engine::Button>, Fives> _plus;

  void OnPlus(int five);
  void OnApply();
  void OnReset();

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  void Fill();
  void SendReset();
  void TakePoints();

  Model _model;
  PressGuard applyGuard_;
  PressGuard resetGuard_;
  std::array<int, Fives + 1> _points{};
  double _percPerPoint = 0;
};

}  // namespace Tamvire::Game::Captain
