/*
 * Shows one step of a track as a row that folds open and shut, with progress counters, an overall
 * percent and two rewards. The row is first given its step by index, which decides the visible
 * counters, and is then updated with the club's track as often as that changes; without a step,
 * updates and presses do nothing. A press on the caption is broadcast on the event bus, and each
 * enabled row decides by the step id whether to open or close, so rows need no knowledge of each
 * other. The opening and closing run as tweens kept in one list, which is cleared before a new
 * pair starts.
 */
#include "progression/quests/FussStepRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/text/FormatArg.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "progression/renderers/CampaignStepRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "progression/rush/RushRewardRenderer.h"
#include "shell/popups/PopupsManager.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;
using ZRTools::EventsSystem::EventsManager;
using State = Controllers::FussController::StepState;

constexpr float kSpacingSeconds = 0.2F;
constexpr float kAlphaSeconds = 0.07F;
// The fade-in waits 0.13 s and takes 0.07 s, so it ends at 0.20 s together with the spacing tween.
// Change the three values together to keep that.
constexpr float kAlphaDelay = 0.13F;
// The first part pops in after 6 * 0.02 = 0.12 s and each further one 0.02 s later.
constexpr int kFirstAnimIndex = 6;
constexpr float kAnimStep = 0.02F;
// The position in this list is the requirement index used by CounterOf, TargetOf and the
// requirements array. A new requirement needs an entry here, a case in both switches, a higher
// RequirementCount and a place in the order list of PlayAnim.
constexpr const char* kRequirementNames[FussStepRenderer::RequirementCount] = {
    "MatchesPlay", "MatchesWin", "CupsPlay", "CupsWin", "Activities", "RatingMatchPlays", "RatingMatchWins", "Goals",
    "RegularQuests"};

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// Maps a requirement index to the club's counter. An index outside 0 to 8 gives 0 rather than
// failing.
int FussStepRenderer::CounterOf(const Dto& track, int requirement) {
  switch (requirement) {
    case 0: return track.MatchPlays;
    case 1: return track.MatchWins;
    case 2: return track.TournamentPlays;
    case 3: return track.TournamentWins;
    case 4: return track.Activities;
    case 5: return track.RatingMatchPlays;
    case 6: return track.RatingMatchWins;
    case 7: return track.Goals;
    case 8: return track.QuestsComplete;
    default: return 0;
  }
}

// Uses the same index order as CounterOf, so the two switches must change together. A target of 0
// means the step does not ask for this requirement: its block is hidden and it is left out of the
// percent.
int FussStepRenderer::TargetOf(const Step& step, int requirement) {
  switch (requirement) {
    case 0: return step.MatchPlays;
    case 1: return step.MatchWins;
    case 2: return step.TournamentPlays;
    case 3: return step.TournamentWins;
    case 4: return step.Activities;
    case 5: return step.RatingMatchPlays;
    case 6: return step.RatingMatchWins;
    case 7: return step.Goals;
    case 8: return step.QuestsComplete;
    default: return 0;
  }
}

// With a target of 5, a counter of 3 shows 3 and a counter of 8 shows 5. A finished step shows 5
// whatever the counter says, so its row stays full.
int FussStepRenderer::ShownOf(const Dto& track, const Step& step, int requirement) {
  const int target = TargetOf(step, requirement);
  if (Controllers::FussController::StateOf(step.Id, track.LastCompletedStep) == State::Done) return target;
  return std::min(CounterOf(track, requirement), target);
}

void FussStepRenderer::Awake() {
  // The layout's own spacing is remembered as the open one, so it has to be read before a collapse
  // writes CollapsedSpacing over it.
  if (_layoutGroup) _expandedSpacing = _layoutGroup->spacing();
  if (_caption) {
    if (auto* button = _caption->gameObject().GetComponent<engine::Button>()) {
      button->onClick().AddListener([this] { OnCaptionPress(); });
    }
  }
}

// The flag keeps the row from being added to the bus twice. A disabled row does not listen and so
// keeps its fold state when another step is pressed.
void FussStepRenderer::OnEnable() {
  if (_listening) return;
  _listening = true;
  EventsManager::Instance().Add(CollapseEvent, this, &FussStepRenderer::OnCollapse);
}

void FussStepRenderer::OnDisable() {
  if (!_listening) return;
  _listening = false;
  EventsManager::Instance().Remove(CollapseEvent, this, &FussStepRenderer::OnCollapse);
}

