/*
 * Turns a label's text and settings into runs, laid-out lines, preferred sizes and link hits, each
 * worked out on first demand and cached in mutable members. Runs supplies the input for
 * TextLayout::Build, whose result gives the lines, the preferred sizes and the areas for
 * hit-testing. Setters drop the affected caches and mark the graphic dirty, and the const getters
 * refill them later. The rectangle can change without a setter of the label being called, so
 * Layout also compares its size and preferredHeight its width.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Label::Changed() {
  runs_.reset();
  layout_.reset();
  preferredWidth_.reset();
  preferredHeight_.reset();
  SetVerticesDirty();
  SetLayoutDirty();
}

void Label::text(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Changed();
}

void Label::fontSize(float value) {
  fontSize_ = value;
  Changed();
}

void Label::bold(bool value) {
  bold_ = value;
  Changed();
}

// Runs and preferred width do not depend on the alignment, so those caches stay and no layout
// rebuild is asked for.
void Label::alignment(TextAnchor value) {
  alignment_ = value;
  layout_.reset();
  preferredHeight_.reset();
  SetVerticesDirty();
}

void Label::richText(bool value) {
  richText_ = value;
  Changed();
}

void Label::horizontalOverflow(HorizontalWrapMode value) {
  horizontal_ = value;
  Changed();
}

void Label::verticalOverflow(VerticalWrapMode value) {
  vertical_ = value;
  Changed();
}

void Label::lineSpacing(float value) {
  lineSpacing_ = value;
  Changed();
}

void Label::resizeTextForBestFit(bool value) {
  bestFit_ = value;
  Changed();
}

void Label::resizeTextMinSize(float value) {
  minSize_ = value;
  Changed();
}

void Label::resizeTextMaxSize(float value) {
  maxSize_ = value;
  Changed();
}

// The reference points into the cache, so it must not be kept across a setter that calls Changed.
const RichText& Label::Runs() const {
  if (!runs_) {
    if (richText_) {
      runs_ = ParseRichText(text_, fontSize_, bold_);
    } else {
      RichText plain;
      // Empty text gives a list without runs rather than one empty run.
      if (!text_.empty()) {
        RichTextRun run;
        run.text = text_;
        run.size = fontSize_;
        run.bold = bold_;
        plain.runs.push_back(std::move(run));
      }
      runs_ = std::move(plain);
    }
  }
  return *runs_;
}

TextLayout::Settings Label::SettingsFor(float width, float height, bool wrap) const {
  TextLayout::Settings settings;
  settings.width = width;
  settings.height = height;
  settings.wrap = wrap;
  settings.truncate = vertical_ == VerticalWrapMode::Truncate;
  settings.alignment = alignment_;
  settings.lineSpacing = lineSpacing_;
  return settings;
}

const TextLayout& Label::Layout() const {
  const RectTransform* rect = rectTransform();
  const Rect area = rect == nullptr ? Rect{} : rect->rect();
  if (layout_ && layoutWidth_ == area.width && layoutHeight_ == area.height) return *layout_;
  TextMeasurer& measurer = TextMeasurer::Default();
  TextLayout::Settings settings =
      SettingsFor(area.width, area.height, horizontal_ == HorizontalWrapMode::Wrap);
  shownSize_ = fontSize_;
  // The scale below divides by fontSize_, so a size of zero or less skips best fit.
  if (bestFit_ && fontSize_ > 0) {
    // The largest whole size that fits, searched between the limits.
    int low = static_cast<int>(std::ceil(std::min(minSize_, maxSize_)));
    int high = static_cast<int>(std::floor(std::max(minSize_, maxSize_)));
    // If no size fits, best keeps this start value and the smallest size is used.
    int best = low;
    TextLayout::Settings probe = settings;
    // With truncation on, the trial could lose lines and seem to fit, so it is measured in full.
    probe.truncate = false;
    while (low <= high) {
      // Halving assumes that sizes below a fitting one fit too. With limits 10 and 40 the first
      // trial is 25; if it fits, 26 to 40 remain and 33 is next.
      const int mid = (low + high) / 2;
      // The runs are built from fontSize_, so the trial size becomes a factor: 21 on a font size
      // of 14 gives 1.5.
      probe.sizeScale = static_cast<float>(mid) / fontSize_;
      const TextLayout trial = TextLayout::Build(Runs().runs, probe, measurer);
      // The 0.01 absorbs rounding. Width counts only without wrapping.
      const bool fits =
          trial.height <= area.height + 0.01f && (probe.wrap || trial.width <= area.width + 0.01f);
      if (fits) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    settings.sizeScale = static_cast<float>(best) / fontSize_;
    shownSize_ = static_cast<float>(best);
  }
  layout_ = TextLayout::Build(Runs().runs, settings, measurer);
  layoutWidth_ = area.width;
  layoutHeight_ = area.height;
  return *layout_;
}

float Label::ShownFontSize() const {
  // Layout sets shownSize_, so it has to run before the value is read.
  Layout();
  return shownSize_;
}

float Label::preferredWidth() const {
  if (!preferredWidth_) {
    TextLayout::Settings settings = SettingsFor(0, 0, false);
    settings.truncate = false;
    preferredWidth_ = TextLayout::Build(Runs().runs, settings, TextMeasurer::Default()).width;
  }
  return *preferredWidth_;
}

float Label::preferredHeight() const {
  const RectTransform* rect = rectTransform();
  const float width = rect == nullptr ? 0 : rect->rect().width;
  // Layout asks for this several times per pass; it changes only with the text or the width.
  if (!preferredHeight_ || preferredHeightWidth_ != width) {
    TextLayout::Settings settings = SettingsFor(width, 0, horizontal_ == HorizontalWrapMode::Wrap);
    settings.truncate = false;
    preferredHeight_ = TextLayout::Build(Runs().runs, settings, TextMeasurer::Default()).height;
    preferredHeightWidth_ = width;
  }
  return *preferredHeight_;
}

std::optional<Label::LinkHit> Label::FindLinkAt(Vector2 screenPoint, Camera* camera) const {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return std::nullopt;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
    return std::nullopt;
  const Rect area = rect->rect();
  const float x = local.x - area.xMin();
  // Layout lines count y downwards from the top edge, local points upwards: with yMax 20, a local
  // y of 5 becomes 15.
  const float y = area.yMax() - local.y;
  const TextLayout& layout = Layout();
  const RichText& runs = Runs();
  for (const auto& line : layout.lines) {
    // The end is exclusive, so a point on the border of two lines belongs to the lower one.
    if (y < line.y || y >= line.y + line.height) continue;
    for (const auto& piece : line.pieces) {
      if (x < piece.x || x >= piece.x + piece.width) continue;
      const std::string& id = runs.runs[piece.run].link;
      if (id.empty()) return std::nullopt;
      // The visible text of the whole link, which may span several runs.
      std::string visible;
      std::size_t first = piece.run;
      while (first > 0 && runs.runs[first - 1].link == id) --first;
      for (std::size_t r = first; r < runs.runs.size() && runs.runs[r].link == id; ++r)
        visible += runs.runs[r].text;
      return LinkHit{id, visible};
    }
  }
  return std::nullopt;
}

}  // namespace engine
