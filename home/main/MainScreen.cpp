/*
 * Keeps the main screen's counters, energy bar, powers, logo and timer in step with the
 * controllers, which it looks up afresh at each use. Data reaches it as bus events from the team
 * controller and the game timer, as power messages from WSChat and as answers to its own requests.
 * The Update methods repaint from the controller's model and return quietly when something they
 * need is absent. The flag fastCountersUpdates chooses between setting a counter at once and
 * animating it.
 */
#include "home/main/MainScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game/account/SettingsNewsController.h"
#include "game/city/CityController.h"
#include "game/competitions/RegularCupsController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/text/Rounding.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiMaterial.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/EnemyTeamDto.h"
#include "game/progression/ShopController.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/popups/RestoreEnergyPopup.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "game/team/TeamController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views {

namespace {

using Controllers::TeamController;
using ZRTools::EventsSystem::EventsManager;
using Requests = Assets::Scripts::Network::KVServerRequests;

constexpr float kEnergySeconds = 1.0f;
constexpr char kEnergySeparator = '/';

// Gives null while there is no game root, so callers test the result at each use.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// A figure in tenths, rounded half to even, so that two figures one tenth
// apart always differ by exactly one.
long long Tenths(double value) { return std::llround(engine::Rounding::HalfToEven(value * 10.0, 0)); }

std::string FormatText(std::string_view format, double value) {
  auto result = engine::TextFormat::Format(format, value);
  return result.ok() ? result.text : std::string();
}

}  // namespace

// Takes the parent's width less 10, scales it by the ratio, then takes off 30 and stops at 0. A
// parent of 210 at ratio 0.5 gives 200 * 0.5 - 30 = 70; at ratio 0.1 the sum is -10 and becomes 0.
// The lerp does not clamp, so a ratio above 1 widens the gloss further.
float MainScreen::GlossWidth(float parentWidth, float ratio) {
  const float width = std::lerp(0.0f, parentWidth - 10.0f, ratio) - 30.0f;
  return std::max(0.0f, width);
}

TeamController* MainScreen::Team() const { return Controller<TeamController>(); }

// Subscriptions made here last until OnDestroy, so power messages and blur changes are handled
// even while the screen is disabled; those made in OnEnable end with OnDisable.
void MainScreen::Awake() {
  instance = engine::Handle<MainScreen>(this);
  WSChat::Instance().OnUpdatePowersReceived.Add(engine::MakeDelegate(this, &MainScreen::OnUpdatePowersReceived));
  EventsManager::Instance().Add(BlurChangedEvent, this, &MainScreen::OnBlurChanged);
  engine::Haptics::InitVibration();
  if (engine::Label* timer = _regularkaTimer.Get()) {
    // The timer is shown and hidden through its parent object, remembered here for OnSecondTick.
    if (engine::GameObject* parent = timer->gameObject().parent()) _regularkaTimerGo = engine::Handle<engine::GameObject>(parent);
  }
}

void MainScreen::Start() {
  // The first paint sets coins, gold and energy at once, and with the flag on the durations of 0
  // go unused. The flag has to be cleared afterwards, or later changes would not animate.
  fastCountersUpdates = true;
  UpdateLogo();
  UpdateTeamName();
  UpdateCoins(0);
  UpdateGold(0);
  UpdateEnergyBar();
  UpdatePowers();
  fastCountersUpdates = false;
  OnBlurChanged();
}

// Each subscription here has its counterpart in OnDisable. A handler added to only one of the two
// would stay on the bus while the screen is disabled, or be removed without having been added.
void MainScreen::OnEnable() {
  auto& bus = EventsManager::Instance();
  bus.Add(GameTimer::TikTakMinuteEvent, this, &MainScreen::OnMinuteTick);
  bus.Add(GameTimer::TikTakSecondEvent, this, &MainScreen::OnSecondTick);
  bus.Add(TeamController::CoinsChangedEvent, this, &MainScreen::UpdateCoins);
  bus.Add(TeamController::GoldChangedEvent, this, &MainScreen::UpdateGold);
  bus.Add(TeamController::EnergyChangedEvent, this, &MainScreen::UpdateEnergyBar);
  bus.Add(TeamController::PowersChangedEvent, this, &MainScreen::UpdatePowers);
  if (engine::Button* button = fillEnergyButton.Get())
    button->onClick().AddListener(engine::MakeDelegate(this, &MainScreen::OnFillEnergyClicked));
}

