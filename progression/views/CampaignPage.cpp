/*
 * Serves reward claims from quest rows one at a time. A press comes in over the event bus,
 * OnGainRewardClicked queues it and StartFront sends it; OnReply turns the answer into a card or a
 * flight of currency, and Finish closes the claim and starts the next. The claim being served
 * stays at the front until Finish pops it, so a filled queue also means that a claim is running.
 * Rows are looked up again through their handles at each stage, because they can go away during a
 * request or a flight.
 */
#include "progression/views/CampaignPage.h"

#include <string>
#include <utility>

#include "common/VisualEffectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using ZRTools::EventsSystem::EventsManager;

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

// Gives the screen point a reward flight starts from. A null object, or one without a rect
// transform, gives (0, 0), so a claim whose row has gone can still fly.
engine::Vector2 CentreOf(engine::GameObject* object) {
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect).center() : engine::Vector2{};
}

const char* NameOf(Models::RTE kind) {
  switch (kind) {
    case Models::RTE::Money: return "Money";
    case Models::RTE::Gold: return "Gold";
    case Models::RTE::CaptainExp: return "CaptainExp";
    default: return "";
  }
}

// Tells Finish which kinds reset the EPS controller and may open the card and player popups.
// FixGold and PremGold are left out: they pay plain gold, like Gold.
bool ResetsSquad(Models::RTE kind) {
  using R = Models::RTE;
  switch (kind) {
    case R::Stones:
    case R::Cards:
    case R::FixStones:
    case R::FixCard:
    case R::FixCardPlayer:
    case R::FixPlayer:
    case R::PremCard:
    case R::PremCardPlayer:
    case R::PremPlayer: return true;
    default: return false;
  }
}

}  // namespace

void CampaignPage::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::CampaignController>();
    _teamController = root->GetController<Controllers::TeamController>();
    _eps = root->GetController<Controllers::EPSController>();
  }
  // The daily page raises the second name with its own payload, which the
  // bus does not hand to this handler. Both stay subscribed for the life of
  // the object: it lives under a page that is hidden most of the time.
  auto& bus = EventsManager::Instance();
  bus.Add(CampaignStepRenderer::OnGainQuestRewardClicked, this, &CampaignPage::OnGainRewardClicked);
  bus.Add(CampaignStepRenderer::OnGainRewardClicked, this, &CampaignPage::OnGainRewardClicked);
}

void CampaignPage::Start() { EventsManager::Instance().Call(CampaignStepRenderer::UpdateUserDataEvent); }

// Each Remove names the same event, object and method as its Add in Awake. StopListening covers a
// page destroyed during a flight.
void CampaignPage::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(CampaignStepRenderer::OnGainQuestRewardClicked, this, &CampaignPage::OnGainRewardClicked);
  bus.Remove(CampaignStepRenderer::OnGainRewardClicked, this, &CampaignPage::OnGainRewardClicked);
  StopListening();
}

void CampaignPage::OnGainRewardClicked(RTE kind, CampaignStepRenderer* row, CampaignType type) {
  if (auto* navigator = Navigator()) navigator->LockControlls();
  // Read before the push: only a press that finds the queue empty starts a request. A second press
  // during a claim waits behind it until Finish gets there.
  const bool idle = _queue.empty();
  _queue.push_back({kind, engine::Handle<CampaignStepRenderer>(row), type});
  if (idle) StartFront();
}

void CampaignPage::StartFront() {
  if (_queue.empty()) return;
  const QueueItem& item = _queue.front();
  if (item.TypeOfCampaign != CampaignType::Quest) return;
  CampaignStepRenderer* row = item.Renderer.Get();
  // A row that went away while its claim waited fails the claim, so the ones behind it still get
  // their turn.
  if (_controller == nullptr || row == nullptr) {
    Finish(false);
    return;
  }
  // The reply can come after the page is destroyed; the handle then tests false and the reply is
  // dropped.
  engine::Handle<CampaignPage> self(this);
  _controller->TakeRewardQuest(0, NameOf(item.RewardType), row->Model(),
                               [self](bool success, std::shared_ptr<Controllers::CampaignController::Card> card,
                                      int amount) {
                                 if (self) self->OnReply(success, std::move(card), amount);
                               });
}

