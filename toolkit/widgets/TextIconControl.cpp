/*
 * Writes values next to an icon, either at once or as a count that runs from the number now shown
 * to a new one. The label's text is the only record of the current value, so each count begins by
 * parsing it, and a count started midway through another continues from the number on screen. The
 * tweens are kept in slots by kind: one for int, one for 64-bit and one shared by the separator
 * forms. Hold stops the slot's previous tween before storing the next. Plain SetText calls leave
 * running counts alone.
 */
#include "toolkit/widgets/TextIconControl.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/NumberParser.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace Tamvire::Game::UI::Components {
namespace {

// The tags the main screen's energy counter writes around its two parts.
constexpr std::string_view kStrippedTags[] = {"<b>", "</b>", "<size=27>", "</size>"};

std::string StripTags(std::string text) {
  for (std::string_view tag : kStrippedTags) {
    // The search resumes where the tag was cut, because the following text has moved up to that
    // place: "<b>12</b>" becomes "12".
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
      text.erase(at, tag.size());
    }
  }
  return text;
}

std::string FixedNoDecimals(float value) { return engine::TextFormat::ToString(value, "F0"); }

}  // namespace

void TextIconControl::Awake() {
  // An icon set in the layout is kept; the search, which includes inactive children, only fills an
  // empty field.
  if (!_icon) _icon = GetComponentInChildren<engine::Image>(true);
}

void TextIconControl::SetIcon(std::shared_ptr<const engine::Sprite> sp) {
  engine::Image* icon = _icon.Get();
  if (icon == nullptr) return;
  // The null test must come before the move on the next line, which empties sp. A null sprite
  // hides the icon object.
  icon->gameObject().SetActive(sp != nullptr);
  icon->sprite(std::move(sp));
}

void TextIconControl::SetText(std::string_view value) { WriteLabel(std::string(value)); }

void TextIconControl::SetText(int value) { WriteLabel(std::to_string(value)); }

void TextIconControl::SetText(std::int64_t value) { WriteLabel(std::to_string(value)); }

void TextIconControl::SetText(float value) { WriteLabel(FixedNoDecimals(value)); }

// Puts the separator before each number: "5" with '/' and {10, 20} gives "5/10/20"; an empty list
// leaves the value alone.
void TextIconControl::SetText(std::string_view value, char separator, const std::vector<int>& values) {
  std::string text(value);
  for (int number : values) {
    text += separator;
    text += std::to_string(number);
  }
  WriteLabel(std::move(text));
}

void TextIconControl::SetAttackText(std::string_view value) {
  SetText(value);
  if (_attackLabel) _attackLabel->SetActive(true);
}

void TextIconControl::SetDefenceText(std::string_view value) {
  SetText(value);
  if (_defenceLabel) _defenceLabel->SetActive(true);
}

engine::TweenPtr TextIconControl::AnimateIcon(int count) {
  engine::Image* icon = _icon.Get();
  if (icon == nullptr) return _iconTweener;
  // A punch still running is returned instead of starting another, so quick repeated calls do not
  // stack, and the new count is ignored until it ends. Without an icon the result may be null.
  if (!_iconTweener || !_iconTweener->IsActive()) {
    _iconTweener = engine::TweenPunchScale(&icon->gameObject(), {1.02f, 1.02f, 1.02f}, 0.1f, count, 1.0f);
  }
  return _iconTweener;
}

// The duration argument is ignored here and in the other overloads; kCountDuration sets the
// length.
engine::TweenPtr TextIconControl::AnimateValue(int value, float /*duration*/) {
  const auto start = engine::NumberParser::ParseInt32(LabelText());
  // Text that is not a whole number, such as a label still empty, gives no tween and stays
  // unchanged, so callers must expect null.
  if (!start) return nullptr;
  // The step callback holds a handle rather than a bare this, so a step that runs after the
  // control has gone writes nothing.
  engine::Handle<TextIconControl> self(this);
  auto tween = engine::TweenValue<int>(*start, value, kCountDuration, [self](int current) {
    if (self) self->WriteLabel(std::to_string(current));
  });
  return Hold(_textTweener1, tween);
}

