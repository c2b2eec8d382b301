/*
 * Runs a coroutine that adds one sprite tag per pass to whatever text the label holds at that
 * moment.
 */
#include "toolkit/widgets/TestEmojiPack.h"

#include "engine/util/Random.h"

void TestEmojiPack::Start() { StartCoroutine(TypeEmoji()); }

engine::Coroutine TestEmojiPack::TypeEmoji() {
  for (std::size_t i = 0; i < spriteAsset.size(); ++i) {
    co_await engine::WaitForSeconds(kDelaySeconds);
    // Looked up again after each wait, as the label may have gone meanwhile; then the run ends.
    engine::Label* label = textField.Get();
    if (label == nullptr) co_return;
    std::string text = label->text();
    if (engine::Random::Range(0, 2) == 0) text += "Test_!-";
    text += "<sprite name=\"" + spriteAsset[i] + "\">";
    label->text(text);
  }
}
