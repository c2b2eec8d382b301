#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/TeamParts.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}


namespace Tamvire::Game::Views::Renderers {
class SeasonMatchRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The simple season's page (page Season). A header with the season coins,
// the price of one season pack, the time left until the season ends and the
// boost crown, two pack buttons, and four tabs: the season line-up with the
// team's power and physical form, the collection of the season players
// without a slot, the ladder of bots (two small cards to a row for the first
// bots, then one big card per bot and the last bot on its own big card after
// a star splitter) and the season's leaderboard. Everything reads the season
// controller's simple model; a showing without the season's players reloads
// them with the page hidden. Main thread only.
class SeasonPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using SeasonTeamDto = Network::Data::ResultModels::Dtos::SeasonTeamDto;
  using SeasonBot = Network::Data::ResultModels::Dtos::SeasonBot;
  using SeasonBotResult = Network::Data::ResultModels::Dtos::SeasonBotResult;
  using TeamLookUpDto = Network::Data::ResultModels::Dtos::TeamLookUpDto;
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using PlayerModels = std::vector<std::shared_ptr<Models::EPS::PlayerTeamModel>>;

  static constexpr std::string_view EvtUpdateTeam = "SeasonPage.Update";
  static constexpr std::string_view EvtUpdateCoinsTeam = "SeasonPage.UpdateCoins";
  // Kept for the callers that name the update event this way.
  static constexpr std::string_view UpdateEvent = EvtUpdateTeam;

  static SeasonPage* Instance() { return _instance.Get(); }

  // The season players with a slot, by slot number.
  static PlayerModels LineUp(const SeasonTeamDto& model);
  // The season players without a slot: rating descending, then rarity
  // descending, then role ascending; players without a rating after the rated.
  static PlayerModels Collection(const SeasonTeamDto& model);
  // The average physical form of the players with a slot, leaving out those
  // without that skill or its points; none when no player counts.
  static std::optional<double> PhysicalForm(const SeasonTeamDto& model);
  static std::string PhysicalFormText(const SeasonTeamDto& model);
  static std::string FormText(double form);
  static std::vector<SeasonBot> OrderedBots(const SeasonTeamDto& model);
  static std::vector<SeasonBotResult> OrderedResults(const SeasonTeamDto& model);

  // The change cues' rules. The power cue: the two powers, each rounded to
  // the nearest integer with halves to even, differ by more than 1; it is
  // green when the new power is larger. The form cue: the old text (its last
  // character, the percent sign, left out) reads as a number that differs
  // from the new value by 0.1 or more.
  enum class Cue { None, Green, Red };
  static Cue PowerCue(double shown, double power);
  static Cue FormCue(const std::string& shownText, double form);

  // Tabs; each shows its block and hides the others.
  void FillTeam(bool fromEvent);
  void FillTeam() { FillTeam(false); }
  void FillCollection();
  void FillSeason();
  void FillLeaderboard();
  // Marks the card of that bot as the next to play, when the bot exists.
  void UpdateNextBot(int botId);
  void SetVisible(bool visible);
  bool IsVisible() const;
  void OpenPack();
  void OpenPacksX10();
  void SetFootballPower(double power);
  void SetMediaPower(std::optional<double> power = std::nullopt);

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // The collection's data source.
  int GetItemCount() const { return static_cast<int>(_collectionList.size()); }
  void SetCell(engine::GameObject& cell, int index);

  // The ladder's cards in bot order.
  const std::vector<engine::Handle<Renderers::SeasonMatchRenderer>>& Cards() const { return _matchRenderers; }
  // The card the last fill centred, if any.
  Renderers::SeasonMatchRenderer* CentredCard() const { return _centred.Get(); }
  const PlayerModels& CollectionList() const { return _collectionList; }
  const std::vector<TeamLookUpDto>& TopTeams() const { return _topTeamsList; }
  bool NeedUpdateResults() const { return _needUpdateResults; }
  // How many just-changed or just-swapped card effects have played.
  int EffectsPlayed() const { return _effectsPlayed; }

  // Header.
  engine::Handle<UI::Components::TextIconControl> _coins;
  engine::Handle<engine::Label> _packCost;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _footballPower;
  engine::Handle<engine::Label> _physicalForm;
  engine::Handle<engine::Animator> _footballAnimator;
  engine::Handle<engine::Animator> _mediaAnimator;
  engine::Handle<engine::GameObject> _boostCrown;
  engine::Handle<engine::Button> _openPack;
  engine::Handle<engine::Button> _packsX10Btn;
  // Tabs.
  engine::Handle<engine::Toggle> _toggleTeam;
  engine::Handle<engine::Toggle> _toggleCollection;
  engine::Handle<engine::Toggle> _toggleSeason;
  engine::Handle<engine::Toggle> _toggleLeaderboard;
  engine::Handle<engine::GameObject> _blockTeam;
  engine::Handle<engine::GameObject> _blockCollection;
  engine::Handle<engine::GameObject> _blockSeason;
  engine::Handle<engine::GameObject> _blockLeaderboard;
  engine::Handle<engine::GameObject> _bkgShort;
  engine::Handle<engine::GameObject> _bkgLong;
  // Team: the line-up's cards and the block's appear animation.
  engine::Handle<UIAnim::AnimPlayer> _teamPlayer;
  engine::Handle<engine::RectTransform> _lineUp;
  engine::Template _playerCard;
  // Collection.
  engine::Handle<engine::RecyclingListView> _collectionScroll;
  engine::Handle<engine::GameObject> _noPlayers;
  // Ladder.
  engine::Handle<engine::ScrollRect> _seasonScroll;
  engine::Handle<engine::RectTransform> _seasonContainer;
  engine::Template _smallCard;
  engine::Template _bigCard;
  // Leaderboard.
  engine::Handle<engine::RecyclingListView> _leaderboardScroll;
  engine::Handle<engine::CanvasGroup> _canvasGroup;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void OnTickTack();
  void OnUpdateTeam();
  void OnCoinsUpdated();
  void InstanceOnOnUpdateSeasonPowersReceived(std::shared_ptr<Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage> message);
  void ShowBlock(engine::GameObject* block);
  // False (and the player sent home) without a season record.
  bool FillHeader();
  void SetCrown();
  void BuildLadder(const SeasonTeamDto& model);
  void ScrollToNextBot();
  Renderers::SeasonMatchRenderer* TileOf(int botId, std::string_view what) const;
  Renderers::SeasonMatchRenderer* AddCard(engine::GameObject& parent, bool big);
  void AddSplitter(std::string name);
  void ItemCallback(engine::GameObject& row, int index);
  static SeasonTeamDto* Model();

  static inline engine::Handle<SeasonPage> _instance;
  std::vector<engine::Handle<Renderers::SeasonMatchRenderer>> _matchRenderers;
  engine::Handle<Renderers::SeasonMatchRenderer> _centred;
  PlayerModels _collectionList;
  PlayerModels _shownPlayers;
  std::vector<TeamLookUpDto> _topTeamsList;
  bool _needUpdateResults = true;
  bool _needAnim = false;
  // Set while a showing reloads the season's players with the page hidden.
  bool _hiddenForLoad = false;
  int _effectsPlayed = 0;
};

}  // namespace Tamvire::Game::Views::Pages
