#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/RewardRecords.h"
#include "data/records/matches/SeasonRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/IPopup.h"

namespace Tamvire::Game::Views::Renderers {

// The card of one bot of the simple season's ladder: its number, power and
// reward, and whether it is locked, next to play or beaten (with the score).
// The next card's play button pays the season coins' match price, plays the
// bot with a waiting bar running (page changes locked meanwhile), shows the
// result popup and, after a win, moves the season model on and reveals the
// reward. Main thread only.
class SeasonMatchRenderer final : public engine::Component {
 public:
  using SeasonBot = Network::Data::ResultModels::Dtos::SeasonBot;
  using SeasonBotResult = Network::Data::ResultModels::Dtos::SeasonBotResult;
  using SeasonMatchInfoDto = Network::Data::ResultModels::Dtos::SeasonMatchInfoDto;
  using SeasonRewardDto = Network::Data::ResultModels::Dtos::SeasonRewardDto;
  using RewardType = Network::Data::ResultModels::Dtos::SeasonBotRewardType;

  enum class CardState { Next, Locked, Beaten };
  // One view per reward kind; the staff kinds share the player view and the
  // party card is drawn in the card view as a talent card.
  enum class RewardView { Money, Gold, Player, Equipment, Card, Contract, Tokens, Voucher, PartyMaterial, TalentCard,
                          Experience, Career, Count };
  // The star tier (1 to 3) of a platinum study level and how many stars show;
  // no stars show at tier 0.
  struct Stars {
    int tier = 0;
    int shown = 0;
    bool operator==(const Stars&) const = default;
  };

  static CardState StateFor(int botId, int lastBotId);
  // The view of a reward kind, or none for a kind the card cannot show.
  static std::optional<RewardView> ViewFor(RewardType type);
  // The title key of a player or staff reward ("season.Player.Blue",
  // "season.Staff.Doctor"); empty for other kinds or a player without rarity.
  static std::string TitleKey(const SeasonBot& bot);
  static Stars StarsFor(std::optional<int> platinumStudyLevel);
  // The result popup's score: "3 : 1", or "2 : 1Б" after a shootout.
  static std::string ScoreText(int goals, int goalsPassed, bool isBullites);
  // Opens the result popup of a ladder match against that bot, filled for a
  // win (with the bot's reward on its reward line) or a loss.
  static Popups::IPopup* OpenResultPopup(const SeasonMatchInfoDto& info, const SeasonBot& bot);

  void SetData(const SeasonBot& bot, int lastBotId);
  void SetData(const SeasonBotResult& result);
  void SetCurrent();
  void OnPlayMatchPressed();
  void StartAnim(float duration, bool fromFull);
  void StopAnim();
  void FillStars();
  void ProcessWin(const SeasonMatchInfoDto& info);
  void AddRewardsToUI(const SeasonRewardDto& reward);

  int BotId() const { return _model.Id; }
  // The state the card shows now.
  CardState ShownState() const;
  bool IsWaiting() const;

  engine::Handle<engine::Label> _matchNum;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Label> _score;
  engine::Handle<engine::GameObject> _lockGo;
  engine::Handle<engine::GameObject> _playGo;
  engine::Handle<engine::GameObject> _allRewardsGo;
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::GameObject> _animGo;
  engine::Handle<engine::RectTransform> _animMask;
  struct RewardParts {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Label> amount;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Label> title;
    engine::Handle<engine::Image> icon;
    // The talent look of the card view: the caption shown only for a party card.
    engine::Handle<engine::GameObject> talentCaption;
    engine::Handle<engine::GameObject> commonCaption;
  };
  std::array<RewardParts, static_cast<std::size_t>(RewardView::Count)> _rewardViews;
  std::vector<engine::Handle<engine::Image>> _stars;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowState(bool lock, bool play, bool rewards, bool score);
  void FillReward();
  void OnPlayReply(const std::shared_ptr<SeasonMatchInfoDto>& info);
  void ShowResultPopup(const std::shared_ptr<SeasonMatchInfoDto>& info);
  engine::GameObject& RewardOrigin();
  void KillBar();

  SeasonBot _model;
  float _clickerTimer = -1;
  std::weak_ptr<engine::Tween> _barTween;
};

}  // namespace Tamvire::Game::Views::Renderers
