/*
 * Fills a message bubble and reacts to taps on it. SetChatData stores the message and writes
 * escaped texts to the labels, while SetPmData writes given texts and stores no message. A tap on
 * a bubble with a stored message is turned into a position inside the chat page's holder and sent
 * over the event bus. The invite button leads to the page chosen by the invite type.
 */
#include "social/chat/ChatMessageRenderer.h"

#include <stdexcept>
#include <utility>

#include "competitions/leagues/LeaguePage.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextElements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Chat {

namespace {

// Labels are optional: a bubble without one simply skips that text.
void Write(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->text(text);
}

}  // namespace

void ChatMessageRenderer::Awake() {
  if (_inviteButton) _inviteButton->onClick().AddListener([this] { OnInvite(); });
}

std::string ChatMessageRenderer::TimeText(engine::DateTime time) {
  // A time that is already local is used as it is, since converting it again could shift it.
  const engine::DateTime local = time.Kind() == engine::DateTimeKind::Local ? time : time.ToLocalTime();
  std::string text;
  const int hour = local.Hour();
  const int minute = local.Minute();
  // Each number is written as two digits, so 9:05 becomes "09:05".
  text += static_cast<char>('0' + hour / 10);
  text += static_cast<char>('0' + hour % 10);
  text += ':';
  text += static_cast<char>('0' + minute / 10);
  text += static_cast<char>('0' + minute % 10);
  return text;
}

std::string ChatMessageRenderer::PreviewText(std::string_view text, bool trim) {
  if (!trim) return std::string(text);
  const auto elements = engine::TextElements::Split(text);
  // A text exactly as long as the limit is not returned here: it keeps all its characters and
  // still gets the dots.
  if (elements.size() < static_cast<std::size_t>(ChatStyle::PreviewLength)) return std::string(text);
  std::string cut;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ChatStyle::PreviewLength); ++i) cut += elements[i];
  return cut + "...";
}

void ChatMessageRenderer::SetChatData(std::shared_ptr<ChatMessageDto> msg, int idx, bool trim) {
  _model = std::move(msg);
  // With a null message the labels keep their earlier text, but the bubble no longer answers taps.
  if (!_model) return;
  Write(_time.Get(), TimeText(_model->Time));
  Write(_teamName.Get(), engine::EscapeRichText(_model->FromTeamName));
  // The cut comes before the escaping. The other way round, it could split an escape sequence and
  // would count characters the player never sees.
  Write(_message.Get(), engine::EscapeRichText(PreviewText(_model->Message, trim)));
  PlayAppear(idx);
}

// _model is left untouched, so a bubble filled only this way has no message and opens no menu.
void ChatMessageRenderer::SetPmData(const std::string& modelText, const std::string& time, int idx) {
  Write(_time.Get(), engine::EscapeRichText(time));
  Write(_message.Get(), engine::EscapeRichText(modelText));
  PlayAppear(idx);
}

void ChatMessageRenderer::PlayAppear(int idx) {
  // The bubble templates carry no appear animation; the delay is kept so a
  // template that adds one plays it at the right moment.
  lastAppearDelay_ = idx >= 0 ? static_cast<float>(idx) * ChatStyle::AppearStep : -1.0f;
}

void ChatMessageRenderer::OnInvite() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  NavigationPageTypes page = NavigationPageTypes::Leagues;
  switch (_unionType) {
    case GlobalInviteTypes::League: page = NavigationPageTypes::Leagues; break;
    case GlobalInviteTypes::Party: page = NavigationPageTypes::Party; break;
    case GlobalInviteTypes::CaptainParty: page = NavigationPageTypes::PartyCaptains; break;
    // A value outside the enum throws before any navigation starts.
    default: throw std::out_of_range("unionType");
  }
  if (navigator != nullptr) navigator->GotoPage(page);
  // The party pages fill themselves when shown.
  if (page == NavigationPageTypes::Leagues) {
    if (auto* leagues = Pages::LeaguePage::Instance()) leagues->GoHere();
  }
}

void ChatMessageRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  // A hidden team name also blocks the menu, even when the bubble has a message.
  if (!_menuOnClick || eventData == nullptr || !_model || !_teamName || !_teamName->gameObject().activeInHierarchy()) return;
  ChatPage* page = ChatPage::Instance();
  engine::RectTransform* holder = page != nullptr ? page->Holder() : nullptr;
  if (holder == nullptr) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*holder, eventData->position,
                                                                       eventData->pressEventCamera(), local)) {
    return;
  }
  // The event shares ownership of the message, so a receiver can keep it after this bubble shows
  // another one.
  ZRTools::EventsSystem::EventsManager::Instance().Call<std::shared_ptr<ChatMessageDto>, engine::Vector2>(
      ShowMenuEvent, _model, local);
}

}  // namespace Tamvire::Game::Views::Chat
