/*
 * Shows the captcha, lets the player draw the path in one drag and plays the reward once it is
 * solved. DragBeginHandler lays the first line at the ball, DragHandler feeds the pointer to the
 * board and acts on each step, and a success sends the reset request. A good answer starts a chain
 * of timers and tweens that leads to Finish, which credits the amount and hides the popup. From
 * the success on, awaitingReward_ shuts the drag handlers out; a failed answer lets them in again.
 */
#include "shell/captcha/CapchaPopup.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/account/CapchaResetResultModel.h"
#include "shell/captcha/CapchaStyle.h"

namespace Tamvire::Game::Popups {

namespace {

using S = CapchaStyle;
using Assets::Scripts::Network::KVServerRequests;
constexpr float kRadToDeg = 57.29578f;

// One set of hooks for all popups, created on first use. It is read at each step, so a set
// replaced during a flight applies to the steps still to come.
CapchaPopup::Hooks& CurrentHooks() {
  static CapchaPopup::Hooks hooks;
  return hooks;
}

// The request itself, when the composition gives no team controller form of it.
void SendReset(CapchaPopup::ResetDone done) {
  KVServerRequests::CapchaReset(
      [done = std::move(done)](
          KVServerRequests::Result<KVServerRequests::Ptr<BrelloqDraskel::Data::ResultModels::CapchaResetResultModel>> r) {
        // A success without data is reported as a failure, so nothing is read from a null result.
        if (r.IsSuccess() && r.Data != nullptr) {
          done(true, r.Data->Currency, r.Data->Amount);
        } else {
          done(false, {}, 0);
        }
      });
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void CapchaPopup::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

void CapchaPopup::Awake() {
  std::array<engine::Vector2, CapchaBoard::CellCount> centres{};
  for (int i = 0; i < CapchaBoard::CellCount; ++i) {
    if (auto* image = _points[i].Get()) {
      if (auto* rect = engine::RectTransform::Of(&image->gameObject())) centres[i] = rect->anchoredPosition();
    }
  }
  board.SetCellCentres(centres);
  board.Generate();
  // Runs after Generate, because the colours show which cells the new path marks.
  ColourCells();
}

void CapchaPopup::ColourCells() {
  for (int i = 0; i < CapchaBoard::CellCount; ++i) {
    if (auto* image = _points[i].Get()) image->color(board.IsMarked(i) ? S::YellowColor : S::GrayColor);
  }
}

engine::RectTransform* CapchaPopup::AddLine(engine::Vector2 start) {
  if (!_lineContainer) return nullptr;
  engine::RectTransform* line = engine::RectTransform::Create("Line", &_lineContainer->gameObject());
  // The pivot sits on the right edge, so the line stays fixed at its start and grows out to the
  // left; the angle in StretchLine relies on this.
  line->pivot({1, 0.5f});
  line->sizeDelta({0, S::LineThickness});
  line->anchoredPosition(start);
  auto* image = line->gameObject().AddComponent<engine::Image>();
  image->color(S::LineColor);
  image->raycastTarget(false);
  _lines.emplace_back(line);
  _curLine = line;
  return line;
}

void CapchaPopup::StretchLine(engine::RectTransform& line, engine::Vector2 to) const {
  const engine::Vector2 start = line.anchoredPosition();
  line.sizeDelta({Distance(start, to), S::LineThickness});
  // The angle points from the loose end back to the start, to match the right-hand pivot. From (0,
  // 0) to (0, 100) the width is 100 and atan2(-100, 0) gives -90 degrees, which turns the
  // left-growing line straight up.
  line.gameObject().localEulerAngles({0, 0, std::atan2(start.y - to.y, start.x - to.x) * kRadToDeg});
}

void CapchaPopup::DragBeginHandler(engine::PointerEventData&) {
  if (awaitingReward_ || !_lineContainer) return;
  engine::Vector2 ballAt{};
  if (_ball) ballAt = engine::RectTransformUtility::WorldToLocal(*_lineContainer, _ball->gameObject().position());
  AddLine(ballAt);
  board.BeginDrag();
}

void CapchaPopup::DragHandler(engine::PointerEventData& eventData) {
  if (awaitingReward_ || !_curLine || !_lineContainer) return;
  engine::Vector2 p{};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_lineContainer, eventData.position, nullptr,
                                                                        p)) {
    return;
  }
  StretchLine(*_curLine, p);
  // The board compares p with the cell centres, so the line container and the cells must share one
  // frame.
  const CapchaBoard::Step step = board.Move(p);
  switch (step) {
    case CapchaBoard::Step::None:
      return;
    case CapchaBoard::Step::Failed:
      // Drops _curLine as well, so the rest of this drag is ignored until a new one begins.
      ClearAttempt();
      engine::TweenShakePosition(&gameObject(), 0.5f, {3, 3, 0}, 10, 90, true);
      return;
    case CapchaBoard::Step::Succeeded:
      PlayReachedEffect(board.LastNearest());
      // The flight needs the path and the lines, so it comes before ClearAttempt, which empties
      // both.
      StartRewardFlight();
      ClearAttempt();
      return;
    case CapchaBoard::Step::Reached: {
      const int n = board.LastNearest();
      // Snaps the finished line to the cell's centre, where the next line starts.
      StretchLine(*_curLine, board.Centre(n));
      AddLine(board.Centre(n));
      PlayReachedEffect(n);
      return;
    }
  }
}

void CapchaPopup::DragEndHandler(engine::PointerEventData&) {
  if (awaitingReward_) return;
  ClearAttempt();
}

void CapchaPopup::ClearAttempt() {
  if (_lineContainer) {
    engine::GameObject& container = _lineContainer->gameObject();
    for (int i = 0; i < container.childCount(); ++i) engine::Destroy(container.GetChild(i));
  }
  _curLine = nullptr;
  _lines.clear();
  board.ClearAttempt();
}

void CapchaPopup::PlayReachedEffect(int cell) {
  if (!_lineContainer) return;
  engine::GameObject* grandparent = _lineContainer->gameObject().parent();
  engine::RectTransform* effect = engine::RectTransform::Create("CellEffect", &_lineContainer->gameObject());
  effect->sizeDelta(S::EffectSize);
  effect->anchoredPosition(board.Centre(cell));
  auto* image = effect->gameObject().AddComponent<engine::Image>();
  image->color(S::EffectColor);
  image->raycastTarget(false);
  if (grandparent != nullptr && grandparent->parent() != nullptr) {
    // Created in the container so that the cell's centre fits as its position, then moved out so
    // that clearing the lines doesn't destroy it with them.
    effect->gameObject().SetParent(grandparent->parent(), true);
  }
  engine::DestroyAfter(&effect->gameObject(), 2.0f);
}

void CapchaPopup::StartRewardFlight() {
  awaitingReward_ = true;
  flightPoints_.clear();
  // Points go in the order of the drag, with the gate last: cells 13, 9, 5 and 1 plus the gate
  // make five.
  for (int cell : board.Path()) {
    if (auto* image = _points[cell].Get()) flightPoints_.push_back(image->gameObject().position());
  }
  if (_gate) flightPoints_.push_back(_gate->gameObject().position());
  // The drawn lines leave the container, which the attempt's clearing empties,
  // and fade out by shrinking where they are on screen.
  engine::GameObject* keepUnder = _lineContainer ? _lineContainer->gameObject().parent() : nullptr;
  for (auto& line : _lines) {
    if (!line) continue;
    if (keepUnder != nullptr) line->gameObject().SetParent(keepUnder, true);
    engine::TweenScaleY(&line->gameObject(), 0, 0.6f);
  }
  _lines.clear();
  _curLine = nullptr;
  // The answer may come after the popup has gone; the handle then gives null and the answer is
  // ignored.
  auto done = [handle = engine::Handle<CapchaPopup>(this)](bool ok, Currency currency, int amount) {
    if (auto* popup = handle.Get()) popup->OnResetAnswer(ok, currency, amount);
  };
  if (CurrentHooks().reset) {
    CurrentHooks().reset(std::move(done));
  } else {
    SendReset(std::move(done));
  }
}

void CapchaPopup::OnResetAnswer(bool ok, Currency currency, int amount) {
  if (!ok) {
    // The check stays open: the next correct drag asks again.
    awaitingReward_ = false;
    return;
  }
  // Both are cleared, so only the currency of this answer is credited: 50 coins end in credit(50,
  // 0).
  rewardCoins_ = 0;
  rewardGold_ = 0;
  if (currency == Currency::CurrencyGold) {
    rewardGold_ = amount;
    if (_bonusImage) _bonusImage->color(S::GoldColor);
  } else if (currency == Currency::CurrencyCoins) {
    rewardCoins_ = amount;
    if (_bonusImage) _bonusImage->color(S::CoinColor);
  } else {
    // Another currency still flies its amount, towards no counter, and
    // credits nothing.
    engine::Log::Warning("Captcha reward in currency {0} has no counter; nothing is credited",
                         static_cast<int>(currency));
  }
  if (_bonusText) _bonusText->text(std::to_string(amount));
  engine::GameObject* target = CurrentHooks().target ? CurrentHooks().target(currency) : nullptr;
  engine::Handle<engine::GameObject> targetHandle(target);
  const engine::ObjectId owner = gameObject().Id();
  // With a ball, the steps up to the credit take about 2.75 s: a wait of 0.3, the flight of 1.0,
  // then 0.3, 0.25, 0.5 and 0.4 in FlyBonus. Without a ball the flight is left out.
  engine::Timers::After(
      0.3f,
      [this, targetHandle] {
        if (!_ball) {
          FlyBonus(targetHandle.Get());
          return;
        }
        engine::TweenPath(&_ball->gameObject(), flightPoints_, 1.0f)->OnComplete([this, targetHandle] {
          engine::Timers::After(
              0.3f, [this] { if (_ball) _ball->gameObject().SetActive(false); }, engine::TimeKind::Scaled,
              gameObject().Id());
          FlyBonus(targetHandle.Get());
        });
      },
      engine::TimeKind::Scaled, owner);
}

void CapchaPopup::FlyBonus(engine::GameObject* target) {
  // With no text to fly, the reward is still credited and the popup still closes.
  if (!_bonusText) {
    Finish();
    return;
  }
  engine::GameObject& bonus = _bonusText->gameObject();
  // Read before the text is moved to the gate, since this is the place it flies back to.
  const engine::Vector3 restAt = bonus.position();
  if (_gate) bonus.position(_gate->gameObject().position());
  bonus.localScale({0, 0, 0});
  bonus.SetActive(true);
  engine::Handle<engine::GameObject> targetHandle(target);
  engine::TweenMove(&bonus, restAt, 0.3f);
  engine::TweenScale(&bonus, {1, 1, 1}, 0.3f)->OnComplete([this, targetHandle] {
    if (!_bonusText) return;
    engine::GameObject& text = _bonusText->gameObject();
    engine::TweenPunchScale(&text, {1.3f, 1.3f, 1.3f}, 0.25f, 10, 1)->OnComplete([this, targetHandle] {
      engine::Timers::After(
          0.5f,
          [this, targetHandle] {
            if (!_bonusText) return;
            engine::GameObject& moving = _bonusText->gameObject();
            // If the target is null or has gone, the text shrinks on the spot, and Finish follows
            // either way.
            if (auto* aim = targetHandle.Get()) engine::TweenMove(&moving, aim->position(), 0.4f);
            engine::TweenScale(&moving, {0, 0, 0}, 0.4f)->OnComplete([this] { Finish(); });
          },
          engine::TimeKind::Scaled, gameObject().Id());
    });
  });
}

void CapchaPopup::Finish() {
  // After an answer in neither gold nor coins both amounts are 0, and the hook is still called.
  if (CurrentHooks().credit) CurrentHooks().credit(rewardCoins_, rewardGold_);
  HidePopup();
}

}  // namespace Tamvire::Game::Popups
