#include "shell/processes/UpgradeProcessRenderer.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views {

using ZRTools::EventsSystem::EventsManager;

void UpgradeProcessRenderer::RegisterTemplate() {
  engine::Resources::RegisterTemplate(std::string(TemplateName), [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta({400, 80});
    root.AddComponent<engine::Image>()->color({0, 0, 0, 0.6f});
    auto* row = root.AddComponent<UpgradeProcessRenderer>();
    engine::RectTransform* text = engine::RectTransform::Create("Time", &root);
    text->Stretch();
    auto* label = text->gameObject().AddComponent<engine::Label>();
    label->fontSize(36);
    label->alignment(engine::TextAnchor::MiddleCenter);
    label->raycastTarget(false);
    row->timeText = label;
  });
}

void UpgradeProcessRenderer::SetModel(std::shared_ptr<Model> model) {
  _model = std::move(model);
  _complete = false;
  Tick();
}

void UpgradeProcessRenderer::OnEnable() {
  EventsManager::Instance().Add(GameTimer::TikTakSecondEvent, this, &UpgradeProcessRenderer::Tick);
}

void UpgradeProcessRenderer::OnDisable() {
  EventsManager::Instance().Remove(GameTimer::TikTakSecondEvent, this, &UpgradeProcessRenderer::Tick);
}

void UpgradeProcessRenderer::Tick() {
  if (!_model || _complete) return;
  const std::int64_t left = _model->EndUpgradeTimeSeconds();
  if (engine::Label* text = timeText.Get())
    text->text(ZRTools::Utils::MathUtils::SecondsToTimeString(left > 0 ? left : 0));
  if (left > 0) return;
  _complete = true;
  CompleteEvent.Invoke(this);
}

}  // namespace Tamvire::Game::Views
