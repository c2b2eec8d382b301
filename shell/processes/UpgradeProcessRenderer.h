#pragma once

#include <memory>
#include <string_view>

#include "data/models/BaseGameEntityModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views {

// A row of one running upgrade: counts down the model's remaining time on
// the game clock's second tick and reports once when it reaches zero. The
// row of the player development pages takes its place when they exist.
class UpgradeProcessRenderer : public engine::Component {
 public:
  using Model = Models::Base::BaseGameEntityModel;

  engine::Handle<engine::Label> timeText;
  // Raised once, with this row, when the process is complete.
  engine::ListenerEvent<UpgradeProcessRenderer*> CompleteEvent;

  static constexpr std::string_view TemplateName = "Main/UpgradeProcessRow";
  // The row's placeholder template: its time text on a dark strip.
  static void RegisterTemplate();

  void SetModel(std::shared_ptr<Model> model);
  bool ProcessComplete() const { return _complete; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { CompleteEvent.RemoveAllListeners(); }

 private:
  void Tick();

  std::shared_ptr<Model> _model;
  bool _complete = false;
};

}  // namespace Tamvire::Game::Views
