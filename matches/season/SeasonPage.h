#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/matches/SeasonTeamDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views::Renderers {
class SeasonMatchRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The simple season's page (page Season): the season team's line-up and
// collection with the line-up's physical form, the x10 packs button and the
// ladder of bots, two small cards to a row for the first bots, then one big
// card per bot and the last bot on its own big card after a star splitter.
// Each showing reloads the season and fills the page; three frames after a
// fill the list centres the next bot. Main thread only.
class SeasonPage final : public engine::Component {
 public:
  using SeasonTeamDto = Network::Data::ResultModels::Dtos::SeasonTeamDto;
  using SeasonBot = Network::Data::ResultModels::Dtos::SeasonBot;
  using SeasonBotResult = Network::Data::ResultModels::Dtos::SeasonBotResult;
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using PlayerModels = std::vector<std::shared_ptr<Models::EPS::PlayerTeamModel>>;

  static constexpr std::string_view UpdateEvent = "SeasonPage.Update";

  static SeasonPage* Instance() { return _instance.Get(); }

  // The season players with a slot, by slot number.
  static PlayerModels LineUp(const SeasonTeamDto& model);
  // The season players without a slot: rating descending, then rarity
  // descending, then role ascending.
  static PlayerModels Collection(const SeasonTeamDto& model);
  // The average physical form of the players with a slot, leaving out those
  // without that skill or its points; none when no player counts.
  static std::optional<double> PhysicalForm(const SeasonTeamDto& model);
  static std::string PhysicalFormText(const SeasonTeamDto& model);
  static std::vector<SeasonBot> OrderedBots(const SeasonTeamDto& model);
  static std::vector<SeasonBotResult> OrderedResults(const SeasonTeamDto& model);

  // Fills the whole page from the simple season model.
  void Fill();
  void FillTeam();
  void FillLadder();
  // Marks the card of that bot as the next to play, when the bot exists.
  void UpdateNextBot(int botId);
  void SetVisible(bool visible);
  void OpenPacksX10();

  // The ladder's cards in bot order.
  const std::vector<engine::Handle<Renderers::SeasonMatchRenderer>>& Cards() const { return _cards; }
  // The card the last fill centred, if any.
  Renderers::SeasonMatchRenderer* CentredCard() const { return _centred.Get(); }

  engine::Handle<engine::ScrollRect> _scroll;
  engine::Handle<engine::RectTransform> _ladder;
  engine::Handle<engine::RectTransform> _lineUp;
  engine::Handle<engine::RectTransform> _collection;
  engine::Handle<engine::Label> _coinsText;
  engine::Handle<engine::Label> _powerText;
  engine::Handle<engine::Label> _formText;
  engine::Handle<engine::Button> _packsX10Button;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Template _smallCard;
  engine::Template _bigCard;
  engine::Template _playerCard;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnUpdateRequested();
  void OnCoinsChanged();
  void ScrollToNextBot();
  Renderers::SeasonMatchRenderer* AddCard(engine::GameObject& parent, bool big);
  void AddSplitter(std::string name);
  void FillPlayers(engine::RectTransform* holder, const PlayerModels& players, bool onField);
  static const SeasonTeamDto* Model();

  static inline engine::Handle<SeasonPage> _instance;
  std::vector<engine::Handle<Renderers::SeasonMatchRenderer>> _cards;
  engine::Handle<Renderers::SeasonMatchRenderer> _centred;
  PlayerModels _shownPlayers;
};

}  // namespace Tamvire::Game::Views::Pages
