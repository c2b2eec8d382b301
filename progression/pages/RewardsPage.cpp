/*
 * Runs the rewards inbox and the achievements list, which share one component and tell themselves
 * apart by the parts that were built. Selecting a page asks the controller for its data, and the
 * answer builds the rows. A pressed reward joins a queue whose front is the take in progress:
 * OnGainRewardClicked sends it when idle, OnGainResult handles the answer, and ContinueQueue,
 * called directly or when the flight ends, drops it and sends the next. Take-all has its own flag
 * and flight listener. Controller callbacks that touch the page hold a Handle, so a destroyed page
 * is skipped.
 */
#include "progression/pages/RewardsPage.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/RewardsAchievementsController.h"
#include "game/team/TeamController.h"
#include "common/VisualEffectsManager.h"
#include "progression/renderers/AchievementItemRenderer.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = RewardsStyle;
using Controllers::RewardsAchievementsController;
using Renderers::AchievementItemRenderer;
using Renderers::RewardItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

constexpr std::string_view kMissionsMenu = "missions";

VisualEffectsManager* VisualEffects() { return VisualEffectsManager::Instance(); }

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

// Each page builds only some of the layout parts and leaves the others null, so these helpers
// ignore a null pointer.
void SetInteractable(engine::Button* button, bool on) {
  if (button) button->interactable(on);
}

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

engine::Rect ScreenRect(const engine::GameObject* object) {
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

// Characters, not bytes: a code typed in any script counts by its letters.
std::size_t CharacterCount(const std::string& text) {
  // In UTF-8 the bytes after the first of a character have the top bits 10, and those are left
  // out. "Añb" is four bytes, 41 C3 B1 62; B1 is skipped and the count is 3.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string RewardsPage::CountText(int count, int max) { return std::to_string(count) + "/" + std::to_string(max); }

void RewardsPage::Awake() {
  // Without a game root both controllers stay null, and the methods that load, build or take
  // return early.
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<RewardsAchievementsController>();
    _teamController = root->GetController<Controllers::TeamController>();
  }
  // These subscriptions last until OnDestroy, while the count and row-click events are only
  // listened to between OnShow and OnHide.
  LocaleManager::Instance().LanguageChanged.Add(engine::MakeDelegate(this, &RewardsPage::OnLanguageChanged));
  if (auto* navigator = Navigator()) navigator->AddPageChangeHandler(this);
  EventsManager::Instance().Add(RewardsAchievementsController::RewardAdded, this, &RewardsPage::OnRewardAdded);
  if (_listView) _listView->ItemCallback([this](engine::GameObject& row, int index) { BindRow(row, index); });
  if (_codeInput) _codeInput->onValueChanged().AddListener([this](const std::string& text) { OnCodeChanged(text); });
  if (_codeGet) _codeGet->onClick().AddListener([this] { OnCodeGet(); });
  // The field has no accepted code yet; OnCodeChanged switches the button on once the text is long
  // enough.
  SetInteractable(_codeGet, false);
  // The resting state before any list arrives. Set here rather than at the
  // first frame: the inbox can be answered before that frame, and the list it
  // builds must not be switched back off.
  SetInteractable(takeAllRewardsButton, false);
  SetActive(rewardsEmptyRenderer, false);
  SetActive(achievementsEmptyRenderer, false);
  if (takeAllRewardsButton) takeAllRewardsButton->onClick().AddListener([this] { OnTakeAllClicked(); });
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &RewardsPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &RewardsPage::OnHide));
  }
}

void RewardsPage::OnDestroy() {
  LocaleManager::Instance().LanguageChanged.Remove(engine::MakeDelegate(this, &RewardsPage::OnLanguageChanged));
  auto& bus = EventsManager::Instance();
  bus.Remove(RewardsAchievementsController::RewardAdded, this, &RewardsPage::OnRewardAdded);
  // OnHide has already removed these two if the page was hidden first, so they are removed here
  // only while _shown is still set.
  if (_shown) {
    bus.Remove(RewardsAchievementsController::RewardsCountChanged, this, &RewardsPage::OnCountChanged);
    bus.Remove(RewardItemRenderer::OnGainRewardClicked, this, &RewardsPage::OnGainRewardClicked);
  }
  // The effects manager's event holds delegates bound to this object, so they must be gone before
  // the object is.
  StopListeningForFlight();
  if (auto* navigator = Navigator()) navigator->RemovePageChangeHandler(this);
}

