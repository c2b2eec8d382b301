/*
 * Shows the skill report and lets the player ask for a paid pack of reports. Enabling the page
 * requests the report, and each reply, whether to a request or to a purchase, ends in FillData,
 * which redraws everything from the controller's current model. A tick every second refreshes the
 * countdown and requests a new report when the shown one expires. Replies and popup callbacks hold
 * a handle to the page instead of a raw pointer, because they can arrive after it is gone.
 */
#include "team/pages/AnalyticsPage.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/AnalyticsController.h"
#include "game/team/TeamController.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::Localization::LocaleManager;

// Groups shorter than eight leave the remaining keys as empty views, which KeysOf has to skip.
struct ReportGroup {
  std::string_view group;
  std::array<std::string_view, 8> keys;
};

// The weak points a report names, by group. The team group's names drop the
// "t_" of their key.
constexpr std::array<ReportGroup, 4> kGroups = {{
    {"game.analytics.weak.player",
     {"steal", "dribbling", "powerreception", "discipline", "throw", "speed", "faceoff", "stamina"}},
    {"game.analytics.weak.goalkeeper", {"reaction", "reliability"}},
    {"game.analytics.weak.coach", {"attack", "goalkeeper", "motivation", "defense", "train"}},
    {"game.analytics.weak.team", {"t_attack", "t_deffense"}},
}};

// Accepts a null object and leaves one alone that already has the wanted state.
void SetActive(engine::GameObject* object, bool value) {
  if (object != nullptr && object->activeSelf() != value) object->SetActive(value);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.Get()) shown->text(std::move(text));
}

// Gives null when there is no game root yet, so callers have to check the result.
template <class T>
T* FindController() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

}  // namespace

// Searches the groups in order and builds the two locale keys of the first match. For example,
// "attack" is found under the coach and gives "game.analytics.attack", while "t_attack" is found
// under the team and gives "game.analyticsC.attack".
std::optional<AnalyticsPage::ReportKeys> AnalyticsPage::KeysOf(std::string_view key) {
  for (const ReportGroup& group : kGroups) {
    for (std::string_view entry : group.keys) {
      // Without the empty test, an empty key would match the first unused slot of the goalkeeper
      // group.
      if (entry.empty() || entry != key) continue;
      if (group.group == "game.analytics.weak.team") {
        return ReportKeys{std::string(group.group), "game.analyticsC." + std::string(key.substr(2))};
      }
      return ReportKeys{std::string(group.group), "game.analytics." + std::string(key)};
    }
  }
  return std::nullopt;
}

void AnalyticsPage::Awake() {
  _analyticsController = FindController<Controllers::AnalyticsController>();
  _teamController = FindController<Controllers::TeamController>();
  if (engine::Button* button = _payButton.Get()) {
    button->onClick().AddListener(engine::MakeDelegate(this, &AnalyticsPage::OnPayPressed));
  }
}

void AnalyticsPage::OnDestroy() {
  if (engine::Button* button = _payButton.Get()) {
    button->onClick().RemoveListener(engine::MakeDelegate(this, &AnalyticsPage::OnPayPressed));
  }
}

void AnalyticsPage::OnEnable() {
  // Forgetting the expiry already asked about lets a report that is still expired be requested
  // again when the page is reopened.
  askedForExpiry_.reset();
  RequestInfo();
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &AnalyticsPage::OnSecondTick));
}

void AnalyticsPage::OnDisable() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &AnalyticsPage::OnSecondTick));
}

void AnalyticsPage::RequestInfo() {
  ++infoRequests_;
  engine::Handle<AnalyticsPage> self(this);
  const auto received = [self](bool success) {
    if (AnalyticsPage* page = self.Get()) page->OnAnalyticsReceived(success);
  };
  if (_analyticsController != nullptr) {
    _analyticsController->GetAnalyticsInfo(received);
  } else {
    // Without a controller the failed reply is delivered at once, which brings up the no-reports
    // state.
    received(false);
  }
}

void AnalyticsPage::OnSecondTick() {
  if (!_model) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(_model->NextReport);
  // An unset optional differs from any time, so the first expiry always asks. Later ticks find the
  // same NextReport and stay quiet until a model with another time expires.
  if (left < 1 && askedForExpiry_ != _model->NextReport) {
    askedForExpiry_ = _model->NextReport;
    RequestInfo();
  }
  // The request above may be answered before it returns and replace the model, so ShowCountdown
  // checks the model again.
  ShowCountdown();
}

