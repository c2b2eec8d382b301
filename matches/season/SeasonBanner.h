#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matches/season/ExpiryBackoff.h"

namespace Tamvire::Game::Controllers {
class SeasonController;
}

namespace Tamvire::Game::Views {

// The home page's two season banners: the simple season's (its countdown to
// the season end and the season team's power) and the 3x3 season's (its
// countdown to the week end and the section line). Each shows exactly while
// its mode's model exists; a tap opens the mode's page. The countdowns move
// only while the home page shows. An expired countdown reloads the season;
// while the replies keep it expired (or, for 3x3, too distant), further
// reloads wait a doubling delay of at most a minute. A season
// status push hides both banners, sends a player on a season page home and
// reloads after a short random delay; a resume reloads and sends a player on
// a season page home when the mode changed across the pause. Main thread only.
class SeasonBanner final : public engine::Component {
 public:
  static constexpr std::string_view UpdateData = "SeasonBanner.Update";
  static constexpr std::int64_t MaxWeekSeconds = 864000;
  static constexpr float MinReloadDelay = 0.1f;
  static constexpr float MaxReloadDelay = 0.6f;

  // The 3x3 countdown's figure: the seconds left when they lie in (0, 10 days], else 0.
  static std::int64_t Shown3X3Seconds(std::int64_t left);

  void LoadData();
  void LoadDataNoTeam();
  void Reset();
  void UpdateView();
  void OnSecondsTick();
  void OnUnpaused();
  void InstanceOnUpdateSeasonStatusReceived(bool isActive);

  engine::Handle<engine::GameObject> _banner;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::GameObject> _banner3X3;
  engine::Handle<engine::Label> _timer3x3;
  engine::Handle<engine::Label> _section3X3;
  engine::Handle<engine::Button> _bannerButton;
  engine::Handle<engine::Button> _banner3X3Button;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WaitForFirstFetch();
  void TickSimple();
  void Tick3X3();
  void SendHomeFromSeasonPages() const;
  void OnAdminUpdate() { LoadData(); }

  Controllers::SeasonController* _controller = nullptr;
  bool _isUpdating = false;
  std::optional<bool> _lastModeIsSimple;
  ExpiryBackoff _simpleExpiry;
  ExpiryBackoff _expiry3X3;
};

}  // namespace Tamvire::Game::Views
