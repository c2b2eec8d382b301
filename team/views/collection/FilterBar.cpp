/*
 * Runs the filter strip: openers unfold lists, a pick folds its list, updates the label and stores
 * the choice, and OK raises OnApply without changing a choice. Awake wires the buttons and sets
 * the choices to any. Opening goes through OpenList or ShowDropPrice, which switch on the shared
 * catcher with Close(true); folding calls Close(false) and hides the list when its tween ends. The
 * rank, type and price lists each keep their running tween, so a new opening or closing can stop
 * the old one. The stars list shows and hides itself and reports to the bar through events.
 */
#include "team/views/collection/FilterBar.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Panels {

namespace {

std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

bool Shown(const engine::Handle<engine::GameObject>& list) { return list && list->activeSelf(); }

// The any texts pass false for chosen and stay white; a real choice is coloured with _yellow.
void Show(engine::Label* label, const std::string& text, bool chosen) {
  if (label == nullptr) return;
  label->text(text);
  label->color(chosen ? FilterBar::_yellow : FilterBar::_white);
}

}  // namespace

int FilterBar::ReadBound(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    // Skipped characters do not split the number: "12a5" reads as 125 and "-5" as 5.
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    // Clamping after each digit keeps value within an int, so the next multiplication by ten
    // cannot overflow a long long, however long the text is.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

int FilterBar::SelectedStars() const { return _starsDropDown ? _starsDropDown->Selected() : 0; }

void FilterBar::Awake() {
  if (_btnRank) _btnRank->onClick().AddListener([this] { ShowDropRank(!Shown(_dropRank)); });
  if (_btnType) _btnType->onClick().AddListener([this] { ShowDropType(!Shown(_dropType)); });
  if (_btnPrice) _btnPrice->onClick().AddListener([this] { ShowDropPrice(!Shown(_dropPrice)); });
  if (_btnOk) _btnOk->onClick().AddListener([this] { Apply(); });
  if (_closer) {
    _closer->onClick().AddListener([this] {
      ShowDropRank(false);
      ShowDropType(false);
      ShowDropPrice(false);
      ShowDropStars(false);
    });
  }
  if (StarsDropDown* stars = _starsDropDown.Get()) {
    stars->CreateList(0, MaxStars, false);
    // The header's click opens or closes the stars list. The bar follows it
    // both ways, so a list closed from its header leaves no catcher behind
    // and the other openers usable.
    stars->DropListShown.Add([this] {
      StarsDropDown* drop = _starsDropDown.Get();
      if (drop == nullptr) return;
      if (!drop->IsDropListShown()) {
        Close(false);
        return;
      }
      Close(true);
      if (_closer) _closer->gameObject().SetAsLastSibling();
      drop->gameObject().SetAsLastSibling();
      if (_btnOk) _btnOk->gameObject().SetAsLastSibling();
    });
    stars->SelectedChanged.Add([this](int) { Close(false); });
  }
  // Hidden directly and before the Select calls below: those fold their list first, and folding an
  // inactive list returns at once, so no animation runs at the start.
  if (_dropRank) _dropRank->SetActive(false);
  if (_dropType) _dropType->SetActive(false);
  if (_dropPrice) _dropPrice->SetActive(false);
  Close(false);
  SelectRank(-1);
  SelectType(-1);
  SelectStars(0);
  SelectPriceAny();
}

void FilterBar::OnDisable() {
  ShowDropRank(false);
  ShowDropType(false);
  ShowDropPrice(false);
}

void FilterBar::SelectRank(int r) {
  // Key 0 is the any text, so row r uses _ranks[r + 1]: -1 shows any, 0 gray and 6 the last of the
  // eight keys. Another r is logged and leaves list, label and choice as they were.
  if (r < -1 || r + 1 >= static_cast<int>(_ranks.size())) {
    engine::Log::Warning("FilterBar: no rarity row {}", r);
    return;
  }
  ShowDropRank(false);
  Show(_currentRank.Get(), Localized(_ranks[r + 1]), r != -1);
  SelectedRarity = r;
}

void FilterBar::SelectType(int t) {
  // The same offset over eleven keys, so t runs from -1 to 9.
  if (t < -1 || t + 1 >= static_cast<int>(_types.size())) {
    engine::Log::Warning("FilterBar: no role row {}", t);
    return;
  }
  ShowDropType(false);
  Show(_currentType.Get(), Localized(_types[t + 1]), t != -1);
  SelectedRole = t;
}

void FilterBar::SelectStars(int s) {
  if (StarsDropDown* stars = _starsDropDown.Get()) stars->Selected(s);
}

void FilterBar::SelectPriceAny() {
  ShowDropPrice(false);
  Show(_currentPrice.Get(), Localized(PriceAnyKey), false);
  SelectedRatingMin = 0;
  SelectedRatingMax = 0;
  if (_priceMin) _priceMin->SetTextWithoutNotify({});
  if (_priceMax) _priceMax->SetTextWithoutNotify({});
}

void FilterBar::SelectPrice() {
  ShowDropPrice(false);
  const int min = _priceMin ? ReadBound(_priceMin->text()) : 0;
  int max = _priceMax ? ReadBound(_priceMax->text()) : 0;
  // A typed 0 counts like an empty box.
  if (min == 0 && max == 0) {
    SelectPriceAny();
    return;
  }
  // An upper bound below the lower one is raised to it and the box rewritten to match: 50 and 30
  // become 50 and 50. A max of 0 is left alone, as it means no upper bound.
  if (max > 0 && max < min) {
    max = min;
    if (_priceMax) _priceMax->SetTextWithoutNotify(std::to_string(max));
  }
  const std::string from = Localized(PriceFromKey);
  const std::string to = Localized(PriceToKey);
  std::string text;
  // With 10 and 20 the label names both bounds, with 10 and 0 just the lower, with 0 and 20 just
  // the upper.
  if (min >= 1 && max >= 1) {
    text = engine::TextFormat::Format("{0} {1} {2} {3}", from, min, to, max).text;
  } else if (min > 0) {
    text = engine::TextFormat::Format("{0} {1}", from, min).text;
  } else {
    text = engine::TextFormat::Format("{0} {1}", to, max).text;
  }
  Show(_currentPrice.Get(), text, true);
  SelectedRatingMin = min;
  SelectedRatingMax = max;
}

void FilterBar::TurnArrow(engine::Image* arrow, bool open) {
  if (arrow == nullptr) return;
  engine::TweenColor(arrow, open ? _yellow : _white, UnfoldSeconds);
  // The negative x scale mirrors the arrow left to right while its list is open.
  engine::TweenScale(&arrow->gameObject(), open ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1}, UnfoldSeconds);
}

