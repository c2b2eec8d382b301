#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

// A developer test of emoji sprites in rich text: from start, once a second,
// it appends "Test_!-" to its label half of the time and then the next sprite
// of its set as a sprite tag, until every sprite has been shown once.
class TestEmojiPack : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 1;

  engine::Handle<engine::Label> textField;
  // The names of the sprite set's emoji, in order.
  std::vector<std::string> spriteAsset;

 protected:
  void Start() override;

 private:
  engine::Coroutine TypeEmoji();
};
