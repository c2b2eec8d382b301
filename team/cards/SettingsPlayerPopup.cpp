/*
 * Connects the popup's fields and buttons to the player passed in as its data. UpdateData stores
 * the player and fills in the number, and the handlers do nothing until that has happened. Both
 * outgoing actions are events that carry the stored model, not the text of the fields.
 */
#include "team/cards/SettingsPlayerPopup.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Popups {

// The whole text must be consumed, so "12a" and " 12" fail, as does a number too large for long
// long. A plus sign is removed first because std::from_chars accepts only a minus; a lone "+" then
// leaves nothing to parse and fails.
bool SettingsPlayerPopup::IsWholeNumber(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

void SettingsPlayerPopup::Start() {
  engine::Handle<SettingsPlayerPopup> self(this);
  if (_basePopupControls.yesButton) {
    _basePopupControls.yesButton->onClick().AddListener([self] {
      if (self) self->OnApply();
    });
  }
  if (inputNumber) {
    inputNumber->onEndEdit().AddListener([self](const std::string&) {
      if (self) self->OnNumberEdited();
    });
  }
  if (cardsHockeyButton) {
    cardsHockeyButton->onClick().AddListener([self] {
      if (self) self->OnCards();
    });
  }
}

void SettingsPlayerPopup::UpdateData() {
  // The pointer form of any_cast gives null for another type instead of throwing. The second test
  // catches a null player of the right type; in both cases the earlier _model stays.
  const auto* model = std::any_cast<std::shared_ptr<Models::EPS::PlayerTeamModel>>(&_data);
  if (model == nullptr || !*model) {
    engine::Log::Warning("SettingsPlayerPopup: the data is no player");
    return;
  }
  _model = *model;
  if (inputNumber) inputNumber->text(std::to_string(_model->Number()));
}

// Runs when editing ends and puts the model's number back if the text is not a whole number.
void SettingsPlayerPopup::OnNumberEdited() {
  if (!inputNumber || !_model) return;
  if (!IsWholeNumber(inputNumber->text())) inputNumber->text(std::to_string(_model->Number()));
}

// Nothing in the client listens to the event: applying sends no request.
void SettingsPlayerPopup::OnApply() {
  if (!_model || !inputName || !inputNumber) return;
  if (inputName->text().empty() || !IsWholeNumber(inputNumber->text())) return;
  ZRTools::EventsSystem::EventsManager::Instance().Call(OnApplyNameNumberPlayer, _model);
}

void SettingsPlayerPopup::OnCards() {
  if (!_model) return;
  ZRTools::EventsSystem::EventsManager::Instance().Call(ChangePlayerEvt, _model);
  HidePopup();
}

}  // namespace Tamvire::Game::Popups
