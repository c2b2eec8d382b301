#include "shell/settings/UISettings.h"

#include <algorithm>
#include <vector>

#include "data/records/EquipmentViewStages.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf8.h"

namespace Tamvire::Game {

namespace {

using BrelloqDraskel::Data::InfoModels::EquipmentViewStages;

EquipmentViewStages& EquipmentStates() {
  static EquipmentViewStages states;
  return states;
}

const EquipmentViewStages& BuildingStates() {
  static const EquipmentViewStages states;
  return states;
}

// One well-formed code point of the basic plane: a single 16-bit code unit
// where the text is UTF-16. A U+FFFD from an ill-formed byte takes one byte,
// a real one three.
bool IsSingleUnit(std::string_view element) {
  std::size_t pos = 0;
  const char32_t c = engine::Utf8::Decode(element, pos);
  if (pos != element.size() || c > 0xFFFF) return false;
  return c != engine::Utf8::Replacement || pos == 3;
}

}  // namespace

const std::array<std::string_view, 15>& UISettings::SupportedEmoji() {
  static constexpr std::array<std::string_view, 15> emoji = {
      "\U0001F60A", "\U0001F60B", "\U0001F60D", "\U0001F60E", "\U0001F600", "\U0001F601", "\U0001F602", "\U0001F603",
      "\U0001F604", "\U0001F605", "\U0001F62B", "\U0001F61C", "\U0001F923", "\U0001F641", "\u2639"};
  return emoji;
}

std::string UISettings::RemoveEmoji(std::string_view input) {
  std::string kept;
  kept.reserve(input.size());
  const auto& supported = SupportedEmoji();
  // Where each kept character starts in `kept`.
  std::vector<std::size_t> starts;
  std::string pair;
  for (std::string_view element : engine::TextElements::Split(input)) {
    if (!IsSingleUnit(element) && std::find(supported.begin(), supported.end(), element) == supported.end()) {
      continue;
    }
    // Dropping what stood between two kept characters can bring them
    // together into one new character (CR and LF, a leading and a vowel
    // jamo, a base and a lone combining mark) that a second pass would drop.
    // Each kept character must stay one of its own, so such a joining one is
    // dropped; only a line feed takes the place of the carriage returns
    // before it, since the line feed is the line break that is drawn.
    bool joins = false;
    while (!starts.empty()) {
      const std::string_view last = std::string_view(kept).substr(starts.back());
      pair.assign(last);
      pair.append(element);
      if (engine::TextElements::Split(pair).size() != 1) break;
      if (last != "\r" || element != "\n") {
        joins = true;
        break;
      }
      kept.resize(starts.back());
      starts.pop_back();
    }
    if (joins) continue;
    starts.push_back(kept.size());
    kept.append(element);
  }
  return kept;
}

void UISettings::SetViewDataEquipment(
    const std::vector<BrelloqDraskel::Data::InfoModels::EquipmentViewInfoModel>& data) {
  EquipmentStates() = EquipmentViewStages(data);
}

int UISettings::GetEquipmentState(int currentLevel, int maxLevel) {
  return EquipmentStates().Stage(currentLevel, maxLevel);
}

int UISettings::GetBuildingState(int currentLevel, int maxLevel) { return BuildingStates().Stage(currentLevel, maxLevel); }

void UISettings::ResetForTests() { EquipmentStates() = EquipmentViewStages(); }

}  // namespace Tamvire::Game