void AnalyticsPage::ShowCountdown() {
  if (!_model) return;
  SetText(_nextReport, GameTimer::GetGameTimeString(GameTimer::TimeLeftSeconds(_model->NextReport)));
}

// The success flag is not used: after a failure the page still draws whatever model the controller
// holds.
void AnalyticsPage::OnAnalyticsReceived(bool) { FillData(); }

void AnalyticsPage::FillData() {
  _model = _analyticsController != nullptr ? _analyticsController->Model() : nullptr;
  engine::GameObject* pay = _payButton ? &_payButton->gameObject() : nullptr;
  engine::GameObject* payed = _payedReports ? &_payedReports->gameObject() : nullptr;
  if (engine::RectTransform* container = _container.Get()) {
    // The old rows go first, before the early return below, so repeated fills do not pile up and a
    // missing model leaves no rows behind.
    ExtensionMethods::RemoveChildren(container->gameObject());
  }
  if (!_model) {
    // No report has been received: nothing to count down to and nothing to pay for.
    SetActive(pay, false);
    SetActive(payed, false);
    SetText(_regularity, "");
    SetText(_nextReport, "");
    SetActive(_noReportsLabel.Get(), true);
    return;
  }
  engine::Log::Warning("{}", _model->NextReport);
  const LocaleManager& locale = LocaleManager::Instance();
  // The day counts passed to the texts are 7 and 3, whatever digit the key itself carries.
  if (_model->PayedReports < 1) {
    SetActive(pay, true);
    SetActive(payed, false);
    SetText(_regularity, locale.GetText("game.common.5days", {7}));
  } else {
    SetText(_regularity, locale.GetText("game.common.2days", {3}));
    SetActive(pay, false);
    SetActive(payed, true);
    SetText(_payedReports, locale.GetText("game.analytics.payedReports", {_model->PayedReports, PaidReportsPack}));
  }
  ShowCountdown();
  // A model can exist with an empty last report; the label then appears together with the running
  // countdown.
  SetActive(_noReportsLabel.Get(), _model->LastReport.empty());
  engine::RectTransform* container = _container.Get();
  if (container == nullptr) return;
  for (const std::string& key : _model->LastReport) {
    const std::optional<ReportKeys> keys = KeysOf(key);
    if (!keys) {
      engine::Log::Warning("AnalyticsPage: the report names an unknown weak point, skipped");
      continue;
    }
    // Upper case is applied to the translated name before the colouring call, so nothing that call
    // adds is changed.
    const std::string name = ExtensionMethods::GetUITextColorFormated(
        engine::TextCase::ToUpper(locale.GetText(keys->name)), _skillColor);
    engine::GameObject* row = engine::Instantiate(_rowTemplate, &container->gameObject()).Get();
    if (row == nullptr) continue;
    if (auto* label = row->GetComponentInChildren<engine::Label>(true)) {
      label->text(locale.GetText(keys->group) + ExtensionMethods::AddPrefix(name, ' '));
    }
  }
}

void AnalyticsPage::OnPayPressed() {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  engine::Handle<AnalyticsPage> self(this);
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::BuyShortReportsPopup, true, true, false)) {
    popup->SetCallbacks([self] {
      if (AnalyticsPage* page = self.Get()) page->BuyReports();
    });
  }
}

void AnalyticsPage::BuyReports() {
  // With 7499 gold the player is sent to the shop, with 7500 the purchase goes out. Without team
  // data the comparison is passed over and the request still goes to the controller.
  if (_teamController != nullptr && _teamController->TeamData() != nullptr &&
      _teamController->TeamData()->gold() <= ReportsPackGoldThreshold) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
    return;
  }
  engine::Handle<AnalyticsPage> self(this);
  const auto received = [self](bool success) {
    if (AnalyticsPage* page = self.Get()) page->OnAnalyticsReceived(success);
  };
  if (_analyticsController != nullptr) _analyticsController->BuyReports(received);
}

}  // namespace Tamvire::Game::Views::Pages
