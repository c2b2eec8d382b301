/*
 * Draws one campaign step as a row and handles the presses on its reward slots. Build creates the
 * objects and keeps pointers to them in the row's fields, and Awake attaches the button listeners.
 * SetMetaData stores the step and shows the blocks that have a target; UpdateQuestUserData then
 * writes the club's counts against those targets, so it has to come after SetMetaData. Both take
 * their block and target pairs from Targets. A press goes through OnTakeRewardClicked to the
 * events manager, and HideSpinner later settles the slot.
 */
#include "progression/renderers/CampaignStepRenderer.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/QuestProgress.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

// Parts of the row may be null, so the objects are switched through this guard and a row without a
// part still works.
void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

// The listeners capture this, so the row has to outlive any press on its buttons. A button that is
// null at this moment gets no listener, and setting the field later does not add one. The fixed
// and premium slots are not attached at all.
void CampaignStepRenderer::Awake() {
  if (_rewardMoney.button) _rewardMoney.button->onClick().AddListener([this] { OnTakeRewardClicked(RTE::Money); });
  if (_rewardGold.button) _rewardGold.button->onClick().AddListener([this] { OnTakeRewardClicked(RTE::Gold); });
  if (_rewardExp.button) _rewardExp.button->onClick().AddListener([this] { OnTakeRewardClicked(RTE::CaptainExp); });
  if (_tipsButton) _tipsButton->onClick().AddListener([this] { ShowTips(); });
}

// Pairs each block with the step's target for it. Without a model a default-built step stands in,
// so callers need no null check; the targets are copied as ints, so nothing refers to that local
// after the return. UpdateQuestUserData matches its counts to this list by position, so a change
// of order here has to be made there too.
std::array<std::pair<CampaignStepRenderer::Requirement*, int>, 8> CampaignStepRenderer::Targets() {
  const Models::CampaignStepInfoModel empty;
  const Models::CampaignStepInfoModel& m = _model ? *_model : empty;
  return {{{&_reqGoMatchesPlay, m.MatchPlays},
           {&_reqGoMatchesWin, m.MatchWins},
           {&_reqGoCupsPlay, m.TournamentPlays},
           {&_reqGoCupsWin, m.TournamentWins},
           {&_reqGoActivities, m.Activities},
           {&_reqGoRatingMatchPlays, m.RatingMatchPlays},
           {&_reqGoRatingMatchWins, m.RatingMatchWins},
           {&_reqGoGoals, m.Goals}}};
}

void CampaignStepRenderer::SetMetaData(std::shared_ptr<Models::CampaignStepInfoModel> model,
                                       Controllers::CampaignController* controller) {
  // Stored first, because Targets below reads the step from this field.
  _model = std::move(model);
  _controller = controller;
  // The shown number is one above the id: id 0 reads as step 1, id 4 as step 5. A null model is
  // also shown as step 1.
  const int id = _model ? _model->Id : 0;
  SetText(_stepName, LocaleManager::Instance().GetText(StepKey, {engine::FormatArg(std::to_string(id + 1))}));
  // Each amount is written twice, once for the open look of the slot and once for the taken look,
  // so a change of state needs no new text.
  if (_type == CampaignType::Quest && _model) {
    SetText(_rewardGold.amount, std::to_string(_model->RewardGold));
    SetText(_rewardGold.amountForTaken, std::to_string(_model->RewardGold));
    SetText(_rewardExp.amount, std::to_string(_model->RewardCaptainExp));
    SetText(_rewardExp.amountForTaken, std::to_string(_model->RewardCaptainExp));
    SetText(_rewardMoney.amount, std::to_string(_model->RewardMoney));
    SetText(_rewardMoney.amountForTaken, std::to_string(_model->RewardMoney));
  }
  // A target of zero or less means the quest does not ask for this counter, and its block is
  // hidden. This has to happen before PlayAnim, which skips hidden blocks.
  for (auto [requirement, target] : Targets()) SetActive(requirement->block, target > 0);
  PlayAnim();
}

