/*
 * Lays out and fills one row of the cup history list. Build puts the background, the size and
 * three text columns on an empty object and attaches the component; SetData then writes a record
 * into the labels and keeps a copy, because the click comes later and reports that copy's id
 * through the event bus.
 */
#include "competitions/cups/history/CupHistoryItemRenderer.h"

#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/pages/PageWidgets.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

std::string Locale(const std::string& key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The anchors give the column the full height and the share from..to of the row's width. With a
// zero sizeDelta the rect matches its anchors exactly, so 0.45 to 0.75 of a 1000 unit row is 300
// units.
engine::RectTransform* Column(engine::GameObject& row, std::string name, float from, float to) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &row);
  rect->anchorMin({from, 0});
  rect->anchorMax({to, 1});
  rect->sizeDelta({0, 0});
  return rect;
}

}  // namespace

std::string CupHistoryItemRenderer::TimeText(const std::optional<engine::DateTime>& start) {
  if (!start) return {};
  const auto text = engine::TextFormat::Format("{0:d.M  HH:mm}", start->ToLocalTime());
  // A failed format leaves the cell empty.
  return text.ok() ? text.text : std::string();
}

void CupHistoryItemRenderer::SetData(const TournamentHistoryDto& dto) {
  data_ = dto;
  if (_name) {
    // The room number is part of the locale key: room 3 looks up "jqw.cup.roomName.3".
    const auto key = engine::TextFormat::Format("jqw.cup.roomName.{0}", dto.RoomNumber);
    _name->text(Locale(key.ok() ? key.text : std::string()));
  }
  if (_time) _time->text(TimeText(dto.StartTime));
  if (_score) {
    _score->text(dto.IsUserWin
                     ? ExtensionMethods::GetUITextColorFormated(Locale("game.common.victory"), UISettings::GreenTextColor)
                     : Locale("game.common.participation"));
  }
}

void CupHistoryItemRenderer::OnPointerClick(engine::PointerEventData*) {
  ZRTools::EventsSystem::EventsManager::Instance().Call(Pages::NewCupsPage::ShowCupHistoryEvent, data_.Id);
}

void CupHistoryItemRenderer::Build(engine::GameObject& root) {
  using S = CupsStyle;
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::TeamRowSize);
  root.AddComponent<engine::LayoutElement>()->preferredHeight(S::TeamRowSize.y);
  root.AddComponent<engine::Image>()->color(S::RowColor);
  auto* row = root.AddComponent<CupHistoryItemRenderer>();
  using Pages::PageWidgets;
  // The columns meet at 0.45 and 0.75 without gaps, so changing one edge means changing its
  // neighbour too.
  row->_name = PageWidgets::AddLabel(Column(root, "Name", 0, 0.45f)->gameObject(), "Text", "", S::FontSize, S::Text);
  row->_time = PageWidgets::AddLabel(Column(root, "Time", 0.45f, 0.75f)->gameObject(), "Text", "", S::FontSize, S::Text);
  row->_score = PageWidgets::AddLabel(Column(root, "Score", 0.75f, 1)->gameObject(), "Text", "", S::FontSize, S::Text);
}

}  // namespace Tamvire::Game::Views::Renderers
