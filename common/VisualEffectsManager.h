#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/progression/RewardData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "engine/events/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views {

// Flies reward icons from the point where a reward was taken to the counter
// that holds its currency: the counter's icon pulses as each one lands, a
// sound plays, and for coins and gold the club's wallet is credited once per
// call with its counter animated. Flights of all callers share one count, so
// the completion (the bus event "allTweensCompleteEvent", then
// OnAllTweensComplete and OnFlyRewardCompleteEvent) fires once, when the
// last icon of every overlapping flight has landed. Landed icons wait in a
// pool under the start object, named by their type, and are reused.
// One per main scene; main thread only.
class VisualEffectsManager : public engine::Component {
 public:
  using TextIconControl = UI::Components::TextIconControl;
  using RewardData = Network::Data::ResultModels::Dtos::RewardData;
  using Arrival = std::function<void(engine::GameObject& icon)>;

  static constexpr std::string_view AllTweensCompleteEvent = "allTweensCompleteEvent";
  static constexpr float FlyTimeDuration = 0.75f;
  static constexpr int FlyObjectsCountLimit = 10;
  static constexpr std::string_view RewardsHolderName = "rewardsHolder";
  static constexpr std::string_view CoinTypeName = "coin";
  static constexpr std::string_view GoldTypeName = "gold";

  static VisualEffectsManager* Instance() { return _instance.Get(); }
  TextIconControl* GoldPanel() const { return goldPanel.Get(); }
  TextIconControl* CoinsPanel() const { return coinsPanel.Get(); }

  // Icons for an amount, in single precision: below 100, a tenth of the
  // amount's percentage of 100; from 100 on, 10 less a tenth of 100's
  // percentage of the amount; never 0. So 99 gives 9 and 100 gives 1.
  static int GetFlyCount(int collectValue);

  // Every currency of the reward from the point; with useFlyCount false the
  // coins, gold and league currency fly as one icon each. Answers whether an
  // icon took off: a reward without a positive amount flies nothing, and then
  // no completion follows.
  bool FlyRewards(engine::Vector2 from, const RewardData& reward, bool useFlyCount);
  // The reward's party material, as one icon to the counter.
  void FlyRewards(engine::Vector2 from, const RewardData& reward, TextIconControl* toTarget);
  void FlyRewardsCityMoney(engine::Vector2 from, int amount, bool toHome);
  void FlyRewardsCityFans(engine::Vector2 from, int amount, bool toHome);
  void FlyRewardsCityOlympCur(engine::Vector2 from, int amount);
  void FlyRewardsCityCareerCur(engine::Vector2 from, int amount);
  void FlyRewardsCity(engine::Vector2 from, int amount, TextIconControl* panel, const engine::Template& icon,
                      bool toHome, bool round);

  // `count` icons from `from`; coinsToAdd is not used: the features update
  // their own counters.
  void FlyCity(engine::GameObject& from, TextIconControl* panel, const engine::Template& icon, int count,
               int coinsToAdd, bool toHome, bool round);
  // The wallet gains coinsToAdd (goldToAdd) when icon 0 lands.
  void FlyCoins(engine::GameObject& from, int count, int coinsToAdd, bool isBuilding);
  void FlyGold(engine::GameObject& from, int count, int goldToAdd);
  // League currency to the home button; no counter changes.
  void FlyCurrency(engine::GameObject& from, int count, int currToAdd);

  // The three shapes of one icon's flight: straight, from a building along a
  // curved path, and the round curve without scaling.
  void FlyItemInternal(engine::GameObject& icon, engine::GameObject* target, float delay, Arrival onArrive);
  void FlyItemInternalFromBuilding(engine::GameObject& icon, engine::GameObject* target, float delay,
                                   Arrival onArrive);
  void FlyItemInternalFromBuildingToBuildingBuilding(engine::GameObject& icon, engine::GameObject* target,
                                                     float delay, Arrival onArrive);

  // A landed icon of the type, moved under the holder, or a new one.
  engine::GameObject* GetFlyObjectFromPool(std::string_view typeName, engine::GameObject& holder,
                                           const engine::Template& icon);
  void OnFlyTweenComplete();

  int TotalFlyTweenCount() const { return _totalFlyTweenCount; }
  std::size_t PoolSize() const { return _flyObjectsPool.size(); }
  engine::GameObject* RewardsContainer() const { return rewardsContainer.Get(); }

  // Each value is kept over its key on the map layer, every frame.
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> buildingHolders;
  engine::Event<> OnAllTweensComplete;
  engine::Event<> OnFlyRewardCompleteEvent;

  engine::Handle<engine::RectTransform> mapLayer;
  engine::Handle<TextIconControl> coinsPanel;
  engine::Handle<TextIconControl> goldPanel;
  engine::Handle<TextIconControl> ExpPanel;
  engine::Handle<TextIconControl> homeButton;
  engine::Handle<TextIconControl> cityMoneyPanel;
  engine::Handle<TextIconControl> cityFansPanel;
  engine::Handle<TextIconControl> cityOlympCurPanel;
  engine::Handle<TextIconControl> cityCareerCurPanel;

  // The flying icon of each currency.
  engine::Template cityMoneyIcon;
  engine::Template cityFansIcon;
  engine::Template cityOlympCurIcon;
  engine::Template cityCareerCurIcon;
  engine::Template cityTokensIcon;
  engine::Template soloTokensIcon;
  engine::Template cityVouchersIcon;
  engine::Template partyMaterialIcon;
  engine::Template captainExpIcon;
  engine::Template coinIcon;
  engine::Template goldIcon;
  engine::Template leagueCurrencyIcon;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Makes sure the start object exists and moves it to the point.
  engine::GameObject& PlaceStart(engine::Vector2 from);
  // Where icons bound for the counter land: its icon, else the counter
  // itself; the home button for a missing counter, and the start object
  // (a flight in place) when that is missing too.
  engine::GameObject* TargetOf(TextIconControl* panel, bool iconFirst = true);
  void ReturnToPool(engine::GameObject& icon);
  void PlaySound(std::string_view sound, TextIconControl* panel);
  Controllers::TeamController* Team() const;
  // One icon's flight: counted, the icon hidden until `showAt`; the caller
  // adds the movement, then EndFlight the arrival at `arriveAt` and the
  // step that ends the flight.
  engine::SequencePtr BeginFlight(engine::GameObject& icon, float showAt);
  void EndFlight(engine::Sequence& flight, engine::GameObject& icon, float arriveAt, Arrival onArrive);
  // The main scene's link to the home page, as a counter whose icon pulses.
  static TextIconControl* FindHomeButton();

  static inline engine::Handle<VisualEffectsManager> _instance;

  std::vector<engine::Handle<engine::GameObject>> _flyObjectsPool;
  engine::Handle<engine::GameObject> rewardsContainer;
  int _totalFlyTweenCount = 0;
};

}  // namespace Tamvire::Game::Views
