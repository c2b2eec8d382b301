#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace ZRTools::UI {

// A colour band of a progress bar: the colour of every width up to
// checkPosition (in the bar's units; computed when the bar wakes).
struct Gradation {
  engine::Color color;
  float checkPosition = 0;
};

// A horizontal bar whose width follows a value between min and max and
// whose colour changes by bands. The bands run from the full bar (first) to
// the nearly empty bar (last) and split the full width evenly.
class ProgressBar : public engine::Component {
 public:
  // A bar of `size` under `parent` with a left-anchored "foreground" child
  // that fills it.
  static ProgressBar* Create(engine::GameObject* parent, std::string name, engine::Vector2 size,
                             std::vector<Gradation> gradations);

  std::vector<Gradation> gradations;
  float max = 10;
  float min = 0;
  engine::Handle<engine::Image> foreground;

  float CurrentProgress() const { return currentProgress_; }
  // Clamps the value to [min, max], stores it and shows it.
  void CurrentProgress(float value);
  // The range from the two values in either order, and a full bar.
  void SetProgress(float minimum, float maximum);
  // The full width and the width shown now.
  float Size() const { return size_; }
  float TargetSize() const { return targetSize_; }

 protected:
  void Awake() override;

 private:
  void Apply();

  float size_ = 0;
  float targetSize_ = 0;
  float currentProgress_ = 0;
};

}  // namespace ZRTools::UI
