/*
 * Fills and animates a rating row and handles taps on it. Build creates the background, the button
 * and three labels side by side; SetModel stores the record and writes the labels. The tap
 * listener reads the stored record when the tap happens, so a row given another model needs no new
 * listener.
 */
#include "matches/season3x3/Season3X3RatingRow.h"

#include <string>

#include "data/models/SignedInUser.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/season3x3/Season3X3Style.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = Pages::Season3X3Style;

// The part spans the given shares of the parent's width and its full height; with a zero sizeDelta
// it has exactly that size and follows the parent when it is resized.
engine::RectTransform* Part(engine::GameObject& parent, std::string name, float from, float to) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({from, 0});
  rect->anchorMax({to, 1});
  rect->sizeDelta({0, 0});
  return rect;
}

}  // namespace

void Season3X3RatingRow::Awake() {
  if (!_button) return;
  _button->onClick().AddListener([this] {
    // A row that has not been given a model yet, or whose record has no user id, ignores the tap,
    // as does the viewer's own row.
    if (model_.UserId.IsEmpty() || Models::SignedInUser::IsMyUserId(model_.UserId)) return;
    Pages::PvpMatchPage::OpenTeamCard(model_.UserId);
  });
}

void Season3X3RatingRow::SetModel(const Season3X3RatingDto& model, int place) {
  model_ = model;
  if (_place) _place->text(std::to_string(place));
  if (_name) _name->text(engine::EscapeRichText(model.TeamName));
  if (_value) _value->text(std::to_string(model.Rating));
}

void Season3X3RatingRow::PlayAppear(float delay) {
  // The scale drops to zero at once, before the delayed tween starts, so the row stays unseen
  // while it waits. Rising delays make a list appear row by row.
  gameObject().localScale({0, 0, 1});
  engine::TweenScale(&gameObject(), {1, 1, 1}, 0.2f)->SetDelay(delay);
}

void Season3X3RatingRow::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({Style::ProgressWidth, Style::RowHeight});
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<Season3X3RatingRow>();
  row->_button = root.AddComponent<engine::Button>();
  // The columns meet without gaps: the place takes 0 to 0.15 of the width, the name 0.15 to 0.75
  // and the value the rest. Moving one border means changing both parts that share it.
  row->_place = Pages::PageWidgets::AddLabel(Part(root, "Place", 0, 0.15f)->gameObject(), "Text", "",
                                             Style::FontSize, Style::Mark);
  row->_name = Pages::PageWidgets::AddLabel(Part(root, "Name", 0.15f, 0.75f)->gameObject(), "Text", "",
                                            Style::FontSize, Style::Text);
  row->_value = Pages::PageWidgets::AddLabel(Part(root, "Value", 0.75f, 1)->gameObject(), "Text", "",
                                             Style::FontSize, Style::Text);
}

}  // namespace Tamvire::Game::Views::Renderers
