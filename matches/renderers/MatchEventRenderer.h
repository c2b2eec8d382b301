#pragma once

#include <memory>

#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class ScrollRect;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One line of the live match page's event columns: the event's minute, the
// player's shirt number, a goal mark and a text by event type. A line whose
// team or player cannot be found in the record logs why and hides itself.
class MatchEventRenderer : public engine::Component {
 public:
  using VisualArea = JQW::Application::Managers::DTOs::Battles::VisualArea;
  using Match = JQW::Application::Managers::DTOs::Battles::Match;

  engine::Label* _time = nullptr;
  engine::Label* _player = nullptr;
  engine::Label* _text = nullptr;
  engine::GameObject* _goalMark = nullptr;

  // Fills the line and lets it grow in, keeping the list at its bottom.
  void SetData(const VisualArea& data, const Match& match, engine::ScrollRect* scroll);

 private:
  void Hide();
};

}  // namespace Tamvire::Game::Views::Renderers
