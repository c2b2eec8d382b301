/*
 * Keeps the public chat lists, the home page's preview and the typing box in step with the buffers
 * held by the chat controller. Bus events, page changes and finished history loads all lead to a
 * refill, which empties a list's holder into two bubble pools and fills it again from the buffer.
 * Refills that follow a load are delayed and take turns through a flag on each list, while the
 * others run at once. Typed text goes from the screen keyboard through the frame step to the send
 * call, and the chat type held at that moment picks the channel. Delayed callbacks hold a handle
 * to the page and test it first, because they can run after the page is gone.
 */
#include "social/chat/ChatPage.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "game/admin/GSAdminController.h"
#include "game/social/ChatController.h"
#include "game/social/PrivateMessagesController.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/pages/TutorialTasksPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/DeviceSettings.h"
#include "shell/settings/UISettings.h"
#include "social/chat/ChatHomePreview.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatStyle.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Chat {

using Controllers::ChatController;
using Controllers::GSAdminController;
using ZRTools::EventsSystem::EventsManager;
using S = ChatStyle;

namespace {

// Decides which bubble pool or preview bubble a message gets. A message without a sender counts as
// another player's, and so does every message while the user id is still empty.
bool IsMine(const ChatPage::ChatMessageDto& msg) {
  return msg.FromId && GameData::UserID() != engine::Guid::Empty() && GameData::IsMyUserId(*msg.FromId);
}

void PlayChatSound() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("chatmsg");
}

// Without a navigator the answer is Home, so new group messages count as not shown and FrameStep
// works on the common list.
NavigationPageTypes CurrentPage() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::Home;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void ChatPage::Awake() {
  if (auto* preview = ChatHomePreview::Instance()) {
    if (preview->lastMessages) preview->lastMessages->text("");
  }
  _instance = this;
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root != nullptr) {
    _chatController = root->GetController<ChatController>();
    _admin = root->GetController<GSAdminController>();
  }
  // Both pools have to exist before the page registers with the navigator below, because
  // OnPageChanged uses them without a null check.
  _poolMy = std::make_unique<engine::ObjectPool>(engine::Template(std::string(S::MyBubbleTemplate)));
  _poolOther = std::make_unique<engine::ObjectPool>(engine::Template(std::string(S::OtherBubbleTemplate)));
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);

  // Kept for the page's lifetime: the navigator deactivates a hidden page,
  // and the home preview follows new messages on every page.
  auto& bus = EventsManager::Instance();
  bus.Add(FillLeagueMessagesEvent, this, &ChatPage::OnFillLeague);
  bus.Add(FillPartyMessagesEvent, this, &ChatPage::OnFillParty);
  bus.Add(FillCapPartyMessagesEvent, this, &ChatPage::OnFillCapParty);
  bus.Add(FillLeagueMessagesSilentEvent, this, &ChatPage::OnFillLeagueSilent);
  bus.Add(FillPartyMessagesSilentEvent, this, &ChatPage::OnFillPartySilent);
  bus.Add(FillCapPartyMessagesSilentEvent, this, &ChatPage::OnFillCapPartySilent);
  bus.Add(EvtUpdateSeparator, this, &ChatPage::FillLastMsgOnHome);
  bus.Add(ChatController::NewChatMessage, this, &ChatPage::OnNewMessage);
  bus.Add(ChatController::NewChatMessageLeague, this, &ChatPage::OnNewLeagueMessage);
  bus.Add(ChatController::NewChatMessageParty, this, &ChatPage::OnNewPartyMessage);
  bus.Add(ChatController::NewChatMessageCapParty, this, &ChatPage::OnNewCapPartyMessage);
  bus.Add(ChatController::UpdateChatHistory, this, &ChatPage::ResetChatHistoryEvent);
  bus.Add(ChatController::UpdateChatHistoryFull, this, &ChatPage::OnFullUpdate);
  bus.Add(GSAdminController::ChatAvailableEvent, this, &ChatPage::OnChatAvailable);
  bus.Add(Controllers::PrivateMessagesController::ReceiveNewMessage, this, &ChatPage::OnPrivateMessageFrom);
  bus.Add(Controllers::PrivateMessagesController::UpdateAvailableMessages, this, &ChatPage::UpdatePrivateIndicator);
  _listening = true;

  if (chatWindow) chatWindow->SetActive(false);
  ::WSChat::Instance().OnMainChatDeletedMessageMessage +=
      engine::MakeDelegate(this, &ChatPage::OnMainChatDeletedMessage);
  if (auto* preview = ChatHomePreview::Instance()) Bind(*preview);
  if (DeviceSettings::Store().GetInt(ChatOnMainPrefs, 0) == 1) LoadChatHistory(false);
}

