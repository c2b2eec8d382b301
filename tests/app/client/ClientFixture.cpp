/*
 * Drives a running client for the tests. StartInMain brings it to the main scene, and Listen
 * records popup events from the moment it is called. Click feeds pointer input and steps frames
 * until the popup manager has nothing outstanding.
 */
#include "tests/app/client/ClientFixture.h"

#include "app/ScreenOpenStep.h"
#include "data/json/EnumTable.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"

namespace app_test {

bool ClientFixture::StartInMain() {
  return harness.StartSignedIn() && harness.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600);
}

void ClientFixture::Listen() {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // The handlers write through this, so the fixture has to stay alive while popup events can still
  // be sent.
  bus.Add<>(PopupsManager::PopupAddedEvent, [this] { events.push_back("added"); });
  bus.Add<>(PopupsManager::LastPopupRemoved, [this] { events.push_back("last"); });
  bus.Add<PopupType>(PopupsManager::PopupRemovedEvent, [this](const PopupType& type) {
    events.push_back("removed " + data::json::EnumToString(type));
  });
}

void ClientFixture::Click(const engine::GameObject& object) {
  // The object needs a rect transform, as the result of Of is dereferenced directly.
  const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
  const engine::Vector2 centre = rect.center();
  engine::Input::FeedPointerDown(centre);
  engine::Input::FeedPointerUp(centre);
  harness.Driver().Step(2);
  // A page may ask the server on entry and hold the screen until it answers.
  harness.StepUntil(
      [] {
        auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
        // A missing manager counts as idle. The result of the wait is dropped, so a page that
        // stays busy shows up in the test's own checks.
        return popups == nullptr || (popups->PendingRequests().empty() && !popups->PreloaderShowing());
      },
      200);
  harness.Driver().Step(2);
}

}  // namespace app_test