void MainScreen::OnDisable() {
  auto& bus = EventsManager::Instance();
  bus.Remove(GameTimer::TikTakMinuteEvent, this, &MainScreen::OnMinuteTick);
  bus.Remove(GameTimer::TikTakSecondEvent, this, &MainScreen::OnSecondTick);
  bus.Remove(TeamController::CoinsChangedEvent, this, &MainScreen::UpdateCoins);
  bus.Remove(TeamController::GoldChangedEvent, this, &MainScreen::UpdateGold);
  bus.Remove(TeamController::EnergyChangedEvent, this, &MainScreen::UpdateEnergyBar);
  bus.Remove(TeamController::PowersChangedEvent, this, &MainScreen::UpdatePowers);
  if (engine::Button* button = fillEnergyButton.Get())
    button->onClick().RemoveListener(engine::MakeDelegate(this, &MainScreen::OnFillEnergyClicked));
}

void MainScreen::OnDestroy() {
  WSChat::Instance().OnUpdatePowersReceived.Remove(engine::MakeDelegate(this, &MainScreen::OnUpdatePowersReceived));
  EventsManager::Instance().Remove(BlurChangedEvent, this, &MainScreen::OnBlurChanged);
  // Another screen may have taken over instance in its own Awake, so it is cleared only when it
  // still points here.
  if (instance.Get() == this) instance = {};
}

void MainScreen::UpdateLogo() {
  TeamController* team = Team();
  UI::Components::LogoImage* logo = teamLogo.Get();
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  if (team == nullptr || team->TeamData() == nullptr || logo == nullptr || settings == nullptr) return;
  const auto& info = team->TeamData()->TeamInfo();
  logo->sprite(settings->GetLogo256(info.Logo(), false));
  const std::string& hueShader = settings->HsvShader();
  // A material is created only when the logo has none or uses another shader, so repeated updates
  // reuse the same one.
  if (!logo->material() || logo->material()->shaderName() != hueShader)
    logo->material(engine::UiMaterial::Create(hueShader));
  logo->ModifiedMaterial(nullptr);
  if (auto* tuner = logo->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
    tuner->ChangeHUE(info.LogoColor());
    tuner->ChangeSaturation(info.LogoSaturation());
  }
  EventsManager::Instance().Call(BurnoutChangedEvent);
}

void MainScreen::UpdateTeamName() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr || !teamName) return;
  teamName->text(team->TeamData()->TeamInfo().Name());
}

void MainScreen::UpdateCoins(float duration) {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr || !coinsPanel) return;
  const int coins = team->TeamData()->coins();
  if (fastCountersUpdates) {
    coinsPanel->SetText(coins);
  } else {
    coinsPanel->AnimateValue(coins, duration);
  }
}

void MainScreen::UpdateGold(float duration) {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr || !goldPanel) return;
  const int gold = team->TeamData()->gold();
  if (fastCountersUpdates) {
    goldPanel->SetText(gold);
  } else {
    goldPanel->AnimateValue(gold, duration);
  }
}

void MainScreen::SetGlossWidth(float ratio) {
  engine::RectTransform* gloss = energyProgressBarGloss.Get();
  if (gloss == nullptr) return;
  const engine::RectTransform* parent = engine::RectTransform::Of(gloss->gameObject().parent());
  // Without a parent rectangle the width counts as 0, for which GlossWidth gives 0.
  const float parentWidth = parent != nullptr ? parent->rect().width : 0.0f;
  gloss->sizeDelta({GlossWidth(parentWidth, ratio), gloss->sizeDelta().y});
}

void MainScreen::UpdateEnergyBar() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  const int energy = team->TeamData()->energy();
  const int maxEnergy = TeamController::MaxEnergy;
  // The casts keep the fraction; integer division would give 0 for any energy from 0 to just below
  // the maximum.
  const float ratio = static_cast<float>(energy) / static_cast<float>(maxEnergy);
  if (fastCountersUpdates) {
    if (energyPanel) {
      auto text = engine::TextFormat::Format(EnergyFormat, energy, maxEnergy);
      energyPanel->SetText(text.text);
    }
    if (energyProgressBar) energyProgressBar->fillAmount(ratio);
    SetGlossWidth(ratio);
  } else {
    if (engine::Image* bar = energyProgressBar.Get()) {
      engine::Handle<MainScreen> self(this);
      engine::Handle<engine::Image> barHandle(bar);
      // A newer change takes over from a fill still under way.
      if (energyTween_) energyTween_->Kill();
      auto tween = engine::TweenFillAmount(bar, ratio, kEnergySeconds);
      energyTween_ = tween;
      // The gloss follows the bar's current fill at each step rather than the target ratio. The
      // screen or the bar may be destroyed while the tween runs, hence the two handles.
      tween->OnUpdate([self, barHandle] {
        if (self && barHandle) self->SetGlossWidth(barHandle->fillAmount());
      });
    }
    if (energyPanel) energyPanel->AnimateValueFormat(kEnergySeconds, kEnergySeparator, energy, maxEnergy, EnergyFormat);
  }
  // Lets OnMinuteTick stop asking for energy once it is full and resume after it drops.
  _needUpdateEnergy = energy < maxEnergy;
}

