#include "matches/season/OlympRewardHolderView.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views {

void OlympRewardHolderView::Awake() {
  if (_button) {
    _button->onClick().AddListener([self = engine::Handle<OlympRewardHolderView>(this)] {
      if (self) self->OnClick.Invoke();
    });
  }
}

void OlympRewardHolderView::SetReward(int kind, int amount) {
  _kind = kind;
  if (_title) _title->SetActive(true);
  if (_amount) _amount->text(std::to_string(amount));
  if (_button) _button->gameObject().SetActive(false);
}

void OlympRewardHolderView::ShowButtonOnly() {
  _kind.reset();
  if (_title) _title->SetActive(false);
  if (_button) _button->gameObject().SetActive(true);
}

}  // namespace Tamvire::Game::Views
