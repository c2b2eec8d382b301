#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Chat {

// Sizes, colours and template names of the chat window, its bubbles and the
// home page's preview.
struct ChatStyle {
  static constexpr std::string_view ChatPageTemplate = "Pages/Chat";
  static constexpr std::string_view ChatLeaguePageTemplate = "Pages/ChatLeague";
  static constexpr std::string_view MyBubbleTemplate = "Chat/MyBubble";
  static constexpr std::string_view OtherBubbleTemplate = "Chat/OtherBubble";
  // The home page places it when it is registered.
  static constexpr std::string_view HomePreviewTemplate = "Home/ChatPreview";

  static constexpr float HeaderHeight = 110;
  static constexpr float InputHeight = 130;
  static constexpr float BubbleWidth = 820;
  static constexpr float BubbleHeight = 150;
  static constexpr float BubbleSpacing = 12;
  static constexpr float BubbleInset = 16;
  static constexpr float NameHeight = 40;
  static constexpr float FontSize = 32;
  static constexpr float SmallFontSize = 26;
  static constexpr float PreviewHeight = 300;
  static constexpr float PreviewBubbleHeight = 150;
  static constexpr engine::Vector2 SendButtonSize{220, 100};
  static constexpr engine::Vector2 ToggleSize{90, 60};

  // The cut of the home preview: this many characters, then "...".
  static constexpr int PreviewLength = 30;
  // Seconds between the appear animations of consecutive bubbles.
  static constexpr float AppearStep = 0.02f;
  // Refill pacing (seconds): the poll while another refill runs, the wait
  // before a load's refill, and the hold after one.
  static constexpr float RebuildPoll = 0.03f;
  static constexpr float LoadWait = 0.1f;
  static constexpr float RebuildHold = 0.02f;
  // A list scrolled within this share of its bottom follows new messages.
  static constexpr float FollowBottom = 0.05f;
  // What the lift adds above the keyboard, in canvas units.
  static constexpr float KeyboardLiftExtra = 200;
  // The full reload's wait after "ReloadChats" (real time).
  static constexpr float FullReloadWait = 0.5f;

  static constexpr engine::Color Background{0.09f, 0.12f, 0.18f, 1};
  static constexpr engine::Color Panel{0.15f, 0.20f, 0.29f, 1};
  static constexpr engine::Color MyBubble{0.20f, 0.42f, 0.30f, 1};
  static constexpr engine::Color OtherBubble{0.18f, 0.24f, 0.34f, 1};
  static constexpr engine::Color Input{0.95f, 0.95f, 0.97f, 1};
  static constexpr engine::Color InputText{0.08f, 0.08f, 0.10f, 1};
  static constexpr engine::Color Button{0.22f, 0.36f, 0.58f, 1};
  static constexpr engine::Color Lock{0.45f, 0.18f, 0.18f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Name{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color Dim{0.70f, 0.75f, 0.82f, 1};
  static constexpr engine::Color Separator{1, 1, 1, 0.3f};
  static constexpr engine::Color Dot{0.90f, 0.20f, 0.20f, 1};
};

}  // namespace Tamvire::Game::Views::Chat
