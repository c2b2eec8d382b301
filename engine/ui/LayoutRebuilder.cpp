/*
 * Collects layout roots that need a rebuild and works them off once per PerformUpdate. Roots enter
 * the queue through MarkLayoutForRebuild, called directly or because a registered controller's
 * signature differs from the stored one. Each round takes the whole queue and rebuilds parents
 * before children; marks made meanwhile wait for the next round. After the last round leftovers
 * are reported and dropped, signatures are stored anew, and the complete handlers run. All of this
 * shares the one State returned by S.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiWorkCounters.h"

namespace engine {

namespace {

struct Watched {
  Handle<Component> controller;
  LayoutRebuilder::Signature signature;
  std::size_t last = 0;
  // False until a first signature is stored, so a newly registered controller is rebuilt once
  // whatever its value.
  bool seen = false;
};

// Rebuild rounds a frame runs: a rebuild may queue more (a label whose width
// changed), and a few rounds settle any layout that settles at all.
constexpr int kRounds = 4;

struct State {
  std::vector<Handle<RectTransform>> queue;
  // The roots last dropped at the round limit, so a layout that never settles is reported once.
  std::vector<ObjectId> lastDropped;
  std::vector<Watched> controllers;
  std::vector<Handle<Component>> completeHandlers;
  // Set while PerformUpdate runs, so a nested call returns at once.
  bool rebuilding = false;
};

State& S() {
  static State state;
  return state;
}

// Accepts null, so the result of Handle::Get can be passed directly.
bool Live(const Component* c) { return c != nullptr && c->isActiveAndEnabled(); }

template <typename T>
bool HasLive(const GameObject& object) {
  bool live = false;
  object.ForEachComponent<T>([&live](T&, Component& component) { live = live || Live(&component); });
  return live;
}

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) ++depth;
  return depth;
}

std::vector<RectTransform*> ChildRects(const RectTransform& rect) {
  std::vector<RectTransform*> out;
  for (GameObject* child : rect.gameObject().Children()) {
    if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void CalculateInputs(RectTransform& rect, bool horizontal) {
  const GameObject& object = rect.gameObject();
  // An object with neither an element nor a live group ends the descent, so elements deeper down
  // are not calculated from here.
  if (object.GetComponent<ILayoutElement>() == nullptr && !HasLive<ILayoutGroup>(object)) return;
  // Children go first, because a group adds up sizes that its children must already have worked
  // out.
  for (RectTransform* child : ChildRects(rect)) CalculateInputs(*child, horizontal);
  object.ForEachComponent<ILayoutElement>([horizontal](ILayoutElement& element, Component& component) {
    if (!Live(&component)) return;
    if (horizontal) {
      element.CalculateLayoutInputHorizontal();
    } else {
      element.CalculateLayoutInputVertical();
    }
  });
}

void Control(RectTransform& rect, bool horizontal) {
  const GameObject& object = rect.gameObject();
  // A rectangle without a controller ends the descent, along with everything below it.
  if (object.GetComponent<ILayoutController>() == nullptr) return;
  auto run = [horizontal](ILayoutController& c) {
    if (horizontal) {
      c.SetLayoutHorizontal();
    } else {
      c.SetLayoutVertical();
    }
  };
  // Self controllers size the rectangle before the groups place its children.
  std::vector<const Component*> selfControllers;
  object.ForEachComponent<ILayoutSelfController>([&](ILayoutSelfController& c, Component& component) {
    selfControllers.push_back(&component);
    if (Live(&component)) run(c);
  });
  object.ForEachComponent<ILayoutController>([&](ILayoutController& c, Component& component) {
    const bool self =
        std::find(selfControllers.begin(), selfControllers.end(), &component) != selfControllers.end();
    // Self controllers also match ILayoutController and have had their turn above, so they are
    // left out here.
    if (!self && Live(&component)) run(c);
  });
  // Children come last, since their own controllers work from the rectangles just set here.
  for (RectTransform* child : ChildRects(rect)) Control(*child, horizontal);
}

std::uint64_t rebuilds = 0;

void Rebuild(RectTransform& rect) {
  ++rebuilds;
  // The vertical input is read only after the widths are set: a wrapping Label computes its
  // preferredHeight from its current width.
  CalculateInputs(rect, true);
  Control(rect, true);
  CalculateInputs(rect, false);
  Control(rect, false);
}

// The rebuilds still queued after the last round are dropped; says which.
void ReportDropped(State& state) {
  std::vector<ObjectId> dropped;
  std::string names;
  for (const auto& handle : state.queue) {
    RectTransform* rect = handle.Get();
    if (rect == nullptr || !rect->gameObject().activeInHierarchy()) continue;
    dropped.push_back(handle.Id());
    // Only the first five names are listed; seven dropped roots give five names followed by an
    // ellipsis.
    if (dropped.size() <= 5) names += (names.empty() ? "'" : ", '") + rect->gameObject().name() + "'";
  }
  if (dropped.size() > 5) names += ", ...";
  if (dropped == state.lastDropped) return;
  // An empty list is stored as well, so a layout that settles and later fails again is reported
  // anew.
  state.lastDropped = dropped;
  if (dropped.empty()) return;
  Log::Warning("Layout: {} rebuilds still queued after {} rounds were dropped: {}", dropped.size(), kRounds,
               names);
}

// Runs after the rebuilds, so that sizes written by the groups become the new baseline. Taken
// earlier, the signatures would differ next frame and queue the same work again.
void StoreSignatures() {
  for (auto& watched : S().controllers) {
    if (Live(watched.controller.Get())) {
      watched.last = watched.signature();
      watched.seen = true;
    }
  }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect == nullptr || rect->IsDestroyed()) return;
  RectTransform* root = rect;
  for (;;) {
    RectTransform* parent = root->parentRect();
    // The climb stops at the first parent without a live group, even if a group sits further up.
    if (parent == nullptr || !HasLive<ILayoutGroup>(parent->gameObject())) break;
    root = parent;
  }
  // No group above and no live controller on the rectangle itself means that a rebuild would place
  // nothing.
  if (root == rect && !HasLive<ILayoutController>(rect->gameObject())) return;
  auto& queue = S().queue;
  // A root is queued once, however many of its descendants are marked.
  if (std::none_of(queue.begin(), queue.end(),
                   [root](const Handle<RectTransform>& h) { return h.Get() == root; })) {
    queue.emplace_back(root);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect == nullptr || rect->IsDestroyed()) return;
  // Starts at the given rectangle, not at its layout root, and leaves the queue alone, so a
  // rebuild already queued still runs later.
  Rebuild(*rect);
}

void LayoutRebuilder::RegisterController(Component* controller, Signature signature) {
  // Removing an older entry first keeps one signature per controller; the same call clears out
  // entries whose component is gone.
  UnregisterController(controller);
  S().controllers.push_back({Handle<Component>(controller), std::move(signature)});
}

void LayoutRebuilder::UnregisterController(Component* controller) {
  std::erase_if(S().controllers, [controller](const Watched& w) {
    return w.controller.Get() == nullptr || w.controller.Get() == controller;
  });
}

void LayoutRebuilder::RegisterLayoutComplete(Component* handler) {
  UnregisterLayoutComplete(handler);
  S().completeHandlers.emplace_back(handler);
}

void LayoutRebuilder::UnregisterLayoutComplete(Component* handler) {
  std::erase_if(S().completeHandlers,
                [handler](const Handle<Component>& h) { return h.Get() == nullptr || h.Get() == handler; });
}

// Covers explicit marks only; a changed signature shows up here once PerformUpdate has compared
// it.
bool LayoutRebuilder::HasPendingRebuilds() { return !S().queue.empty(); }

std::uint64_t UiWorkCounters::LayoutRebuilds() { return rebuilds; }

void LayoutRebuilder::PerformUpdate() {
  State& state = S();
  if (state.rebuilding) return;
  state.rebuilding = true;
  std::erase_if(state.controllers, [](const Watched& w) { return w.controller.Get() == nullptr; });
  for (auto& watched : state.controllers) {
    Component* controller = watched.controller.Get();
    if (!Live(controller)) continue;
    const std::size_t now = watched.signature();
    if (!watched.seen || now != watched.last) {
      if (auto* rect = controller->GetComponent<RectTransform>()) MarkLayoutForRebuild(rect);
    }
  }
  for (int round = 0; round < kRounds && !state.queue.empty(); ++round) {
    auto queue = std::move(state.queue);
    // Emptied before rebuilding, so marks made during this round collect for the next one.
    state.queue.clear();
    std::vector<RectTransform*> roots;
    for (const auto& handle : queue) {
      if (RectTransform* rect = handle.Get(); rect != nullptr && rect->gameObject().activeInHierarchy()) {
        roots.push_back(rect);
      }
    }
    // An ancestor may resize a deeper root, so it goes first and the deeper one then works with
    // the final rectangle.
    std::stable_sort(roots.begin(), roots.end(), [](const RectTransform* a, const RectTransform* b) {
      return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    for (RectTransform* root : roots) Rebuild(*root);
  }
  ReportDropped(state);
  state.queue.clear();
  StoreSignatures();
  // Iterates over a copy, so a handler may register or unregister while being called. One removed
  // meanwhile is still called if it is alive and enabled.
  const auto handlers = state.completeHandlers;
  for (const auto& handle : handlers) {
    Component* component = handle.Get();
    if (!Live(component)) continue;
    // Marks made by a handler come after the queue was cleared, so they stay for the next
    // PerformUpdate.
    if (auto* handler = dynamic_cast<ILayoutCompleteHandler*>(component)) handler->LayoutComplete();
  }
  state.rebuilding = false;
}

}  // namespace engine
