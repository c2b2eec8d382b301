/*
 * Runs one row of the upgrade strip from binding a model to reporting that its upgrade is over.
 * SetModel subscribes the row to the model's change event and evaluates the state at once; while
 * the upgrade runs, the seconds-left event drives the time text. Both events can end the process,
 * and both routes meet in Complete, whose flag lets the completion happen once. Listeners of
 * UpgradeComplete must be added before SetModel, because a model that is no longer upgrading
 * completes inside that call.
 */
#include "shell/processes/UpgradeProcessRenderer.h"

#include <string>
#include <utility>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

// One function shared by all rows, made at first use, so it is ready however early SetNameOf runs.
UpgradeProcessRenderer::NameOf& Names() {
  static UpgradeProcessRenderer::NameOf names;
  return names;
}

// The anchors are fractions of the root's width, and the zero size delta makes the text fill that
// span: on the 400 wide template, 0 to 0.6 gives the label 240 and 0.6 to 1 gives the time 160.
engine::Label* AddText(engine::GameObject& root, std::string name, float from, float to) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &root);
  rect->anchorMin({from, 0});
  rect->anchorMax({to, 1});
  rect->sizeDelta({0, 0});
  auto* text = rect->gameObject().AddComponent<engine::Label>();
  text->fontSize(30);
  text->alignment(engine::TextAnchor::MiddleCenter);
  text->raycastTarget(false);
  return text;
}

void CloseFinishPopup() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(PopupType::FinishUpgradePopup);
}

}  // namespace

void UpgradeProcessRenderer::SetNameOf(NameOf nameOf) { Names() = std::move(nameOf); }

void UpgradeProcessRenderer::RegisterTemplate() {
  engine::Resources::RegisterTemplate(std::string(TemplateName), [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta({400, 80});
    root.AddComponent<engine::Image>()->color({0, 0, 0, 0.6f});
    auto* row = root.AddComponent<UpgradeProcessRenderer>();
    row->label = AddText(root, "Label", 0, 0.6f);
    row->timeText = AddText(root, "Time", 0.6f, 1);
    row->completeButton = root.AddComponent<engine::Button>();
  });
}

std::string UpgradeProcessRenderer::TypeName() const {
  return _model ? data::json::EnumToString(_model->EntityType()) : std::string();
}

void UpgradeProcessRenderer::SetModel(std::shared_ptr<Model> model) {
  if (!model) return;
  engine::Log::Info("Active upgrade process-{} Started!", data::json::EnumToString(model->EntityType()));
  if (_model) return;
  _model = std::move(model);
  // The event now holds a delegate on this row, so Unfollow has to remove it before the row goes.
  _model->OnModelChangedEvent().Add(engine::MakeDelegate(this, &UpgradeProcessRenderer::OnModelChanged));
  OnModelChanged();
  SetLabel();
  gameObject().name(TypeName());
}

void UpgradeProcessRenderer::OnEnable() { SetLabel(); }

void UpgradeProcessRenderer::OnModelChanged() {
  if (!_model || _complete) return;
  if (_model->IsUpgrading() && _model->EndUpgradeTimeSeconds() > 0) {
    // The flag keeps later model changes from starting the timer or subscribing a second time;
    // they only refresh the text.
    if (!_followsSeconds) {
      _followsSeconds = true;
      _model->StartUpgradeTimer();
      _model->OnTimerLeftSecondsEvent().Add(engine::MakeDelegate(this, &UpgradeProcessRenderer::OnSecondsLeft));
    }
    OnSecondsLeft(_model->EndUpgradeTimeSeconds());
    return;
  }
  CloseFinishPopup();
  Complete();
}

void UpgradeProcessRenderer::OnSecondsLeft(std::int64_t seconds) {
  if (_complete) return;
  if (engine::Label* text = timeText.Get()) text->text(GameTimer::GetGameTimeString(seconds > 0 ? seconds : 0));
  if (seconds > 0) return;
  CloseFinishPopup();
  Complete();
}

void UpgradeProcessRenderer::Complete() {
  if (_complete) return;
  // Set before the listeners run, so a listener that changes the model cannot raise the event
  // again.
  _complete = true;
  engine::Log::Info("Active Upgrade Process- {} Complete!", TypeName());
  UpgradeComplete.Invoke(this);
  if (completeButton) completeButton->interactable(false);
}

// Needs both a model and a label, so the call from OnEnable does nothing on an unbound row, and
// SetModel fills the text in later.
void UpgradeProcessRenderer::SetLabel() {
  if (!_model || !label) return;
  std::string_view key;
  switch (_model->EntityType()) {
    case Models::Base::EntityType::Equipment:
      key = UpgradeKey;
      break;
    case Models::Base::EntityType::Personal:
      key = TeachingKey;
      break;
    default:
      return;
  }
  const std::string name = Names() ? Names()(*_model) : std::string();
  label->text(ZRTools::Localization::LocaleManager::Instance().GetText(key) + ". " + name + ".");
}

void UpgradeProcessRenderer::Unfollow() {
  if (!_model) return;
  _model->OnModelChangedEvent().Remove(engine::MakeDelegate(this, &UpgradeProcessRenderer::OnModelChanged));
  // A finished countdown has dropped its event with the listeners.
  if (_followsSeconds && !_model->UpgradeTimerComplete()) {
    _model->OnTimerLeftSecondsEvent().Remove(engine::MakeDelegate(this, &UpgradeProcessRenderer::OnSecondsLeft));
  }
  _followsSeconds = false;
}

void UpgradeProcessRenderer::OnDestroy() {
  Unfollow();
  UpgradeComplete.RemoveAllListeners();
}

}  // namespace Tamvire::Game::Views