// Runs from Awake and again on each home refresh, so a preview that appears later or replaces
// another still gets its listeners. The remembered preview keeps this to one set of listeners per
// object; without it each refresh would add another, and one click would run HideChat several
// times.
void ChatPage::Bind(ChatHomePreview& preview) {
  if (_boundPreview.Get() == &preview) return;
  _boundPreview = &preview;
  if (preview._chatOnMainToggle) {
    preview._chatOnMainToggle->onValueChanged().AddListener([this](bool isOn) { OnMainChatChanged(isOn); });
  }
  if (preview._hideChatOnMain) preview._hideChatOnMain->onClick().AddListener([this] { HideChat(); });
}

void ChatPage::Start() {
  OnChatAvailable();
  FillLastMsgOnHome();
}

void ChatPage::OnDestroy() {
  SetSecondsTick(false);
  ForgetKeyboard();
  ::WSChat::Instance().OnMainChatDeletedMessageMessage -=
      engine::MakeDelegate(this, &ChatPage::OnMainChatDeletedMessage);
  // The removals mirror the list in Awake, event by event and method by method. An Add put there
  // needs its Remove here, or the bus keeps a callback into a destroyed page.
  if (_listening) {
    auto& bus = EventsManager::Instance();
    bus.Remove(FillLeagueMessagesEvent, this, &ChatPage::OnFillLeague);
    bus.Remove(FillPartyMessagesEvent, this, &ChatPage::OnFillParty);
    bus.Remove(FillCapPartyMessagesEvent, this, &ChatPage::OnFillCapParty);
    bus.Remove(FillLeagueMessagesSilentEvent, this, &ChatPage::OnFillLeagueSilent);
    bus.Remove(FillPartyMessagesSilentEvent, this, &ChatPage::OnFillPartySilent);
    bus.Remove(FillCapPartyMessagesSilentEvent, this, &ChatPage::OnFillCapPartySilent);
    bus.Remove(EvtUpdateSeparator, this, &ChatPage::FillLastMsgOnHome);
    bus.Remove(ChatController::NewChatMessage, this, &ChatPage::OnNewMessage);
    bus.Remove(ChatController::NewChatMessageLeague, this, &ChatPage::OnNewLeagueMessage);
    bus.Remove(ChatController::NewChatMessageParty, this, &ChatPage::OnNewPartyMessage);
    bus.Remove(ChatController::NewChatMessageCapParty, this, &ChatPage::OnNewCapPartyMessage);
    bus.Remove(ChatController::UpdateChatHistory, this, &ChatPage::ResetChatHistoryEvent);
    bus.Remove(ChatController::UpdateChatHistoryFull, this, &ChatPage::OnFullUpdate);
    bus.Remove(GSAdminController::ChatAvailableEvent, this, &ChatPage::OnChatAvailable);
    bus.Remove(Controllers::PrivateMessagesController::ReceiveNewMessage, this, &ChatPage::OnPrivateMessageFrom);
    bus.Remove(Controllers::PrivateMessagesController::UpdateAvailableMessages, this,
               &ChatPage::UpdatePrivateIndicator);
    _listening = false;
  }
  // Another page may already have put itself here in its own Awake, so the pointer is cleared only
  // while it still names this one.
  if (_instance.Get() == this) _instance = {};
}

// ---------------------------------------------------------------- views

void ChatPage::ShowView(TypeChat kind) {
  // The type is set before anything else runs: Rebuild compares it with _lastChat to decide on
  // scrolling, and SendChatMessage picks the channel by it.
  chatType = kind;
  if (compactChat) compactChat->SetActive(false);
  _chatWindowActive = true;
  SetSecondsTick(true);
  OnChatAvailable();
}

void ChatPage::UpdatePrivateIndicator() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* privates = root != nullptr ? root->GetController<Controllers::PrivateMessagesController>() : nullptr;
  if (indicatorNewMessages) indicatorNewMessages->SetActive(privates != nullptr && privates->IsAvailableNewMessages());
}

void ChatPage::OnPrivateMessageFrom(const engine::Guid&) { UpdatePrivateIndicator(); }

