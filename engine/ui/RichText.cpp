/*
 * Turns tagged text into styled runs in one left-to-right pass. Plain stretches go to Append and
 * bracketed ones to ApplyTag, which changes the current style, adds a sprite run or refuses the
 * tag. A refused tag loses nothing: its '<' is appended as text and scanning resumes just after
 * it. Style lives in separate stacks for size, colour, link and alignment plus a bold counter, and
 * Style() snapshots their tops whenever a run is started or compared. EscapeRichText relies on the
 * no-parse branch of the same pass to keep a '<' literal.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// A tag longer than this is not a tag; the bound also keeps a text full of
// unmatched '<' linear to parse.
constexpr std::size_t kMaxTagLength = 256;
// Both markers must stay lower case, because StartsWithNoCase lowers only the text it searches,
// not the prefix.
constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// Works byte by byte, so the result has the same length as the input. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values, which non-ASCII bytes can be.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Removes one matching pair of quotes after trimming the outside. Blanks inside the quotes stay,
// so ' 12' with an inner blank later fails as a number. A lone or mismatched quote is left in
// place.
std::string_view Unquote(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

// Accepts only text that is a finite number from first to last character: "12.5" parses, while
// "12px", "inf" and the empty string give nullopt.
std::optional<float> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view value) {
  value = Unquote(value);
  if (auto hex = Color::FromHex(value)) return hex;
  const std::string name = Lower(value);
  if (name == "red") return Color::Red();
  if (name == "yellow") return Color::Yellow();
  if (name == "blue") return Color::Blue();
  return std::nullopt;
}

// The prefix must already be lower case; a capital letter in it could never match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (StartsWithNoCase(text.substr(i), needle)) return i;
  }
  return std::string_view::npos;
}

// Holds the open tags while one text is parsed. Each kind of tag has its own stack, so tags of
// different kinds may overlap: in "<b><color=red>x</b>y" the y is still red but no longer bold.
class Parser {
 public:
  Parser(float baseSize, bool boldBase) : baseSize_(baseSize) {
    // The base size is the bottom entry and Close never pops it, so sizes_.back() is valid
    // throughout the parse.
    sizes_.push_back(baseSize);
    boldDepth_ = boldBase ? 1 : 0;
  }

  RichText Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] != '<') {
        const std::size_t next = std::min(text.find('<', i), text.size());
        Append(text.substr(i, next - i));
        i = next;
        continue;
      }
      if (StartsWithNoCase(text.substr(i), kNoParseOpen)) {
        const std::size_t start = i + kNoParseOpen.size();
        const std::size_t close = FindNoCase(text, kNoParseClose, start);
        // Without a closing marker the rest of the text is literal; the opening marker itself is
        // dropped.
        if (close == std::string_view::npos) {
          Append(text.substr(start));
          break;
        }
        Append(text.substr(start, close - start));
        i = close + kNoParseClose.size();
        continue;
      }
      // The '>' must be found before this limit, so the text between the brackets is at most 255
      // bytes. Another '<' also ends the search, which lets "a <<b>" show the first '<' and still
      // apply the tag after it.
      const std::size_t limit = std::min(text.size(), i + 1 + kMaxTagLength);
      std::size_t end = i + 1;
      while (end < limit && text[end] != '>' && text[end] != '<') ++end;
      if (end >= limit || text[end] != '>' || !ApplyTag(text.substr(i + 1, end - i - 1))) {
        Append(text.substr(i, 1));
        ++i;
        continue;
      }
      i = end + 1;
    }
    // Moves the result out, so a Parser serves a single Run.
    return std::move(result_);
  }

 private:
  RichTextRun Style() const {
    RichTextRun run;
    if (!colors_.empty()) run.color = colors_.back();
    run.size = sizes_.back();
    run.bold = boldDepth_ > 0;
    if (!links_.empty()) run.link = links_.back();
    if (!aligns_.empty()) run.align = aligns_.back();
    run.pos = pendingPos_;
    return run;
  }

  // Not symmetric: a is the last run and b the style of the new text. A pending position in b
  // forces a new run, while text following a positioned run may still join it.
  static bool SameStyle(const RichTextRun& a, const RichTextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.link == b.link &&
           a.align == b.align && !b.pos && !a.IsSprite() && !b.IsSprite();
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    RichTextRun style = Style();
    // Joining equal styles keeps a refused tag in one run: "a < b" arrives as three pieces and
    // ends up as one.
    if (!result_.runs.empty() && SameStyle(result_.runs.back(), style)) {
      result_.runs.back().text.append(text);
      return;
    }
    style.text = std::string(text);
    // The position is used up by the run that takes it. Empty text returns earlier and leaves it
    // pending.
    pendingPos_.reset();
    result_.runs.push_back(std::move(style));
  }

  // Applies one tag (the text between '<' and '>'); false when it is not a
  // tag this parser knows, so that it is shown as written.
  bool ApplyTag(std::string_view tag) {
    // A tag starts right after '<': "a < b > c" is plain text.
    if (tag.empty() || tag.front() == ' ' || tag.front() == '\t') return false;
    const std::string lower = Lower(Trim(tag));
    // Reading lower[0] is fine here because the first character is not a blank, so trimming leaves
    // at least one.
    if (lower[0] == '/') return Close(lower.substr(1));
    const std::size_t eq = lower.find('=');
    const std::string name = std::string(Trim(std::string_view(lower).substr(0, std::min(eq, lower.size()))));
    const std::string_view original = Trim(tag);
    // Names are matched in lower case, but the value is cut from the original so that link ids and
    // sprite names keep their case.
    const std::string_view value =
        eq == std::string::npos ? std::string_view() : original.substr(original.find('=') + 1);
    if (name == "b" && eq == std::string::npos) {
      ++boldDepth_;
      return true;
    }
    if (eq == std::string::npos && !StartsWithNoCase(original, "sprite ")) return false;
    if (name == "size") {
      std::string_view number = Unquote(value);
      const bool percent = !number.empty() && number.back() == '%';
      if (percent) number.remove_suffix(1);
      auto parsed = ParseNumber(number);
      if (!parsed || *parsed < 0) return false;
      // A percentage refers to the base size, not to the enclosing tag: with base 40, <size=150%>
      // inside <size=20> gives 60.
      sizes_.push_back(percent ? baseSize_ * *parsed / 100.0f : *parsed);
      return true;
    }
    if (name == "color") {
      auto color = ParseColor(value);
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (name == "align") {
      const std::string kind = Lower(Unquote(value));
      if (kind == "left")
        aligns_.push_back(RichTextAlign::Left);
      else if (kind == "center")
        aligns_.push_back(RichTextAlign::Center);
      else if (kind == "right")
        aligns_.push_back(RichTextAlign::Right);
      else
        return false;
      return true;
    }
    if (name == "pos") {
      std::string_view number = Unquote(value);
      if (number.empty() || number.back() != '%') return false;
      number.remove_suffix(1);
      auto parsed = ParseNumber(number);
      if (!parsed) return false;
      // Stored as a share of the line: 25% becomes 0.25, and 150% is held at 1.
      pendingPos_ = std::clamp(*parsed / 100.0f, 0.0f, 1.0f);
      return true;
    }
    if (name == "link") {
      const std::string_view id = Unquote(value);
      // An empty id is refused because an empty link in a run means that it is outside a link.
      if (id.empty()) return false;
      links_.emplace_back(id);
      return true;
    }
    return ApplySprite(original);
  }

  bool ApplySprite(std::string_view original) {
    if (!StartsWithNoCase(original, "sprite")) return false;
    std::string_view rest = Trim(original.substr(6));
    if (!StartsWithNoCase(rest, "name")) return false;
    rest = Trim(rest.substr(4));
    if (rest.empty() || rest.front() != '=') return false;
    const std::string_view name = Unquote(rest.substr(1));
    if (name.empty() || name.find_first_of(" \t\"'") != std::string_view::npos) return false;
    // A sprite takes the whole current style, including a pending position, and becomes a run of
    // its own that later text cannot join.
    RichTextRun run = Style();
    run.sprite = std::string(name);
    pendingPos_.reset();
    result_.runs.push_back(std::move(run));
    return true;
  }

  bool Close(std::string_view name) {
    auto pop = [](auto& stack) {
      if (stack.empty()) return false;
      stack.pop_back();
      return true;
    };
    if (name == "b") {
      if (boldDepth_ == 0) return false;
      --boldDepth_;
      return true;
    }
    if (name == "size") {
      // The last entry is the base size, so a stray </size> is refused and shown as text.
      if (sizes_.size() <= 1) return false;
      sizes_.pop_back();
      return true;
    }
    if (name == "color") return pop(colors_);
    if (name == "align") return pop(aligns_);
    if (name == "link") return pop(links_);
    return false;
  }

  float baseSize_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<std::string> links_;
  std::vector<RichTextAlign> aligns_;
  // A position tag places only the text that follows it directly.
  std::optional<float> pendingPos_;
  int boldDepth_ = 0;
  RichText result_;
};

}  // namespace

std::string RichText::PlainText() const {
  std::string out;
  for (const auto& run : runs) out += run.text;
  return out;
}

RichText ParseRichText(std::string_view text, float baseSize, bool boldBase) {
  return Parser(baseSize, boldBase).Run(text);
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      // "a<b" becomes "a<noparse><</noparse>b". Escaping each '<' by itself also breaks up a
      // </noparse> in the input, which could otherwise end the literal region early.
      out += "<noparse><</noparse>";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine
