#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/enums/DtoEnums.h"
#include "data/records/progression/TutorialDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/progression/RTE.h"
#include "game/progression/TutorialProgress.h"
#include "progression/pages/RewardTakeQueue.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views {
class TutorialTasksButton;
}

namespace Tamvire::Game::Views::Renderers {
class TutorialTaskItemRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The beginner checklist (page TutorialTasks): the main half or the city
// half of the tasks, a go-to per open task and a take per done one, the
// takes collected one at a time with a flight of the reward icons. It drives
// the home and city buttons that open it (shown while their half has a
// reward not collected, with a badge of the rewards waiting) and receives
// every feature's report of a done task (AddProgress). At most one exists,
// created with the main screen. Main thread only.
class TutorialTasksPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;
  using TutorialStepDto = Network::Data::ResultModels::Dtos::TutorialStepDto;
  using TutorialDto = Network::Data::ResultModels::Dtos::TutorialDto;
  using Row = Renderers::TutorialTaskItemRenderer;
  using RTE = Models::RTE;
  enum class Mode { Main = 0, City = 1 };
  using Steps = std::vector<std::shared_ptr<TutorialStepDto>>;

  using QueueItem = RewardTakeQueue<Row>::Item;

  static constexpr std::string_view ChatSeparatorEvent = "ChatPage.Separator";
  // The first type of the city half.
  static constexpr int FirstCityType = 1001;
  static constexpr float AppearStep = 0.02f;

  // The number of rewards waiting, from the sign-in, for the home badge
  // until the page's own data arrives.
  static inline std::optional<int> _count;

  // The page, or null.
  static TutorialTasksPage* Instance() { return _instance.Get(); }
  // Reports a done task: sent to the server while the page exists, the
  // task's half is offered and its step is not yet done. Never throws.
  static void AddProgress(TutorialStepType step) { Controllers::TutorialProgress::AddProgress(step); }
  // Stores the sign-in's count; while the page has no data of its own, the
  // home button and badge follow it.
  static void UpdateData(std::optional<int> count);
  // Loads the checklist ("Tutorial/GetTutorialUserData"); on success stores,
  // orders and shows it, then runs the callback. A failure changes nothing.
  void UpdateData(bool isBackgroundRequest, std::function<void()> callback = {});
  // Called by the city screen when it is shown or filled.
  void UpdateCity();
  void SetMainMode() { CurMode = Mode::Main; }
  void SetCityMode() { CurMode = Mode::City; }
  // Gives a button its half's visibility and badge.
  void ApplyButton(TutorialTasksButton& button);

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  // The row event of a take.
  void OnGainRewardClicked(RTE kind, Row* row, bool isActiv);

  Mode CurMode = Mode::Main;
  // The steps of both halves in display order; null until the first load.
  const std::shared_ptr<Steps>& Data() const { return _dto; }
  const std::vector<Row*>& Rows() const { return _items; }
  Row* SummaryRow() const { return _summary; }
  const std::deque<QueueItem>& Queue() const { return _gainRewardsQueue.Items(); }
  bool ButtonShown(Mode mode) const { return mode == Mode::City ? _cityButtonShown : _homeButtonShown; }

  static bool IsCity(TutorialStepType type) { return static_cast<int>(type) >= FirstCityType; }
  // Every step of the half has its reward collected (a half without steps too).
  static bool GetIsAllCompleted(const Steps& steps, Mode mode);
  // The badge of a half: the number shown, or none for a hidden badge.
  static std::optional<int> BadgeOf(const Steps* steps, std::optional<int> count, Mode mode);
  // The display order: the daily tasks where the e-mail binding stood, then
  // the daily pack first, the paid pack second and the captain before them.
  static void Reorder(Steps& steps);

  // Layout data.
  engine::Button* _closeButton = nullptr;
  engine::RectTransform* _container = nullptr;
  engine::Template _rowTemplate;

  static void Build(engine::GameObject& root);
  static void Register();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Report(TutorialStepType type);
  void FillList();
  void OnShow();
  void OnHide();
  void SetButtonShown(Mode mode, bool shown);
  void UpdateBadge(Mode mode);
  void SendCollect();
  void OnCollectResult(bool success);
  void OnFlyComplete();
  void FinishCollect(bool success);
  void StopListening();
  Steps HalfOf(Mode mode) const;
  std::shared_ptr<TutorialStepDto> StepOf(TutorialStepType type) const;

  static inline engine::Handle<TutorialTasksPage> _instance;
  std::shared_ptr<Steps> _dto;
  bool _reloadAttempt = false;
  bool _isUpdating = false;
  bool _shown = false;
  bool _listening = false;
  bool _homeButtonShown = false;
  bool _cityButtonShown = false;
  std::vector<Row*> _items;
  Row* _summary = nullptr;
  RewardTakeQueue<Row> _gainRewardsQueue;
};

}  // namespace Tamvire::Game::Views::Pages
