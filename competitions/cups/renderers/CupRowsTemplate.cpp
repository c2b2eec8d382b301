/*
 * Builds the cup table rows in code and registers the builders with the engine's resources under
 * their template names. Each builder lays the row's base first, then adds the renderer component
 * and fills its handles with the labels and pictures it creates. The renderers later write through
 * those handles, so a part left out here has no place to show its value. Column positions are
 * fixed numbers measured from the row's left edge.
 */
#include "competitions/cups/renderers/CupRowsTemplate.h"

#include <string>

#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using S = CupsStyle;
using TemplateParts::Picture;
using TemplateParts::Place;

void Row(engine::GameObject& root, engine::Vector2 size) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(size);
  // The preferred height lets a layout group give the row its full height.
  root.AddComponent<engine::LayoutElement>()->preferredHeight(size.y);
  // The background takes the pointer, so the row hears its taps.
  root.AddComponent<engine::Image>()->color(S::RowColor);
}

// A label centred `x` from the row's left edge.
engine::Label* Column(engine::GameObject& row, std::string name, float x, float width, float rowHeight) {
  engine::Label* label = TemplateParts::Text(Place(row, std::move(name), {0, 0.5f}, {x, 0}, {width, rowHeight}),
                                             S::FontSize, engine::TextAnchor::MiddleCenter);
  label->color(S::Text);
  return label;
}

// The logo lets the pointer through to the row's background. Its tuner is added here, so
// CupTeamItemRenderer::ApplyLogo finds one and need not create it.
UI::Components::LogoImage* Logo(engine::GameObject& row, float x) {
  engine::RectTransform* rect = Place(row, "Logo", {0, 0.5f}, {x, 0}, S::LogoSize);
  auto* logo = rect->gameObject().AddComponent<UI::Components::LogoImage>();
  logo->raycastTarget(false);
  rect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

}  // namespace

void CupRowsTemplate::BuildTeamRow(engine::GameObject& root) {
  Row(root, S::TeamRowSize);
  const float h = S::TeamRowSize.y;
  auto* row = root.AddComponent<CupTeamItemRenderer>();
  engine::RectTransform* selection = TemplateParts::Fill(root, "Selection");
  row->_selection = Picture(selection, S::SelectionColor);
  // Hidden until the renderer marks the row as the player's own.
  selection->gameObject().SetActive(false);
  row->counterLabel = Column(root, "Place", 40, 70, h);
  row->_logo = Logo(root, 120);
  // Centred at 300 and 280 wide, the name runs from 160 to 440; it is then aligned left, so that
  // names start on one line.
  row->_name = Column(root, "Name", 300, 280, h);
  row->_name->alignment(engine::TextAnchor::MiddleLeft);
  // The next four columns are 70 wide and 70 apart, so they touch without overlapping: 455 to 525,
  // 525 to 595 and so on. Changing one width means moving its neighbours.
  row->_wins = Column(root, "Wins", 490, 70, h);
  row->_winsBullites = Column(root, "WinsBullites", 560, 70, h);
  row->_losses = Column(root, "Losses", 630, 70, h);
  row->_lostBullites = Column(root, "LostBullites", 700, 70, h);
  row->_goals = Column(root, "Goals", 800, 120, h);
  // The points sit in a column of their own, which the 16-team cups hide.
  engine::RectTransform* points = Place(root, "PointsColumn", {0, 0.5f}, {890, 0}, {80, h});
  // Its position is relative to the 80 wide column, so 40 is the column's middle, or 890 in the
  // row. The renderer hides this label's parent, so the label has to stay a direct child of the
  // column.
  row->_points = Column(points->gameObject(), "Points", 40, 80, h);
  row->_attendance = Column(root, "Attendance", 960, 80, h);
}

void CupRowsTemplate::BuildCalendarRow(engine::GameObject& root) {
  Row(root, S::CalendarRowSize);
  const float h = S::CalendarRowSize.y;
  auto* row = root.AddComponent<CupTeamItemRendererCalendar>();
  row->counterLabel = Column(root, "Place", 50, 90, h);
  row->_logo = Logo(root, 150);
  row->_name = Column(root, "Name", 440, 500, h);
  row->_name->alignment(engine::TextAnchor::MiddleLeft);
  row->_score = Column(root, "Score", 880, 200, h);
  // Shares the score's centre at 880, so the spinner stands where the score will be. It starts
  // hidden.
  engine::RectTransform* spinner = Place(root, "Spinner", {0, 0.5f}, {880, 0}, S::SpinnerSize);
  Picture(spinner, S::Spinner);
  row->_spinner = &spinner->gameObject();
  spinner->gameObject().SetActive(false);
}

// Has to run before a row is created from either template name.
void CupRowsTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(S::TeamRowTemplate), BuildTeamRow);
  engine::Resources::RegisterTemplate(std::string(S::CalendarRowTemplate), BuildCalendarRow);
}

}  // namespace Tamvire::Game::Views::Renderers