// The catcher, then the opener with its list, then OK: the open list and OK
// take presses, a press anywhere else lands on the catcher.
void FilterBar::BringToFront(engine::GameObject* opener) {
  if (_closer) _closer->gameObject().SetAsLastSibling();
  if (opener != nullptr) opener->SetAsLastSibling();
  if (_btnOk) _btnOk->gameObject().SetAsLastSibling();
}

void FilterBar::OpenList(engine::GameObject* list, engine::VerticalLayoutGroup* layout, engine::Image* arrow,
                         engine::Button* opener, engine::TweenPtr& running) {
  if (list == nullptr) return;
  // Stopping the old tween keeps a folding still under way from working against this one. The
  // closed spacing is set before the list is activated, so it appears folded and then unfolds from
  // -64 to 27.
  if (running) running->Kill();
  if (layout != nullptr) layout->spacing(ClosedSpacing);
  list->SetActive(true);
  Close(true);
  if (layout != nullptr) {
    running = engine::TweenProperty<float, engine::VerticalLayoutGroup>(
        layout, [](engine::VerticalLayoutGroup& l) { return l.spacing(); },
        [](engine::VerticalLayoutGroup& l, const float& v) { l.spacing(v); }, OpenSpacing, UnfoldSeconds);
  }
  TurnArrow(arrow, true);
  BringToFront(opener != nullptr ? &opener->gameObject() : nullptr);
}

void FilterBar::CloseList(engine::GameObject* list, engine::VerticalLayoutGroup* layout, engine::Image* arrow,
                          engine::TweenPtr& running) {
  // An inactive list must return before Close(false); closing a hidden list would otherwise switch
  // off the catcher and free the openers while another list is open.
  if (list == nullptr || !list->activeSelf()) return;
  Close(false);
  if (running) running->Kill();
  // The callback holds a handle, not the raw pointer, because the list may be destroyed during the
  // quarter second the tween runs. Until then the list stays active so that the folding can be
  // seen.
  engine::Handle<engine::GameObject> hidden(list);
  if (layout != nullptr) {
    running = engine::TweenProperty<float, engine::VerticalLayoutGroup>(
        layout, [](engine::VerticalLayoutGroup& l) { return l.spacing(); },
        [](engine::VerticalLayoutGroup& l, const float& v) { l.spacing(v); }, ClosedSpacing, UnfoldSeconds);
    running->OnComplete([hidden] {
      if (hidden) hidden->SetActive(false);
    });
  } else {
    list->SetActive(false);
  }
  TurnArrow(arrow, false);
}

