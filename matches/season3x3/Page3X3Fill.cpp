// The 3x3 page's tab contents: the team with its slots, the reward track,
// the leaders with their full table, and the history.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "game/matches/SeasonController.h"
#include "matches/season/SeasonRewardReveal.h"
#include "matches/season3x3/Page3X3.h"
#include "matches/season3x3/Season3X3RatingRow.h"
#include "matches/season3x3/Season3X3RewardRow.h"
#include "matches/season3x3/Season3X3SlotRenderer.h"
#include "matches/season3x3/Season3X3Style.h"
#include "matches/views/MatchesHistoryView.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = Season3X3Style;
using Models::EPS::PlayerTeamModel;
using SeasonRewardDto = Network::Data::ResultModels::Dtos::SeasonRewardDto;

std::string Locale(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// A pattern that fails to format comes back as it stands, so a bad translation shows up raw on the
// label instead of leaving it blank.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  auto result = engine::TextFormat::Format(format, args...);
  return result.ok() ? result.text : std::string(format);
}

// The page's labels start as null pointers, so a page built without one of them skips that text.
void Write(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

void SetActive(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

// Entry i of a list the server may leave out or send short.
template <class T>
std::optional<T> At(const Network::Data::SharedList<T>& list, std::size_t i) {
  return list && i < list->size() ? std::optional<T>((*list)[i]) : std::nullopt;
}

engine::Rect ScreenRect(const engine::GameObject& object) {
  const engine::RectTransform* rect = engine::RectTransform::Of(&object);
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

}  // namespace

// Draws on three sources: match counts from the team info, rates and powers from the 3x3 model,
// players from the lists of _epsController. The counts are written before the model check, so they
// appear even without a model; rates, powers and slots then keep what they showed.
void Page3X3::FillTeam() {
  if (_teamAnim) {
    _teamAnim->localScale({0.95f, 0.95f, 1});
    engine::TweenScale(_teamAnim, {1, 1, 1}, 0.2f);
  }
  // Binding the conditional's temporary to a const reference keeps it alive to the end of the
  // function, which the raw pointer stat depends on.
  const auto& info = _teamController ? _teamController->CurrentTeamInfo() : nullptr;
  const auto* stat = info && info->Statistic ? info->Statistic.get() : nullptr;
  const int wins = stat ? stat->Season3X3Win.value_or(0) : 0;
  const int loses = stat ? stat->Season3X3Lose.value_or(0) : 0;
  const int goals = stat ? stat->Season3X3Goals.value_or(0) : 0;
  Write(_statMatches, Format(Locale(Style::MatchesKey), wins + loses));
  Write(_statWins, Format(Locale(Style::WinsKey), wins));
  Write(_statGoals, Format(Locale(Style::GoalsKey), goals));
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  // A missing rate gives an empty text, not 0. The invariant form keeps the same decimal sign
  // whatever the device language.
  const auto rate = [&model](std::size_t i) {
    const std::optional<double> value = At(model.PointsRate, i);
    return value ? engine::TextFormat::ToStringInvariant(*value) : std::string();
  };
  // PointsRate is ordered wins, matches, goals, unlike the counts above, which start with matches;
  // swapped indexes would put a rate under the wrong count.
  Write(_statWinsRate, rate(0));
  Write(_statMatchesRate, rate(1));
  Write(_statGoalsRate, rate(2));
  Write(_footballPower, PowerText(model.TotalFootballPower));
  Write(_physicalForm, Format(Style::MediaFormat, model.TotalMediaPower));
  WriteCourage(model.AverageCourage.value_or(0));

  // Only players whose Season3x3Slot holds a value are collected, because the sort below
  // dereferences it without a test. Either list may be null.
  std::vector<std::shared_ptr<PlayerTeamModel>> players;
  if (_epsController) {
    for (const auto* list : {&_epsController->PlayersList, &_epsController->CollectionList}) {
      if (!*list) continue;
      for (const auto& player : **list) {
        if (player && player->Season3x3Slot()) players.push_back(player);
      }
    }
  }
  // Players in slots 2, 0 and 1 are put in the order 0, 1, 2 before they are handed to the
  // renderers. Equal slots keep the order of collection, PlayersList before CollectionList.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    return *a->Season3x3Slot() < *b->Season3x3Slot();
  });
  if (players.size() > _slots.size()) {
    engine::Log::Warning("Page3X3: {} players have a 3x3 slot; only the first {} are shown", players.size(),
                         _slots.size());
  }
  for (std::size_t i = 0; i < std::min(players.size(), _slots.size()); ++i) {
    Season3X3SlotRenderer* slot = _slots[i];
    if (!slot) continue;
    const std::optional<int> level = At(model.SlotLevels, i);
    // The model's slot lists share the index i. One that is null or too short passes an empty
    // value for this slot and leaves the other data intact.
    slot->SetSlotData(static_cast<int>(i), At(model.SlotBonuses, i), level,
                      Season3X3SlotRenderer::NextPrice(_controller->SlotsMeta, level), At(model.SlotRoles, i));
    slot->SetPlayerData(players[i]);
  }
}

