/*
 * Lets the player move free points to the fives one at a time on a local copy, then sends the
 * whole spread to the server. UpdateData copies the captain's points, OnPlus changes the copy and
 * Fill redraws everything from it. Only a successful reply writes to the captain, after which
 * TakePoints copies the points back. Applying closes the popup, while a reset leaves it open and
 * redraws it.
 */
#include "team/captain/CaptainPointsPopup.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/team/CaptainRequests.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/captain/CaptainAlerts.h"
#include "team/captain/CaptainStyle.h"
#include "game/team/EPSController.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Captain {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::QueryModels::DistributeCaptainPointsRequest;
using S = CaptainStyle;

Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

}  // namespace

// For a bar 520 wide and half full the inner width is 510, its half 255 and the gloss 225. At a
// fill of 0.05 the result would be 25.5 - 30, so it is held at 0.
float CaptainPointsPopup::GlossWidth(float parentWidth, float fill) {
  const float inner = std::max(0.0f, parentWidth - S::GlossInset);
  return std::max(0.0f, inner * std::clamp(fill, 0.0f, 1.0f) - S::GlossShortfall);
}

void CaptainPointsPopup::Awake() {
  for (int i = 0; i < Fives; ++i) {
    // The index is captured by value, so each button keeps its own five after the loop has ended.
    if (_plus[i]) _plus[i]->onClick().AddListener([this, i] { OnPlus(i); });
  }
  if (_applyBtn) {
    _applyBtn->onClick().AddListener([this] { OnApply(); });
    // There is nothing to send until OnPlus has moved a point.
    _applyBtn->interactable(false);
  }
  if (_resetBtn) _resetBtn->onClick().AddListener([this] { OnReset(); });
  const GS_Constants& constants = GameData::GSConstData();
  if (_resetPrice) _resetPrice->text(std::to_string(constants.CaptainResetPointsPrice()));
  // Fill multiplies by this value, so Awake has to run before the data arrives, or the percentages
  // show 0.
  _percPerPoint = constants.CaptainPowerPercPerPoint();
}

// A captain's points list may be shorter than five (or absent): the missing
// entries count as 0.
void CaptainPointsPopup::TakePoints() {
  _points.fill(0);
  const auto& points = _model ? _model->CaptainPoints() : nullptr;
  if (!points) return;
  // Entry 0 holds the free points, entries 1 to 4 the fives.
  for (std::size_t i = 0; i < _points.size() && i < points->size(); ++i) _points[i] = (*points)[i];
}

void CaptainPointsPopup::UpdateData() {
  const Model* model = std::any_cast<Model>(&_data);
  if (model == nullptr || !*model) {
    engine::Log::Warning("CaptainPointsPopup: its data is not a player");
    return;
  }
  _model = *model;
  TakePoints();
  // Entry 0 is skipped because free points need no reset: {12, 0, 0, 0, 0} leaves the button off,
  // {10, 2, 0, 0, 0} turns it on.
  if (_resetBtn) _resetBtn->interactable(std::any_of(_points.begin() + 1, _points.end(), [](int p) { return p > 0; }));
  Fill();
}

void CaptainPointsPopup::Fill() {
  if (_captainLocPtsDistributed) {
    _captainLocPtsDistributed->Args(std::vector<std::string>{std::to_string(std::accumulate(_points.begin() + 1, _points.end(), 0))});
  }
  if (_captainLocPtsAvailable) _captainLocPtsAvailable->Args(std::vector<std::string>{std::to_string(_points[0])});
  for (int i = 0; i < Fives; ++i) {
    const int p = _points[static_cast<std::size_t>(i) + 1];
    if (_percents[i]) _percents[i]->text(engine::TextFormat::Format(S::PercentFormat, _percPerPoint * p).text);
    // The cast keeps the fraction: 475 of 950 gives 0.5, where whole-number division would give 0.
    const float fill = static_cast<float>(p) / S::MaxFivePoints;
    if (_progress[i]) _progress[i]->fillAmount(fill);
    if (_plus[i]) _plus[i]->interactable(p < S::MaxFivePoints);
    if (_progressGloss[i]) {
      engine::RectTransform* parent = _progressGloss[i]->parentRect();
      const float width = parent != nullptr ? parent->rect().width : 0;
      _progressGloss[i]->sizeDelta({GlossWidth(width, fill), _progressGloss[i]->sizeDelta().y});
    }
  }
}

