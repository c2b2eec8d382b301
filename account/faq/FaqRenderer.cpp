/*
 * Shows one question with its answer and folds it by event. A tap on the caption does not change
 * the entry directly: it sends the entry's number over the event bus, and the enabled entries, the
 * tapped one included, compare it with their own _num.
 */
#include "account/faq/FaqRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::EventsSystem::EventsManager;

// The entry's key: the key's stem followed by the entry's number.
std::string Text(std::string_view stem, int num) {
  // For stem "game.faq.header" and number 7 the key is "game.faq.header7".
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(stem) + std::to_string(num));
}

}  // namespace

void FaqRenderer::Awake() {
  if (_captionButton) _captionButton->onClick().AddListener([this] { OnCaptionClicked(); });
}

void FaqRenderer::OnEnable() { EventsManager::Instance().Add(ChangeFoldingEvent, this, &FaqRenderer::OnChangeFolding); }

void FaqRenderer::OnDisable() {
  EventsManager::Instance().Remove(ChangeFoldingEvent, this, &FaqRenderer::OnChangeFolding);
}

void FaqRenderer::SetData(int num) {
  _num = num;
  if (_caption) _caption->text(Text("game.faq.header", num));
  if (_answer) _answer->text(Text("game.faq.answer", num));
}

bool FaqRenderer::IsUnfolded() const { return _expandGo && _expandGo->activeSelf(); }

void FaqRenderer::OnCaptionClicked() { EventsManager::Instance().Call(ChangeFoldingEvent, _num); }

void FaqRenderer::OnChangeFolding(int num) {
  // When 3 is sent, entry 3 opens and its caption stops taking taps, while entry 5 folds and its
  // caption works again. An open entry therefore closes only when another one is opened.
  const bool mine = num == _num;
  if (_expandGo) _expandGo->SetActive(mine);
  if (_captionButton) _captionButton->interactable(!mine);
}

}  // namespace Tamvire::Game::Views::Renderers
