#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::UI::Components {

// A counter beside an icon (coins, gold, energy, attack and defence values).
// It writes its label from texts and numbers, swaps or hides the icon, punches
// the icon for attention and counts the shown number up to a new value. It
// keeps no number of its own: every count-up reads its start from the label.
// Numbers use the device culture; integers are plain digits without groups.
class TextIconControl : public engine::Component {
 public:
  // Fields as the layouts set them.
  engine::Handle<engine::Label> _label;
  engine::Handle<engine::GameObject> _attackLabel;
  engine::Handle<engine::GameObject> _defenceLabel;
  engine::Handle<engine::Image> _icon;

  // Every count-up lasts this long, whatever duration the caller asks for.
  static constexpr float kCountDuration = 1.0f;

  engine::Image* GetIcon() const { return _icon.Get(); }
  // Shows the icon exactly when a sprite is given, and sets it.
  void SetIcon(std::shared_ptr<const engine::Sprite> sp);

  void SetText(std::string_view value);
  void SetText(int value);
  void SetText(std::int64_t value);
  // No decimals, rounded.
  void SetText(float value);
  // `value`, then the separator and each number in turn ("x:1:22").
  void SetText(std::string_view value, char separator, const std::vector<int>& values);
  void SetAttackText(std::string_view value);
  void SetDefenceText(std::string_view value);

  // A short punch of the icon's scale with `count` vibrations. A call while a
  // punch runs returns that punch. Without an icon: the last punch, if any.
  engine::TweenPtr AnimateIcon(int count);
  // Counts from the label's number to `value`; none when the label holds no
  // whole number. A new count-up replaces the previous one of its kind.
  engine::TweenPtr AnimateValue(int value, float duration);
  // As above for 64-bit values; an equal target is written at once (none).
  engine::TweenPtr AnimateValue(std::int64_t value, float duration);
  // "7/10": counts the part before the separator to value1, then shows value2.
  engine::TweenPtr AnimateValue(float duration, char separator, int value1, int value2);
  // "35%": counts the number before the separator, shown without decimals.
  engine::TweenPtr AnimateValue(float duration, char separator, float value1);
  // As the two-part count-up, written through `format` ({0} the count, {1}
  // value2), after the bold and size-27 tags are stripped from the label.
  engine::TweenPtr AnimateValueFormat(float duration, char separator, int value1, int value2,
                                      std::string_view format);
  // Developer aid: a tiny single punch of the icon.
  void Test();

  // The tweens of the count-ups and the punch, as the component holds them.
  const engine::TweenPtr& TextTweener1() const { return _textTweener1; }
  const engine::TweenPtr& TextTweener2() const { return _textTweener2; }
  const engine::TweenPtr& TextTweener3() const { return _textTweener3; }

 protected:
  void Awake() override;

 private:
  void WriteLabel(std::string text);
  std::string LabelText() const;
  // The number before the first separator in the label, or 0.
  int LeadingInt(char separator) const;
  float LeadingFloat(char separator) const;
  // Kills `slot`'s tween and stores `tween` there.
  engine::TweenPtr Hold(engine::TweenPtr& slot, engine::TweenPtr tween);

  engine::TweenPtr _textTweener1;
  engine::TweenPtr _textTweener2;
  engine::TweenPtr _textTweener3;
  engine::TweenPtr _iconTweener;
};

}  // namespace Tamvire::Game::UI::Components
