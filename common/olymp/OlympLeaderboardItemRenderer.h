#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/city/IRatingPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::UIAnim {
class ScaleAnim;
}

namespace Tamvire::Game::UI::Components {
class LogoImage;
class HSVShaderTuner;
}  // namespace Tamvire::Game::UI::Components

namespace Tamvire::Game::Views::Renderers {

// The play block of a match row or page: the play button's object, the fill
// whose mask the match animation shrinks, the result text and the button.
// A page keeps the block of the row whose match runs.
struct AnimButton {
  engine::Handle<engine::RectTransform> _animMask;
  engine::Handle<engine::GameObject> _playButtonGo;
  engine::Handle<engine::GameObject> _animGo;
  engine::Handle<engine::Label> Result;
  engine::Handle<engine::Button> PlayButton;
};

// The one row of every olymp list: the ladder's leaderboard, the rating
// olymp's enemies and top list, the city olymp's leaderboard. It shows a
// place, the team name, a number (rating or bots beaten) and the logo; a row
// with a play button also shows the token price, or the result of the match
// already played against that enemy. Its play raises "OlympPage.PlayEvent"
// with the model's id and its play block; a click on another club's row
// raises "OlympPage.OnLeaderItemSelectedEvent" with the id.
class OlympLeaderboardItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using IRatingPlayer = Network::Data::ResultModels::Dtos::IRatingPlayer;

  engine::Handle<engine::Label> _number;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _goals;
  engine::Handle<UI::Components::LogoImage> _logo;
  engine::Handle<UI::Components::HSVShaderTuner> _logoTuner;
  engine::Handle<engine::Button> _play;
  engine::Handle<engine::Label> _playPrice;
  engine::Handle<engine::Label> _result;
  AnimButton _animButton;
  // The row's entry: grows from nothing when the owning page's animation
  // player plays it; a row no player plays keeps its scale.
  engine::Handle<UIAnim::ScaleAnim> _appear;

  // Shows a row; `price` is the play price (rows without a play button ignore it).
  void SetData(std::shared_ptr<IRatingPlayer> model, int place, bool isMe, int price);
  // Raises the play event with the row's play block.
  void OnPlay();
  void Clear();
  void OnPointerClick(engine::PointerEventData* eventData) override;

  const std::shared_ptr<IRatingPlayer>& Model() const { return _model; }
  bool IsMe() const { return _isMe; }

  // The row of a list (no play button) and the row of an enemy (with one).
  static void Build(engine::GameObject& root);
  static void BuildWithPlay(engine::GameObject& root);
  static void Register();

 private:
  std::shared_ptr<IRatingPlayer> _model;
  bool _isMe = false;
  bool _materialSet = false;
};

}  // namespace Tamvire::Game::Views::Renderers