// Without a controller or model both stage marks go off, while the bar and the rows stay as they
// are, since FillProgress and FillRewards return early.
void Page3X3::FillRewardsPage() {
  FillProgress();
  const auto& model = _controller ? _controller->Model3X3() : nullptr;
  SetActive(_stage2Mark, model && model->Stage2Unlocked.value_or(false));
  SetActive(_stage3Mark, model && model->Stage3Unlocked.value_or(false));
  FillRewards(true);
}

// The last reward level is the length of the track. With levels 100, 250 and 500 and 125 stage
// points, the label gets 125 and 500 and the bar runs to 0.25; 700 points are cut to 500, so the
// bar ends at 1.
void Page3X3::FillProgress() {
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  const int top = model.RewardLevels && !model.RewardLevels->empty() ? model.RewardLevels->back() : 0;
  if (top <= 0) {
    // No track to measure against: an empty bar, the marks where they are.
    if (_progressTween) _progressTween->Kill();
    if (_progressFill) _progressFill->fillAmount(0);
    Write(_progressLabel, Format(Style::ProgressFormat, 0, top));
    return;
  }
  const double reached = std::min<double>(top, model.StagePoints.value_or(0));
  Write(_progressLabel, Format(Style::ProgressFormat, reached, top));
  if (_progressFill) {
    // The earlier tween is stopped first, or two of them would write fillAmount at once.
    if (_progressTween) _progressTween->Kill();
    _progressTween = engine::TweenFillAmount(_progressFill, static_cast<float>(reached / top), Style::ProgressDuration);
  }
  if (_marks.empty()) return;
  // The marks share one parent, whose width turns levels into positions: at 1000 units, level 250
  // of 500 sits at x 500. This counts from the left edge, where the template anchors the marks.
  engine::GameObject* holder = _marks.front().rect ? _marks.front().rect->gameObject().parent() : nullptr;
  const engine::RectTransform* holderRect = holder ? engine::RectTransform::Of(holder) : nullptr;
  const float width = holderRect ? holderRect->rect().width : 0;
  // The last mark is left out because it already stands at the end of the track and only needs its
  // text, written after the loop. A level list shorter than the marks ends the loop early.
  for (std::size_t k = 0; k + 1 < _marks.size(); ++k) {
    const std::optional<int> level = At(model.RewardLevels, k);
    if (!level) break;
    if (_marks[k].rect) {
      const engine::Vector2 position = _marks[k].rect->anchoredPosition();
      _marks[k].rect->anchoredPosition({width * static_cast<float>(*level) / static_cast<float>(top), position.y});
    }
    Write(_marks[k].points, std::to_string(*level));
  }
  Write(_marks.back().points, std::to_string(top));
}

void Page3X3::FillRewards(bool animate) {
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  // The pointers go into a separate list, so dropping null entries and sorting by Id leave the
  // model's own order untouched.
  std::vector<std::shared_ptr<Network::Data::ResultModels::Dtos::RushRewardDto>> rewards;
  if (model.Rewards) {
    for (const auto& reward : *model.Rewards) {
      if (reward) rewards.push_back(reward);
    }
  }
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
  for (std::size_t k = 0; k < _rewards.size(); ++k) {
    Renderers::Season3X3RewardRow* row = _rewards[k];
    if (!row) continue;
    // A track shorter than the rows leaves the rest of them out.
    row->gameObject().SetActive(k < rewards.size());
    if (k >= rewards.size()) continue;
    row->SetData(rewards[k], model.Stage2Unlocked.value_or(false),
                 model.Stage3Unlocked.value_or(false), model.RewardLevels, model.StagePoints.value_or(0));
    if (animate) row->PlayAppear(static_cast<float>(k + 2) * Style::RowAppearStep);
  }
}

// One guard time serves all the rows: a press within ClickGuard of the last accepted one is
// dropped, whichever reward it names. After the reply the rows are refilled without their
// appearance animation.
void Page3X3::OnTakeReward(int id, engine::Vector2 point) {
  const float now = engine::Time::realtimeSinceStartup();
  if (now < _clickerTimer) return;
  _clickerTimer = now + Style::ClickGuard;
  if (!_controller) return;
  // The reply may come after the page is destroyed; the handle then tests false, where a captured
  // this would dangle.
  engine::Handle<Page3X3> self(this);
  _controller->TakeReward(id, [self, point](const std::shared_ptr<SeasonRewardDto>& reward) {
    if (!self) return;
    self->AddRewardsToUI(reward, point);
    self->FillRewards(false);
  });
}

// Currency and consumables start at the pressed point, people at the page.
void Page3X3::AddRewardsToUI(const std::shared_ptr<SeasonRewardDto>& reward, engine::Vector2 point) {
  if (!reward) {
    if (_teamController) _teamController->NeedUpdateTeamInfo(true);
    return;
  }
  SeasonRewardReveal::Show(*reward, {point, engine::Rect{point.x, point.y, 0, 0}, ScreenRect(gameObject())});
}