// The kind of page follows from what was built: BuildRewards sets _listView and BuildMissions sets
// achievementsContent, one on each page.
bool RewardsPage::IsRewardsPage() const { return _listView != nullptr; }
bool RewardsPage::IsMissionsPage() const { return achievementsContent != nullptr; }

void RewardsPage::OnShow() {
  // The _shown guard keeps a repeated show from subscribing twice, which would queue one press as
  // two takes.
  if (_shown) return;
  _shown = true;
  auto& bus = EventsManager::Instance();
  bus.Add(RewardsAchievementsController::RewardsCountChanged, this, &RewardsPage::OnCountChanged);
  bus.Add(RewardItemRenderer::OnGainRewardClicked, this, &RewardsPage::OnGainRewardClicked);
  // The rows start one AppearStep apart: 0 for the first, three steps for the fourth. On the first
  // show there may be no rows yet; BuildAchievements then plays the effect as it creates them.
  for (std::size_t i = 0; i < _achievementRenderers.size(); ++i) {
    _achievementRenderers[i]->PlayAppear(Style::AppearStep * static_cast<float>(i));
  }
}

void RewardsPage::OnHide() {
  if (!_shown) return;
  _shown = false;
  auto& bus = EventsManager::Instance();
  bus.Remove(RewardsAchievementsController::RewardsCountChanged, this, &RewardsPage::OnCountChanged);
  bus.Remove(RewardItemRenderer::OnGainRewardClicked, this, &RewardsPage::OnGainRewardClicked);
  // Only the list view is emptied. _rewards and the take queue stay as they are, and the next
  // BuildRewardsList sets the row count again.
  if (_listView) {
    _listView->RowCount(0);
    _listView->Refresh();
  }
}

void RewardsPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (_controller == nullptr) return;
  engine::Handle<RewardsPage> self(this);
  // Both page instances register for page changes, so the selected type is not enough: the
  // instance must also own the parts of that page.
  if (selected == NavigationPageTypes::Missions && IsMissionsPage()) {
    if (_teamController && !_teamController->IsMenuPassed(std::string(kMissionsMenu))) {
      _teamController->PassMenu(std::string(kMissionsMenu), [](bool) {});
    }
    for (std::size_t i = 0; i < _achievementRenderers.size(); ++i) {
      _achievementRenderers[i]->PlayAppear(Style::AppearStep * static_cast<float>(i));
    }
    // The player waits on this list: the screen is blocked until it arrives.
    _controller->LoadAchievements([self] {
      if (self) self->BuildAchievements();
    }, false);
  } else if (selected == NavigationPageTypes::Rewards && IsRewardsPage()) {
    // Lets the rows of the coming build scale in again; BuildRewardsList sets the flag back at its
    // end.
    _noNeedAnim = false;
    _controller->LoadRewards([self] {
      if (self) self->BuildRewardsList(false);
    }, false, false);
  }
}

void RewardsPage::OnRewardAdded() {
  auto* navigator = Navigator();
  // This event arrives even while another page is selected, hence the check. During a take-all the
  // rebuild is left to FinishTakeAll, which does it once at the end.
  if (IsRewardsPage() && navigator && navigator->SelectedPage() == NavigationPageTypes::Rewards && !_takeAllrewardsStarted) {
    BuildRewardsList(false);
  }
}

void RewardsPage::OnLanguageChanged() {
  // A rebuild binds the rows again and renews the count label through SetTakeAllButton, so the
  // inbox needs no separate text update.
  if (IsRewardsPage()) BuildRewardsList(false);
  for (AchievementItemRenderer* row : _achievementRenderers) row->UpdateLanguageFields();
}

void RewardsPage::OnCountChanged() { SetTakeAllButton(); }

