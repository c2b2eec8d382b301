/*
 * Flies reward icons from a screen point or object to a counter and credits coins and gold when
 * the first icon lands. A Fly call takes icons from a pool keyed by object name, picks a target
 * and hands each icon to one of three flight routines, which build a tween sequence between
 * BeginFlight and EndFlight. The landing callback animates the counter and returns the icon to the
 * pool. One count of unfinished flights is shared by all batches, and the completion events fire
 * when it falls to zero. Separately, Update keeps the building holders in place over the map
 * layer.
 */
#include "common/VisualEffectsManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/root/GameRoot.h"
#include "common/VisualEffectsStyle.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views {

namespace {

constexpr const char* kCoinsSound = "flytomoney";
constexpr const char* kGoldSound = "flytogold";
// Duration of both curved flights, and so the moment their icons arrive; the straight flight uses
// FlyTimeDuration instead.
constexpr float kPathSeconds = 1.0f;
constexpr int kPathResolution = 10;

engine::Vector3 Flat(engine::Vector2 point) { return {point.x, point.y, 0}; }

// Sets the ease within an expression and converts the specific tween type to the common pointer
// that Insert is given.
template <class TweenHolder>
engine::TweenPtr Eased(const TweenHolder& tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

// The start of a curved flight plus a random offset inside a circle.
engine::Vector3 Bend(engine::Vector3 start, float reach) {
  const engine::Vector2 offset = engine::Random::InsideUnitCircle() * (reach * VisualEffectsStyle::PathSpread);
  return {start.x + offset.x, start.y + offset.y, start.z};
}

}  // namespace

// Turns an amount into a number of icons, at most 10. Below 100 it is a tenth rounded down: 45
// gives 4. From 100 on it nears 10 as the amount grows: 500 gives 10 - 2 = 8, and above 1000 it is
// 10. A result of 0 becomes 1, so an amount of 5 still shows an icon. Negative amounts give
// negative counts, for which the flight loops do nothing.
int VisualEffectsManager::GetFlyCount(int collectValue) {
  const float value = static_cast<float>(collectValue);
  const float count = collectValue < 100 ? std::floor(value / 100.0f * 10.0f)
                                         : 10.0f - std::floor(100.0f / value * 10.0f);
  const int result = static_cast<int>(count);
  return result == 0 ? 1 : result;
}

void VisualEffectsManager::Awake() {
  _instance = engine::Handle<VisualEffectsManager>(this);
  _flyObjectsPool.clear();
  buildingHolders.clear();
}

void VisualEffectsManager::Start() {
  // A button assigned beforehand is kept; the scene search is just the fallback.
  if (!homeButton) homeButton = FindHomeButton();
}

// Takes the first link that leads to the home page. If its button has no counter, one is added
// with the button's own image as the icon, so that flights home can treat it like any other panel.
// Null when there is no such link, which TargetOf copes with.
VisualEffectsManager::TextIconControl* VisualEffectsManager::FindHomeButton() {
  for (auto* link : engine::GameObject::FindObjectsOfType<Navigation::NavigateToPage>(true)) {
    if (link->_page != NavigationPageTypes::Home) continue;
    engine::GameObject& button = link->gameObject();
    if (auto* counter = button.GetComponent<TextIconControl>()) return counter;
    auto* counter = button.AddComponent<TextIconControl>();
    counter->_icon = button.GetComponent<engine::Image>();
    return counter;
  }
  return nullptr;
}

void VisualEffectsManager::OnDestroy() {
  // Clears the shared instance only if it is still this object; otherwise destroying an old
  // manager would wipe out one that woke up after it.
  if (_instance.Get() == this) _instance = {};
  buildingHolders.clear();
}

void VisualEffectsManager::Update() {
  engine::RectTransform* layer = mapLayer.Get();
  if (layer == nullptr) return;
  for (const auto& [key, value] : buildingHolders) {
    // Either side may have been destroyed since it was registered; such a pair is skipped but
    // stays in the map.
    if (!key || !value) continue;
    // The key's world position is converted to the layer's local space on each update, so the
    // holder follows when the building or the layer moves.
    value->localPosition(layer->gameObject().InverseTransformPoint(key->position()));
  }
}

// Null without a root; landing coins or gold are then not credited, though the icons still fly.
Controllers::TeamController* VisualEffectsManager::Team() const {
  // Looked up at each use: the wallet belongs to the root's registry, which
  // a reload replaces.
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
}

// Creates the container on first use, under the manager, and moves that same one on later calls.
// It is both the starting point and the parent of the icons, so it has to be placed before they
// are fetched.
engine::GameObject& VisualEffectsManager::PlaceStart(engine::Vector2 from) {
  if (!rewardsContainer) {
    engine::RectTransform* holder = engine::RectTransform::Create(std::string(RewardsHolderName), &gameObject());
    rewardsContainer = engine::Handle<engine::GameObject>(&holder->gameObject());
  }
  rewardsContainer->position(Flat(from));
  return *rewardsContainer;
}

// Falls back from the given panel to the home button and then to the container. The last may be
// null if nothing has been placed yet; the flight routines then use the icon's own position as the
// end, so the flight still finishes and its landing callback runs.
engine::GameObject* VisualEffectsManager::TargetOf(TextIconControl* panel, bool iconFirst) {
  if (panel == nullptr) panel = homeButton.Get();
  if (panel != nullptr) {
    engine::Image* icon = iconFirst ? panel->GetIcon() : nullptr;
    return icon != nullptr ? &icon->gameObject() : &panel->gameObject();
  }
  engine::Log::Warning("VisualEffectsManager: no counter to fly to; the icons land where they start");
  return rewardsContainer.Get();
}

// The name is the pool's key, so `typeName` has to be the same for each request of one kind of
// icon. The result is never null, and callers dereference it unchecked.
engine::GameObject* VisualEffectsManager::GetFlyObjectFromPool(std::string_view typeName, engine::GameObject& holder,
                                                               const engine::Template& icon) {
  for (auto it = _flyObjectsPool.begin(); it != _flyObjectsPool.end(); ++it) {
    engine::GameObject* pooled = it->Get();
    if (pooled == nullptr || pooled->name() != typeName) continue;
    // `pooled` was copied out of the handle first, because erasing invalidates the iterator. The
    // transform is then reset, since the last flight left the icon at its target.
    _flyObjectsPool.erase(it);
    pooled->SetParent(&holder, false);
    pooled->localScale(engine::Vector3::one());
    pooled->localPosition({0, 0, 0});
    return pooled;
  }
  engine::Handle<engine::GameObject> created = engine::Instantiate(icon, &holder);
  if (!created) {
    engine::Log::Warning("VisualEffectsManager: the icon template \"{}\" builds nothing", icon.name());
    // An empty object stands in for a template that builds nothing, so the flight goes on and the
    // coins or gold tied to its landing are still credited.
    created = engine::Handle<engine::GameObject>(&engine::RectTransform::Create({}, &holder)->gameObject());
  }
  created->name(std::string(typeName));
  created->localPosition({0, 0, 0});
  return created.Get();
}

// Call it once per landing: an icon pooled twice could be handed to two flights at the same time.
void VisualEffectsManager::ReturnToPool(engine::GameObject& icon) {
  icon.SetActive(false);
  _flyObjectsPool.emplace_back(&icon);
}

void VisualEffectsManager::PlaySound(std::string_view sound, TextIconControl* panel) {
  auto* sounds = ZRTools::SoundManager::SoundManager::Instance();
  if (sounds != nullptr && panel != nullptr) sounds->PlaySFXOnGameObject(sound, &panel->gameObject());
}

// Counts the flight and hides the icon until `showAt`. It must be paired with EndFlight, whose
// last callback takes the count down again; without that the completion events would not fire.
engine::SequencePtr VisualEffectsManager::BeginFlight(engine::GameObject& icon, float showAt) {
  ++_totalFlyTweenCount;
  icon.SetActive(false);
  engine::Handle<engine::GameObject> self(&icon);
  auto flight = engine::MakeSequence();
  flight->SetTarget(gameObject().Id());
  flight->InsertCallback(showAt, [self] {
    if (self) self->SetActive(true);
  });
  return flight;
}

// Adds the landing at `arriveAt` and appends the completion step at the end of the sequence, so a
// flight counts as finished only after its last tween, which can be later than the landing. The
// handles let both callbacks skip objects destroyed in the meantime.
void VisualEffectsManager::EndFlight(engine::Sequence& flight, engine::GameObject& icon, float arriveAt,
                                     Arrival onArrive) {
  engine::Handle<engine::GameObject> self(&icon);
  engine::Handle<VisualEffectsManager> manager(this);
  flight.InsertCallback(arriveAt, [self, onArrive = std::move(onArrive)] {
    if (self && onArrive) onArrive(*self);
  });
  flight.AppendCallback([manager] {
    if (manager) manager->OnFlyTweenComplete();
  });
}

// Straight flight in which the delay shifts everything. With a delay of 0.3 the icon appears at
// 0.3 s, grows until 0.8, shrinks from 0.9 to 1.1 and lands at 0.3 + FlyTimeDuration. The end
// point is read once here, so a target that moves later is not followed.
void VisualEffectsManager::FlyItemInternal(engine::GameObject& icon, engine::GameObject* target, float delay,
                                           Arrival onArrive) {
  const engine::Vector3 end = target != nullptr ? target->position() : icon.position();
  const float up = VisualEffectsStyle::FlashScale;
  auto flight = BeginFlight(icon, delay);
  flight->Insert(delay, Eased(engine::TweenMove(&icon, end, FlyTimeDuration), engine::Ease::InOutSine));
  flight->Insert(delay, Eased(engine::TweenScale(&icon, {up, up, up}, 0.5f), engine::Ease::InFlash));
  flight->Insert(delay + 0.6f,
                 Eased(engine::TweenScale(&icon, engine::Vector3::one(), 0.2f), engine::Ease::OutFlash));
  EndFlight(*flight, icon, delay + FlyTimeDuration, std::move(onArrive));
}

void VisualEffectsManager::FlyItemInternalFromBuilding(engine::GameObject& icon, engine::GameObject* target,
                                                       float delay, Arrival onArrive) {
  const engine::Vector3 start = icon.position();
  const engine::Vector3 end = target != nullptr ? target->position() : start;
  const float up = VisualEffectsStyle::FlashScale;
  // The movement itself starts at once; only the flash waits out the delay.
  auto flight = BeginFlight(icon, 0);
  flight->Insert(0, Eased(engine::TweenPath(&icon, {Bend(start, 0.7f), end}, kPathSeconds,
                                            engine::PathType::CatmullRom, kPathResolution),
                          engine::Ease::InSine));
  flight->Insert(delay + 0.4f, Eased(engine::TweenScale(&icon, {up, up, up}, 0.5f), engine::Ease::InFlash));
  flight->Insert(delay + 0.9f,
                 Eased(engine::TweenScale(&icon, engine::Vector3::one(), 0.2f), engine::Ease::OutFlash));
  EndFlight(*flight, icon, kPathSeconds, std::move(onArrive));
}

// Curved flight at even speed with a wider bend and no flash. The icons of a batch leave and land
// together, and just the random bend keeps them apart.
void VisualEffectsManager::FlyItemInternalFromBuildingToBuildingBuilding(engine::GameObject& icon,
                                                                         engine::GameObject* target, float,
                                                                         Arrival onArrive) {
  const engine::Vector3 start = icon.position();
  const engine::Vector3 end = target != nullptr ? target->position() : start;
  auto flight = BeginFlight(icon, 0);
  flight->Insert(0, Eased(engine::TweenPath(&icon, {Bend(start, 1.0f), end}, kPathSeconds,
                                            engine::PathType::CatmullRom, kPathResolution),
                          engine::Ease::Linear));
  EndFlight(*flight, icon, kPathSeconds, std::move(onArrive));
}

void VisualEffectsManager::OnFlyTweenComplete() {
  --_totalFlyTweenCount;
  // Flights of all batches share the count: with 4 coins and 3 gold icons in the air, the events
  // wait for the seventh to finish.
  if (_totalFlyTweenCount > 0) return;
  engine::Log::Info("All fly tween complete ");
  // Set before the listeners run, so flights they start are counted from a clean zero.
  _totalFlyTweenCount = 0;
  ZRTools::EventsSystem::EventsManager::Instance().Call(AllTweensCompleteEvent);
  OnAllTweensComplete.Invoke();
  OnFlyRewardCompleteEvent.Invoke();
}

// `from` becomes the parent of the icons. The wallet changes on landing rather than here, so a
// count of 0 credits nothing.
void VisualEffectsManager::FlyCoins(engine::GameObject& from, int count, int coinsToAdd, bool isBuilding) {
  engine::Handle<VisualEffectsManager> manager(this);
  engine::GameObject* target = TargetOf(coinsPanel.Get());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* icon = GetFlyObjectFromPool(CoinTypeName, from, coinIcon);
    Arrival arrive = [manager, i, count, coinsToAdd](engine::GameObject& landed) {
      if (!manager) return;
      if (TextIconControl* panel = manager->coinsPanel.Get()) panel->AnimateIcon(1);
      manager->ReturnToPool(landed);
      // The first icon credits the whole sum and the others are only for show; without this check
      // the sum would be added once per icon. For 450 coins and 8 icons, the first landing adds
      // 450 and passes 8 * FlyTimeDuration as the time.
      if (i != 0) return;
      manager->PlaySound(kCoinsSound, manager->coinsPanel.Get());
      if (auto* team = manager->Team()) team->AddCoins(coinsToAdd, static_cast<float>(count) * FlyTimeDuration, true);
    };
    if (isBuilding) {
      FlyItemInternalFromBuilding(*icon, target, engine::Random::Range(0.0f, 0.2f), std::move(arrive));
    } else {
      FlyItemInternal(*icon, target, 0.1f * static_cast<float>(i), std::move(arrive));
    }
  }
}