void Page3X3::StartSpinner() {
  if (!_spinner) return;
  _spinner->SetActive(true);
  _spinner->localEulerAngles({0, 0, 0});
  if (_spinnerTween) _spinnerTween->Kill();
  _spinnerTween = engine::TweenRotate(_spinner, {0, 0, -180}, Style::SpinnerTurn);
  // Incremental loops add each turn to the last, 0 to -180 and then on to -360, so the spin is
  // endless; restarting from 0 would jump back half a turn.
  _spinnerTween->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
}

void Page3X3::StopSpinner() {
  if (_spinnerTween) _spinnerTween->Kill();
  _spinnerTween.reset();
  SetActive(_spinner, false);
}

// The reply is copied into _topTeamsList because ItemCallback looks entries up by index whenever a
// row is bound. A null reply counts as an empty list and removes the old rows.
void Page3X3::FillLeaders() {
  StartSpinner();
  if (!_controller) return;
  engine::Handle<Page3X3> self(this);
  _controller->GetLeaders([self](const Controllers::SeasonController::List<Season3X3RatingDto>& list) {
    if (!self) return;
    self->StopSpinner();
    self->_topTeamsList = list ? *list : std::vector<Season3X3RatingDto>{};
    // The flag is up only around the refill, so rows bound by it play their appearance and rows
    // bound later by scrolling do not.
    self->_needAnim = true;
    if (self->_recyclingListView) {
      self->_recyclingListView->RowCount(static_cast<int>(self->_topTeamsList.size()));
      self->_recyclingListView->Refresh();
    }
    self->_needAnim = false;
  });
}

void Page3X3::ItemCallback(engine::GameObject& row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _topTeamsList.size()) return;
  auto* renderer = row.GetComponent<Renderers::Season3X3RatingRow>();
  if (!renderer) return;
  renderer->SetModel(_topTeamsList[static_cast<std::size_t>(index)], index + 1);
  if (_needAnim) renderer->PlayAppear(static_cast<float>(index) * Style::RowAppearStep);
}

// The table opens when the reply arrives, not at the press. A null reply still opens it and keeps
// the stored entries, while an empty list clears them.
void Page3X3::OnOpenTable() {
  if (!_controller) return;
  engine::Handle<Page3X3> self(this);
  _controller->GetLeadersTable([self](const Controllers::SeasonController::List<Season3X3RatingDto>& list) {
    if (!self) return;
    SetActive(self->_tableGo, true);
    if (!list) return;
    self->_topTeamsListTable = *list;
    self->_needAnim = true;
    if (self->_tableRecyclingListView) {
      self->_tableRecyclingListView->RowCount(static_cast<int>(self->_topTeamsListTable.size()));
      self->_tableRecyclingListView->Refresh();
    }
    self->_needAnim = false;
  });
}

void Page3X3::OnCloseTable() { SetActive(_tableGo, false); }

void Page3X3::ItemCallbackTable(engine::GameObject& row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _topTeamsListTable.size()) return;
  auto* renderer = row.GetComponent<Renderers::Season3X3RatingRow>();
  if (!renderer) return;
  // The table's value column shows the week's points.
  Season3X3RatingDto& entry = _topTeamsListTable[static_cast<std::size_t>(index)];
  // This overwrites the page's own copy, so LeadersTable reports points as Rating for rows already
  // bound, while _topTeamsList keeps its ratings. Binding a row again writes the same value.
  entry.Rating = entry.Points;
  renderer->SetModel(entry, index + 1);
  if (_needAnim) renderer->PlayAppear(static_cast<float>(index) * Style::RowAppearStep);
}

void Page3X3::FillHistory() {
  StartSpinner();
  if (!_controller) return;
  engine::Handle<Page3X3> self(this);
  _controller->GetHistory([self](const Controllers::SeasonController::List<
                                 Network::Data::ResultModels::Dtos::MatchHistoryDto>& list) {
    if (!self) return;
    self->StopSpinner();
    // Old rows go before the null check, so a null reply shows the empty mark without the previous
    // matches. Everything under the content is destroyed, so no lasting object may be placed
    // there.
    if (self->_historyContent) {
      for (engine::GameObject* child : self->_historyContent->gameObject().Children()) engine::Destroy(child);
    }
    if (!list) {
      SetActive(self->_historyEmpty, true);
      return;
    }
    SetActive(self->_historyEmpty, list->empty());
    if (!self->_historyContent) return;
    for (const auto& entry : *list) {
      if (!MatchBattleHistoryItemRenderer::CanShow(entry)) continue;
      engine::GameObject* row = engine::Instantiate(self->_historyTemplate, &self->_historyContent->gameObject()).Get();
      if (auto* renderer = row ? row->GetComponent<MatchBattleHistoryItemRenderer>() : nullptr) renderer->SetData(entry);
    }
  });
}

}  // namespace Tamvire::Game::Views::Pages