void CampaignPage::OnReply(bool success, std::shared_ptr<Controllers::CampaignController::Card> card, int amount) {
  if (_queue.empty()) return;
  if (!success) {
    Finish(false);
    return;
  }
  // Refers into the queue, so it must not be read after Finish, which pops the element.
  const QueueItem& item = _queue.front();
  CampaignStepRenderer* row = item.Renderer.Get();
  auto* effects = VisualEffectsManager::Instance();
  CampaignStepRenderer::Slot* slot = row ? row->SlotOf(item.RewardType) : nullptr;
  const auto& model = row ? row->Model() : nullptr;
  Network::Data::ResultModels::Dtos::RewardData reward;
  using R = RTE;
  // Money, Gold and CaptainExp take their amount from the row's model, FixGold and PremGold from
  // the reply: a PremGold claim answered with 20 flies 20 gold. A missing model counts as 0.
  switch (item.RewardType) {
    case R::Money: reward.Money = model ? model->RewardMoney : 0; break;
    case R::Gold: reward.Gold = model ? model->RewardGold : 0; break;
    case R::CaptainExp: reward.CaptainExp = model ? model->RewardCaptainExp : 0; break;
    case R::FixGold:
    case R::PremGold: reward.Gold = amount; break;
    case R::Cards:
    case R::FixCard:
    case R::FixCardPlayer:
    case R::FixPlayer:
    case R::PremCard:
    case R::PremCardPlayer:
    case R::PremPlayer:
      _card = std::move(card);
      Finish(true);
      return;
    default: break;
  }
  if (effects == nullptr) {
    Finish(true);
    return;
  }
  // Subscribed before the flight starts, so its completion can't be missed; the flag lets
  // StopListening undo this once.
  effects->OnFlyRewardCompleteEvent.Add(engine::MakeDelegate(this, &CampaignPage::OnFlyComplete));
  _listening = true;
  // A part of amount 0 flies nothing and no landing follows: go on at once.
  if (!effects->FlyRewards(CentreOf(slot ? slot->spinner : nullptr), reward, false)) Finish(true);
}

void CampaignPage::OnFlyComplete() { Finish(true); }

void CampaignPage::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* effects = VisualEffectsManager::Instance()) {
    effects->OnFlyRewardCompleteEvent.Remove(engine::MakeDelegate(this, &CampaignPage::OnFlyComplete));
  }
}

void CampaignPage::Finish(bool success) {
  StopListening();
  if (_queue.empty()) return;
  // A copy, since pop_front destroys the element while the kind and the row are still needed
  // below.
  const QueueItem item = _queue.front();
  _queue.pop_front();
  if (success && ResetsSquad(item.RewardType)) {
    if (_eps) _eps->Reset();
    auto* popups = Popups::PopupsManager::Instance();
    if (popups && _card) {
      if (auto* popup = popups->AddPopup(PopupType::CraftCardCompletePopup, true, true, false)) popup->SetData(_card);
    }
    if (popups && _eps && _eps->LastPlayerInPack) {
      if (auto* popup = popups->AddPopup(PopupType::NewPlayerPopup, true, true, false)) {
        popup->SetData(_eps->LastPlayerInPack);
      }
    }
  }
  // Cleared after success and failure alike, so the card can't turn up in the popup of a later
  // claim.
  _card.reset();
  if (CampaignStepRenderer* row = item.Renderer.Get()) row->HideSpinner(item.RewardType, success);
  if (_queue.empty()) {
    if (auto* navigator = Navigator()) navigator->UnLockControlls(0);
    return;
  }
  // If the next row has gone too, StartFront calls back into Finish, so a run of such claims is
  // drained in one go.
  StartFront();
}

void CampaignPage::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<CampaignPage>();
}

}  // namespace Tamvire::Game::Views