// Only the main chat is filled as part of being shown. The three group views below just switch the
// type, and their lists are filled through the fill events or by a new message while their page is
// open.
void ChatPage::OnShow() {
  UpdatePrivateIndicator();
  if (chatWindow) chatWindow->SetActive(true);
  ShowView(TypeChat::Common);
  FillMessages(TypeChat::Common, false, true);
}
void ChatPage::OnShowLeagueChat() { ShowView(TypeChat::League); }
void ChatPage::OnShowPartyChat() { ShowView(TypeChat::Party); }
void ChatPage::OnShowCapPartyChat() { ShowView(TypeChat::CapParty); }

// FillLastMessages brings the home label up to date as the chat closes. Dropping the keyboard
// right after closing it means FrameStep finds none on the next frame, so half-typed text is not
// taken as finished and sent.
void ChatPage::OnHide() {
  FillLastMessages();
  if (keyboard) keyboard->Active(false);
  ForgetKeyboard();
  SetSecondsTick(false);
}

// Ignores a repeated request, so going from one chat view straight to another does not subscribe
// twice, and OnDestroy may switch the tick off after OnHide already has.
void ChatPage::SetSecondsTick(bool on) {
  if (on == _secondsTick) return;
  _secondsTick = on;
  if (on) {
    GameTimer::OnSecondsChanged() += engine::MakeDelegate(this, &ChatPage::OnSecondsTick);
  } else {
    GameTimer::OnSecondsChanged() -= engine::MakeDelegate(this, &ChatPage::OnSecondsTick);
  }
}

void ChatPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  if (selected == NavigationPageTypes::Chat || selected == NavigationPageTypes::ChatLeague) LoadChatHistory(true);
  // Leaving the Leagues page hands the league bubbles back to both pools, even when the next page
  // is ChatLeague, so that list stays empty until its next refill.
  if (prev == NavigationPageTypes::Leagues && selected != NavigationPageTypes::Leagues) {
    if (auto* content = List(TypeChat::League).content.Get()) {
      _poolMy->ReturnAll(&content->gameObject());
      _poolOther->ReturnAll(&content->gameObject());
    }
  }
  if (selected == NavigationPageTypes::Home) FillLastMsgOnHome();
}

// ---------------------------------------------------------------- histories

void ChatPage::LoadChatHistory(bool isFullUpdate) {
  // isFullUpdate decides only whether the common list is rebuilt once the history arrives; the
  // home preview is refreshed either way. The chat lock is checked even when there is no chat
  // controller.
  if (_chatController != nullptr) {
    engine::Handle<ChatPage> self(this);
    _chatController->LoadChatHistory(
        [self, isFullUpdate] {
          if (!self) return;
          if (isFullUpdate) self->FillMessages(TypeChat::Common, true, false);
          self->FillLastMsgOnHome();
        },
        25);
  }
  if (_admin != nullptr) _admin->CheckIsChatAvailable(false);
}

void ChatPage::LoadAllHistories() {
  if (_chatController != nullptr) {
    engine::Handle<ChatPage> self(this);
    _chatController->LoadAllChatHistories([self] {
      if (!self) return;
      self->FillMessages(TypeChat::Common, true, false);
      self->FillLastMsgOnHome();
    });
  }
  if (_admin != nullptr) _admin->CheckIsChatAvailable(false);
}

// Clears the controller's data first, then loads with isFullUpdate false, so the arriving history
// refreshes the home preview but does not itself rebuild the open list.
void ChatPage::ResetChatHistory() {
  if (_chatController != nullptr) _chatController->Reset();
  LoadChatHistory(false);
}

// Also releases the send lock, so a message whose answer has not come back does not keep the input
// blocked after the reset. The load waits for FullReloadWait, and the handle is tested because the
// page may be destroyed in the meantime.
void ChatPage::OnFullUpdate() {
  if (_chatController != nullptr) _chatController->Reset();
  _chatMsgSended = false;
  engine::Handle<ChatPage> self(this);
  engine::Timers::After(
      S::FullReloadWait,
      [self] {
        if (self) self->LoadChatHistory(true);
      },
      engine::TimeKind::Unscaled, gameObject().Id());
}

void ChatPage::OnMainChatDeletedMessage(std::int64_t id) {
  // The removal has to come first, because both the list refill and the home preview read the
  // controller's common buffer and would otherwise show the deleted message again.
  if (_chatController != nullptr) _chatController->RemoveMainMessage(id);
  FillMessages(TypeChat::Common, false, false);
  FillLastMsgOnHome();
  // The last lines leave the deleted message at once.
  if (auto* preview = ChatHomePreview::Instance()) {
    if (preview->lastMessages && _chatController != nullptr) {
      // An empty result is written too, so deleting the only remaining line clears the label.
      // FillLastMessages differs here: it keeps the old text when there is nothing to show.
      preview->lastMessages->text(LastLinesText(_chatController->LastChatMessages()));
    }
  }
}