// Unsubscribes through OnDisable, which does nothing if that already happened, and stops the
// tweens so that none goes on driving this row's layout.
void FussStepRenderer::OnDestroy() {
  OnDisable();
  KillTweens();
}

// Called before new tweens start, since an old spacing tween would otherwise write to the same
// layout as the new one.
void FussStepRenderer::KillTweens() {
  for (auto& tween : _tweens) {
    if (tween) tween->Kill(false);
  }
  _tweens.clear();
}

// Tells whether the expandable part is active, which remains true while the row is closing, until
// the spacing tween completes.
bool FussStepRenderer::Expanded() const { return _expandGo && _expandGo->activeSelf(); }

// The index is a position in the controller's Steps, not a step id. The old step is dropped first,
// so a bad index or missing steps leave the row without one instead of showing the previous step.
// The step is kept as a copy.
void FussStepRenderer::SetMetaData(int index, Controllers::FussController* controller) {
  _controller = controller;
  _step.reset();
  if (controller && controller->Steps && index >= 0 && static_cast<std::size_t>(index) < controller->Steps->size()) {
    _step = (*controller->Steps)[static_cast<std::size_t>(index)];
  }
  if (!_step) return;
  if (_stepName) {
    // The argument views its text, so the text outlives it.
    const std::string idText = std::to_string(_step->Id);
    const engine::FormatArg id(idText);
    _stepName->text(ZRTools::Localization::LocaleManager::Instance().GetText(
        StepKey, std::span<const engine::FormatArg>(&id, 1)));
  }
  for (int i = 0; i < RequirementCount; ++i) SetActive(requirements[i].block, TargetOf(*_step, i) > 0);
  PlayAnim();
}

// Shrinks the visible parts to nothing and schedules each to return to full size in turn. Hidden
// parts take no slot: with only requirements 0 and 3 visible, the caption returns at 0.12 s, the
// blocks at 0.14 s and 0.16 s, and the rewards at 0.18 s.
void FussStepRenderer::PlayAnim() {
  std::vector<engine::GameObject*> objects;
  objects.push_back(_caption ? &_caption->gameObject() : nullptr);
  // The fixed order of the block animations.
  for (int i : {0, 1, 3, 2, 4, 6, 7, 5, 8}) objects.push_back(requirements[i].block);
  objects.push_back(_rewardsBlock);
  int index = kFirstAnimIndex;
  for (engine::GameObject* object : objects) {
    if (SkipAnim || object == nullptr || !object->activeSelf()) continue;
    object->localScale({0, 0, 1});
    // The timer may fire after the object is destroyed, so it holds a handle and checks it.
    engine::Handle<engine::GameObject> handle(object);
    engine::Timers::After(static_cast<float>(index) * kAnimStep, [handle] {
      if (handle) handle->localScale({1, 1, 1});
    }, engine::TimeKind::Unscaled);
    ++index;
  }
}