void RewardsPage::BuildRewardsList(bool keepScroll) {
  if (_controller == nullptr || !IsRewardsPage()) return;
  _rewards = _controller->RewardsList();
  // Newest first, and rewards created at the same moment keep the controller's order: created
  // times 10, 30, 30 become 30, 30, 10 with the two 30s unswapped. BindRow reads _rewards by
  // index, so the sort must come before the refresh.
  std::stable_sort(_rewards.begin(), _rewards.end(),
                   [](const auto& a, const auto& b) { return b->Created() < a->Created(); });
  SetActive(rewardsEmptyRenderer, _rewards.empty());
  SetTakeAllButton();
  // Read before the row count changes, so that a restore puts back the position the player had.
  const float scroll = _listView->ScrollPosition();
  _listView->RowCount(static_cast<int>(_rewards.size()));
  _listView->Refresh();
  if (keepScroll) _listView->ScrollPosition(scroll);
  // Rows bound up to here scale in one after another; rows bound later, as when the player
  // scrolls, appear at full size at once.
  _noNeedAnim = true;
}

void RewardsPage::BindRow(engine::GameObject& object, int index) {
  auto* row = object.GetComponent<RewardItemRenderer>();
  // The index is checked against the current _rewards, because the list view may ask for a row the
  // list no longer has.
  if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= _rewards.size()) return;
  const auto& reward = _rewards[static_cast<std::size_t>(index)];
  // Matched by id, so a row that was scrolled away and is bound again still shows that its take is
  // waiting.
  const bool queued = std::any_of(_gainRewardsQueue.begin(), _gainRewardsQueue.end(),
                                  [&reward](const auto& waiting) { return waiting->Id() == reward->Id(); });
  row->SetModel(reward, queued);
  // A recycled row leaves its older entries in the map; RowOf sorts out the stale ones.
  _cells[reward->Id()] = engine::Handle<RewardItemRenderer>(row);
  if (!_noNeedAnim) {
    // The row is hidden at zero scale until its turn: row 0 waits no time, row 3 waits three
    // AppearSteps. Unscaled time keeps this going when game time is slowed or paused, and the
    // handle covers a row destroyed in the meantime.
    object.localScale({0, 0, 1});
    engine::Handle<engine::GameObject> handle(&object);
    engine::Timers::After(Style::AppearStep * static_cast<float>(index), [handle] {
      if (handle) handle->localScale({1, 1, 1});
    }, engine::TimeKind::Unscaled);
  }
}

RewardItemRenderer* RewardsPage::RowOf(const engine::Guid& id) const {
  const auto found = _cells.find(id);
  if (found == _cells.end()) return nullptr;
  RewardItemRenderer* row = found->second.Get();
  // If one row was bound to reward A and later to B, _cells points to it under both ids. Comparing
  // the model's id makes RowOf(A) give null instead of B's row.
  if (row == nullptr || !row->Model() || row->Model()->Id() != id) return nullptr;
  return row;
}

void RewardsPage::SetTakeAllButton() {
  const int count = _controller ? _controller->RewardsCount() : 0;
  // Single takes and a take-all must not overlap, so the button needs at least one reward, an
  // empty queue and no take-all under way. Call this after changing any of the three.
  SetInteractable(takeAllRewardsButton, count >= 1 && _gainRewardsQueue.empty() && !_takeAllrewardsStarted);
  if (rewardsCountLabel) {
    // The argument only views its text, so the text must outlive it.
    const std::string countText = CountText(count, GameData::GSConstData().MaxCountRewards());
    const engine::FormatArg argument(countText);
    rewardsCountLabel->text(LocaleManager::Instance().GetText(Style::CountKey, std::span<const engine::FormatArg>(&argument, 1)));
  }
}

void RewardsPage::OnGainRewardClicked(RewardItemRenderer* row) {
  if (row == nullptr || !row->Model() || _controller == nullptr) return;
  // Own the reward here: the row is recycled and may show another one before the answer arrives.
  const std::shared_ptr<RewardModel> reward = row->Model();
  if (reward->Data().PlayersCount.value_or(0) < 1) {
    if (auto* navigator = Navigator()) navigator->LockControlls();
  }
  SetInteractable(_closeButton, false);
  // Must be read before the push. Press A on an empty queue and idle is true, so A is sent; press
  // B while A runs and idle is false, so B waits until ContinueQueue reaches it.
  const bool idle = _gainRewardsQueue.empty();
  _gainRewardsQueue.push_back(reward);
  if (idle) {
    engine::Handle<RewardsPage> self(this);
    _controller->GainReward(reward, row->Rtransform(), [self](bool success) {
      if (self) self->OnGainResult(success);
    });
  }
  SetInteractable(takeAllRewardsButton, !_rewards.empty() && _gainRewardsQueue.empty());
}