// Starts the pop-in of the visible blocks, with the rewards block last. The order here is for the
// eye only and differs from that of Targets: cups won comes before cups played.
void CampaignStepRenderer::PlayAnim() {
  _animDelays.clear();
  int index = FirstAnimIndex;
  engine::GameObject* blocks[] = {_reqGoMatchesPlay.block,     _reqGoMatchesWin.block, _reqGoCupsWin.block,
                                  _reqGoCupsPlay.block,        _reqGoActivities.block, _reqGoRatingMatchWins.block,
                                  _reqGoGoals.block,           _reqGoRatingMatchPlays.block, _rewardsBlock};
  for (engine::GameObject* block : blocks) {
    // A skipped block does not advance the index, so hidden counters leave no gap in the rhythm.
    // With SkipAnim set the blocks keep their scale and the delay list stays empty.
    if (SkipAnim || block == nullptr || !block->activeSelf()) continue;
    // With two counters shown, the delays are 5 * 0.02 = 0.10 s and 0.12 s, and the rewards block
    // follows at 0.14 s.
    const float delay = static_cast<float>(index) * AnimStep;
    _animDelays.push_back(delay);
    ++index;
    // The block pops in from nothing after its delay.
    block->localScale({0, 0, 1});
    // The timer holds a handle instead of the raw pointer, because the block may be gone when the
    // delay ends; the callback then does nothing.
    engine::Handle<engine::GameObject> handle(block);
    engine::Timers::After(delay, [handle] {
      if (handle) handle->localScale({1, 1, 1});
    }, engine::TimeKind::Unscaled);
  }
}

// Turns the row from its locked look to the active one and redraws counts, total and slots from
// the user's record. Buttons and spinners are not touched here; OnTakeRewardClicked and
// HideSpinner switch those.
void CampaignStepRenderer::UpdateQuestUserData(const Models::QuestUserModel& user) {
  if (_caption) _caption->color(_activeColor);
  SetActive(_lockGo, false);
  SetActive(_progressAllGo, true);
  // Same order as Targets, since the loop below walks the two side by side.
  const int progress[] = {user.MatchPlays,       user.MatchWins,        user.TournamentPlays, user.TournamentWin,
                          user.Activities,       user.RatingMatchPlays, user.RatingMatchWins, user.Goals};
  std::size_t i = 0;
  for (auto [requirement, target] : Targets()) {
    // The index moves on before the checks below, so a skipped counter still uses up its count and
    // the later ones stay aligned.
    const int value = progress[i++];
    if (target <= 0 || requirement->text == nullptr) continue;
    // The count is capped at the target: 7 wins against a target of 5 show as 5/5 in the completed
    // colour, while 3 show as 3/5 in the other one.
    const int shown = value < target ? value : target;
    requirement->text->text("<b>" + std::to_string(shown) + "</b>/<size=27>" + std::to_string(target) + "</size>");
    requirement->text->color(shown == target ? CompletedColor : NotCompletedColor);
  }
  const Models::QuestProgress total = _model ? Models::QuestProgress::Of(*_model, user) : Models::QuestProgress{};
  if (_progressFill) _progressFill->fillAmount(total.Fraction());
  SetText(_progressAll, total.PercentText());
  SetActive(_expandGo, true);
  const bool complete = total.Complete();
  // One of the three looks is on at a time. An unfinished quest shows locked whatever the taken
  // flag says; a finished one shows opened until the reward is taken, then taken.
  for (auto [slot, taken] : {std::pair{&_rewardGold, user.GoldTaken}, std::pair{&_rewardMoney, user.MoneyTaken},
                             std::pair{&_rewardExp, user.ExpTaken}}) {
    SetActive(slot->opened, complete && !taken);
    SetActive(slot->taken, complete && taken);
    SetActive(slot->locked, !complete);
  }
}

// Starts a claim, for quest rows only. The slot stays in its waiting state until HideSpinner is
// called with the same kind.
void CampaignStepRenderer::OnTakeRewardClicked(RTE kind) {
  if (_type != CampaignType::Quest) return;
  // Any kind other than money and gold lands on the experience slot; the listeners in Awake pass
  // only these three.
  Slot& slot = kind == RTE::Money ? _rewardMoney : kind == RTE::Gold ? _rewardGold : _rewardExp;
  // The waiting state is set before the event is raised, so a listener that calls HideSpinner
  // during the call is not overwritten afterwards. Hiding the button also prevents a second press
  // on it while the claim runs.
  SetActive(slot.spinner, true);
  if (slot.button) slot.button->gameObject().SetActive(false);
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->PlaySFXOnGameObject(PickupSound, &gameObject());
  }
  CampaignStepRenderer* row = this;
  EventsManager::Instance().Call(OnGainQuestRewardClicked, kind, row, _type);
}