// Redraws the row from the track. With noAnim the texts, percent and rewards change but the fold
// state stays as the player left it; without it the row is reset to open or closed by its state
// and the pop-in plays.
void FussStepRenderer::UpdateQuestUserData(const Dto& track, bool noAnim) {
  if (!_step) return;
  const int k = _step->Id;
  const State state = Controllers::FussController::StateOf(k, track.LastCompletedStep);
  if (_caption) _caption->color(_activeColor);
  SetActive(_lockGo, false);
  SetActive(_progressAllGo, true);
  int done = 0;
  int needed = 0;
  for (int i = 0; i < RequirementCount; ++i) {
    const int target = TargetOf(*_step, i);
    if (target <= 0) continue;
    const int shown = ShownOf(track, *_step, i);
    if (engine::Label* text = requirements[i].text) {
      text->text("<b>" + std::to_string(shown) + "</b>/<size=27>" + std::to_string(target) + "</size>");
      text->color(shown == target ? CampaignStepRenderer::CompletedColor : CampaignStepRenderer::NotCompletedColor);
    }
    // The capped values are summed, so a surplus in one requirement cannot make up for another.
    // Targets 3 and 1 with counters 9 and 0 give 3 of 4, which is 75%.
    done += shown;
    needed += target;
  }
  const float fraction = needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0.0F;
  if (_progressFill) _progressFill->fillAmount(fraction);
  // Rounding down keeps 100% for a step that is really complete: 199 of 200 shows 99%.
  if (_progressAll) _progressAll->text(std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%");
  if (!noAnim) {
    // Only the current step starts open. The values are set at once, without tweens.
    const bool current = state == State::Current;
    if (_graphics) _graphics->alpha(current ? 1.0F : 0.0F);
    SetActive(_expandGo, current);
    if (_layoutGroup) _layoutGroup->spacing(current ? _expandedSpacing : CollapsedSpacing);
  }
  // Finds the first reward of this step of the wanted kind; null when the track has no reward list
  // or no such entry, in which case that reward view is left as it was.
  const auto find = [&track, k](bool premium) -> const Network::Data::ResultModels::Dtos::FussRewardDto* {
    if (!track.Rewards) return nullptr;
    for (const auto& reward : *track.Rewards) {
      if (reward.QuestId == k && reward.IsPremium == premium) return &reward;
    }
    return nullptr;
  };
  const bool isDone = state == State::Done;
  if (const auto* free = find(false); free && _freeReward) _freeReward->SetData(*free, isDone);
  // The premium reward needs both a finished step and HasPrem on the track, while the free one
  // needs only the finished step.
  if (const auto* prem = find(true); prem && _premReward) _premReward->SetData(*prem, track.HasPrem && isDone);
  SetActive(_lockGo, state == State::Locked);
  // Build points _progressGo and _progressAllGo at the same object, so this line must come after
  // the earlier activation: for a locked step the bar has to end up hidden.
  SetActive(_progressGo, state != State::Locked);
  if (!noAnim) PlayAnim();
}

// A locked step only explains itself in an alert. For other steps the event also reaches this row,
// so opening it and closing the rest go through the same OnCollapse.
void FussStepRenderer::OnCaptionPress() {
  if (!_step || _controller == nullptr || !_controller->FussDto) return;
  if (Controllers::FussController::StateOf(_step->Id, _controller->FussDto->LastCompletedStep) == State::Locked) {
    if (auto* manager = Popups::PopupsManager::Instance()) {
      if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
        popup->HideButtons(true, false).SetTitle(LockedKey).SetButtonLabels({}, "game.common.closebutton");
      }
    }
    return;
  }
  EventsManager::Instance().Call(CollapseEvent, _step->Id);
}

// Acts only on a change: the pressed row opens if it is closed, another row closes if it is open,
// and the remaining cases do nothing.
void FussStepRenderer::OnCollapse(int stepId) {
  if (!_step || _layoutGroup == nullptr) return;
  if (stepId == _step->Id && !Expanded()) {
    KillTweens();
    // The part is activated before the tweens start, so that it takes its place in the layout
    // while the spacing grows.
    SetActive(_expandGo, true);
    _tweens.push_back(engine::TweenProperty<float, engine::VerticalLayoutGroup>(
        _layoutGroup, [](engine::VerticalLayoutGroup& g) { return g.spacing(); },
        [](engine::VerticalLayoutGroup& g, const float& v) { g.spacing(v); }, _expandedSpacing, kSpacingSeconds));
    if (_graphics) {
      auto fade = engine::TweenFade(_graphics, 1.0F, kAlphaSeconds);
      fade->SetDelay(kAlphaDelay);
      _tweens.push_back(fade);
    }
  } else if (stepId != _step->Id && Expanded()) {
    KillTweens();
    engine::Handle<engine::GameObject> expand(_expandGo);
    auto spacing = engine::TweenProperty<float, engine::VerticalLayoutGroup>(
        _layoutGroup, [](engine::VerticalLayoutGroup& g) { return g.spacing(); },
        [](engine::VerticalLayoutGroup& g, const float& v) { g.spacing(v); }, CollapsedSpacing, kSpacingSeconds);
    // Deactivation waits for the spacing tween, because hiding the part at the start would make
    // the layout jump. The fade takes 0.07 s of the 0.2 s, so the contents are already invisible
    // by then.
    spacing->OnComplete([expand] {
      if (expand) expand->SetActive(false);
    });
    _tweens.push_back(spacing);
    if (_graphics) _tweens.push_back(engine::TweenFade(_graphics, 0.0F, kAlphaSeconds));
  }
}

