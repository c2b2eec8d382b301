/*
 * Turns the free scrolling of a ScrollRect into movement from page to page. A drag ends in
 * OnEndDrag, which picks a page and hands it to GoToScreen; that either places the content at once
 * or sets settling_, and LateUpdate then eases the content a little each frame. Page positions are
 * measured afresh from the current layout whenever they are needed, so nothing has to be refreshed
 * when pages move.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Page numbers are indexes into this list, so hiding or destroying a child shifts the numbers of
// the pages after it.
std::vector<RectTransform*> Pages(const ScrollRect* scroll) {
  std::vector<RectTransform*> pages;
  RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  if (content == nullptr) return pages;
  for (GameObject* child : content->gameObject().Children()) {
    if (child->IsDestroyed() || !child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) pages.push_back(rect);
  }
  return pages;
}

}  // namespace

int HorizontalScrollSnap::PageCount() const { return static_cast<int>(Pages(scroll()).size()); }

// Finds how far the page's centre is from the view's centre and moves the content back by that
// much. With the content at -100, the page centre at 700 and the view centre at 400, the result is
// -100 - 300 = -400.
float HorizontalScrollSnap::PagePosition(int page) const {
  ScrollRect* s = scroll();
  const auto pages = Pages(s);
  if (s == nullptr || pages.empty() || s->viewRect() == nullptr) return 0;
  RectTransform* target =
      pages[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(pages.size()) - 1))];
  const Vector3 pageCentre = target->transform().TransformPoint(Vector3(target->rect().center()));
  const Vector2 inView = RectTransformUtility::WorldToLocal(*s->viewRect(), pageCentre);
  const float viewCentre = s->viewRect()->rect().center().x;
  return s->content()->anchoredPosition().x - (inView.x - viewCentre);
}

int HorizontalScrollSnap::NearestPage() const {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  const float here =
      scroll() != nullptr && scroll()->content() != nullptr ? scroll()->content()->anchoredPosition().x : 0;
  for (int page = 0; page < PageCount(); ++page) {
    const float distance = std::fabs(PagePosition(page) - here);
    // The strict comparison keeps the earlier page on a tie; without pages the result is 0.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = page;
    }
  }
  return best;
}

void HorizontalScrollSnap::GoToScreen(int page, bool instant) {
  const int count = PageCount();
  if (count == 0) return;
  const int clamped = std::clamp(page, 0, count - 1);
  // NextScreen on the last page clamps back to that page: no change is raised, but the view still
  // settles on it.
  if (clamped != currentPage_) {
    currentPage_ = clamped;
    onPageChanged_.Invoke(currentPage_);
  }
  ScrollRect* s = scroll();
  if (s == nullptr || s->content() == nullptr) return;
  s->StopMovement();
  if (instant) {
    const Vector2 at = s->content()->anchoredPosition();
    s->content()->anchoredPosition({PagePosition(currentPage_), at.y});
    // Cleared before the event, so a listener that calls GoToScreen can start a new move without
    // it being cancelled here.
    settling_ = false;
    onSettled_.Invoke(currentPage_);
    return;
  }
  settling_ = true;
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  settling_ = false;
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  ScrollRect* s = scroll();
  if (s == nullptr) return;
  // Read before GoToScreen, which stops the view's movement.
  const float speed = s->velocity().x;
  int target = NearestPage();
  // A fast flick turns at least one page in its direction (content moving left shows later pages).
  if (std::fabs(speed) > flickSpeed_) {
    const int direction = speed < 0 ? 1 : -1;
    // Turns a page only if the drag has not already brought another one nearest. On page 2, a
    // speed of -800 against a limit of 500 leads to page 3; past either end GoToScreen clamps the
    // number.
    if (target == currentPage_) target = currentPage_ + direction;
  }
  GoToScreen(target);
}

void HorizontalScrollSnap::LateUpdate() {
  ScrollRect* s = scroll();
  if (!settling_ || dragging_ || s == nullptr || s->content() == nullptr) return;
  s->StopMovement();
  RectTransform* content = s->content();
  const Vector2 at = content->anchoredPosition();
  const float goal = PagePosition(currentPage_);
  // Capped at 1 so that a long frame lands on the goal instead of overshooting: 0.2 s at speed 10
  // would give 2.
  const float t = std::min(1.0f, Time::unscaledDeltaTime() * snapSpeed_);
  float next = at.x + (goal - at.x) * t;
  // Easing by a fraction only creeps closer, so the last half unit is skipped. Assigning the goal
  // itself is what makes the equality test below succeed.
  if (std::fabs(goal - next) < 0.5f) next = goal;
  content->anchoredPosition({next, at.y});
  if (next == goal) {
    settling_ = false;
    onSettled_.Invoke(currentPage_);
  }
}

}  // namespace engine