engine::TweenPtr TextIconControl::AnimateValue(std::int64_t value, float /*duration*/) {
  const auto start = engine::NumberParser::ParseInt64(LabelText());
  if (!start) return nullptr;
  if (*start == value) {
    // A count-up still running towards another value would overwrite this.
    if (_textTweener3) _textTweener3->Kill();
    _textTweener3 = nullptr;
    // Rewriting the same number also normalises its form, for instance dropping leading zeros.
    WriteLabel(std::to_string(value));
    return nullptr;
  }
  engine::Handle<TextIconControl> self(this);
  auto tween = engine::TweenValue<std::int64_t>(*start, value, kCountDuration, [self](std::int64_t current) {
    if (self) self->WriteLabel(std::to_string(current));
  });
  return Hold(_textTweener3, tween);
}

engine::TweenPtr TextIconControl::AnimateValue(float /*duration*/, char separator, int value1, int value2) {
  const int start = LeadingInt(separator);
  engine::Handle<TextIconControl> self(this);
  // Only the first number counts; the tail is fixed for the whole run. From "10/30" to 12 and 40
  // the label goes from "10/40" to "12/40".
  const std::string tail = separator + std::to_string(value2);
  auto tween = engine::TweenValue<int>(start, value1, kCountDuration, [self, tail](int current) {
    if (self) self->WriteLabel(std::to_string(current) + tail);
  });
  return Hold(_textTweener2, tween);
}

engine::TweenPtr TextIconControl::AnimateValue(float /*duration*/, char separator, float value1) {
  const float start = LeadingFloat(separator);
  engine::Handle<TextIconControl> self(this);
  auto tween = engine::TweenValue<float>(start, value1, kCountDuration, [self, separator](float current) {
    if (self) self->WriteLabel(FixedNoDecimals(current) + separator);
  });
  return Hold(_textTweener2, tween);
}

engine::TweenPtr TextIconControl::AnimateValueFormat(float /*duration*/, char separator, int value1, int value2,
                                                     std::string_view format) {
  // The tags must go before LeadingInt runs: in "<b>12</b>/30" the part before the separator is no
  // plain number, and the count would start from 0 instead of 12.
  WriteLabel(StripTags(LabelText()));
  const int start = LeadingInt(separator);
  engine::Handle<TextIconControl> self(this);
  auto tween = engine::TweenValue<int>(start, value1, kCountDuration,
                                       [self, value2, format = std::string(format)](int current) {
                                         if (!self) return;
                                         auto text = engine::TextFormat::Format(format, current, value2);
                                         // A format that fails is logged on each step, and the
                                         // label keeps its last text.
                                         if (!text.ok()) {
                                           engine::Log::Error("TextIconControl wrong text format: " + text.error);
                                           return;
                                         }
                                         self->WriteLabel(std::move(text.text));
                                       });
  return Hold(_textTweener2, tween);
}

void TextIconControl::Test() {
  if (engine::Image* icon = _icon.Get()) {
    // This punch is not stored in _iconTweener, so AnimateIcon does not know of it.
    engine::TweenPunchScale(&icon->gameObject(), {1.003f, 1.003f, 1.003f}, 0.1f, 1, 1.0f);
  }
}

void TextIconControl::WriteLabel(std::string text) {
  if (engine::Label* label = _label.Get()) label->text(std::move(text));
}

std::string TextIconControl::LabelText() const {
  const engine::Label* label = _label.Get();
  return label != nullptr ? label->text() : std::string();
}

// Reads the number before the first separator: "10/30" gives 10. A missing separator or an
// unreadable part gives 0, so a separator count always has a start, unlike the plain forms, which
// give up.
int TextIconControl::LeadingInt(char separator) const {
  const std::string text = LabelText();
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return 0;
  return engine::NumberParser::ParseInt32(std::string_view(text).substr(0, at)).value_or(0);
}

float TextIconControl::LeadingFloat(char separator) const {
  const std::string text = LabelText();
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return 0;
  return engine::NumberParser::ParseFloat(std::string_view(text).substr(0, at)).value_or(0.0f);
}

// Kills the old tween first, so that two counts of one kind never write to the label in turn. The
// new one must not be null, and it is tagged with this component's id as its target.
engine::TweenPtr TextIconControl::Hold(engine::TweenPtr& slot, engine::TweenPtr tween) {
  if (slot) slot->Kill();
  tween->SetTarget(Id());
  slot = std::move(tween);
  return slot;
}

}  // namespace Tamvire::Game::UI::Components
