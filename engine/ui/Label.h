#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label. With richText on (the default) the text's tags are honoured
// (see ParseRichText); links can be hit-tested. Sizes come from the default
// TextMeasurer, so headless layout and the window agree. The preferred width
// is the unwrapped width; the preferred height is the height wrapped to the
// current width.
class Label : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  struct LinkHit {
    std::string id;
    std::string text;  // the link's visible text
  };

  const std::string& text() const { return text_; }
  void text(std::string value);
  float fontSize() const { return fontSize_; }
  void fontSize(float value);
  bool bold() const { return bold_; }
  void bold(bool value);
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor value);
  bool richText() const { return richText_; }
  void richText(bool value);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void horizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void verticalOverflow(VerticalWrapMode value);
  float lineSpacing() const { return lineSpacing_; }
  void lineSpacing(float value);
  // Best fit: the largest size from min to max at which the text fits its rectangle.
  bool resizeTextForBestFit() const { return bestFit_; }
  void resizeTextForBestFit(bool value);
  float resizeTextMinSize() const { return minSize_; }
  void resizeTextMinSize(float value);
  float resizeTextMaxSize() const { return maxSize_; }
  void resizeTextMaxSize(float value);

  float preferredWidth() const override;
  float preferredHeight() const override;

  // The runs and their lines as the label shows them now.
  const RichText& Runs() const;
  const TextLayout& Layout() const;
  // The size actually used (differs from fontSize under best fit).
  float ShownFontSize() const;
  // The visible text without tags.
  std::string PlainText() const { return Runs().PlainText(); }

  // The link under a screen point, if any.
  std::optional<LinkHit> FindLinkAt(Vector2 screenPoint, Camera* camera = nullptr) const;

 private:
  void Changed();
  TextLayout::Settings SettingsFor(float width, float height, bool wrap) const;

  std::string text_;
  float fontSize_ = 14;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  bool bestFit_ = false;
  float minSize_ = 10;
  float maxSize_ = 40;

  mutable std::optional<RichText> runs_;
  mutable std::optional<TextLayout> layout_;
  mutable float layoutWidth_ = -1;
  mutable float layoutHeight_ = -1;
  mutable float shownSize_ = 0;
  mutable std::optional<float> preferredWidth_;
  mutable std::optional<float> preferredHeight_;
  mutable float preferredHeightWidth_ = -1;
};

}  // namespace engine