// ---------------------------------------------------------------- new messages

void ChatPage::OnNewMessage(Message) {
  // The preview follows new main messages whichever page is open; the sound and the refill need
  // the common chat to be the current type.
  FillLastMsgOnHome();
  if (_chatWindowActive && chatType == TypeChat::Common) {
    PlayChatSound();
    FillMessages(TypeChat::Common, false, false);
  }
}

// League chat counts as shown on two pages, Leagues and ChatLeague, while party and captain-party
// chat each have one. When the list is not shown there is neither a sound nor a refill, and the
// message waits in the controller's buffer for the next one.
void ChatPage::OnNewGroupMessage(TypeChat kind, NavigationPageTypes page) {
  const NavigationPageTypes current = CurrentPage();
  const bool shown = current == page || (kind == TypeChat::League && current == NavigationPageTypes::ChatLeague);
  if (!shown) return;
  PlayChatSound();
  FillMessages(kind, false, false);
}

void ChatPage::OnNewLeagueMessage(Message) { OnNewGroupMessage(TypeChat::League, NavigationPageTypes::Leagues); }
void ChatPage::OnNewPartyMessage(Message) { OnNewGroupMessage(TypeChat::Party, NavigationPageTypes::Party); }
void ChatPage::OnNewCapPartyMessage(Message) {
  OnNewGroupMessage(TypeChat::CapParty, NavigationPageTypes::PartyCaptains);
}

void ChatPage::OnFillLeague() { FillMessages(TypeChat::League, true, true); }
void ChatPage::OnFillParty() { FillMessages(TypeChat::Party, true, true); }
void ChatPage::OnFillCapParty() { FillMessages(TypeChat::CapParty, true, true); }
void ChatPage::OnFillLeagueSilent() { FillMessages(TypeChat::League, false, false); }
void ChatPage::OnFillPartySilent() { FillMessages(TypeChat::Party, false, false); }
void ChatPage::OnFillCapPartySilent() { FillMessages(TypeChat::CapParty, false, false); }
void ChatPage::ResetChatHistoryEvent() { ResetChatHistory(); }

// ---------------------------------------------------------------- refills

void ChatPage::FillMessages(TypeChat kind, bool fromLoad, bool fromShow) {
  ChatList& list = List(kind);
  if (!list.content || _chatController == nullptr) return;
  engine::Handle<ChatPage> self(this);
  // A refill after a load waits its turn. While the list is marked as rebuilding, it tries again
  // every RebuildPoll with the same arguments; once the mark is gone, it sets it and rebuilds
  // after LoadWait. Other refills skip the queue and rebuild within this call, so a new or deleted
  // message shows at once.
  if (fromLoad) {
    if (list.rebuilding) {
      engine::Timers::After(
          S::RebuildPoll,
          [self, kind, fromShow] {
            if (self) self->FillMessages(kind, true, fromShow);
          },
          engine::TimeKind::Unscaled, gameObject().Id());
      return;
    }
    list.rebuilding = true;
    engine::Timers::After(
        S::LoadWait,
        [self, kind, fromShow] {
          if (self) self->Rebuild(kind, true, fromShow);
        },
        engine::TimeKind::Unscaled, gameObject().Id());
    return;
  }
  list.rebuilding = true;
  Rebuild(kind, false, fromShow);
}

