#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/progression/RTE.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views::Pages {

// The takes of task rewards a page works through one at a time, in the order
// they were pressed: the page's controls (the navigator and its close button)
// stay locked from the first press until the last take ends, and each take
// is sent when the one before it has ended. The page sends a take and tells
// when it has ended. Main thread only.
template <class Row>
class RewardTakeQueue {
 public:
  struct Item {
    Models::RTE RewardType = Models::RTE::Money;
    engine::Handle<Row> Renderer;
    bool IsActiv = false;
  };

  const std::deque<Item>& Items() const { return items_; }
  bool empty() const { return items_.empty(); }
  const Item& front() const { return items_.front(); }

  // Locks the page and queues the take; true for the first of a run, which
  // the page sends at once.
  bool Push(Item item, engine::Button* closeButton) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->LockControlls();
    if (closeButton) closeButton->interactable(false);
    const bool idle = items_.empty();
    items_.push_back(std::move(item));
    return idle;
  }

  // Ends the front take: its row, while it lives, hides its spinner with
  // `success` and then sees `ended`; the next take is sent with `sendNext`,
  // or after the last the page's controls are freed.
  void Finish(bool success, engine::Button* closeButton, const std::function<void(Row&)>& ended,
              const std::function<void()>& sendNext) {
    if (items_.empty()) return;
    const Item item = items_.front();
    items_.pop_front();
    if (Row* row = item.Renderer.Get()) {
      row->HideSpinner(success);
      if (ended) ended(*row);
    }
    if (!items_.empty()) {
      sendNext();
      return;
    }
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
    if (closeButton) closeButton->interactable(true);
  }

 private:
  std::deque<Item> items_;
};

}  // namespace Tamvire::Game::Views::Pages
