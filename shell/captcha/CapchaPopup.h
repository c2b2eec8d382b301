#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "shell/captcha/CapchaBoard.h"
#include "shell/popups/BasePopup.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Popups {

// The human check: the player drags from the ball through the marked cells,
// row by row, up to the gate. A correct drag asks the server to release the
// check; its answer is a reward that flies from the gate to the wallet, then
// the popup closes. From a correct drag until the server answers, further
// drags are ignored, so one solved check is paid once; a failed answer lets
// the player drag again.
class CapchaPopup : public BasePopup,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  using Currency = BrelloqDraskel::Data::Enums::CurrencyTypeEnum;
  // Called once with the server's answer: ok, and on success the reward.
  using ResetDone = std::function<void(bool ok, Currency currency, int amount)>;

  // What the popup needs of the club, installed by the composition. Without
  // `reset` the popup sends "Game/CapchaReset" itself; without `target` no
  // icon is aimed at; without `credit` nothing is credited.
  struct Hooks {
    std::function<void(ResetDone)> reset;
    std::function<void(int coins, int gold)> credit;
    std::function<engine::GameObject*(Currency)> target;
  };
  static void SetHooks(Hooks hooks);

  CapchaBoard board;

  engine::Handle<engine::RectTransform> _lineContainer;
  std::array<engine::Handle<engine::Image>, CapchaBoard::CellCount> _points;
  engine::Handle<engine::RectTransform> _ball;
  engine::Handle<engine::RectTransform> _gate;
  engine::Handle<engine::Label> _bonusText;
  engine::Handle<engine::Image> _bonusImage;

  void OnBeginDrag(engine::PointerEventData& eventData) override { DragBeginHandler(eventData); }
  void OnDrag(engine::PointerEventData& eventData) override { DragHandler(eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { DragEndHandler(eventData); }

  void DragBeginHandler(engine::PointerEventData& eventData);
  void DragHandler(engine::PointerEventData& eventData);
  void DragEndHandler(engine::PointerEventData& eventData);

  // True from a correct drag until the reward has been credited or the
  // server refused; drags are ignored meanwhile.
  bool IsAwaitingReward() const { return awaitingReward_; }
  // The number of lines drawn in the current attempt.
  int LineCount() const { return static_cast<int>(_lines.size()); }

 protected:
  void Awake() override;

 private:
  void ColourCells();
  void ClearAttempt();
  engine::RectTransform* AddLine(engine::Vector2 start);
  void StretchLine(engine::RectTransform& line, engine::Vector2 to) const;
  void PlayReachedEffect(int cell);
  void StartRewardFlight();
  void OnResetAnswer(bool ok, Currency currency, int amount);
  void FlyBonus(engine::GameObject* target);
  void Finish();

  std::vector<engine::Handle<engine::RectTransform>> _lines;
  engine::Handle<engine::RectTransform> _curLine;
  std::vector<engine::Vector3> flightPoints_;
  int rewardCoins_ = 0;
  int rewardGold_ = 0;
  bool awaitingReward_ = false;
};

}  // namespace Tamvire::Game::Popups
