#pragma once

#include <memory>

#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One line of the live match page's event columns: the event's minute, the
// player's shirt number, a goal mark and a text by event type. A line whose
// team or player cannot be found in the record logs why and hides itself.
// A new line grows from no height and its content slides in from its side.
class MatchEventRenderer : public engine::Component {
 public:
  using VisualArea = JQW::Application::Managers::DTOs::Battles::VisualArea;
  using Match = JQW::Application::Managers::DTOs::Battles::Match;

  engine::Label* _time = nullptr;
  engine::Label* _player = nullptr;
  engine::Label* _text = nullptr;
  engine::GameObject* _goalMark = nullptr;
  // The side the content slides in from (1 right, -1 left).
  int _offsetSign = 1;
  engine::LayoutElement* _layout = nullptr;
  // The line's content, which waits outside the column until it slides in.
  engine::RectTransform* _inner = nullptr;

  // Fills the line and lets it grow to its height in 0.35 s, keeping the list
  // at its bottom, then slides its content in over 0.35 s.
  void SetData(const VisualArea& data, const Match& match, engine::ScrollRect* scroll);
  float TargetHeight() const { return _targetH; }

 protected:
  // Takes the full height and starts flat, the content one width (and 30)
  // outside on its side.
  void Awake() override;

 private:
  void Hide();
  void Animate();

  float _targetH = 0;
  engine::ScrollRect* _scroll = nullptr;
};

}  // namespace Tamvire::Game::Views::Renderers