// Empties the list and builds it again from the controller's buffer. The bubbles are taken newest
// first, from the end of the sorted messages. A failure is only logged, so the timer at the end
// still starts and the list is released.
void ChatPage::Rebuild(TypeChat kind, bool fromLoad, bool fromShow) {
  ChatList& list = List(kind);
  try {
    engine::GameObject* holder = list.content ? &list.content->gameObject() : nullptr;
    if (holder != nullptr && _chatController != nullptr) {
      // Measured before the bubbles go back to the pools, since an emptied list no longer tells
      // where the reader was. Position 0 is the bottom, so a value under FollowBottom means the
      // reader was following the newest messages.
      const bool nearBottom = list.scroll && list.scroll->verticalNormalizedPosition() < S::FollowBottom;
      _poolOther->ReturnAll(holder);
      _poolMy->ReturnAll(holder);
      std::vector<Message>* messages = nullptr;
      std::vector<Message> group;
      Models::ChatBuffer* buffer = nullptr;
      switch (kind) {
        case TypeChat::Common: messages = &_chatController->MetaChatBufferCommon(); break;
        case TypeChat::League: buffer = &_chatController->MetaChatBufferLeague(); break;
        case TypeChat::Party: buffer = &_chatController->MetaChatBufferParty(); break;
        case TypeChat::CapParty: buffer = &_chatController->MetaChatBufferCapParty(); break;
      }
      // The group chats sort inside their buffer and are then drawn from a copy. The common chat
      // has no such wrapper, so its vector is sorted in place in the controller; the stable sort
      // keeps messages with equal times in the order they had.
      if (buffer != nullptr) {
        buffer->SortByTime();
        group = buffer->Messages();
        messages = &group;
      } else {
        std::stable_sort(messages->begin(), messages->end(),
                         [](const Message& a, const Message& b) { return a->Time < b->Time; });
      }
      const bool animateAll = fromShow || list.firstLoad;
      for (std::size_t n = messages->size(); n-- > 0;) {
        const Message& msg = (*messages)[n];
        if (!msg) continue;
        engine::ObjectPool& pool = IsMine(*msg) ? *_poolMy : *_poolOther;
        engine::GameObject* item = pool.Take(holder, true);
        auto* bubble = item != nullptr ? item->GetComponent<ChatMessageRenderer>() : nullptr;
        if (bubble == nullptr) continue;
        const bool newest = n + 1 == messages->size();
        // Bubbles get 0 or -1 here. With three old messages and one new one, outside a load and a
        // first fill, the new one (n = 3) gets 0 and the others -1. On a show or a first fill all
        // four get 0; on a later load that is not a show, all four get -1.
        bubble->SetChatData(msg, animateAll || (newest && !fromLoad) ? 0 : -1, false);
      }
      // A group chat is marked read only if its holder is really visible, so a refill in a hidden
      // view leaves the unread state alone.
      if (buffer != nullptr && holder->activeInHierarchy()) buffer->MarkRead();
      // An empty refill keeps the flag, so the first one that has messages still counts as the
      // first load.
      if (!messages->empty()) list.firstLoad = false;
      // Jumps to the newest message after a load, after a change of chat type or when the reader
      // was already near the bottom. Otherwise the position is left alone, so someone reading
      // older messages is not pulled away by a new one.
      if (chatType != _lastChat || fromLoad || nearBottom) ScrollToNewest(kind);
      if (kind == TypeChat::Common) _lastChat = chatType;
    }
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("ChatPage: a refill stopped: ") + error.what());
  }
  engine::Handle<ChatPage> self(this);
  // The mark stays for RebuildHold after the refill, which spaces out queued loads. This timer
  // must start after a failed refill too, because a list that stays marked would keep every later
  // load polling without end.
  engine::Timers::After(
      S::RebuildHold,
      [self, kind] {
        if (self) self->List(kind).rebuilding = false;
      },
      engine::TimeKind::Unscaled, gameObject().Id());
}

// Scrolls at the end of each of the next two frames, because the new bubbles may not have their
// final size after the first. Each pass updates the canvases before setting the position, so that
// 0 refers to the current content height. The common chat's shadow goes only with the second pass.
void ChatPage::ScrollToNewest(TypeChat kind) {
  engine::Handle<ChatPage> self(this);
  const auto settle = [self, kind](bool last) {
    if (!self) return;
    ChatList& list = self->List(kind);
    engine::Canvas::ForceUpdateCanvases();
    if (list.scroll) list.scroll->verticalNormalizedPosition(0);
    if (last && kind == TypeChat::Common && self->chatShadow) self->chatShadow->SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
  };
  engine::Timers::NextFrame(1, [settle] { settle(false); }, engine::FramePoint::EndOfFrame, gameObject().Id());
  engine::Timers::NextFrame(2, [settle] { settle(true); }, engine::FramePoint::EndOfFrame, gameObject().Id());
}

// ---------------------------------------------------------------- home preview

