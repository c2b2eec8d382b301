#pragma once

#include <vector>

#include "data/records/matches/MatchHistoryDto.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views {

// One row of the match history: both clubs with their goals, the result and
// the date; a tap opens the rival's team card.
class MatchBattleHistoryItemRenderer : public engine::Component {
 public:
  using MatchHistoryDto = Network::Data::ResultModels::Dtos::MatchHistoryDto;

  engine::Label* _text = nullptr;
  engine::Button* _button = nullptr;

  void SetData(const MatchHistoryDto& data);
  const MatchHistoryDto& Data() const { return data_; }

 protected:
  void Awake() override;

 private:
  MatchHistoryDto data_;
};

// The matches page's history: it asks "Matches/GetHistory" each time it
// becomes visible and shows one row per match, newest first, undated last.
class MatchesHistoryView : public engine::Component {
 public:
  using MatchHistoryDto = Network::Data::ResultModels::Dtos::MatchHistoryDto;

  engine::RectTransform* _content = nullptr;
  engine::Template _rowTemplate;

  // By StartTime descending; entries without one last; equal keys keep their order.
  static std::vector<MatchHistoryDto> Ordered(std::vector<MatchHistoryDto> entries);
  static void BuildRow(engine::GameObject& root);
  std::vector<MatchBattleHistoryItemRenderer*> Rows() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Clear();
};

}  // namespace Tamvire::Game::Views