void VisualEffectsManager::FlyGold(engine::GameObject& from, int count, int goldToAdd) {
  engine::Handle<VisualEffectsManager> manager(this);
  engine::GameObject* target = TargetOf(goldPanel.Get());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* icon = GetFlyObjectFromPool(GoldTypeName, from, goldIcon);
    FlyItemInternal(*icon, target, 0.1f * static_cast<float>(i),
                    [manager, i, count, goldToAdd](engine::GameObject& landed) {
                      if (!manager) return;
                      if (TextIconControl* panel = manager->goldPanel.Get()) panel->AnimateIcon(1);
                      manager->ReturnToPool(landed);
                      // Placed before the first-icon check, so each gold icon is heard on landing,
                      // whereas coins sound once per batch.
                      manager->PlaySound(kGoldSound, manager->goldPanel.Get());
                      if (i != 0) return;
                      if (auto* team = manager->Team())
                        team->AddGold(goldToAdd, static_cast<float>(count) * FlyTimeDuration, true);
                    });
  }
}

// Flies to the home button's object rather than to its icon, and credits nothing: the amount
// serves the caller's icon count alone.
void VisualEffectsManager::FlyCurrency(engine::GameObject& from, int count, int) {
  engine::Handle<VisualEffectsManager> manager(this);
  engine::GameObject* target = TargetOf(homeButton.Get(), false);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* icon = GetFlyObjectFromPool(leagueCurrencyIcon.name(), from, leagueCurrencyIcon);
    FlyItemInternal(*icon, target, 0.1f * static_cast<float>(i), [manager, count](engine::GameObject& landed) {
      if (!manager) return;
      if (TextIconControl* home = manager->homeButton.Get()) {
        if (engine::Image* image = home->GetIcon())
          engine::TweenPunchScale(&image->gameObject(), {1.005f, 1.005f, 1.005f}, 0.1f, count, 1.0f);
      }
      manager->ReturnToPool(landed);
      manager->PlaySound(kGoldSound, manager->goldPanel.Get());
    });
  }
}

