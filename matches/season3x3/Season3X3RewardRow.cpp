/*
 * Decides whether a season reward can be taken and draws the row to match. SetData turns the
 * reward's Id into a level and a stage, compares the level with the points, and stores the result
 * in canTake_, which drives the state mark, the button and the tap listener. A tap changes nothing
 * in the row: it raises the event, and the row shows a new state at the next SetData.
 */
#include "matches/season3x3/Season3X3RewardRow.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "matches/season3x3/Season3X3Style.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = Pages::Season3X3Style;

engine::RectTransform* Part(engine::GameObject& parent, std::string name, float from, float to) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({from, 0});
  rect->anchorMax({to, 1});
  rect->sizeDelta({0, 0});
  return rect;
}

}  // namespace

void Season3X3RewardRow::Awake() {
  if (!_take) return;
  _take->onClick().AddListener([this] {
    if (!canTake_) return;
    // The place is measured at the tap, so it is right even if the row has moved since it was
    // drawn. The event carries the centre of the button, not of the row.
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&_take->gameObject()));
    ZRTools::EventsSystem::EventsManager::Instance().Call(TakeRewardEvent, rewardId_, rect.center());
  });
}

// Dividing by 10 drops the stage digit; the subtraction then removes the marker and makes the step
// zero-based. Id 23 gives 2 and index 1, Id 123 gives 12 and also index 1, and Id 1102 gives 110
// and index 9. Ids below 10 give -1, so callers must check the range before indexing.
int Season3X3RewardRow::LevelIndex(int rewardId) {
  const int step = rewardId / 10;
  if (rewardId < 100) return step - 1;
  if (rewardId < 1000) return step - 11;
  return step - 101;
}

void Season3X3RewardRow::SetData(const std::shared_ptr<RushRewardDto>& reward, bool stage2, bool stage3,
                                 const Network::Data::SharedList<int>& levels, double stagePoints) {
  // Without a reward the row keeps what it showed before, including its id and whether it can be
  // taken.
  if (!reward) return;
  rewardId_ = reward->Id;
  const int index = LevelIndex(reward->Id);
  // The index is checked for being negative before the cast, since a negative value would turn
  // into a huge unsigned one. A missing list or an index past its end means the reward has no
  // level.
  const bool hasLevel = levels && index >= 0 && static_cast<std::size_t>(index) < levels->size();
  const int level = hasLevel ? (*levels)[static_cast<std::size_t>(index)] : 0;
  // The first stage is always open; a reward without a level of its own is never reached.
  const int stage = reward->Id % 10;
  const bool stageOpen = stage == 2 ? stage2 : stage == 3 ? stage3 : true;
  // Reaching the level exactly is enough. For Id 122 with levels 100 and 250 the index is 1 and
  // the level 250; at 260 points the reward is reached, but it can be taken only if stage2 is also
  // true.
  const bool reached = hasLevel && stagePoints >= level;
  canTake_ = !reward->IsCollected && reached && stageOpen;
  if (_title) {
    std::string text = data::json::EnumToString(reward->RewardType);
    if (reward->Amount) text += " x" + std::to_string(*reward->Amount);
    _title->text(text);
  }
  if (_points) _points->text(hasLevel ? std::to_string(level) : std::string());
  // A collected reward shows its mark, a reward not yet reached or in a closed stage the locked mark.
  if (_state) _state->text(reward->IsCollected ? std::string(Style::CollectedMark)
                           : canTake_         ? std::string()
                                              : std::string(Style::LockedMark));
  if (_take) {
    // The button itself is hidden, not its holder, so the other columns keep their places.
    _take->gameObject().SetActive(canTake_);
    _take->interactable(canTake_);
  }
}

void Season3X3RewardRow::PlayAppear(float delay) {
  gameObject().localScale({0, 0, 1});
  engine::TweenScale(&gameObject(), {1, 1, 1}, 0.2f)->SetDelay(delay);
}

void Season3X3RewardRow::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({Style::ProgressWidth, Style::RowHeight});
  // The preferred height repeats the row's own height for a parent that lays out its children by
  // their layout elements.
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::RowHeight);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<Season3X3RewardRow>();
  row->_points = Pages::PageWidgets::AddLabel(Part(root, "Points", 0, 0.2f)->gameObject(), "Text", "",
                                              Style::SmallFontSize, Style::Mark);
  row->_title = Pages::PageWidgets::AddLabel(Part(root, "Title", 0.2f, 0.65f)->gameObject(), "Text", "",
                                             Style::SmallFontSize, Style::Text);
  row->_state = Pages::PageWidgets::AddLabel(Part(root, "State", 0.65f, 0.75f)->gameObject(), "Text", "",
                                             Style::SmallFontSize, Style::Fill);
  row->_take = Pages::PageWidgets::AddButton(Part(root, "TakeHolder", 0.75f, 1)->gameObject(), "TakeButton", "TAKE",
                                             Style::SmallFontSize, Style::Button, Style::Text);
  engine::RectTransform::Of(&row->_take->gameObject())->Stretch();
}

}  // namespace Tamvire::Game::Views::Renderers
