#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace hockey_test {

// What a player would call broken on a settled screen, found in the object
// tree the renderer draws: every root canvas, in draw order, active objects
// only, clipped by the masks above them and by the screen.
//
// The rules:
//  - "clipped": a label's laid-out text is wider or taller than its
//    rectangle (lines dropped, a word past the edge), unless the label
//    shrinks its text to fit (best fit) and that is enough;
//  - "key": a label shows a locale key: one the localiser looked up and had
//    no text for, or a text shaped like one ("a.b.c", or a key ending in ".");
//  - "small": text drawn under 11 pixels on the 540 x 960 surface (22 units
//    at the 1080 x 1920 reference);
//  - "overlap": two interactive controls cover each other, or a control
//    lies under another part of the screen that takes its pointer events;
//  - "contrast": a text and what is drawn behind it differ in luminance
//    contrast by less than 3:1.
struct ScreenFault {
  std::string rule;
  std::string path;    // "Canvas/Page/Title", from the root canvas down
  std::string text;    // the label's text, or the control's name
  std::string detail;  // the measurement that broke the rule

  std::string Describe() const;
};

struct ScreenCheckOptions {
  // The smallest text, in units of the 1080 x 1920 reference screen.
  float minTextUnits = 22.0f;
  float referenceHeight = 1920.0f;
  float minContrast = 3.0f;
  // Overlaps and clipping smaller than this (in pixels) are left alone.
  float tolerance = 1.0f;
};

// Checks the labels and controls under `screen` (a page or a popup; null:
// everything) as drawn among every root canvas of the active scene, so that
// what lies over them and behind them counts.
std::vector<ScreenFault> CheckScreen(const engine::GameObject* screen = nullptr,
                                     const ScreenCheckOptions& options = {});

// The luminance contrast of two opaque colours given as 0..1 red, green and
// blue (1:1 to 21:1).
double ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2);

// Whether a text is shaped like a locale key.
bool LooksLikeKey(const std::string& text);

}  // namespace hockey_test
