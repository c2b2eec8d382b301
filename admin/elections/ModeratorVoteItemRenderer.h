#pragma once

#include <string>
#include <string_view>

#include "admin/elections/ElectionLogo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/admin/RatingController.h"

namespace Tamvire::Game::Views::Elections {

// One candidate of the moderator voting: name, logo, the share of all votes
// as a bar and a percentage (animated in over 0.5 s), and the vote button,
// coloured as selected once this user or this device voted for the club.
class ModeratorVoteItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using Model = Controllers::ModeratorVotingTeamModel;

  static constexpr float AnimationSeconds = 0.5f;
  static constexpr std::string_view CanNotVoteKey = "game.main.popup.canNotVote";

  engine::Handle<engine::Label> _name;
  ElectionLogo _logo;
  engine::Handle<engine::Image> _barFill;
  engine::Handle<engine::Label> _percent;
  engine::Handle<engine::Button> _voteButton;
  engine::Handle<engine::Image> _voteGraphic;
  engine::Color selectedColor{1, 1, 1, 1};
  engine::Color notSelectedColor{1, 1, 1, 0.5f};

  void Set(const Model& model, int totalVotes);

  // The candidate's share: votes over all votes, 0 while fewer than one was cast.
  static float Share(int votes, int totalVotes);
  // "{0:F0}%" of value x 100.
  static std::string PercentText(float share);

  const Model& Shown() const { return model_; }
  bool Voted() const { return model_.votedByMe; }
  float ShownShare() const { return share_; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Animate();
  void KillTweens();
  void OnVote();

  Model model_;
  float share_ = 0;
  engine::DelayedCall start_;
  engine::TweenPtr fill_, move_, count_;
};

}  // namespace Tamvire::Game::Views::Elections