void RewardsPage::OnGainResult(bool success) {
  if (_gainRewardsQueue.empty()) return;
  // Only the front is ever sent, so the answer belongs to it. It stays in the queue until
  // ContinueQueue removes it.
  const std::shared_ptr<RewardModel> reward = _gainRewardsQueue.front();
  RewardItemRenderer* row = RowOf(reward->Id());
  if (!success) {
    // The reward stays in the inbox: its row offers the take again.
    if (row) row->SetModel(reward, false);
    ContinueQueue();
    return;
  }
  // The flight starts at the offscreen pivot unless the reward still has a row, whose centre then
  // replaces it.
  engine::Vector2 from = ScreenRect(_offscreenPivot ? &_offscreenPivot->gameObject() : nullptr).center();
  if (row) {
    from = row->Rtransform().center();
    row->HideSpinner();
  }
  if (reward->Data().PlayersCount.value_or(0) >= 1) {
    // The reveal shows the players.
    ContinueQueue();
    return;
  }
  auto* effects = VisualEffects();
  if (effects == nullptr) {
    ContinueQueue();
    return;
  }
  // Subscribed before the flight starts, so a completion raised during FlyRewards is not missed.
  effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(this, &RewardsPage::OnQueueFlyComplete));
  _listeningQueueFlight = true;
  // Nothing that flies (players only, zero amounts) gives no completion: go on at once.
  if (!effects->FlyRewards(from, reward->Data(), false)) ContinueQueue();
}

void RewardsPage::OnQueueFlyComplete() { ContinueQueue(); }

void RewardsPage::StopListeningForFlight() {
  auto* effects = VisualEffects();
  // The flags tell which listeners were added. Removal works by building a delegate from the same
  // object and method again.
  if (effects && _listeningQueueFlight) {
    effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &RewardsPage::OnQueueFlyComplete));
  }
  if (effects && _listeningTakeAllFlight) {
    effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &RewardsPage::OnTakeAllFlyComplete));
  }
  _listeningQueueFlight = false;
  _listeningTakeAllFlight = false;
}

// Ends the front take, whether it was granted or refused, and moves on. With A and B queued, the
// first call drops A and sends B; the second finds the queue empty and frees the controls.
void RewardsPage::ContinueQueue() {
  // The listener goes first: left in place, the completion of some later flight would drop a take
  // that has not ended.
  if (_listeningQueueFlight) {
    if (auto* effects = VisualEffects()) {
      effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &RewardsPage::OnQueueFlyComplete));
    }
    _listeningQueueFlight = false;
  }
  if (!_gainRewardsQueue.empty()) _gainRewardsQueue.pop_front();
  // Comes after the pop, since the button depends on the queue being empty.
  SetTakeAllButton();
  if (_gainRewardsQueue.empty()) {
    SetInteractable(_closeButton, true);
    if (auto* navigator = Navigator()) navigator->UnLockControlls(0);
    return;
  }
  if (_controller == nullptr) return;
  engine::Handle<RewardsPage> self(this);
  // A waiting reward may have no row on screen by now, so the page's own rectangle is passed
  // instead of a row's.
  _controller->GainReward(_gainRewardsQueue.front(), ScreenRect(&gameObject()), [self](bool success) {
    if (self) self->OnGainResult(success);
  });
}

