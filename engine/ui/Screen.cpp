/*
 * Keeps the surface size and dpi in one function-local static, built on first use and shared by
 * the static accessors.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = 160.0f;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

// Each side is raised to at least 1, so (0, -5) is stored as 1 by 1.
void Screen::SetSize(int width, int height) {
  State().width = std::max(1, width);
  State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
