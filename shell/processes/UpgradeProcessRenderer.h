#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/models/BaseGameEntityModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views {

// A row of one running upgrade of the active-processes strip. It binds one
// model, follows its changes and, while it upgrades, its seconds-left
// countdown; when the upgrade is over (the countdown at 0, or a change that
// ends it) it closes the finish-upgrade popup and completes once, raising
// UpgradeComplete. Its label names the equipment being upgraded or the
// employee being taught. Nothing in the game starts timed upgrades yet, so no
// row is created outside tests. Main thread only.
class UpgradeProcessRenderer : public engine::Component {
 public:
  using Model = Models::Base::BaseGameEntityModel;
  // The name of the thing upgraded, for the label; the owner of the models installs it.
  using NameOf = std::function<std::string(const Model&)>;

  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Label> label;
  engine::Handle<engine::Button> completeButton;
  // Raised once, with this row, when the process is complete.
  engine::ListenerEvent<UpgradeProcessRenderer*> UpgradeComplete;
  // The name the strip's manager knew the event by.
  engine::ListenerEvent<UpgradeProcessRenderer*>& CompleteEvent = UpgradeComplete;

  static constexpr std::string_view TemplateName = "Main/UpgradeProcessRow";
  static constexpr std::string_view UpgradeKey = "game.main.upgrade";
  static constexpr std::string_view TeachingKey = "game.main.teaching";
  // The row's template: its label and time text on a dark strip.
  static void RegisterTemplate();
  static void SetNameOf(NameOf nameOf);

  // Binds the model the first time only; later calls only log.
  void SetModel(std::shared_ptr<Model> model);
  bool ProcessComplete() const { return _complete; }
  const std::shared_ptr<Model>& BoundModel() const { return _model; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnModelChanged();
  void OnSecondsLeft(std::int64_t seconds);
  void Complete();
  void SetLabel();
  void Unfollow();
  std::string TypeName() const;

  std::shared_ptr<Model> _model;
  bool _complete = false;
  bool _followsSeconds = false;
};

}  // namespace Tamvire::Game::Views