void CaptainPointsPopup::OnPlus(int five) {
  // A plus moves one point from entry 0 to a five, so the total stays the same. The limit per five
  // is kept by Fill, which turns the button off at MaxFivePoints.
  if (five < 0 || five >= Fives || _points[0] <= 0) return;
  ++_points[static_cast<std::size_t>(five) + 1];
  --_points[0];
  Fill();
  if (_applyBtn) _applyBtn->interactable(true);
}

void CaptainPointsPopup::OnApply() {
  if (!_model || !applyGuard_.Allow()) return;
  const DistributeCaptainPointsRequest request(_model->Id(), _points[0], _points[1], _points[2], _points[3], _points[4]);
  // The reply may come after the popup is gone; the handle can be tested then, a plain this could
  // not.
  engine::Handle<CaptainPointsPopup> self(this);
  KVServerRequests::TeamCaptainDistributePoints(
      request, [self](KVServerRequests::Result<KVServerRequests::Ptr<DistributeCaptainPointsRequest>> result) {
        // On failure the local spread stays on screen and the captain keeps his old points.
        if (!self || !self->_model || !result.IsSuccess() || !result.Data) return;
        const auto& reply = *result.Data;
        self->_model->CaptainPoints(
            std::make_shared<std::vector<int>>(std::vector<int>{reply.Available, reply.Five1, reply.Five2, reply.Five3, reply.Five4}));
        self->TakePoints();
        // Copied out first, because hiding can destroy the popup and its members with it.
        const auto done = self->OnApplyComplete;
        self->HidePopup();
        if (done) done();
      });
}

void CaptainPointsPopup::OnReset() {
  auto* popups = Popups::PopupsManager::Instance();
  // The guard is asked last, so a press that cannot open the question does not use it.
  if (popups == nullptr || !_model || !resetGuard_.Allow()) return;
  Popups::IPopup* confirm = popups->AddPopup(PopupType::AlertPopup, true, true, true);
  if (confirm == nullptr) return;
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  const int price = GameData::GSConstData().CaptainResetPointsPrice();
  engine::Handle<CaptainPointsPopup> self(this);
  confirm->HideButtons(false, false)
      .SetTitle(locale.GetText(S::ConfirmResetKey, {engine::FormatArg(price)}), false)
      .SetButtonLabels(S::YesKey, S::NoKey)
      .SetCallbacks([self] {
        if (self) self->SendReset();
      });
}

void CaptainPointsPopup::SendReset() {
  if (!_model) return;
  engine::Handle<CaptainPointsPopup> self(this);
  KVServerRequests::TeamCaptainResetPoints(_model->Id(), [self](KVServerRequests::Result<int> result) {
    if (!self || !self->_model) return;
    if (!result.IsSuccess()) {
      const std::optional<std::string> code = CaptainAlerts::GeneralError(result);
      if (code && *code == S::NotEnoughGoldCode) CaptainAlerts::ShowClose(S::NotEnoughGoldKey);
      return;
    }
    // The reply's number becomes the free points and every five drops to 0: a reply of 50 gives
    // {50, 0, 0, 0, 0}.
    self->_model->CaptainPoints(std::make_shared<std::vector<int>>(std::vector<int>{result.Data, 0, 0, 0, 0}));
    self->TakePoints();
    self->Fill();
    if (Controllers::EPSController* squad = Squad()) squad->UpdatePlayersInTeam();
    if (self->OnApplyComplete) self->OnApplyComplete();
    if (self->_resetBtn) self->_resetBtn->interactable(false);
  });
}

}  // namespace Tamvire::Game::Captain
