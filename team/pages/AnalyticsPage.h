#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/team/AnalyticsModel.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game::Controllers {
class AnalyticsController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The skill report tab of the team information page: the report rhythm
// (7 days free, 3 days with paid reports), the paid reports left, the time to
// the next report and one row per weak point of the last report. Without a
// report the page shows its no-reports state.
class AnalyticsPage : public engine::Component {
 public:
  // A club needs more gold than this for a pack of reports.
  static constexpr int ReportsPackGoldThreshold = 7499;
  static constexpr int PaidReportsPack = 10;

  engine::Handle<engine::Label> _regularity;
  engine::Handle<engine::Label> _payedReports;
  engine::Handle<engine::Label> _nextReport;
  engine::Handle<engine::Button> _payButton;
  engine::Handle<engine::RectTransform> _container;
  // A row: one label, on the template's root or below it.
  engine::Template _rowTemplate;
  engine::Handle<engine::GameObject> _noReportsLabel;
  ZRTools::Utils::Color32 _skillColor{245, 166, 35, 255};

  // The group and name keys of a weak point; none for a key outside the table.
  struct ReportKeys {
    std::string group;
    std::string name;
  };
  static std::optional<ReportKeys> KeysOf(std::string_view key);

  void FillData();
  // The yes of the pay popup: short of gold the shop, else the purchase.
  void BuyReports();
  void OnAnalyticsReceived(bool success);

  const std::shared_ptr<Models::AnalyticsModel>& ShownModel() const { return _model; }
  int InfoRequests() const { return infoRequests_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RequestInfo();
  void OnSecondTick();
  void OnPayPressed();
  void ShowCountdown();

  Controllers::AnalyticsController* _analyticsController = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::shared_ptr<Models::AnalyticsModel> _model;
  // The report time whose expiry was asked about, so an expired report is
  // asked for once, not at every tick.
  std::optional<std::int64_t> askedForExpiry_;
  int infoRequests_ = 0;
};

}  // namespace Tamvire::Game::Views::Pages