void MainScreen::OnMinuteTick() {
  if (!_needUpdateEnergy) return;
  // The counter advances only on ticks with energy below the maximum, so the update is requested
  // on every second such tick.
  if (_iteration % 2 == 0) {
    if (TeamController* team = Team()) team->UpdateEnergy(0, nullptr);
  }
  ++_iteration;
}

void MainScreen::OnSecondTick() {
  engine::GameObject* holder = _regularkaTimerGo.Get();
  auto* cups = Controller<Controllers::RegularCupsController>();
  // Stays 0 without a controller or an end time, which hides the timer just as an expired
  // registration does.
  std::int64_t secondsLeft = 0;
  if (cups != nullptr && cups->EndRegistrationDT()) {
    secondsLeft = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*cups->EndRegistrationDT()));
  }
  const bool running = secondsLeft > 0;
  if (holder != nullptr && holder->activeSelf() != running) holder->SetActive(running);
  if (running && _regularkaTimer) _regularkaTimer->text(ZRTools::Utils::MathUtils::SecondsToTimeString(secondsLeft));
}

void MainScreen::UpdatePowers() {
  TeamController* team = Team();
  if (team == nullptr || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Team) return;
  const auto& details = *team->CurrentTeamInfo()->Team;
  // The figure is rounded before it is formatted, so a tie goes to the even digit: 12.25 shows as
  // 12.2%.
  if (mediaPower) mediaPower->text(FormatText("{0:F1}%", engine::Rounding::HalfToEven(details.TotalMediaPower, 1)));
  if (footballPower) footballPower->text(ExtensionMethods::FormatPower(details.TotalFootballPower));
  if (engine::Label* label = courage.Get()) {
    // Rounding comes before the test below, so an average of 0.04 becomes 0 and hides the label's
    // parent, while 0.06 shows as 0.1.
    const double value = engine::Rounding::HalfToEven(details.AverageCourage, 1);
    label->text(FormatText("{0:F1}", value));
    if (engine::GameObject* parent = label->gameObject().parent()) parent->SetActive(value > 0);
  }
}

void MainScreen::Punch(engine::Label* label) {
  if (label == nullptr) return;
  engine::GameObject& object = label->gameObject();
  // An earlier punch on the same label is killed first, so that two tweens do not work on one
  // scale when messages come close together.
  engine::TweenManager::Instance().Kill(object.Id(), true);
  engine::TweenPunchScale(&object, {1.03f, 1.03f, 1.03f}, 0.2f, 10, 1.0f)->SetDelay(0.3f);
}

// Each figure in the message is optional. A large enough change triggers the animator, is stored
// in the controller's team details and punches the label. A smaller one is not stored, so the next
// message is compared with the last accepted value and small steps can add up.
void MainScreen::OnUpdatePowersReceived(std::shared_ptr<UpdateTeamPowerMessage> message) {
  TeamController* team = Team();
  if (!message || team == nullptr || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Team) return;
  auto& details = *team->CurrentTeamInfo()->Team;
  if (message->FootballPower) {
    const double next = *message->FootballPower;
    // Old minus new, so a negative difference is a rise: 5000 to 5001 gives -1 and is ignored,
    // 5000 to 5002 gives -2 and triggers Green.
    const double d = engine::Rounding::HalfToEven(details.TotalFootballPower, 0) - engine::Rounding::HalfToEven(next, 0);
    if (std::abs(d) > 1) {
      if (footballAnimator) footballAnimator->SetTrigger(d < 0 ? "Green" : "Red");
      details.TotalFootballPower = next;
      Punch(footballPower.Get());
      if (next >= 10000)
        Pages::TutorialTasksPage::AddProgress(Network::Data::ResultModels::Dtos::TutorialStepType::FootballPower);
      if (auto* city = Controller<Controllers::CityController>(); city != nullptr && next > city->MaxFootballPower)
        city->MaxFootballPower = static_cast<int>(engine::Rounding::HalfToEven(next, 0));
    }
  }
  if (message->MediaPower) {
    const double next = *message->MediaPower;
    // A change of one tenth counts even when the binary difference falls a
    // hair short of 0.1.
    if (std::abs(details.TotalMediaPower - next) >= 0.1 - 1e-9) {
      // The direction is read from the stored figure, so this has to come before the new one is
      // assigned.
      if (mediaAnimator) mediaAnimator->SetTrigger(next > details.TotalMediaPower ? "Green" : "Red");
      details.TotalMediaPower = next;
      Punch(mediaPower.Get());
    }
  }
  if (message->AverageCourage) {
    const double next = *message->AverageCourage;
    // Whole tenths are compared: 2.34 is 23 and 2.36 is 24, which counts as a rise, while 2.36 to
    // 2.44 stays at 24 and is ignored.
    const long long before = Tenths(details.AverageCourage);
    const long long after = Tenths(next);
    if (before != after) {
      if (courageAnimator) courageAnimator->SetTrigger(after > before ? "Green" : "Orange");
      details.AverageCourage = next;
      Punch(courage.Get());
    }
  }
  // Repaints all three labels from the stored details, whichever of them changed.
  UpdatePowers();
}