void FilterBar::ShowDropRank(bool show) {
  if (show) {
    OpenList(_dropRank.Get(), _dropRankLayout.Get(), _arrowRank.Get(), _btnRank.Get(), rankTween_);
  } else {
    CloseList(_dropRank.Get(), _dropRankLayout.Get(), _arrowRank.Get(), rankTween_);
  }
}

void FilterBar::ShowDropType(bool show) {
  if (show) {
    OpenList(_dropType.Get(), _dropTypeLayout.Get(), _arrowType.Get(), _btnType.Get(), typeTween_);
  } else {
    CloseList(_dropType.Get(), _dropTypeLayout.Get(), _arrowType.Get(), typeTween_);
  }
}

void FilterBar::ShowDropPrice(bool show) {
  engine::GameObject* panel = _dropPrice.Get();
  if (panel == nullptr) return;
  // The scale goes to the inner rect when there is one, while activation is switched on the panel
  // itself.
  engine::GameObject* scaled = _dropPriceRect ? &_dropPriceRect->gameObject() : panel;
  if (show) {
    // This list unfolds by its y scale instead of a layout spacing, starting from 0 at each
    // opening.
    scaled->localScale({1, 0, 1});
    if (priceTween_) priceTween_->Kill();
    panel->SetActive(true);
    Close(true);
    priceTween_ = engine::TweenScaleY(scaled, 1, UnfoldSeconds);
    TurnArrow(_arrowPrice.Get(), true);
    BringToFront(_btnPrice ? &_btnPrice->gameObject() : nullptr);
    return;
  }
  if (!panel->activeSelf()) return;
  Close(false);
  if (priceTween_) priceTween_->Kill();
  engine::Handle<engine::GameObject> hidden(panel);
  priceTween_ = engine::TweenScaleY(scaled, 0, UnfoldSeconds);
  priceTween_->OnComplete([hidden] {
    if (hidden) hidden->SetActive(false);
  });
  TurnArrow(_arrowPrice.Get(), false);
}

void FilterBar::ShowDropStars(bool show) {
  StarsDropDown* stars = _starsDropDown.Get();
  // Only closes: a true argument does nothing here, since the list is opened from its own header.
  if (show || stars == nullptr || !stars->IsDropListShown()) return;
  Close(false);
  stars->HideDrop();
}

void FilterBar::Close(bool close) {
  if (_closer) _closer->gameObject().SetActive(close);
  for (const auto* opener : {&_btnRank, &_btnType, &_btnPrice}) {
    if (*opener) (*opener)->interactable(!close);
  }
}

void FilterBar::HideRoles(bool isTrainer) {
  for (std::size_t i = 0; i < _roleItems.size(); ++i) {
    // Rows 0 to 3 are MainTrainer to Doctor; row 4, GoalKeeper, starts the player roles.
    // SelectedRole is not touched by the switch.
    if (_roleItems[i]) _roleItems[i]->SetActive(i < 4 ? isTrainer : !isTrainer);
  }
  if (_starsDropDown) _starsDropDown->gameObject().SetActive(!isTrainer);
}

// OK applies once, then takes no press for two seconds of real time.
void FilterBar::Apply() {
  // Also stops direct calls during the lock, not just presses. Without an OK button there is no
  // lock, and each call raises OnApply.
  if (_btnOk && !_btnOk->interactable()) return;
  OnApply.Invoke();
  if (!_btnOk) return;
  _btnOk->interactable(false);
  engine::Handle<engine::Button> ok = _btnOk;
  // An earlier unlock is cancelled so that it cannot cut the new lock short.
  okUnlock_.Cancel();
  okUnlock_ = engine::Timers::After(
      OkLockSeconds,
      [ok] {
        if (ok) ok->interactable(true);
      },
      engine::TimeKind::Unscaled, Id());
}

}  // namespace Tamvire::Game::Views::Panels
