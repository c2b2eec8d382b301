/*
 * Turns one match event into one line of text, colours and marks. SetData first brings the line
 * back to its cleared look and then fills in just what the event's type needs, so a line can be
 * reused for event after event. The club's side is picked by comparing the event's player id with
 * myId, and the small helpers skip handles that are not set.
 */
#include "matches/older/AreaInfoRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Models::Area::AreaDataModel;
using Models::Area::AreaPlayerModel;
using Models::Area::TypeAreaAction;
using Models::Area::TypeAreaPlayerAction;
using ZRTools::Localization::LocaleManager;

constexpr std::string_view GoalKey = "game.main.areamatch.infotext.puckingate";
// This key, RandomEventKey and PeriodKey are prefixes: a number is appended to get the full locale
// key, so throw index 3 looks up the key ending in "throw3". GoalKey and BullitesKey are used
// whole.
constexpr std::string_view ThrowKey = "game.main.areamatch.title.throw";
constexpr std::string_view RandomEventKey = "game.main.areamatch.title.randomevt";
constexpr std::string_view PeriodKey = "game.main.matchpage.period";
constexpr std::string_view BullitesKey = "game.main.matchpage.bullitesmoved";

void Write(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

void Colour(const engine::Handle<engine::Label>& label, engine::Color color) {
  if (label) label->color(color);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Returns the first player of the given type in list order, or null when there is no list or no
// match. The pointer points into the event's own list, so it must not outlive the event.
const AreaPlayerModel* FirstOf(const AreaDataModel& data, TypeAreaPlayerAction type) {
  if (!data.PlayersOp()) return nullptr;
  for (const AreaPlayerModel& player : *data.PlayersOp()) {
    if (player.Type() == type) return &player;
  }
  return nullptr;
}

// Scorer 17 with assists by 8 and 23 gives the bold goal text followed by "(G:17; A:8;23)"; a list
// with the scorer alone gives "(G:17)". Without a scorer the number stays blank.
std::string GoalText(const AreaDataModel& data) {
  std::string text = "<b>" + LocaleManager::Instance().GetText(GoalKey) + "</b> ";
  const AreaPlayerModel* scorer = FirstOf(data, TypeAreaPlayerAction::PlayerGoalType);
  text += "(G:" + (scorer != nullptr ? std::to_string(scorer->Number()) : std::string());
  if (data.PlayersOp() && data.PlayersOp()->size() > 1) {
    text += "; A:";
    bool first = true;
    for (const AreaPlayerModel& player : *data.PlayersOp()) {
      if (player.Type() != TypeAreaPlayerAction::PlayerAssistType) continue;
      if (!first) text += ";";
      text += std::to_string(player.Number());
      first = false;
    }
  }
  return text + ")";
}

}  // namespace

void AreaInfoRenderer::Clear() {
  Show(greenGoal, false);
  Show(redGoal, false);
  Write(timeText, {});
  Write(myText, {});
  Write(enemyText, {});
  Write(periodText, {});
  SideColours(grayColor);
}

void AreaInfoRenderer::SideColours(engine::Color color) {
  Colour(myText, color);
  Colour(enemyText, color);
  if (oval) oval->color(color);
}

// Whatever is not mine goes to the rival's side; the rival's id is not checked. The result is null
// when that label is not set, so callers test it.
engine::Label* AreaInfoRenderer::Side(const AreaDataModel& data, const engine::Guid& myId) const {
  return data.PlayerId() == myId ? myText.Get() : enemyText.Get();
}

void AreaInfoRenderer::SetData(const AreaDataModel* data, const engine::Guid& myId, const engine::Guid& /*enemyId*/) {
  Clear();
  // SideColours covers the two side labels and the oval but not the minute, so a goal's colour
  // would stay on a reused line without this.
  Colour(timeText, grayColor);
  // Clear empties the period text but does not switch its object, so a line that last showed a
  // period start has to hide it here.
  Show(periodObject, false);
  if (data == nullptr) {
    engine::Log::Warning(">>{0}: {1}", "none", "none");
    return;
  }
  engine::Log::Warning(">>{0}: {1}", data->GeneratedTime().value_or(std::string()),
                       data::json::EnumToString(data->Type()));
  const LocaleManager& locale = LocaleManager::Instance();
  const std::string minute = data->GeneratedTime().value_or(std::string());
  engine::Label* side = Side(*data, myId);
  // A type without a case leaves the line as cleared above.
  switch (data->Type()) {
    case TypeAreaAction::AreaGoal: {
      const bool mine = data->PlayerId() == myId;
      const engine::Color color =
          mine ? UISettings::GreenInviteColor.ToColor() : UISettings::uniqueCardColor.ToColor();
      Write(timeText, minute);
      Colour(timeText, color);
      SideColours(color);
      Show(mine ? greenGoal : redGoal, true);
      if (side != nullptr) side->text(GoalText(*data));
      break;
    }
    case TypeAreaAction::AreaThrow: {
      Write(timeText, minute);
      Colour(timeText, White);
      const AreaPlayerModel* shooter = FirstOf(*data, TypeAreaPlayerAction::PlayerThrowType);
      std::string text = locale.GetText(std::string(ThrowKey) + std::to_string(data->IndexThrow()));
      text += " (" + (shooter != nullptr ? std::to_string(shooter->Number()) : std::string()) + ")";
      if (side != nullptr) side->text(std::move(text));
      break;
    }
    case TypeAreaAction::AreaStartRound:
      Show(periodObject, true);
      Write(periodText, locale.GetText(std::string(PeriodKey) + std::to_string(data->Number())));
      break;
    case TypeAreaAction::AreaRandomEvent:
      Write(timeText, minute);
      Colour(timeText, White);
      if (side != nullptr)
        side->text(locale.GetText(std::string(RandomEventKey) + std::to_string(static_cast<int>(data->TypeEvt()))));
      break;
  }
}

// Goal marks and colours are not touched; they stay as the last Clear or SetData left them.
void AreaInfoRenderer::SetBullites() {
  Write(timeText, {});
  Write(myText, {});
  Write(enemyText, {});
  Show(periodObject, true);
  Write(periodText, LocaleManager::Instance().GetText(BullitesKey));
}

}  // namespace Tamvire::Game::Views::Renderers