// Display only, with no change to the wallet. Without a panel the icons go to the home button, but
// `counter` stays empty, so nothing is animated or played on landing.
void VisualEffectsManager::FlyCity(engine::GameObject& from, TextIconControl* panel, const engine::Template& iconTemplate,
                                   int count, int, bool toHome, bool round) {
  engine::Handle<VisualEffectsManager> manager(this);
  engine::Handle<TextIconControl> counter(panel);
  engine::GameObject* target = TargetOf(panel);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* icon = GetFlyObjectFromPool(iconTemplate.name(), from, iconTemplate);
    Arrival arrive = [manager, counter, i](engine::GameObject& landed) {
      if (!manager) return;
      if (counter) counter->AnimateIcon(1);
      manager->ReturnToPool(landed);
      if (i == 0) manager->PlaySound(kCoinsSound, counter.Get());
    };
    // `round` wins over `toHome`: with both set the icons still go home, but on the even curve
    // instead of the staggered straight line.
    if (round) {
      FlyItemInternalFromBuildingToBuildingBuilding(*icon, target, engine::Random::Range(0.0f, 0.2f), std::move(arrive));
    } else if (toHome) {
      FlyItemInternal(*icon, target, 0.1f * static_cast<float>(i), std::move(arrive));
    } else {
      FlyItemInternalFromBuilding(*icon, target, engine::Random::Range(0.0f, 0.2f), std::move(arrive));
    }
  }
}

