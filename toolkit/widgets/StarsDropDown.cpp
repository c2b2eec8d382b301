/*
 * Builds one row per level and keeps the header in step with the chosen one. A row's click comes
 * back through Selected, which stores the level, redraws the header, tells the listeners and
 * closes the list. The header and the rows are drawn by the same static DrawStars, each passing
 * its own images, so the star rule lives in one place. Whether the list is open is not stored but
 * read from _contentGo's active flag.
 */
#include "toolkit/widgets/StarsDropDown.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace {

// One case of the star rule: the stars light up from level `first` on.
struct StarStyle {
  bool excellence;
  int colorIndex;  // of the platinum-study colours; -1 white
  int first;
};

// The bands are tested from the top down, so each test needs only its lower bound: level 8 fails
// the first and gets colour 1 with first 6. Excellence has no bands and counts from 1.
StarStyle StyleFor(int level, bool isExcellence) {
  if (isExcellence) return {true, -1, 1};
  if (level >= 11) return {false, 2, 11};
  if (level >= 6) return {false, 1, 6};
  return {false, 0, 1};
}

}  // namespace

void StarsDropDown::Awake() {
  if (_headerButton) {
    _headerButton->onClick().AddListener(engine::Delegate<void()>(this, &StarsDropDown::OnHeaderClick));
  }
}

void StarsDropDown::CreateList(int min, int max, bool isExcellence) {
  _isExcellence = isExcellence;
  _min = min;
  engine::RectTransform* content = _content.Get();
  if (content != nullptr) {
    for (engine::GameObject* row : content->gameObject().Children()) engine::Destroy(row);
    for (int level = min; level <= max; ++level) {
      engine::Handle<engine::GameObject> copy = engine::Instantiate(_itemPrefab, &content->gameObject());
      // If the template yields no copy, building stops here, but the header below is still set to
      // min.
      if (!copy) break;
      // Makes the row visible even if the template itself is kept inactive.
      copy->SetActive(true);
      if (auto* item = copy->GetComponent<StarsDropDownItem>()) item->Set(level, this, isExcellence);
    }
  }
  _selected = min;
  DrawStars(_selected, _isExcellence, {_starsSelected, _starGen, _starExc, _label});
}

void StarsDropDown::Selected(int value) {
  // Stored and drawn before the event, so a listener that reads Selected() sees the new level. The
  // list closes only after the listeners have run.
  _selected = value;
  DrawStars(_selected, _isExcellence, {_starsSelected, _starGen, _starExc, _label});
  SelectedChanged.Invoke(value);
  HideDrop();
}

void StarsDropDown::HideDrop() {
  if (_contentGo) _contentGo->SetActive(false);
  AnimateArrow(false);
}

bool StarsDropDown::IsDropListShown() const { return _contentGo && _contentGo->activeSelf(); }

void StarsDropDown::OnHeaderClick() {
  const bool open = !IsDropListShown();
  if (_contentGo) _contentGo->SetActive(open);
  AnimateArrow(open);
  DropListShown.Invoke();
}

void StarsDropDown::AnimateArrow(bool open) {
  engine::Image* arrow = _arrow.Get();
  if (arrow == nullptr) return;
  // Ends the arrow's running tweens before new ones start; otherwise a quick second click would
  // leave opposite colour and scale tweens competing.
  engine::TweenManager::Instance().Kill(arrow->gameObject().Id());
  engine::TweenColor(arrow, open ? _yellow : _white, Duration);
  // Scale x of -1 mirrors the arrow sideways while the list is open.
  engine::TweenScale(&arrow->gameObject(), open ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1}, Duration);
}

void StarsDropDown::DrawStars(int level, bool isExcellence, const StarsView& view) {
  engine::GameObject* starsParent = nullptr;
  // The row object to show or hide is taken from the first star that exists, so gaps in the vector
  // do no harm.
  for (const auto& star : view.stars) {
    if (star) {
      starsParent = star->gameObject().parent();
      break;
    }
  }
  if (level == 0) {
    if (starsParent != nullptr) starsParent->SetActive(false);
    if (engine::Label* label = view.label.Get()) {
      label->gameObject().SetActive(true);
      label->text(ZRTools::Localization::LocaleManager::Instance().GetText(LocAny));
    }
    return;
  }
  if (starsParent != nullptr) starsParent->SetActive(true);
  if (engine::Label* label = view.label.Get()) label->gameObject().SetActive(false);
  const StarStyle style = StyleFor(level, isExcellence);
  const engine::Color color =
      style.colorIndex < 0 ? _white : Tamvire::Game::UI::ShellFacts::PlatinumStudyColor(style.colorIndex);
  for (std::size_t p = 0; p < view.stars.size(); ++p) {
    engine::Image* star = view.stars[p].Get();
    if (star == nullptr) continue;
    star->sprite(style.excellence ? view.starExc : view.starGen);
    star->color(color);
    // Level 8 has first 6, so the difference of 2 lights positions 0, 1 and 2: three stars. The
    // cast keeps the comparison signed, so a negative difference lights none.
    star->enabled(level - style.first >= static_cast<int>(p));
  }
}