// Builds the row's template: a caption that takes the presses, and below it the expandable part
// with the requirement blocks and the two rewards.
void FussStepRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, 420});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(1000);
  auto* layout = root.AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(10);
  layout->childForceExpandHeight(false);
  layout->childForceExpandWidth(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  auto* row = root.AddComponent<FussStepRenderer>();
  row->_layoutGroup = layout;

  engine::RectTransform* caption = engine::RectTransform::Create("Caption", &root);
  caption->sizeDelta({1000, 110});
  caption->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(110);
  row->_caption = Parts::Picture(caption, row->_activeColor);
  row->_caption->raycastTarget(true);
  caption->gameObject().AddComponent<engine::Button>()->targetGraphic(row->_caption);
  row->_stepName = Parts::Text(Parts::Place(caption->gameObject(), "StepName", {0, 0.5f}, {220, 0}, {400, 80}),
                               Style::FontSize, engine::TextAnchor::MiddleLeft);
  // The texts and bars lying over the caption do not catch presses, leaving them to the caption's
  // button.
  row->_stepName->raycastTarget(false);
  row->_lockGo = Parts::Mark(caption->gameObject(), "Lock", {1, 0.5f}, {70, 70}, Style::StarOff);
  engine::RectTransform* progress = Parts::Place(caption->gameObject(), "Progress", {1, 0.5f}, {-250, 0}, {380, 50});
  row->_progressGo = &progress->gameObject();
  row->_progressAllGo = &progress->gameObject();
  Parts::Picture(progress, Style::Background)->raycastTarget(false);
  row->_progressFill = Parts::Picture(Parts::Fill(progress->gameObject(), "Fill"), Style::Fill);
  row->_progressFill->type(engine::Image::Type::Filled);
  row->_progressFill->raycastTarget(false);
  row->_progressAll = Parts::Text(Parts::Fill(progress->gameObject(), "Percent"), Style::SmallFontSize,
                                  engine::TextAnchor::MiddleCenter);
  row->_progressAll->raycastTarget(false);

  engine::RectTransform* expand = engine::RectTransform::Create("Expand", &root);
  expand->sizeDelta({1000, 300});
  expand->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(300);
  row->_expandGo = &expand->gameObject();
  row->_graphics = expand->gameObject().AddComponent<engine::CanvasGroup>();
  Parts::Picture(expand, Style::Panel);
  for (int i = 0; i < RequirementCount; ++i) {
    // Five blocks to a row, 190 apart. Index 7 falls in column 7 % 5 = 2 of the second row, so x
    // is 120 + 380 = 500 and y is -100.
    const float x = 120.0F + 190.0F * static_cast<float>(i % 5);
    const float y = i < 5 ? -40.0F : -100.0F;
    engine::RectTransform* block = Parts::Place(expand->gameObject(), kRequirementNames[i], {0, 1}, {x, y}, {180, 50});
    row->requirements[i].block = &block->gameObject();
    row->requirements[i].text = Parts::Text(Parts::Fill(block->gameObject(), "Text"), Style::SmallFontSize - 4,
                                            engine::TextAnchor::MiddleCenter);
    // Blocks start hidden, and SetMetaData shows those the step has a target for.
    block->gameObject().SetActive(false);
  }
  engine::RectTransform* rewards = Parts::Place(expand->gameObject(), "Rewards", {0.5f, 0}, {0, 85}, {640, 160});
  row->_rewardsBlock = &rewards->gameObject();
  // Gives null when the template cannot be instantiated or carries no reward renderer; the row
  // then works without that reward. Anchoring to the centre makes x an offset from the middle,
  // here 160 to either side.
  const auto reward = [&rewards](const char* name, float x) -> RushRewardRenderer* {
    engine::Handle<engine::GameObject> object =
        engine::Instantiate(engine::Template(std::string(RushRewardRenderer::Template)), &rewards->gameObject());
    if (!object) return nullptr;
    object->name(name);
    if (auto* r = engine::RectTransform::Of(object.Get())) {
      r->anchorMin({0.5f, 0.5f});
      r->anchorMax({0.5f, 0.5f});
      r->anchoredPosition({x, 0});
    }
    return object->GetComponent<RushRewardRenderer>();
  };
  row->_freeReward = reward("FreeReward", -160);
  row->_premReward = reward("PremReward", 160);
}

}  // namespace Tamvire::Game::Views::Renderers