void VisualEffectsManager::FlyRewardsCity(engine::Vector2 from, int amount, TextIconControl* panel,
                                          const engine::Template& icon, bool toHome, bool round) {
  engine::GameObject& start = PlaceStart(from);
  // Replaces the caller's panel, so that the landing animation and sound belong to the counter the
  // icons actually reach.
  if (toHome) panel = homeButton.Get();
  FlyCity(start, panel, icon, GetFlyCount(amount), amount, toHome, round);
}

// Money and fans pass `round` as false, so `toHome` chooses between the straight flight and the
// flashing curve; the two currencies below use the even curve.
void VisualEffectsManager::FlyRewardsCityMoney(engine::Vector2 from, int amount, bool toHome) {
  FlyRewardsCity(from, amount, cityMoneyPanel.Get(), cityMoneyIcon, toHome, false);
}

void VisualEffectsManager::FlyRewardsCityFans(engine::Vector2 from, int amount, bool toHome) {
  FlyRewardsCity(from, amount, cityFansPanel.Get(), cityFansIcon, toHome, false);
}

void VisualEffectsManager::FlyRewardsCityOlympCur(engine::Vector2 from, int amount) {
  FlyRewardsCity(from, amount, cityOlympCurPanel.Get(), cityOlympCurIcon, false, true);
}