void ChatPage::FillLastMsgOnHome() {
  ChatHomePreview* preview = ChatHomePreview::Instance();
  if (preview == nullptr) return;
  Bind(*preview);
  const bool wanted = DeviceSettings::Store().GetInt(ChatOnMainPrefs, 1) == 1;
  // Set without notifying, because the toggle's listener calls OnMainChatChanged, which saves the
  // setting and comes straight back to this method.
  if (preview->_chatOnMainToggle) preview->_chatOnMainToggle->SetIsOnWithoutNotify(wanted);
  if (preview->_lastMessage) preview->_lastMessage->SetActive(wanted);
  auto* checklist = Pages::TutorialTasksPage::Instance();
  const bool tutorShown =
      checklist != nullptr && checklist->ButtonShown(Pages::TutorialTasksPage::Mode::Main);
  if (preview->_lineSeparator) preview->_lineSeparator->SetActive(wanted && tutorShown);
  if (_chatController == nullptr) return;
  const auto& main = _chatController->MetaChatBufferCommon();
  // Searches for the latest time instead of taking the last entry, so the preview does not depend
  // on Rebuild having sorted the buffer. Of several messages with the same latest time, the first
  // in the buffer wins.
  const auto newest = std::max_element(main.begin(), main.end(), [](const Message& a, const Message& b) {
    return a->Time < b->Time;
  });
  if (newest == main.end()) {
    // Nothing left to preview (the last one was deleted): both bubbles go.
    if (preview->_lastMyMessage) preview->_lastMyMessage->gameObject().SetActive(false);
    if (preview->_lastOtherMessage) preview->_lastOtherMessage->gameObject().SetActive(false);
    return;
  }
  const bool mine = IsMine(**newest);
  ChatMessageRenderer* shown = mine ? preview->_lastMyMessage.Get() : preview->_lastOtherMessage.Get();
  ChatMessageRenderer* hidden = mine ? preview->_lastOtherMessage.Get() : preview->_lastMyMessage.Get();
  if (hidden != nullptr) hidden->gameObject().SetActive(false);
  if (shown != nullptr) {
    shown->gameObject().SetActive(true);
    shown->SetChatData(*newest, 0, true);
  }
}

void ChatPage::OnMainChatChanged(bool isOn) {
  DeviceSettings::SetInt(ChatOnMainPrefs, isOn ? 1 : 0);
  FillLastMsgOnHome();
}

void ChatPage::HideChat() {
  DeviceSettings::SetInt(ChatOnMainPrefs, 0);
  FillLastMsgOnHome();
}

// Missing and empty messages are skipped, so they leave no blank lines: "hi", "" and "yo" give
// "hi", a break, "yo" and a break. The result is empty when no line has text, which
// FillLastMessages relies on.
std::string ChatPage::LastLinesText(const std::vector<Message>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!line || line->Message.empty()) continue;
    text += engine::EscapeRichText(line->Message);
    text += '\n';
  }
  return text;
}

void ChatPage::FillLastMessages() {
  if (_chatController == nullptr) return;
  _chatController->RebuildCommonBuffer();
  const std::string text = LastLinesText(_chatController->LastChatMessages());
  ChatHomePreview* preview = ChatHomePreview::Instance();
  if (!text.empty() && preview != nullptr && preview->lastMessages) preview->lastMessages->text(text);
}

// ---------------------------------------------------------------- typing

void ChatPage::OnShowKeyboard() {
  engine::KeyboardOptions options;
  options.autocorrection = false;
  keyboard = engine::ScreenKeyboard::Open(textLabel, options);
  UpdateInputText();
}

void ChatPage::OnShowKeyboardButtonClickHandler() {
  // On a desktop the input box is the keyboard's text field and this button
  // its done key: an open keyboard finishes, and the frame step sends.
  if (keyboard && keyboard->Active()) {
    engine::ScreenKeyboard::PressEnter();
    return;
  }
  // With no open keyboard, text still in textLabel is a message that has not gone out, for example
  // one put back after a NotConnected answer. The button then sends it again; only an empty label
  // opens the keyboard.
  if (textLabel.empty()) {
    keyboard = engine::ScreenKeyboard::Open(textLabel, engine::KeyboardOptions{});
    UpdateInputText();
    return;
  }
  const std::string pending = textLabel;
  ForgetKeyboard();
  SendChatMessage(pending);
}

