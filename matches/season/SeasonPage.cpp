#include "matches/season/SeasonPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/text/TextFormat.h"
#include "game/matches/SeasonController.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/UIExtensions.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = SeasonStyle;
using Renderers::SeasonMatchRenderer;
using Models::EPS::PlayerTeamModel;
using ZRTools::EventsSystem::EventsManager;
using Skills = JQW::Domain::Models::Enums::Skills;

Controllers::SeasonController* Season() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::SeasonController>() : nullptr;
}

std::shared_ptr<PlayerTeamModel> ModelOf(const std::shared_ptr<SeasonPage::PlayerDto>& player) {
  return std::make_shared<PlayerTeamModel>(player);
}

void ClearChildren(engine::RectTransform* holder) {
  if (holder == nullptr) return;
  for (engine::GameObject* child : holder->gameObject().Children()) engine::Destroy(child);
}

// A row of the ladder that lays its cards out side by side.
engine::GameObject& Row(engine::GameObject& ladder, std::string name, float height) {
  engine::RectTransform* row = engine::RectTransform::Create(std::move(name), &ladder);
  row->sizeDelta({S::BigCardSize.x, height});
  auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childAlignment(engine::TextAnchor::MiddleCenter);
  auto* element = row->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->preferredWidth(S::BigCardSize.x);
  return row->gameObject();
}

}  // namespace

const SeasonPage::SeasonTeamDto* SeasonPage::Model() {
  auto* season = Season();
  return season != nullptr ? season->ModelSimple().get() : nullptr;
}

SeasonPage::PlayerModels SeasonPage::LineUp(const SeasonTeamDto& model) {
  std::vector<std::shared_ptr<PlayerDto>> players;
  if (model.Players) {
    for (const auto& player : *model.Players) {
      if (player && player->Slot) players.push_back(player);
    }
  }
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return *a->Slot < *b->Slot; });
  PlayerModels models;
  for (const auto& player : players) models.push_back(ModelOf(player));
  return models;
}

SeasonPage::PlayerModels SeasonPage::Collection(const SeasonTeamDto& model) {
  std::vector<std::shared_ptr<PlayerDto>> players;
  if (model.Players) {
    for (const auto& player : *model.Players) {
      if (player && !player->Slot) players.push_back(player);
    }
  }
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    const double ra = a->Rating.value_or(0);
    const double rb = b->Rating.value_or(0);
    if (ra != rb) return ra > rb;
    if (a->Rarity != b->Rarity) return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
    return static_cast<int>(a->Role) < static_cast<int>(b->Role);
  });
  PlayerModels models;
  for (const auto& player : players) models.push_back(ModelOf(player));
  return models;
}

std::optional<double> SeasonPage::PhysicalForm(const SeasonTeamDto& model) {
  if (!model.Players) return std::nullopt;
  double total = 0;
  int counted = 0;
  for (const auto& player : *model.Players) {
    if (!player || !player->Slot || !player->Skills) continue;
    for (const auto& skill : *player->Skills) {
      if (skill.Type == Skills::PhysicalForm && skill.TotalPoints) {
        total += *skill.TotalPoints;
        ++counted;
        break;
      }
    }
  }
  if (counted == 0) return std::nullopt;
  return total / counted;
}

std::string SeasonPage::PhysicalFormText(const SeasonTeamDto& model) {
  const std::optional<double> form = PhysicalForm(model);
  auto result = engine::TextFormat::Format(S::FormFormat, form.value_or(0));
  return result.ok() ? result.text : std::string();
}

std::vector<SeasonPage::SeasonBot> SeasonPage::OrderedBots(const SeasonTeamDto& model) {
  std::vector<SeasonBot> bots = model.Bots ? *model.Bots : std::vector<SeasonBot>{};
  std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return bots;
}

std::vector<SeasonPage::SeasonBotResult> SeasonPage::OrderedResults(const SeasonTeamDto& model) {
  std::vector<SeasonBotResult> results = model.Results ? *model.Results : std::vector<SeasonBotResult>{};
  std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.BotId < b.BotId; });
  return results;
}

void SeasonPage::Awake() {
  _instance = engine::Handle<SeasonPage>(this);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &SeasonPage::OnShow));
  }
  if (_packsX10Button) _packsX10Button->onClick().AddListener([self = engine::Handle<SeasonPage>(this)] {
    if (self) self->OpenPacksX10();
  });
  auto& bus = EventsManager::Instance();
  bus.Add(UpdateEvent, this, &SeasonPage::OnUpdateRequested);
  bus.Add(Controllers::SeasonController::UpdateCoinsEvent, this, &SeasonPage::OnCoinsChanged);
}

void SeasonPage::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(UpdateEvent, this, &SeasonPage::OnUpdateRequested);
  bus.Remove(Controllers::SeasonController::UpdateCoinsEvent, this, &SeasonPage::OnCoinsChanged);
  if (_instance.Get() == this) _instance = {};
}

void SeasonPage::OnShow() {
  auto* season = Season();
  if (season == nullptr) return;
  season->GetSeasonData(true, true, false, false, [self = engine::Handle<SeasonPage>(this)] {
    if (self) self->Fill();
  });
}

void SeasonPage::OnUpdateRequested() { Fill(); }

void SeasonPage::OnCoinsChanged() {
  const SeasonTeamDto* model = Model();
  if (model != nullptr && _coinsText) _coinsText->text(std::to_string(model->Coins));
}