void VisualEffectsManager::FlyRewardsCityCareerCur(engine::Vector2 from, int amount) {
  FlyRewardsCity(from, amount, cityCareerCurPanel.Get(), cityCareerCurIcon, false, true);
}

// Starts a flight for each positive part of the reward and tells whether there was one. With
// `useFlyCount` false, money, gold and league currency get a single icon that still stands for the
// full amount, while the city rewards keep their own count: 450 money and 25 city tokens give 1
// coin and 2 tokens.
bool VisualEffectsManager::FlyRewards(engine::Vector2 from, const RewardData& reward, bool useFlyCount) {
  const int flyingBefore = _totalFlyTweenCount;
  engine::GameObject& start = PlaceStart(from);
  const auto icons = [useFlyCount](int amount) { return GetFlyCount(useFlyCount ? amount : 1); };
  if (reward.Money > 0) FlyCoins(start, icons(reward.Money), reward.Money, false);
  if (reward.Gold > 0) FlyGold(start, icons(reward.Gold), reward.Gold);
  if (reward.LeagueCurrency > 0) FlyCurrency(start, icons(reward.LeagueCurrency), reward.LeagueCurrency);
  const std::pair<const std::optional<int>*, const engine::Template*> homeBound[] = {
      {&reward.CityTokens, &cityTokensIcon}, {&reward.SoloTokens, &soloTokensIcon},
      {&reward.CityVouchers, &cityVouchersIcon}, {&reward.CityFans, &cityFansIcon},
      {&reward.CityOlymp, &cityOlympCurIcon}, {&reward.CityBucks, &cityMoneyIcon},
      {&reward.PartyMaterial, &partyMaterialIcon},
  };
  for (const auto& [amount, icon] : homeBound) {
    // The test for more than 0 also proves that the optional holds a value, which the double
    // dereference relies on.
    if (amount->value_or(0) > 0) FlyRewardsCity(from, **amount, homeButton.Get(), *icon, true, true);
  }
  if (reward.CaptainExp.value_or(0) > 0) FlyRewardsCity(from, *reward.CaptainExp, ExpPanel.Get(), captainExpIcon, false, true);
  // Compared with the count at entry, so flights already in the air from earlier calls do not make
  // the answer true.
  return _totalFlyTweenCount > flyingBefore;
}

// Handles party material alone and sends one icon whatever the amount. It aims at the first image
// found under the target, or at the target itself if there is none. Without a target the icon
// flies to the home button and lands with no punch or sound, because `counter` is empty.
void VisualEffectsManager::FlyRewards(engine::Vector2 from, const RewardData& reward, TextIconControl* toTarget) {
  if (reward.PartyMaterial.value_or(0) <= 0) return;
  engine::GameObject& start = PlaceStart(from);
  engine::GameObject* target = nullptr;
  if (toTarget != nullptr) {
    engine::Image* image = toTarget->gameObject().GetComponentInChildren<engine::Image>();
    target = image != nullptr ? &image->gameObject() : &toTarget->gameObject();
  } else {
    target = TargetOf(nullptr);
  }
  engine::Handle<VisualEffectsManager> manager(this);
  engine::Handle<TextIconControl> counter(toTarget);
  engine::GameObject* icon = GetFlyObjectFromPool(partyMaterialIcon.name(), start, partyMaterialIcon);
  FlyItemInternal(*icon, target, 0, [manager, counter](engine::GameObject& landed) {
    if (!manager) return;
    if (counter) {
      if (engine::Image* image = counter->GetIcon())
        engine::TweenPunchScale(&image->gameObject(), {1.005f, 1.005f, 1.005f}, 0.1f, 1, 1.0f);
    }
    manager->ReturnToPool(landed);
    manager->PlaySound(kGoldSound, counter.Get());
  });
}

}  // namespace Tamvire::Game::Views