// Several kinds share one slot: the six Fix kinds end on the fixed slot and the six Prem kinds on
// the premium one.
CampaignStepRenderer::Slot* CampaignStepRenderer::SlotOf(RTE kind) {
  switch (kind) {
    case RTE::Money: return &_rewardMoney;
    case RTE::Gold: return &_rewardGold;
    case RTE::CaptainExp: return &_rewardExp;
    case RTE::FixGold:
    case RTE::FixStones:
    case RTE::FixSilver:
    case RTE::FixCard:
    case RTE::FixCardPlayer:
    case RTE::FixPlayer: return &_rewardFix;
    case RTE::PremGold:
    case RTE::PremStones:
    case RTE::PremSilver:
    case RTE::PremCard:
    case RTE::PremCardPlayer:
    case RTE::PremPlayer: return &_rewardPrem;
    default: return nullptr;
  }
}

void CampaignStepRenderer::HideSpinner(RTE kind, bool success) {
  Slot* slot = SlotOf(kind);
  if (slot == nullptr) {
    engine::Log::Error("CampaignStepRenderer.HideSpinner: reward {} is out of range", static_cast<int>(kind));
    return;
  }
  SetActive(slot->spinner, false);
  // The button was hidden by the press, so a failure has to bring it back along with the opened
  // look that holds it.
  if (slot->button) slot->button->gameObject().SetActive(!success);
  SetActive(slot->opened, !success);
  SetActive(slot->taken, success);
}

// Does nothing when there is no popups manager or when no popup comes back.
void CampaignStepRenderer::ShowTips() {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (auto* popup = popups->AddPopup(PopupType::CampaignTipsPopup, true, false, true)) {
    popup->SetButtonLabels(TipsCloseKey, {}, true);
  }
}

