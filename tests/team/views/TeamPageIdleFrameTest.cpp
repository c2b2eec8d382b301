#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RenderHost.h"
#include "engine/render/TextCache.h"
#include "engine/types/DateTime.h"
#include "engine/ui/UiWorkCounters.h"
#include "game/team/EPSController.h"
#include "home/footer/FooterNavButton.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_views_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Navigation::PageNavigatorManager;

// The work done so far that only a change should cause.
struct Work {
  std::uint64_t rebuilds;
  std::uint64_t textLayouts;
  std::uint64_t textRenders;

  static Work Now(engine::RenderHost& host) {
    return {engine::UiWorkCounters::LayoutRebuilds(), engine::UiWorkCounters::TextLayouts(),
            host.Texts().RenderCount()};
  }
  bool SameChangesAs(const Work& other) const {
    return rebuilds == other.rebuilds && textLayouts == other.textLayouts && textRenders == other.textRenders;
  }
};

// The team page drawn headless, as the player sees it, once nothing changes
// on it: a frame lays nothing out, and shapes and rasterises no text.
TEST(TeamPageIdleFrameTest, AnUnchangedFrameDoesNoLayoutAndShapesNoText) {
  app_test::ClientFixture client;
  engine::RenderHost::Options surface;
  surface.surface.width = 540;
  surface.surface.height = 960;
  std::unique_ptr<engine::RenderHost> host = engine::RenderHost::Create(surface);
  ASSERT_NE(host, nullptr);
  host->AttachToFrameLoop();
  ASSERT_TRUE(client.StartInMain());
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
  }));
  for (auto* button : engine::GameObject::FindObjectsOfType<Tamvire::Game::Views::FooterNavButton>()) {
    if (button->name() == "TeamTab") client.Click(button->gameObject());
  }
  ASSERT_EQ(PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::EPS);
  ASSERT_NE(Tamvire::Game::Views::Pages::EPSPage::Instance(), nullptr);
  ASSERT_TRUE(client.harness.RunUntilSettled());

  // The clock stands still, so no countdown on the screen moves on.
  const std::int64_t now = engine::DateTime::UtcNow().Ticks();
  engine::DateTime::SetClock([now] { return now; });
  struct ClockBack {
    ~ClockBack() { engine::DateTime::SetClock({}); }
  } clockBack;
  // Page animations end: a frame lays nothing out and shapes no text. A
  // reply still on its way would change a text during the idle frames, so
  // none is.
  Work before = Work::Now(*host);
  ASSERT_TRUE(client.harness.StepUntil([&] {
    const Work after = Work::Now(*host);
    const bool idle = after.SameChangesAs(before) && !client.harness.Busy();
    before = after;
    return idle;
  }, 600));

  // A window in which a request went out or a reply came in (a periodic
  // one, on a loaded machine) is not idle: another one is measured.
  constexpr int kIdleFrames = 30;
  Work start{};
  Work end{};
  bool quiet = false;
  for (int window = 0; window < 5 && !quiet; ++window) {
    ASSERT_TRUE(client.harness.RunUntilSettled());
    const std::size_t requests = client.harness.Peer().RecordedCount();
    start = Work::Now(*host);
    client.harness.Driver().Step(kIdleFrames);
    end = Work::Now(*host);
    quiet = client.harness.Peer().RecordedCount() == requests && !client.harness.Busy();
  }
  ASSERT_TRUE(quiet) << "no window of " << kIdleFrames << " frames without a request";
  EXPECT_EQ(end.rebuilds - start.rebuilds, 0u);
  EXPECT_EQ(end.textLayouts - start.textLayouts, 0u);
  EXPECT_EQ(end.textRenders - start.textRenders, 0u);
}

}  // namespace
}  // namespace team_views_test
