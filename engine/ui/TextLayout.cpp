/*
 * Breaks styled runs into lines and places every piece inside a rectangle. Build splits the runs
 * into tokens, measures them, and fills one open line at a time, with finish closing it and place
 * appending to it. Only when all lines exist does it stack them, drop those that do not fit, and
 * shift the rest for alignment. Pieces refer to runs by index, so a layout is read together with
 * the runs it was built from.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/UiWorkCounters.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace engine {

namespace {

enum class TokenKind { Word, Space, Newline, Sprite };

struct Token {
  std::size_t run;
  std::string text;
  TokenKind kind;
  float width = 0;
};

// A byte that cannot start a sequence counts as one, so loops stepping by this length always
// advance.
std::size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Tokens never span runs, so each is measured with one size and weight. Each blank is a token of
// its own, and '\r' is dropped, which makes "\r\n" a single newline.
std::vector<Token> Tokenise(const std::vector<RichTextRun>& runs) {
  std::vector<Token> tokens;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const RichTextRun& run = runs[r];
    if (run.IsSprite()) {
      tokens.push_back({r, {}, TokenKind::Sprite});
      continue;
    }
    const std::string& text = run.text;
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        tokens.push_back({r, "\n", TokenKind::Newline});
        ++i;
      } else if (c == ' ' || c == '\t') {
        tokens.push_back({r, std::string(1, c), TokenKind::Space});
        ++i;
      } else if (c == '\r') {
        ++i;
      } else {
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' &&
               text[end] != '\r') {
          end += CodePointLength(static_cast<unsigned char>(text[end]));
        }
        // A sequence cut short at the end of the run can carry the step past the text.
        end = std::min(end, text.size());
        tokens.push_back({r, text.substr(i, end - i), TokenKind::Word});
        i = end;
      }
    }
  }
  return tokens;
}

std::atomic<std::uint64_t> builds{0};

}  // namespace

std::uint64_t UiWorkCounters::TextLayouts() { return builds.load(std::memory_order_relaxed); }

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, const Settings& settings,
                             TextMeasurer& measurer) {
  // Relaxed order is enough, as the count guards no other data.
  builds.fetch_add(1, std::memory_order_relaxed);
  TextLayout layout;
  auto sizeOf = [&](std::size_t run) { return ClampTextSize(runs[run].size * settings.sizeScale); };
  std::vector<Token> tokens = Tokenise(runs);
  for (Token& t : tokens) {
    const float size = sizeOf(t.run);
    if (t.kind == TokenKind::Sprite) {
      t.width = measurer.LineHeight(size, runs[t.run].bold);  // a square as high as the line
    } else if (t.kind != TokenKind::Newline) {
      t.width = measurer.Width(t.text, size, runs[t.run].bold);
    }
  }
  // Without a positive width there is nothing to wrap to, so lines break only at newlines.
  const bool wrap = settings.wrap && settings.width > 0;
  Line line;
  float x = 0;
  // Each line's own height, before the spacing: truncation keeps the lines that fit it.
  std::vector<float> ownHeights;
  // Closes the open line: the tallest piece sets its height and the greatest ascent its baseline.
  // A line with no pieces takes both from fallbackSize, so blank lines still take up room.
  auto finish = [&](float fallbackSize) {
    float height = 0;
    float ascent = 0;
    for (const Piece& p : line.pieces) {
      height = std::max(height, measurer.LineHeight(sizeOf(p.run), runs[p.run].bold));
      ascent = std::max(ascent, measurer.Ascent(sizeOf(p.run), runs[p.run].bold));
    }
    if (line.pieces.empty()) {
      height = measurer.LineHeight(fallbackSize, false);
      ascent = measurer.Ascent(fallbackSize, false);
    }
    ownHeights.push_back(height);
    line.height = height * settings.lineSpacing;
    line.ascent = ascent;
    line.width = 0;
    for (const Piece& p : line.pieces) {
      // Blanks do not extend the width themselves. Those between words still count, because the
      // next word's x lies beyond them.
      if (!p.sprite && !p.text.empty() && p.text.find_first_not_of(" \t") == std::string::npos) continue;
      line.width = std::max(line.width, p.x + p.width);
    }
    layout.lines.push_back(std::move(line));
    line = Line{};
    x = 0;
  };
  auto place = [&](std::size_t run, std::string text, float width, bool sprite) {
    line.pieces.push_back({run, std::move(text), x, width, sprite, sizeOf(run)});
    x += width;
  };
  // Empty text still gets a line: it is sized by the first run, or at 12 when there are no runs.
  float lastSize = runs.empty() ? 12.0f : sizeOf(0);
  for (const Token& t : tokens) {
    lastSize = sizeOf(t.run);
    if (runs[t.run].pos && (line.pieces.empty() || line.pieces.back().run != t.run)) {
      // A run's position only moves the pen forward: 0.5 of a 200-wide line takes x from 30 to
      // 100, but leaves 120 alone.
      x = std::max(x, *runs[t.run].pos * settings.width);
    }
    if (t.kind == TokenKind::Newline) {
      finish(lastSize);
      continue;
    }
    if (t.kind == TokenKind::Space) {
      // A blank that would overflow ends the line and is dropped, so it does not indent the next
      // one.
      if (wrap && x + t.width > settings.width && !line.pieces.empty()) {
        finish(lastSize);
        continue;
      }
      place(t.run, t.text, t.width, false);
      continue;
    }
    // At x = 0 a new line would offer no more room, so no break is made there.
    if (wrap && x + t.width > settings.width && x > 0) finish(lastSize);
    if (wrap && t.width > settings.width && t.kind == TokenKind::Word) {
      // A word longer than the line is broken between characters.
      std::size_t i = 0;
      while (i < t.text.size()) {
        const std::size_t n =
            std::min(CodePointLength(static_cast<unsigned char>(t.text[i])), t.text.size() - i);
        std::string glyph = t.text.substr(i, n);
        const float w = measurer.Width(glyph, lastSize, runs[t.run].bold);
        // At least one character goes on each line, even if it is wider than the line.
        if (x + w > settings.width && x > 0) finish(lastSize);
        // Characters of the same run grow one piece, so a broken word gives one piece per line
        // rather than one per character.
        if (!line.pieces.empty() && line.pieces.back().run == t.run && !line.pieces.back().sprite) {
          line.pieces.back().text += glyph;
          line.pieces.back().width += w;
          x += w;
        } else {
          place(t.run, std::move(glyph), w, false);
        }
        i += n;
      }
      continue;
    }
    place(t.run, t.text, t.width, t.kind == TokenKind::Sprite);
  }
  // Closes the last open line. Empty text gives one line, and a trailing newline adds an empty
  // one, so "a\n" has two.
  if (!line.pieces.empty() || layout.lines.empty() ||
      (!tokens.empty() && tokens.back().kind == TokenKind::Newline)) {
    finish(lastSize);
  }
  // Vertical placement, truncation and alignment.
  float y = 0;
  std::vector<Line> kept;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    Line& l = layout.lines[i];
    // The first line is kept however tall. Later ones are tested without their spacing: two lines
    // of 20 at spacing 1.5 fit a height of 50, since the second starts at 30. The 0.01 absorbs
    // rounding.
    if (settings.truncate && !kept.empty() && y + ownHeights[i] > settings.height + 0.01f) {
      layout.truncated = true;
      break;
    }
    l.y = y;
    y += l.height;
    kept.push_back(std::move(l));
  }
  layout.lines = std::move(kept);
  layout.height = y;
  for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
  // Negative when the text is taller than the rectangle, so middle-aligned text then overflows
  // equally above and below.
  const float vOffset = (settings.height - layout.height) * VerticalFraction(settings.alignment);
  for (Line& l : layout.lines) {
    float fraction = HorizontalFraction(settings.alignment);
    if (!l.pieces.empty()) {
      // The run of the line's first piece decides for the whole line; Inherit leaves the setting
      // from Settings.
      switch (runs[l.pieces.front().run].align) {
        case RichTextAlign::Left: fraction = 0; break;
        case RichTextAlign::Center: fraction = 0.5f; break;
        case RichTextAlign::Right: fraction = 1; break;
        case RichTextAlign::Inherit: break;
      }
    }
    // A 120-wide line centred in 200 shifts by 40.
    const float hOffset = (settings.width - l.width) * fraction;
    for (Piece& p : l.pieces) p.x += hOffset;
    l.y += vOffset;
  }
  return layout;
}

}  // namespace engine
