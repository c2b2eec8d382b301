/*
 * Collects input events as they arrive and turns them into a steady picture of one frame. The Feed
 * functions only append to a queue; BeginFrame takes the queue over and replays it in order into
 * the shared state, which the queries then read. Between two BeginFrame calls the answers
 * therefore stay the same, whatever is fed meanwhile. Nothing here locks, so feeding and querying
 * belong on one thread.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

// The held sets, the mouse position and the touches carry over from frame to frame; the down and
// up sets, the wheel and the text are emptied by each BeginFrame.
struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> frame;
  std::set<int> buttonsHeld;
  std::set<int> buttonsDown;
  std::set<int> buttonsUp;
  std::set<KeyCode> keysHeld;
  std::set<KeyCode> keysDown;
  std::set<KeyCode> keysUp;
  Vector2 mouse;
  Vector2 mouseAtFrameStart;
  Vector2 wheel;
  std::string text;
  // Keyed by finger id, which also fixes the order GetTouch counts in.
  std::map<int, Touch> touches;
};

// Built on first use, so input can be fed even while other static objects are still being
// constructed.
State& S() {
  static State state;
  return state;
}

void Queue(InputEvent event) { S().queued.push_back(std::move(event)); }

}  // namespace

void Input::FeedPointerDown(Vector2 position, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerDown;
  e.position = position;
  e.button = button;
  Queue(std::move(e));
}

void Input::FeedPointerUp(Vector2 position, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerUp;
  e.position = position;
  e.button = button;
  Queue(std::move(e));
}

void Input::FeedPointerMove(Vector2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerMove;
  e.position = position;
  Queue(std::move(e));
}

void Input::FeedWheel(Vector2 delta) {
  InputEvent e;
  e.kind = InputEvent::Kind::Wheel;
  e.wheel = delta;
  e.position = S().queued.empty() ? S().mouse : S().queued.back().position;
  Queue(std::move(e));
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  InputEvent e;
  e.fingerId = fingerId;
  e.position = position;
  switch (phase) {
    case TouchPhase::Began: e.kind = InputEvent::Kind::TouchBegan; break;
    case TouchPhase::Moved:
    // Both phases become a move; BeginFrame works out by itself which touches stood still.
    case TouchPhase::Stationary: e.kind = InputEvent::Kind::TouchMoved; break;
    case TouchPhase::Ended:
    // A cancelled touch is reported as ended, so readers of the frame can't tell the two apart.
    case TouchPhase::Canceled: e.kind = InputEvent::Kind::TouchEnded; break;
  }
  Queue(std::move(e));
}

void Input::FeedKey(KeyCode key, bool down) {
  InputEvent e;
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.key = key;
  Queue(std::move(e));
}

void Input::FeedText(std::string_view utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::string(utf8);
  Queue(std::move(e));
}

void Input::BeginFrame() {
  State& s = S();
  s.frame = std::move(s.queued);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new events
  // are queued.
  s.queued.clear();
  s.buttonsDown.clear();
  s.buttonsUp.clear();
  s.keysDown.clear();
  s.keysUp.clear();
  s.wheel = {0, 0};
  // Saved before the events are replayed, so GetAxis measures the whole movement of the frame and
  // not just its last step.
  s.mouseAtFrameStart = s.mouse;
  s.text.clear();
  // Touches that ended last frame are gone; the rest stand still until moved.
  std::erase_if(s.touches, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
  });
  // Runs before the replay, so a finger without events this frame reads as stationary with no
  // movement.
  for (auto& [id, touch] : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0, 0};
  }
  for (const InputEvent& e : s.frame) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        s.mouse = e.position;
        s.buttonsHeld.insert(e.button);
        // Down and up are recorded apart from held: a press and release within one frame leaves
        // both GetMouseButtonDown and GetMouseButtonUp true while GetMouseButton is false. Keys
        // work the same way.
        s.buttonsDown.insert(e.button);
        break;
      case InputEvent::Kind::PointerUp:
        s.mouse = e.position;
        s.buttonsHeld.erase(e.button);
        s.buttonsUp.insert(e.button);
        break;
      case InputEvent::Kind::PointerMove: s.mouse = e.position; break;
      // Several wheel events in one frame add up.
      case InputEvent::Kind::Wheel: s.wheel = s.wheel + e.wheel; break;
      case InputEvent::Kind::TouchBegan:
        s.touches[e.fingerId] = {e.fingerId, e.position, {0, 0}, TouchPhase::Began};
        break;
      case InputEvent::Kind::TouchMoved: {
        Touch& t = s.touches[e.fingerId];
        t.fingerId = e.fingerId;
        // Moves within a frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
        t.deltaPosition = t.deltaPosition + (e.position - t.position);
        t.position = e.position;
        // A touch that begins and moves in the same frame stays Began, or readers would miss its
        // start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        break;
      }
      case InputEvent::Kind::TouchEnded: {
        Touch& t = s.touches[e.fingerId];
        t.fingerId = e.fingerId;
        t.position = e.position;
        // The entry stays for the rest of this frame so that the end can be seen; the next
        // BeginFrame removes it. A tap that begins and ends within one frame shows only Ended
        // here, though FrameEvents holds both events.
        t.phase = TouchPhase::Ended;
        break;
      }
      case InputEvent::Kind::KeyDown:
        s.keysHeld.insert(e.key);
        s.keysDown.insert(e.key);
        break;
      case InputEvent::Kind::KeyUp:
        s.keysHeld.erase(e.key);
        s.keysUp.insert(e.key);
        break;
      case InputEvent::Kind::Text: s.text += e.text; break;
    }
  }
}

// Drops queued events too, along with held buttons and keys.
void Input::Reset() { S() = State{}; }

bool Input::GetMouseButton(int button) { return S().buttonsHeld.count(button) > 0; }
bool Input::GetMouseButtonDown(int button) { return S().buttonsDown.count(button) > 0; }
bool Input::GetMouseButtonUp(int button) { return S().buttonsUp.count(button) > 0; }
Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }
// A wheel total of 2 gives 0.2, and a pointer that went from x 100 to 130 gives 3. The names must
// match exactly.
float Input::GetAxis(std::string_view name) {
  constexpr float kAxisScale = 0.1f;
  if (name == "Mouse ScrollWheel") return S().wheel.y * kAxisScale;
  if (name == "Mouse X") return (S().mouse.x - S().mouseAtFrameStart.x) * kAxisScale;
  if (name == "Mouse Y") return (S().mouse.y - S().mouseAtFrameStart.y) * kAxisScale;
  return 0;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// Indexes run by ascending finger id, not by the order of touching, so a finger's index can change
// when another one comes or goes. An index out of range gives a default Touch, whose phase is
// Began; check touchCount first.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  auto it = S().touches.begin();
  std::advance(it, index);
  return it->second;
}

bool Input::GetKey(KeyCode key) { return S().keysHeld.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }
const std::string& Input::inputString() { return S().text; }
// Refers to the live list, which the next BeginFrame replaces; copy the events to keep them
// longer.
const std::vector<InputEvent>& Input::FrameEvents() { return S().frame; }

}  // namespace engine