void MainScreen::OnFillEnergyClicked() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  if (team->TeamData()->energy() >= TeamController::MaxEnergy) return;
  Game::Popups::PopupsManager* popups = Game::Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Game::Popups::IPopup* popup = popups->AddPopup(PopupType::RestoreEnergyPopup, true, true);
  if (popup == nullptr) return;
  // The popup may answer after this screen is gone, so its callback holds a handle.
  engine::Handle<MainScreen> self(this);
  auto* offer = popup->As<Popups::RestoreEnergyPopup>();
  if (offer == nullptr) return;
  offer->SetCallback([self](bool isFullRestore) {
    if (self) self->OnEnergyBuyApply(isFullRestore);
  });
}

void MainScreen::OnEnergyBuyApply(bool isFullRestore) {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  // The energy is tested again because it may have been refilled while the popup was open. An
  // answer other than a full restore also ends here.
  if (team->TeamData()->energy() >= TeamController::MaxEnergy || !isFullRestore) return;
  auto* shop = Controller<Controllers::ShopController>();
  const std::optional<int> price = shop != nullptr ? shop->PriceOf(EnergyRecoveryPrice) : std::nullopt;
  if (!price) return;
  // Too little gold leads to the shop page instead of a purchase request.
  if (!team->CanBuyForGold(*price)) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
    return;
  }
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX(BuyEnergySound, 1, 1);
  engine::Handle<engine::Button> button = fillEnergyButton;
  // The button stays off until the answer comes, so another tap on it cannot start a second
  // purchase. The lambda switches it on again before looking at the outcome, so a failure frees it
  // too. It captures the button's handle and not the screen, so the energy is updated even if the
  // screen has gone.
  if (button) button->interactable(false);
  Requests::BuyEnergy([button](Requests::Result<int> result) {
    if (button) button->interactable(true);
    if (!result.IsSuccess()) return;
    if (TeamController* current = Controller<TeamController>()) current->UpdateEnergyValue(result.Data);
    Popups::RestoreEnergyPopup::Randomize();
  });
}

void MainScreen::OnBlurChanged() {
  engine::GameObject* amber = _amber.Get();
  if (amber == nullptr) return;
  auto* settings = Controller<Controllers::SettingsNewsController>();
  const bool blur = settings != nullptr && settings->GameSettingsData().blur;
  // The object is activated before its particles start; in the other branch they are stopped and
  // cleared before it is switched off, so no old particles remain. A missing settings controller
  // counts as blur off.
  if (blur) {
    amber->SetActive(true);
    for (engine::ParticleSystem* particles : amber->GetComponentsInChildren<engine::ParticleSystem>(true))
      particles->Play(false);
  } else {
    for (engine::ParticleSystem* particles : amber->GetComponentsInChildren<engine::ParticleSystem>(true))
      particles->Stop(false, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    amber->SetActive(false);
  }
}

void MainScreen::ShowEnemyPlayerInfo(const engine::Guid& id, EnemyCardCallback callback) {
  try {
    // The player's own id opens no card.
    if (GameData::IsMyUserId(id)) return;
  } catch (const std::logic_error&) {
    engine::Log::Warning("MainScreen.ShowEnemyPlayerInfo: no signed-in user yet; no card is opened");
    return;
  }
  if (auto* popups = Game::Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  Requests::GetEnemyInfo(id, [id, callback = std::move(callback)](auto result) {
    if (!result.IsSuccess() || !result.Data) return;
    // The requested id is written into the answer, so the popup works with the id that was asked
    // for.
    result.Data->Id = id;
    Game::Popups::PopupsManager* popups = Game::Popups::PopupsManager::Instance();
    if (popups == nullptr) return;
    Game::Popups::IPopup* popup = popups->AddPopup(PopupType::AttackTeamPopup, true, true, true);
    if (popup == nullptr) return;
    popup->SetData(result.Data);
    // Runs only once the card is open. The early returns above skip it, so a caller cannot take it
    // as a signal that the request has ended.
    if (callback) callback(popup);
  });
}

}  // namespace Tamvire::Game::Views