// One message at a time: the flag set here drops further calls until the controller answers or a
// full update resets it. An empty text or a missing controller releases it at once, since no
// answer would come to do so.
void ChatPage::SendChatMessage(const std::string& msg) {
  if (_chatMsgSended) return;
  _chatMsgSended = true;
  if (msg.empty() || _chatController == nullptr) {
    _chatMsgSended = false;
    return;
  }
  engine::Handle<ChatPage> self(this);
  // The text is captured by value because FrameStep passes textLabel itself, and this callback
  // overwrites or clears that field. Every result other than NotConnected empties the input.
  const auto done = [self, msg](ChatController::SendResult result) {
    if (!self) return;
    self->_chatMsgSended = false;
    if (result == ChatController::SendResult::NotConnected) {
      // Kept for another try; nothing was listed locally.
      self->textLabel = msg;
      if (auto* popups = Popups::PopupsManager::Instance()) {
        if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
          popup->HideButtons(true, false).SetTitle(NetworkErrorAlert, true);
        }
      }
    } else {
      self->textLabel.clear();
    }
    self->UpdateInputText();
  };
  switch (chatType) {
    case TypeChat::Party: _chatController->SendPartyChatMessage(msg, done); break;
    case TypeChat::CapParty: _chatController->SendCapPartyChatMessage(msg, done); break;
    case TypeChat::League: _chatController->SendLeagueChatMessage(msg, done); break;
    case TypeChat::Common: _chatController->SendChatMessage(msg, done); break;
  }
}

void ChatPage::ForgetKeyboard() { keyboard.reset(); }

void ChatPage::UpdateInputText() {
  if (!inputText) return;
  // Shows the live keyboard text while the keyboard is active and the kept text otherwise. The
  // label reads rich text, so the player's own input is escaped as well and a typed tag appears as
  // plain characters.
  const std::string& shown = keyboard && keyboard->Active() ? keyboard->Text() : textLabel;
  inputText->text(engine::EscapeRichText(shown));
}

// Passes the frame's key events on only when this page's keyboard is the one currently open, so
// typing meant for another input does not land here. Active is tested again before each event
// because Enter or Escape can end the keyboard partway through; the rest of that frame's events
// are then dropped.
void ChatPage::FeedKeyboard() {
  if (!keyboard || !keyboard->Active() || engine::ScreenKeyboard::Current() != keyboard) return;
  for (const engine::InputEvent& e : engine::Input::FrameEvents()) {
    if (!keyboard->Active()) break;
    if (e.kind == engine::InputEvent::Kind::Text) {
      engine::ScreenKeyboard::TypeText(e.text);
    } else if (e.kind == engine::InputEvent::Kind::KeyDown) {
      if (e.key == engine::KeyCode::Backspace) {
        engine::ScreenKeyboard::Backspace();
      } else if (e.key == engine::KeyCode::Return || e.key == engine::KeyCode::KeypadEnter) {
        engine::ScreenKeyboard::PressEnter();
      } else if (e.key == engine::KeyCode::Escape) {
        engine::ScreenKeyboard::PressEscape();
      }
    }
  }
}

int ChatPage::GetKeyboardSize() {
  const int height = engine::ScreenKeyboard::Height();
  return height > 0 ? height : 0;
}

engine::Rect ChatPage::GetScreenRect(const engine::RectTransform& rectTransform, const engine::Canvas* canvas) {
  const auto corners = rectTransform.GetWorldCorners();
  const engine::Camera* camera = canvas != nullptr && canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay
                                     ? canvas->worldCamera()
                                     : nullptr;
  // Corner 1 is the top left and corner 3 the bottom right, and their y grows upwards. On a screen
  // 1920 high, corner heights of 1800 and 300 become top 120 and bottom 1620, a rectangle 1500
  // high.
  const engine::Vector2 topLeft = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
  const engine::Vector2 bottomRight = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
  const float height = static_cast<float>(engine::Screen::height());
  const float top = height - topLeft.y;
  const float bottom = height - bottomRight.y;
  return {topLeft.x, top, bottomRight.x - topLeft.x, bottom - top};
}

float ChatPage::KeyboardLift(float keyboardHeight, float screenHeight, float rectBottom, float canvasChildHeight) {
  if (screenHeight <= 0) return 0;
  // Both heights become percentages of the screen, so pixels can be turned into canvas units. A
  // keyboard of 800 on a screen of 2000 covers 40, and a list ending at 1800 has 10 below it; with
  // a child height of 1600 the lift is 30 * 16 = 480 plus the extra. A keyboard of 200 covers just
  // those 10 and gives 0.
  const float kbPct = keyboardHeight / screenHeight * 100;
  const float belowPct = (screenHeight - rectBottom) / screenHeight * 100;
  if (kbPct <= belowPct) return 0;
  return (kbPct - belowPct) * (canvasChildHeight / 100) + S::KeyboardLiftExtra;
}

