/*
 * Turns the raw text of a private message into what the chat shows: text that parses as an
 * invitation becomes a localized sentence, and anything else passes through unchanged.
 */
#include "social/private/PrivateMessageTexts.h"

#include "engine/text/TextElements.h"
#include "engine/text/TextFormat.h"
#include "game/social/PrivateChatModel.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Private {

namespace {

using Models::PrivateInvite;
using ZRTools::Localization::LocaleManager;

std::string_view KindKey(int type) {
  // 0 league, 1 party, any other value captain party.
  if (type == 0) return "unions.msgPM.league";
  if (type == 1) return "unions.msgPM.party";
  return "unions.msgPM.cap";
}

}  // namespace

std::string PrivateMessageTexts::MessageText(std::string_view text) {
  const auto invite = PrivateInvite::Parse(text);
  if (!invite) return std::string(text);
  LocaleManager& locale = LocaleManager::Instance();
  return engine::TextFormat::Format(locale.GetText("unions.msgPM"), locale.GetText(std::string(KindKey(invite->type))),
                                    invite->name)
      .text;
}

std::string PrivateMessageTexts::PreviewText(std::string_view text) {
  if (!PrivateInvite::Parse(text)) return std::string(text);
  const std::string sentence = MessageText(text);
  const auto elements = engine::TextElements::Split(sentence);
  // The limit counts text elements, not bytes, so a multi-byte character is not split. A sentence
  // of 33 elements stays whole, while one of 34 becomes its first 33 and three dots, longer than
  // before.
  if (elements.size() <= MAX_COUNT_SYMBOLS) return sentence;
  std::string cut;
  for (std::size_t i = 0; i < MAX_COUNT_SYMBOLS; ++i) cut += elements[i];
  return cut + "...";
}

}  // namespace Tamvire::Game::Views::Private
