/*
 * Fills one event line from a match record and plays its entrance. Awake first notes the line's
 * full height, flattens it and moves the content aside, so the layout, the content and the side
 * must be set before it runs. SetData then clears the old content, looks up the side and the
 * player, writes the texts for the event type and starts the animation. A failed lookup leaves
 * early, so such a line is hidden and never animated.
 */
#include "matches/renderers/MatchEventRenderer.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "matches/pages/MatchStyle.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using BrelloqDraskel::Data::Enums::VisualTypeEnum;
using Style = Pages::MatchStyle;

std::string Text(const std::optional<engine::Guid>& id) { return id ? id->ToString() : std::string(); }

// "a, b, c": the texts of a list joined pairwise.
template <class List, class Get>
std::string Joined(const List& list, Get get) {
  // Null items keep their place as empty text, so A, null, B gives "A, , B" in the log.
  std::string out;
  for (const auto& item : list) {
    if (!out.empty()) out += ", ";
    out += item ? get(*item) : std::string();
  }
  return out;
}

void SetLabel(engine::Label* label, std::string text) {
  if (label) label->text(std::move(text));
}

}  // namespace

void MatchEventRenderer::SetData(const VisualArea& data, const Match& match, engine::ScrollRect* scroll) {
  _scroll = scroll;
  SetLabel(_time, "");
  SetLabel(_player, "");
  SetLabel(_text, "");
  if (_goalMark) _goalMark->SetActive(false);

  // The lookup has two steps: PlayerId picks the side by its user id, then TeamPlayerId picks the
  // player inside that side. An event without TeamPlayerId skips both and leaves the number empty.
  if (data.TeamPlayerId) {
    std::shared_ptr<JQW::Application::Managers::DTOs::Battles::Participant> participant;
    if (match.Players) {
      for (const auto& side : *match.Players) {
        if (side && side->UserId == data.PlayerId) {
          participant = side;
          break;
        }
      }
    }
    if (!participant) {
      const std::size_t count = match.Players ? match.Players->size() : 0;
      const std::string ids =
          match.Players ? Joined(*match.Players, [](const auto& side) { return Text(side.UserId); }) : std::string();
      engine::Log::Error("Participant IS NULL ({}): {}; {}", Text(data.PlayerId), count, ids);
      Hide();
      return;
    }
    std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> player;
    if (participant->Players) {
      for (const auto& candidate : *participant->Players) {
        if (candidate && candidate->Id == *data.TeamPlayerId) {
          player = candidate;
          break;
        }
      }
    }
    if (!player) {
      const std::size_t count = participant->Players ? participant->Players->size() : 0;
      const std::string ids = participant->Players
                                  ? Joined(*participant->Players, [](const auto& p) { return p.Id.ToString(); })
                                  : std::string();
      engine::Log::Error("PlayerDto IS NULL ({}): {}; {}", data.TeamPlayerId->ToString(), count, ids);
      Hide();
      return;
    }
    SetLabel(_player, "#" + std::to_string(player->Number));
  }

  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  switch (data.Type) {
    case VisualTypeEnum::AreaRandomEvent:
      SetLabel(_time, data.GeneratedTime());
      // The text key is a prefix followed by the event's number; without a number the bare prefix
      // is looked up.
      SetLabel(_text, locale.GetText(std::string(Style::RandomEventKey) +
                                     (data.TypeEvent ? std::to_string(*data.TypeEvent) : std::string())));
      break;
    case VisualTypeEnum::PlayerGoal:
      SetLabel(_time, data.GeneratedTime());
      if (_goalMark) _goalMark->SetActive(true);
      SetLabel(_text, locale.GetText(Style::GoalKey));
      break;
    case VisualTypeEnum::PlayerThrow:
      SetLabel(_time, data.GeneratedTime());
      SetLabel(_text, locale.GetText(std::string(Style::ThrowKey) +
                                     (data.IndexThrow ? std::to_string(*data.IndexThrow) : std::string())));
      break;
    default:
      // Other types show no text, so the number written above is taken back. The line still grows
      // to its height, but stays empty.
      SetLabel(_player, "");
      break;
  }

  Animate();
}

void MatchEventRenderer::Awake() {
  if (_layout) {
    _targetH = _layout->preferredHeight();
    _layout->preferredHeight(0);
  }
  if (_inner) {
    const engine::Vector2 at = _inner->anchoredPosition();
    // With a content width of 400 and a sign of -1 the content starts at x = -430; with a sign of
    // 1 it starts at 430. Its y is kept.
    _inner->anchoredPosition({static_cast<float>(_offsetSign) * (_inner->rect().width + 30), at.y});
  }
}

void MatchEventRenderer::Animate() {
  if (!_layout) return;
  // The callbacks run after this method has returned, so they hold handles and test them before
  // use instead of relying on the raw pointers.
  engine::Handle<engine::ScrollRect> list(_scroll);
  engine::Handle<engine::RectTransform> inner(_inner);
  engine::TweenProperty<float, engine::LayoutElement>(
      _layout, [](engine::LayoutElement& layout) { return layout.preferredHeight(); },
      [](engine::LayoutElement& layout, const float& height) { layout.preferredHeight(height); }, _targetH,
      Style::LineAppearSeconds)
      ->OnUpdate([list] {
        // The list gets taller with each step of the growth, so it is moved back to the bottom
        // every time and not just once at the end.
        if (list) list->verticalNormalizedPosition(0);
      })
      .OnComplete([inner] {
        // The slide starts only when the growth is complete, so the content enters a line that
        // already has its full height.
        if (inner) engine::TweenAnchorPos(inner.Get(), {0, 0}, Style::LineSlideSeconds);
      });
}

// Switches off the whole object, not just its labels; nothing in this class switches it on again.
void MatchEventRenderer::Hide() { gameObject().SetActive(false); }

}  // namespace Tamvire::Game::Views::Renderers