void ChatPage::FrameStep() {
  TypeChat handled = TypeChat::Common;
  switch (CurrentPage()) {
    case NavigationPageTypes::Leagues:
    case NavigationPageTypes::ChatLeague: handled = TypeChat::League; break;
    case NavigationPageTypes::Party: handled = TypeChat::Party; break;
    case NavigationPageTypes::PartyCaptains: handled = TypeChat::CapParty; break;
    default: break;
  }
  // On a group page the type is set again every frame, so a message typed there goes to that
  // page's chat. Other pages leave it as it was.
  if (handled != TypeChat::Common) chatType = handled;
  ChatList& list = List(handled);
  engine::RectTransform* rect = list.rect.Get();

  // Runs before the status check, so Enter or Escape pressed in this frame is acted on in the same
  // frame.
  FeedKeyboard();
  if (keyboard) {
    const engine::KeyboardStatus status = keyboard->Status();
    if (status == engine::KeyboardStatus::Canceled || status == engine::KeyboardStatus::LostFocus) {
      ForgetKeyboard();
      textLabel.clear();
      UpdateInputText();
    } else if (status == engine::KeyboardStatus::Done) {
      // The text must be read before the keyboard is forgotten. If nothing is left once the emoji
      // are removed, nothing is sent. If an earlier message is still waiting for its answer, this
      // send is dropped and the text stays in textLabel.
      textLabel = UISettings::RemoveEmoji(keyboard->Text());
      ForgetKeyboard();
      if (!textLabel.empty()) SendChatMessage(textLabel);
      UpdateInputText();
    } else {
      UpdateInputText();
      const int k = GetKeyboardSize();
      const float screenHeight = static_cast<float>(engine::Screen::height());
      if (k == 0 || screenHeight <= 0 || rect == nullptr) return;
      // The lift from the previous frame is undone and the layout updated before measuring.
      // Otherwise the list's bottom edge would already include the old lift, and the result would
      // change from frame to frame.
      rect->offsetMin({rect->offsetMin().x, 0});
      engine::Canvas::ForceUpdateCanvases();
      engine::Canvas* canvas = rect->gameObject().GetComponentInParent<engine::Canvas>();
      if (canvas != nullptr && canvas->rootCanvas() != nullptr) canvas = canvas->rootCanvas();
      const engine::Rect screenRect = GetScreenRect(*rect, canvas);
      float childHeight = 0;
      if (canvas != nullptr && canvas->gameObject().transform().childCount() > 0) {
        if (auto* child = engine::RectTransform::Of(&canvas->gameObject().transform().GetChild(0)->gameObject())) {
          childHeight = child->rect().height;
        }
      }
      const float lift = KeyboardLift(static_cast<float>(k), screenHeight, screenRect.y + screenRect.height, childHeight);
      rect->offsetMin({rect->offsetMin().x, lift});
      return;
    }
  }
  // Reached when no keyboard is open any more. A list that is still lifted drops back to the
  // bottom edge and scrolls to the newest message; the test against 0 keeps this from running
  // every frame.
  if (rect != nullptr && rect->offsetMin().y != 0) {
    rect->offsetMin({rect->offsetMin().x, 0});
    engine::Canvas::ForceUpdateCanvases();
    if (list.scroll) list.scroll->verticalNormalizedPosition(0);
    engine::Canvas::ForceUpdateCanvases();
  }
}

// ---------------------------------------------------------------- chat lock

void ChatPage::OnChatAvailable() {
  // Without an admin controller the chat counts as open. A locked chat therefore implies that
  // _admin is set, which is why the lock time below is read without another check.
  const bool available = _admin == nullptr || _admin->IsChatAvailable();
  if (!available && lockTimerPanel) {
    lockTimerPanel->text(GameTimer::GetGameTimeString(GameTimer::TimeLeftSeconds(_admin->EndChatLockedTime())));
  }
  if (sendMsgChatBox) sendMsgChatBox->SetActive(available);
  if (lockChatBox) lockChatBox->SetActive(!available);
}

void ChatPage::OnSecondsTick() {
  if (_admin == nullptr || _admin->IsChatAvailable()) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(_admin->EndChatLockedTime());
  // A remaining time of 0 is still shown on the panel; only the first negative value asks the
  // admin controller to check again and then refreshes the input and lock boxes.
  if (left < 0) {
    _admin->CheckIsChatAvailable(true);
    OnChatAvailable();
    return;
  }
  if (lockTimerPanel) lockTimerPanel->text(GameTimer::GetGameTimeString(left));
}

}  // namespace Tamvire::Game::Views::Chat
