#include "tests/app/client/ClientFixture.h"

#include "app/ScreenOpenStep.h"

namespace app_test {

namespace {

engine::Button* AddButton(engine::GameObject& root, const char* name, engine::Vector2 position) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &root);
  rect->sizeDelta({300, 120});
  rect->anchoredPosition(position);
  rect->gameObject().AddComponent<engine::Image>();
  return rect->gameObject().AddComponent<engine::Button>();
}

engine::Label* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 position) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &root);
  rect->sizeDelta({800, 120});
  rect->anchoredPosition(position);
  return rect->gameObject().AddComponent<engine::Label>();
}

}  // namespace

void ClientFixture::EnsureAlertTemplate() {
  const std::string path = Tamvire::Game::PopupTemplatePath(PopupType::AlertPopup);
  if (engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* popup = root.AddComponent<Tamvire::Game::Popups::BasePopup>();
    auto& c = popup->_basePopupControls;
    c.title = AddLabel(root, "Title", {0, 300});
    c.textField = AddLabel(root, "Text", {0, 100});
    c.yesButton = AddButton(root, "Yes", {-200, -300});
    c.noButton = AddButton(root, "No", {200, -300});
  });
}

bool ClientFixture::StartInMain() {
  return harness.StartSignedIn() && harness.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 100);
}

void ClientFixture::Listen() {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add<>(PopupsManager::PopupAddedEvent, [this] { events.push_back("added"); });
  bus.Add<>(PopupsManager::LastPopupRemoved, [this] { events.push_back("last"); });
  bus.Add<PopupType>(PopupsManager::PopupRemovedEvent, [this](const PopupType& type) {
    events.push_back("removed " + data::json::EnumToString(type));
  });
}

void ClientFixture::Click(const engine::GameObject& object) {
  const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
  const engine::Vector2 centre = rect.center();
  engine::Input::FeedPointerDown(centre);
  engine::Input::FeedPointerUp(centre);
  harness.Driver().Step(2);
}

}  // namespace app_test