void SeasonPage::Fill() {
  FillTeam();
  FillLadder();
}

void SeasonPage::FillPlayers(engine::RectTransform* holder, const PlayerModels& players, bool onField) {
  ClearChildren(holder);
  if (holder == nullptr || _playerCard.empty()) return;
  for (const auto& player : players) {
    engine::Handle<engine::GameObject> card = engine::Resources::Instantiate(_playerCard.name(), &holder->gameObject());
    if (!card) continue;
    if (auto* renderer = card->GetComponent<Renderers::PlayerRenderer>()) renderer->SetData(*player, onField);
    _shownPlayers.push_back(player);
  }
}

void SeasonPage::FillTeam() {
  _shownPlayers.clear();
  const SeasonTeamDto* model = Model();
  if (model == nullptr) return;
  if (_coinsText) _coinsText->text(std::to_string(model->Coins));
  if (_powerText) {
    _powerText->text(engine::TextFormat::ToString(model->TotalFootballPower, S::PowerFormat));
  }
  if (_formText) _formText->text(PhysicalFormText(*model));
  FillPlayers(_lineUp.Get(), LineUp(*model), true);
  FillPlayers(_collection.Get(), Collection(*model), false);
}

SeasonMatchRenderer* SeasonPage::AddCard(engine::GameObject& parent, bool big) {
  const engine::Template& card = big ? _bigCard : _smallCard;
  engine::Handle<engine::GameObject> object = engine::Resources::Instantiate(card.name(), &parent);
  auto* renderer = object ? object->GetComponent<SeasonMatchRenderer>() : nullptr;
  if (renderer != nullptr) _cards.emplace_back(renderer);
  return renderer;
}

void SeasonPage::AddSplitter(std::string name) {
  if (!_ladder) return;
  engine::RectTransform* splitter = engine::RectTransform::Create(std::move(name), &_ladder->gameObject());
  splitter->sizeDelta({S::BigCardSize.x, S::SplitterHeight});
  splitter->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(S::SplitterHeight);
  Renderers::TemplateParts::Picture(splitter, S::Splitter);
}

void SeasonPage::FillLadder() {
  _cards.clear();
  _centred = {};
  ClearChildren(_ladder.Get());
  const SeasonTeamDto* model = Model();
  if (model == nullptr || !_ladder) return;
  const std::vector<SeasonBot> bots = OrderedBots(*model);
  if (bots.empty()) return;
  const std::size_t last = bots.size() - 1;
  const std::size_t small = std::min<std::size_t>(S::SmallCardBots, last);
  engine::GameObject& ladder = _ladder->gameObject();
  for (std::size_t i = 0; i < small; i += 2) {
    engine::GameObject& row = Row(ladder, "Row" + std::to_string(i / 2 + 1), S::SmallCardSize.y);
    AddCard(row, false);
    if (i + 1 < small) AddCard(row, false);
  }
  if (small < last) {
    AddSplitter("Splitter");
    for (std::size_t i = small; i < last; ++i) AddCard(Row(ladder, "Big" + std::to_string(i + 1), S::BigCardSize.y), true);
  }
  AddSplitter("StarSplitter");
  AddCard(Row(ladder, "Last", S::BigCardSize.y), true);

  for (std::size_t i = 0; i < _cards.size() && i < bots.size(); ++i) {
    if (_cards[i]) _cards[i]->SetData(bots[i], model->LastBotPassed);
  }
  const std::vector<SeasonBotResult> results = OrderedResults(*model);
  for (const SeasonBotResult& result : results) {
    for (const auto& card : _cards) {
      if (card && card->BotId() == result.BotId) card->SetData(result);
    }
  }
  if (!results.empty()) UpdateNextBot(results.back().BotId + 1);
  engine::Timers::NextFrame(
      3, [self = engine::Handle<SeasonPage>(this)] {
        if (self) self->ScrollToNextBot();
      },
      engine::FramePoint::EndOfFrame, gameObject().Id());
}

void SeasonPage::ScrollToNextBot() {
  const SeasonTeamDto* model = Model();
  if (model == nullptr || _cards.empty() || !_scroll) return;
  // With every bot beaten there is no next card: the last one is centred.
  const std::size_t index =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(model->LastBotPassed, 0)), _cards.size() - 1);
  SeasonMatchRenderer* card = _cards[index].Get();
  if (card == nullptr) return;
  if (auto* rect = engine::RectTransform::Of(&card->gameObject())) UIExtensions::ScrollToCeneter(*_scroll, *rect);
  _centred = engine::Handle<SeasonMatchRenderer>(card);
}

void SeasonPage::UpdateNextBot(int botId) {
  const SeasonTeamDto* model = Model();
  if (model == nullptr || !model->Bots || static_cast<int>(model->Bots->size()) < botId) return;
  for (const auto& card : _cards) {
    if (card && card->BotId() == botId) card->SetCurrent();
  }
}

void SeasonPage::SetVisible(bool visible) {
  if (!_canvasGroup) return;
  _canvasGroup->alpha(visible ? 1.0f : 0.0f);
  _canvasGroup->blocksRaycasts(visible);
}

void SeasonPage::OpenPacksX10() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->AddPopup(PopupType::PacksX10Popup);
}

}  // namespace Tamvire::Game::Views::Pages