// Builds the row's objects under root and leaves it in the locked look: lock shown, progress and
// expand mark hidden.
void CampaignStepRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, 560});
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<CampaignStepRenderer>();
  engine::RectTransform* caption = Parts::Place(root, "_caption", {0.5f, 1}, {0, -45}, {1000, 90});
  row->_caption = Parts::Picture(caption, row->_lockedColor);
  row->_stepName = Parts::Text(Parts::Fill(caption->gameObject(), "_stepName"), Style::FontSize,
                               engine::TextAnchor::MiddleLeft);
  row->_lockGo = Parts::Mark(caption->gameObject(), "_lockGo", {1, 0.5f}, {60, 60}, Style::Dim);
  row->_tipsButton = Parts::TapArea(Parts::Place(caption->gameObject(), "_tipsButton", {1, 0.5f}, {-160, 0}, {70, 70}),
                                    Style::Dim);
  std::pair<Requirement*, const char*> blocks[] = {
      {&row->_reqGoMatchesPlay, "_reqGoMatchesPlay"},         {&row->_reqGoMatchesWin, "_reqGoMatchesWin"},
      {&row->_reqGoCupsPlay, "_reqGoCupsPlay"},               {&row->_reqGoCupsWin, "_reqGoCupsWin"},
      {&row->_reqGoActivities, "_reqGoActivities"},           {&row->_reqGoRatingMatchPlays, "_reqGoRatingMatchPlays"},
      {&row->_reqGoRatingMatchWins, "_reqGoRatingMatchWins"}, {&row->_reqGoGoals, "_reqGoGoals"}};
  int i = 0;
  for (auto [requirement, name] : blocks) {
    // Blocks stand 122 apart and are 112 wide, which leaves a gap of 10. The first is at 70, the
    // eighth at 70 + 122 * 7 = 924, within the row's width of 1000.
    const float x = 70.0f + 122.0f * static_cast<float>(i++);
    engine::RectTransform* block = Parts::Place(root, name, {0, 1}, {x, -160}, {112, 100});
    Parts::Picture(block, Style::Background);
    requirement->block = &block->gameObject();
    requirement->text = Parts::Text(Parts::Fill(block->gameObject(), "Text"), Style::SmallFontSize,
                                    engine::TextAnchor::MiddleCenter);
  }
  engine::RectTransform* progress = Parts::Place(root, "_progressAllGo", {0.5f, 1}, {0, -260}, {940, 60});
  row->_progressAllGo = &progress->gameObject();
  Parts::Picture(progress, Style::Background);
  row->_progressFill = Parts::Picture(Parts::Fill(progress->gameObject(), "_progressFill"), Style::Fill);
  // The filled type goes with the fillAmount that UpdateQuestUserData sets from the total's
  // fraction.
  row->_progressFill->type(engine::Image::Type::Filled);
  row->_progressAll = Parts::Text(Parts::Fill(progress->gameObject(), "_progressAll"), Style::SmallFontSize,
                                  engine::TextAnchor::MiddleCenter);
  row->_expandGo = Parts::Mark(root, "_expandGo", {0.5f, 0}, {60, 20}, Style::Dim);
  engine::RectTransform* rewards = Parts::Place(root, "_rewardsBlock", {0.5f, 0}, {0, 130}, {1000, 220});
  row->_rewardsBlock = &rewards->gameObject();
  // The three slots that can be pressed must come first, because the loop tells them from the
  // others by position alone.
  std::pair<Slot*, const char*> slots[] = {
      {&row->_rewardMoney, "_rewardMoney"}, {&row->_rewardGold, "_rewardGold"}, {&row->_rewardExp, "_rewardExp"},
      {&row->_rewardFix, "_rewardFix"},     {&row->_rewardPrem, "_rewardPrem"}};
  int k = 0;
  for (auto [slot, name] : slots) {
    const std::string base(name);
    // Read before k is advanced in the Place call below; after it, the third slot would count as
    // not pressable.
    const bool pressable = k < 3;
    engine::RectTransform* holder =
        Parts::Place(rewards->gameObject(), base + "Slot", {0, 0.5f}, {130 + 250.0f * static_cast<float>(k++), 0},
                     {230, 200});
    engine::RectTransform* opened = Parts::Fill(holder->gameObject(), base + "Opened");
    slot->opened = &opened->gameObject();
    if (pressable) {
      slot->amount = Parts::Text(Parts::Place(opened->gameObject(), base, {0.5f, 1}, {0, -40}, {220, 60}),
                                 Style::FontSize, engine::TextAnchor::MiddleCenter);
      slot->button = Parts::TapArea(Parts::Place(opened->gameObject(), base + "Button", {0.5f, 0}, {0, 50}, {200, 80}),
                                    Style::Button);
      Parts::Text(Parts::Fill(slot->button->gameObject(), "Label"), Style::SmallFontSize,
                  engine::TextAnchor::MiddleCenter)
          ->text(LocaleManager::Instance().GetText(Style::TakeKey));
    }
    slot->locked = Parts::Mark(holder->gameObject(), base + "Locked", {0.5f, 0.5f}, {200, 180}, Style::StarOff);
    if (base == "_rewardPrem") {
      slot->locked2 = Parts::Mark(holder->gameObject(), base + "Locked2", {0.5f, 0.5f}, {200, 180}, Style::StarOff);
    }
    engine::RectTransform* taken = Parts::Place(holder->gameObject(), base + "Taken", {0.5f, 0.5f}, {0, 0}, {220, 190});
    Parts::Picture(taken, Style::Gained);
    slot->taken = &taken->gameObject();
    if (pressable) {
      slot->amountForTaken = Parts::Text(Parts::Fill(taken->gameObject(), base + "ForTaken"), Style::FontSize,
                                         engine::TextAnchor::MiddleCenter);
    }
    // The spinner hangs on the holder and not on the opened part, so it does not depend on which
    // look of the slot is on.
    slot->spinner = Parts::Mark(holder->gameObject(), base + "Spinner", {0.5f, 0}, {80, 80}, Style::Spinner);
    slot->opened->SetActive(false);
    slot->taken->SetActive(false);
    slot->spinner->SetActive(false);
    // The fixed and premium slots belong to the earlier campaign's rows.
    if (!pressable) holder->gameObject().SetActive(false);
  }
  row->_lockGo->SetActive(true);
  row->_progressAllGo->SetActive(false);
  row->_expandGo->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Renderers