void RewardsPage::OnTakeAllClicked() {
  if (_controller == nullptr) return;
  const float now = engine::Time::realtimeSinceStartup();
  // A press at time t blocks further ones until t + TakeAllDebounce. Real time is used, so a
  // paused game does not stretch the wait.
  if (now < _clickerTimer) return;
  _clickerTimer = now + Style::TakeAllDebounce;
  // Set before the request, so that rebuilds and count changes arriving meanwhile keep the button
  // off.
  _takeAllrewardsStarted = true;
  SetInteractable(takeAllRewardsButton, false);
  const engine::Rect rect = ScreenRect(takeAllRewardsButton ? &takeAllRewardsButton->gameObject() : nullptr);
  engine::Handle<RewardsPage> self(this);
  _controller->GainAllRewards(
      [self, from = rect.center()](RewardData total) {
        if (!self) return;
        auto* effects = VisualEffects();
        if (effects == nullptr) {
          self->FinishTakeAll();
          return;
        }
        effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(self.Get(), &RewardsPage::OnTakeAllFlyComplete));
        self->_listeningTakeAllFlight = true;
        // With nothing to fly no completion will come, so the take-all is finished here.
        if (!effects->FlyRewards(from, total, false)) self->FinishTakeAll();
      },
      rect,
      [self] {
        // A refused take-all changes nothing: the button offers it again.
        if (!self) return;
        self->_takeAllrewardsStarted = false;
        self->SetTakeAllButton();
      });
}

void RewardsPage::OnTakeAllFlyComplete() { FinishTakeAll(); }

void RewardsPage::FinishTakeAll() {
  if (_listeningTakeAllFlight) {
    if (auto* effects = VisualEffects()) {
      effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &RewardsPage::OnTakeAllFlyComplete));
    }
    _listeningTakeAllFlight = false;
  }
  // Cleared before the rebuild, which would otherwise leave the button off.
  _takeAllrewardsStarted = false;
  BuildRewardsList(false);
  // BuildRewardsList returns early without a controller or list view; this call sets the button in
  // that case too.
  SetTakeAllButton();
}

void RewardsPage::OnCodeChanged(const std::string& text) {
  SetInteractable(_codeGet, CharacterCount(text) >= static_cast<std::size_t>(Style::MinCodeLength));
}

void RewardsPage::OnCodeGet() {
  if (_controller == nullptr || _codeInput == nullptr) return;
  // The length is checked again because this method is public and can be called without the
  // button.
  if (CharacterCount(_codeInput->text()) < static_cast<std::size_t>(Style::MinCodeLength)) return;
  engine::Handle<RewardsPage> self(this);
  // The code is sent in upper case, so "abc" and "ABC" are the same. Activation does not hand over
  // the rewards itself: the inbox is loaded again and then rebuilt, with a check on the page after
  // each step.
  _controller->ActivateCode(engine::TextCase::ToUpperInvariant(_codeInput->text()), [self] {
    if (!self || self->_controller == nullptr) return;
    self->_controller->LoadInternalRewards([self] {
      if (self) self->BuildRewardsList(false);
    }, false);
  });
}

void RewardsPage::BuildAchievements() {
  if (_controller == nullptr || achievementsContent == nullptr) return;
  if (achievementsScroller) achievementsScroller->verticalNormalizedPosition(1);
  const auto& achievements = _controller->Achievements();
  if (achievements.empty()) {
    SetActive(achievementsEmptyRenderer, true);
    return;
  }
  SetActive(achievementsEmptyRenderer, false);
  // First build: whatever the layout left under the content is destroyed, then one row is made per
  // achievement. An achievement whose template gives no renderer is passed over.
  if (_achievementRenderers.empty()) {
    for (engine::GameObject* child : achievementsContent->gameObject().Children()) engine::Destroy(child);
    for (std::size_t i = 0; i < achievements.size(); ++i) {
      engine::Handle<engine::GameObject> object = engine::Instantiate(achievementTemplate, &achievementsContent->gameObject());
      auto* row = object ? object->GetComponent<AchievementItemRenderer>() : nullptr;
      if (row == nullptr) continue;
      row->SetModel(achievements[i]);
      _achievementRenderers.push_back(row);
      row->PlayAppear(Style::AppearStep * static_cast<float>(i));
    }
    return;
  }
  std::vector<AchievementItemRenderer*> kept;
  for (std::size_t k = 0; k < _achievementRenderers.size(); ++k) {
    // Rows are matched by position, not by achievement: row k takes whatever achievement is now at
    // k, so a changed order needs no new objects.
    AchievementItemRenderer* row = _achievementRenderers[k];
    if (k < achievements.size()) {
      row->gameObject().SetActive(true);
      row->SetModel(achievements[k]);
      kept.push_back(row);
    } else {
      row->gameObject().SetActive(false);
    }
  }
  _achievementRenderers = std::move(kept);
}

}  // namespace Tamvire::Game::Views::Pages
