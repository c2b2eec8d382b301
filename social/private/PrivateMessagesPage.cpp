/*
 * Drives the private chat list, the open chat and the blacklist over one controller that holds
 * their data. The open, delete and blacklist buttons of a row raise bus events with a user id, and
 * the page's own listeners answer them through the controller. Controller answers come in
 * callbacks that hold a handle to the page and stop when it is gone. Page changes decide which
 * list is reloaded, and Update feeds the on-screen keyboard and sends its text when it is done.
 */
#include "social/private/PrivateMessagesPage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RichText.h"
#include "game/social/PrivateMessagesController.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/UISettings.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "social/private/PrivateLogo.h"
#include "social/private/PrivateMessageTexts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Private {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Controllers::PrivateMessagesController;
using Models::PrivateChatModel;
using ZRTools::Localization::LocaleManager;
using Chat::ChatMessageRenderer;

// Bus event names. StartPrivateChat carries a team, the others the companion's user id; the sender
// and the listener of a name must agree on that payload type.
constexpr std::string_view kStartPrivateChat = "StartPrivateChat";
constexpr std::string_view kStartClear = "StartClearChatHistory";
constexpr std::string_view kOpenChat = "OpenChatEvt";
constexpr std::string_view kAddToBlackList = "AddToBlackList";
constexpr std::string_view kRemoveFromBlackList = "RemoveFromBlackList";

// An unset label is skipped, so a row or page lacking one still fills its other parts.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

void PlayClick() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
}

void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

}  // namespace

// ---------------------------------------------------------------- rows

void PrivateChatItemRenderer::SetData(const PrivateChatModel& model) {
  // Kept for IsChatForUser, by which the page later finds the row for a new message, a read mark
  // or a deletion.
  userId_ = model.User.UserId();
  Write(teamName, engine::EscapeRichText(model.User.Name()));
  PrivateLogo::Draw(teamLogo.Get(), model.User.Logo(), model.User.LogoColor(), model.User.LogoSaturation());
  // Green when online, grey otherwise. Set only here, so UpdateView leaves the mark as it was.
  if (_online) _online->color(model.User.IsOnline() ? engine::Color{0.3f, 0.9f, 0.3f, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
  UpdateView(model);
}

void PrivateChatItemRenderer::UpdateView(const PrivateChatModel& model) {
  // The preview is cut first and escaped after, so the cut cannot split an escape and the limit
  // counts what the reader sees. A chat without a last message shows an empty preview.
  Write(messageText,
        engine::EscapeRichText(model.LastMessage ? PrivateMessageTexts::PreviewText(model.LastMessage->Text) : ""));
  if (indicatorMessage) indicatorMessage->SetActive(!model.IsRead);
}

void BlackListItemRenderer::SetData(const BrelloqDraskel::Data::DataModels::BlackListUserDataModel& model,
                                    bool isActiveBack) {
  userId_ = model.Id;
  if (backImage) backImage->enabled(isActiveBack);
  Write(teamName, engine::EscapeRichText(model.Name));
  PrivateLogo::Draw(teamLogo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
}

// ---------------------------------------------------------------- page

void PrivateMessagesPage::Awake() {
  _instance = engine::Handle<PrivateMessagesPage>(this);
  Controllers::IGameRoot* root = GameRoot::Instance();
  // Without a game root this stays null, so each entry point tests it before use, while the
  // callbacks rely on having been started through it.
  _controller = root != nullptr ? root->GetController<PrivateMessagesController>() : nullptr;
  Bus& bus = Bus::Instance();
  // These listeners capture the plain page pointer, not a handle, so OnDestroy must take them off
  // the bus; one left behind would run on a destroyed page. An event added here needs its name in
  // OnDestroy's list too.
  bus.Add<EnemyTeamDto>(kStartPrivateChat, [this](const EnemyTeamDto& team) { OnStartPrivateChat(team); });
  bus.Add<engine::Guid>(kStartClear, [this](const engine::Guid& id) { OnStartClear(id); });
  bus.Add<engine::Guid>(kOpenChat, [this](const engine::Guid& id) { OnOpenChatEvt(id); });
  bus.Add<engine::Guid>(kAddToBlackList, [this](const engine::Guid& id) { OnAddToBlackList(id); });
  bus.Add<engine::Guid>(kRemoveFromBlackList, [this](const engine::Guid& id) { OnRemoveFromBlackList(id); });
  bus.Add<engine::Guid>(PrivateMessagesController::ReceiveNewMessage,
                        [this](const engine::Guid& id) { OnReceiveNewMessage(id); });
  bus.Add(PrivateMessagesController::UpdateAvailableMessages, [this] { UpdateIndicator(); });
  _listening = true;
  // The navigator may not exist yet. Start then tries once more, and _handlerAdded keeps the page
  // from registering twice.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->AddPageChangeHandler(this);
    _handlerAdded = true;
  }
}

void PrivateMessagesPage::Start() {
  engine::Handle<PrivateMessagesPage> self(this);
  // Binds a button to a page method through a handle, so a click after the page is destroyed does
  // nothing.
  const auto bind = [self](engine::Handle<engine::Button>& button, void (PrivateMessagesPage::*method)()) {
    if (button) button->onClick().AddListener([self, method] {
      if (self) (self.Get()->*method)();
    });
  };
  bind(closeChatButton, &PrivateMessagesPage::CloseChat);
  bind(buttonOpenKeyboard, &PrivateMessagesPage::OpenKeyboard);
  if (tabChats) tabChats->onClick().AddListener([] { Navigate(NavigationPageTypes::PrivateMessages); });
  if (tabBlackList) tabBlackList->onClick().AddListener([] { Navigate(NavigationPageTypes::BlackList); });
  if (auto* navigator = Navigation::PageNavigatorManager::Instance(); navigator != nullptr && !_handlerAdded) {
    navigator->AddPageChangeHandler(this);
    _handlerAdded = true;
  }
  UpdateIndicator();
}

void PrivateMessagesPage::OnDestroy() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->RemovePageChangeHandler(this);
  // Awake sets the flag after adding its listeners; if it never ran, there is nothing on the bus
  // to remove.
  if (!_listening) return;
  Bus& bus = Bus::Instance();
  for (std::string_view name : {kStartPrivateChat, kStartClear, kOpenChat, kAddToBlackList, kRemoveFromBlackList,
                                PrivateMessagesController::ReceiveNewMessage,
                                PrivateMessagesController::UpdateAvailableMessages}) {
    bus.RemoveType(name);
  }
}

void PrivateMessagesPage::UpdateIndicator() {
  if (_controller == nullptr) return;
  // Runs before the flag is read, so the indicator follows the chats' state after this update.
  _controller->UpdateLocalStateChats();
  if (indicatorNewMessages) indicatorNewMessages->SetActive(_controller->IsAvailableNewMessages());
}

void PrivateMessagesPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  // Both branches hide the open chat before reloading their list. OpenChat navigates to the
  // messages page as well, which is why it shows the chat only after navigating.
  if (selected == NavigationPageTypes::BlackList) {
    PlayClick();
    if (chat) chat->SetActive(false);
    RefreshBlackList();
  } else if (selected == NavigationPageTypes::PrivateMessages) {
    PlayClick();
    if (chat) chat->SetActive(false);
    RefreshChatList();
    // The empty callback means that the blacklist is only fetched here, not drawn.
    if (_controller != nullptr && _controller->NeedUpdateBlackList()) _controller->GetBlackList({});
  }
  if (keyboard) {
    // Hidden explicitly before the reference goes, since another holder could keep the keyboard
    // alive. Text typed so far is not sent, as Update no longer sees this keyboard.
    keyboard->Active(false);
    keyboard.reset();
  }
}

void PrivateMessagesPage::RefreshChatList() {
  if (_controller == nullptr) return;
  engine::Handle<PrivateMessagesPage> self(this);
  _controller->GetPrivateChats([self] {
    if (!self) return;
    PrivateMessagesPage& page = *self.Get();
    auto& chats = page._controller->Chats();
    // Read inside the callback, because a chat may have been opened while the request ran. Both
    // the list and the empty notice stay hidden behind an open chat.
    const bool open = page.ChatOpen();
    if (page.privateChatsScrollObj) page.privateChatsScrollObj->SetActive(!chats.empty() && !open);
    if (page.noChatsObj) page.noChatsObj->SetActive(chats.empty() && !open);
    if (chats.empty()) return;
    // Sorts the controller's own list, as chats is a reference. The rows are then appended in that
    // order, so they run newest first too.
    Models::SortNewestFirst(chats);
    for (auto& row : page.rows) {
      if (row) engine::Destroy(&row->gameObject());
    }
    page.rows.clear();
    for (const auto& c : chats) page.AddRow(c, false);
  });
}

// Creates a row under the list and records it in rows. With top set it goes first both on screen
// and in rows, which keeps the two orders alike.
void PrivateMessagesPage::AddRow(const PrivateChatModel& model, bool top) {
  if (!scrollChats) return;
  engine::Handle<engine::GameObject> object =
      engine::Resources::Instantiate("Private/ChatRow", &scrollChats->gameObject());
  auto* row = object ? object->GetComponent<PrivateChatItemRenderer>() : nullptr;
  if (row == nullptr) return;
  row->SetData(model);
  const engine::Guid id = model.User.UserId();
  // The buttons keep a copy of the id, not the model, as the chat list may be sorted or changed
  // while the row lives.
  const auto raise = [id](std::string_view event) { Bus::Instance().Call<engine::Guid>(event, id); };
  if (row->buttonOpenChat) row->buttonOpenChat->onClick().AddListener([raise] { raise(kOpenChat); });
  if (row->buttonDeleteHistory) row->buttonDeleteHistory->onClick().AddListener([raise] { raise(kStartClear); });
  if (row->buttonAddToBlackList) row->buttonAddToBlackList->onClick().AddListener([raise] { raise(kAddToBlackList); });
  if (row->buttonObuse) {
    row->buttonObuse->onClick().AddListener([] {
      if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) popups->AddPopup(PopupType::ObusePopup);
    });
  }
  if (top) object->SetSiblingIndex(0);
  rows.insert(top ? rows.begin() : rows.end(), engine::Handle<PrivateChatItemRenderer>(row));
}

void PrivateMessagesPage::LinkBlackListPage() {
  BlackListPage* other = BlackListPage::Instance();
  // Once scrollBlackList is set, later calls end here, which also keeps the tab from getting a
  // second click listener.
  if (other == nullptr || scrollBlackList) return;
  scrollBlackList = other->scrollBlackList;
  notListObj = other->notListObj;
  if (other->tabChats) other->tabChats->onClick().AddListener([] { Navigate(NavigationPageTypes::PrivateMessages); });
}

void PrivateMessagesPage::RefreshBlackList() {
  // Comes first because the callback below draws into the parts this borrows from the blacklist
  // page.
  LinkBlackListPage();
  if (_controller == nullptr) return;
  engine::Handle<PrivateMessagesPage> self(this);
  _controller->GetBlackList([self] {
    if (!self) return;
    PrivateMessagesPage& page = *self.Get();
    const auto& list = page._controller->BlackList();
    // A list not loaded yet and a loaded one without entries count the same: the notice is shown
    // and the old rows are still removed.
    const bool empty = !list || list->empty();
    if (page.notListObj) page.notListObj->SetActive(empty);
    for (auto& row : page.blackRows) {
      if (row) engine::Destroy(&row->gameObject());
    }
    page.blackRows.clear();
    if (empty) return;
    // The stripe alternates from the first row: indexes 0, 2 and 4 have the background, 1 and 3 do
    // not.
    for (std::size_t i = 0; i < list->size(); ++i) page.AddBlackRow((*list)[i], i % 2 == 0);
  });
}

void PrivateMessagesPage::AddBlackRow(const BrelloqDraskel::Data::DataModels::BlackListUserDataModel& entry, bool back) {
  if (!scrollBlackList) return;
  engine::Handle<engine::GameObject> object =
      engine::Resources::Instantiate("Private/BlackListRow", &scrollBlackList->gameObject());
  auto* row = object ? object->GetComponent<BlackListItemRenderer>() : nullptr;
  if (row == nullptr) return;
  row->SetData(entry, back);
  const engine::Guid id = entry.Id;
  if (row->buttonRemoveFromList) {
    row->buttonRemoveFromList->onClick().AddListener([id] { Bus::Instance().Call<engine::Guid>(kRemoveFromBlackList, id); });
  }
  blackRows.emplace_back(row);
}

// ---------------------------------------------------------------- open chat

void PrivateMessagesPage::OnOpenChatEvt(const engine::Guid& userId) {
  // The event brings only an id, so the team record is filled from the chat; an id without a chat
  // opens nothing.
  const PrivateChatModel* found = _controller != nullptr ? _controller->GetChatByUserId(userId) : nullptr;
  if (found == nullptr) return;
  EnemyTeamDto m;
  m.Id = found->User.UserId();
  m.Name = found->User.Name();
  m.LogoId = found->User.Logo();
  m.LogoColor = found->User.LogoColor();
  m.LogoSaturation = found->User.LogoSaturation();
  OpenChat(m);
}

void PrivateMessagesPage::OpenChat(const EnemyTeamDto& m) {
  if (_controller == nullptr) return;
  // Forgets the way back to an earlier team card. OnStartPrivateChat sets it after this call, so
  // setting it before would lose it.
  _cardTeam.reset();
  Navigate(NavigationPageTypes::PrivateMessages);
  if (noChatsObj) noChatsObj->SetActive(false);
  if (privateChatsScrollObj) privateChatsScrollObj->SetActive(false);
  if (chat) chat->SetActive(true);
  // Also raises the fill generation, so it must come before the copy taken below; bubbles still
  // due for the previous chat are then dropped.
  ClearBubbles();
  engine::Log::Info("Need Open chat {0} {1} {2}", m.Id.ToString(), m.LogoColor.value_or(0), m.LogoSaturation.value_or(0));
  if (_controller->GetChatByUserId(m.Id) != nullptr) {
    engine::Handle<PrivateMessagesPage> self(this);
    const engine::Guid id = m.Id;
    const int generation = _fillGeneration;
    _controller->LoadChatMessages(id, [self, id, generation] {
      // An answer for a chat closed or replaced in the meantime has an older generation and is
      // ignored.
      if (!self || self->_fillGeneration != generation) return;
      const PrivateChatModel* loaded = self->_controller->GetChatByUserId(id);
      if (loaded == nullptr) return;
      // The newest at the bottom first, then one older above it every 10 ms.
      const std::vector<Models::PrivateMessageModel> messages = loaded->Messages;
      // With three messages, index 2 is added at 0 ms, index 1 at 10 ms and index 0 at 20 ms. Each
      // timer holds its own copy of the message, so later changes to the chat do not touch it.
      for (int i = static_cast<int>(messages.size()) - 1, step = 0; i >= 0; --i, ++step) {
        engine::Timers::After(0.01f * static_cast<float>(step), [self, generation, message = messages[i], i] {
          // Tested again for each bubble, since the chat can be closed or switched between two of
          // them.
          if (!self || self->_fillGeneration != generation) return;
          self->AddBubble(message, i);
          // The bubble just added is taken as the last child and moved to the top, above the newer
          // ones. After indexes 2, 1 and 0 the holder reads 0, 1, 2 downwards.
          if (self->scrollChat && self->scrollChat->gameObject().transform().childCount() > 0) {
            self->scrollChat->gameObject().transform().GetChild(self->scrollChat->gameObject().transform().childCount() - 1)
                ->gameObject().SetSiblingIndex(0);
          }
        }, engine::TimeKind::Unscaled);
      }
    });
  } else {
    // First contact with this team: the chat is added to the controller's list before MarkRead
    // below looks it up. The notice stays until AddBubble brings the first message.
    _controller->Chats().emplace_back(m);
    if (noMessages) noMessages->SetActive(true);
  }
  Write(teamName, engine::EscapeRichText(m.Name));
  PrivateLogo::Draw(logoTeam.Get(), m.LogoId.value_or(0), m.LogoColor.value_or(0), m.LogoSaturation.value_or(0));
  // Incoming and sent messages are matched against this current chat, so it must change together
  // with the chat on screen.
  _controller->SetCurrentChat(m.Id);
  MarkRead(m.Id);
}

void PrivateMessagesPage::ClearBubbles() {
  // Raised before the holder is tested, so pending fills stop even without a holder.
  ++_fillGeneration;
  if (!scrollChat) return;
  auto& holder = scrollChat->gameObject().transform();
  // Runs backwards, so the remaining indexes stay valid whether or not a destroyed child leaves
  // the holder at once.
  for (int i = holder.childCount() - 1; i >= 0; --i) engine::Destroy(&holder.GetChild(i)->gameObject());
}

// Adds one bubble under the chat holder, with one template for the companion's messages and
// another for the player's own. Placing it above older or newer bubbles is left to the caller.
void PrivateMessagesPage::AddBubble(const Models::PrivateMessageModel& message, int idx) {
  if (!scrollChat) return;
  const auto invite = Models::PrivateInvite::Parse(message.Text);
  const std::string_view templateName = message.fromCompanion ? Chat::ChatStyle::OtherBubbleTemplate
                                                              : Chat::ChatStyle::MyBubbleTemplate;
  engine::Handle<engine::GameObject> object =
      engine::Resources::Instantiate(std::string(templateName), &scrollChat->gameObject());
  auto* bubble = object ? object->GetComponent<ChatMessageRenderer>() : nullptr;
  if (bubble == nullptr) return;
  // With only two people in the chat the sender is clear, so the name is hidden and the click menu
  // is turned off.
  bubble->_menuOnClick = false;
  if (bubble->_teamName) bubble->_teamName->gameObject().SetActive(false);
  const std::string time = ChatMessageRenderer::TimeText(engine::DateTime::FromUnixTimeSeconds(message.Time));
  bubble->SetPmData(PrivateMessageTexts::MessageText(message.Text), time, idx);
  // Only a received invitation is passed to SetInvite, with type 0 as league, 1 as party and any
  // other value as captain party. For the player's own invitation or a plain text the invite
  // button is hidden.
  if (invite && message.fromCompanion) {
    const int type = invite->type;
    bubble->SetInvite(type == 0   ? Chat::GlobalInviteTypes::League
                      : type == 1 ? Chat::GlobalInviteTypes::Party
                                  : Chat::GlobalInviteTypes::CaptainParty);
  } else if (bubble->_inviteButton) {
    bubble->_inviteButton->gameObject().SetActive(false);
  }
  if (noMessages) noMessages->SetActive(false);
}

void PrivateMessagesPage::MarkRead(const engine::Guid& userId) {
  const PrivateChatModel* found = _controller != nullptr ? _controller->GetChatByUserId(userId) : nullptr;
  // An unknown chat or one already read needs no request.
  if (found == nullptr || found->IsRead) return;
  engine::Handle<PrivateMessagesPage> self(this);
  _controller->CheckPrivateChat(userId, found->Id, [self, userId] {
    if (!self) return;
    for (auto& row : self->rows) {
      // Looked up again instead of keeping the pointer from before the request, which a change to
      // the list could have made stale.
      const PrivateChatModel* c = self->_controller->GetChatByUserId(userId);
      if (row && c != nullptr && row->IsChatForUser(userId)) row->UpdateView(*c);
    }
    self->UpdateIndicator();
  });
}

void PrivateMessagesPage::OnStartPrivateChat(const EnemyTeamDto& team) {
  if (_controller == nullptr) return;
  engine::Handle<PrivateMessagesPage> self(this);
  // The chats are fetched first so that OpenChat can tell a known companion from a new one;
  // otherwise it could add a second chat for the same team.
  _controller->GetPrivateChats([self, team] {
    if (!self) return;
    auto* navigator = Navigation::PageNavigatorManager::Instance();
    // Taken before OpenChat navigates away, as this is the page CloseChat goes back to.
    const NavigationPageTypes before = navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
    self->OpenChat(team);
    self->_cardPage = before;
    self->_cardTeam = team;
  });
}

void PrivateMessagesPage::CloseChat() {
  if (_cardTeam) {
    // Copied and cleared before the card and the page change, since those calls may lead back into
    // this page. With or without a card, the chat is then closed below.
    const EnemyTeamDto team = *_cardTeam;
    _cardTeam.reset();
    if (showEnemyCard_) showEnemyCard_(team.Id);
    Navigate(_cardPage);
  }
  // Hidden before the refresh, because RefreshChatList keeps the list hidden while ChatOpen is
  // true.
  if (chat) chat->SetActive(false);
  ClearBubbles();
  RefreshChatList();
  if (keyboard) {
    keyboard->Active(false);
    keyboard.reset();
  }
}

// ---------------------------------------------------------------- messages

void PrivateMessagesPage::OnReceiveNewMessage(const engine::Guid& sender) {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // On the messages page a message from the open chat's companion becomes a bubble and is marked
  // read, one from somebody else changes only the indicator, and with no chat open the sender's
  // row is updated. On other pages just the sound plays.
  if (navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PrivateMessages) {
    const PrivateChatModel* found = _controller != nullptr ? _controller->GetChatByUserId(sender) : nullptr;
    if (ChatOpen()) {
      const PrivateChatModel* current = _controller != nullptr ? _controller->CurrentChat() : nullptr;
      if (current != nullptr && current->User.UserId() == sender && current->LastMessage) {
        AddBubble(*current->LastMessage, 0);
        MarkRead(sender);
      }
    } else if (found != nullptr) {
      auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && row->IsChatForUser(sender); });
      if (it == rows.end()) {
        AddRow(*found, false);
      } else {
        // The handle is copied before erase invalidates the iterator. The row then moves to the
        // front both in rows and on screen.
        engine::Handle<PrivateChatItemRenderer> row = *it;
        rows.erase(it);
        rows.insert(rows.begin(), row);
        row->gameObject().SetSiblingIndex(0);
        row->UpdateView(*found);
      }
    }
  } else if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) {
    sounds->OnPlaySFX("message");
  }
  UpdateIndicator();
}

// With localized set, title is a text key; otherwise it is finished text shown as it stands.
void PrivateMessagesPage::Alert(std::string_view title, bool localized, std::string_view noLabel) {
  if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) {
    if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
      popup->HideButtons(true, false).SetTitle(title, localized).SetButtonLabels({}, noLabel);
    }
  }
}

void PrivateMessagesPage::OnStartClear(const engine::Guid& userId) {
  const PrivateChatModel* found = _controller != nullptr ? _controller->GetChatByUserId(userId) : nullptr;
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  if (found == nullptr || popups == nullptr) return;
  // The ids are copied for the callbacks, because the chat pointer may no longer be valid when the
  // player answers the popup.
  const int chatId = found->Id;
  auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false);
  if (popup == nullptr) return;
  engine::Handle<PrivateMessagesPage> self(this);
  popup->SetTitle("game.main.privatemessages.popupalert.clearchat").SetButtonLabels("game.main.button.clear");
  popup->SetCallbacks([self, chatId, userId] {
    if (!self) return;
    // The row is removed only when the controller answers, and the page is tested again there, as
    // it may go between the confirmation and the answer.
    self->_controller->ClearChat(chatId, [self, userId] {
      if (!self) return;
      auto it = std::find_if(self->rows.begin(), self->rows.end(),
                             [&](const auto& row) { return row && row->IsChatForUser(userId); });
      if (it != self->rows.end()) {
        // Destroyed while the iterator is still valid; erase comes second.
        engine::Destroy(&(*it)->gameObject());
        self->rows.erase(it);
      }
      if (self->rows.empty()) {
        if (self->privateChatsScrollObj) self->privateChatsScrollObj->SetActive(false);
        if (self->noChatsObj) self->noChatsObj->SetActive(true);
      }
      self->UpdateIndicator();
    });
  });
}

void PrivateMessagesPage::OnAddToBlackList(const engine::Guid& userId) {
  const PrivateChatModel* found = _controller != nullptr ? _controller->GetChatByUserId(userId) : nullptr;
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  if (found == nullptr || popups == nullptr) return;
  const LocaleManager& locale = LocaleManager::Instance();
  // Two texts are joined, so the title is built here and passed as not localized. The name is
  // escaped because it is another player's words inside rich text.
  const std::string title =
      locale.GetText("game.main.privatemessages.popup.title.senttoblacklist") + "\n\n" +
      engine::TextFormat::Format(locale.GetText("game.main.privatemessages.description.notreceivedmessages"),
                                 engine::EscapeRichText(found->User.Name()))
          .text;
  auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false);
  if (popup == nullptr) return;
  popup->HideButtons(false, true).SetTitle(title, false).SetButtonLabels("game.common.send");
  popup->SetHolderVisibility("Button Close", true);
  engine::Handle<PrivateMessagesPage> self(this);
  popup->SetCallbacks([self, userId] {
    if (!self) return;
    self->_controller->ChangeBlackListUser(userId, true, [self](bool ok) {
      // Nothing is drawn after a failure or while the list is missing or empty, as back() needs an
      // entry.
      if (!self || !ok || !self->_controller->BlackList() || self->_controller->BlackList()->empty()) return;
      const auto& list = *self->_controller->BlackList();
      // The new entry is taken as the last, at index size - 1, so an odd size means an even index.
      // The third entry has size 3 and index 2 and gets the stripe, as in RefreshBlackList.
      self->AddBlackRow(list.back(), list.size() % 2 == 1);
    });
  });
}

void PrivateMessagesPage::OnRemoveFromBlackList(const engine::Guid& userId) {
  if (_controller == nullptr) return;
  engine::Handle<PrivateMessagesPage> self(this);
  _controller->ChangeBlackListUser(userId, false, [self, userId](bool ok) {
    if (!self) return;
    if (ok) {
      auto it = std::find_if(self->blackRows.begin(), self->blackRows.end(),
                             [&](const auto& row) { return row && row->IsObjectForUser(userId); });
      if (it != self->blackRows.end()) {
        engine::Destroy(&(*it)->gameObject());
        self->blackRows.erase(it);
      }
    }
    const auto& list = self->_controller->BlackList();
    // Runs after a failed change too, and follows the controller's list, not the rows.
    if (self->notListObj) self->notListObj->SetActive(!list || list->empty());
  });
}

// ---------------------------------------------------------------- keyboard

void PrivateMessagesPage::OpenKeyboard() {
  engine::KeyboardOptions options;
  options.placeholder = LocaleManager::Instance().GetText("jqw.kb.enterMessage");
  // Opens with the text of a failed send, or empty when none is waiting.
  keyboard = engine::ScreenKeyboard::Open(pendingText, options);
}

// scrollChat holds the bubbles and its parent is the viewport, so lifting the parent's lower edge
// shrinks the visible area without rearranging the bubbles' order.
engine::RectTransform* PrivateMessagesPage::ChatViewport() const {
  if (!scrollChat || scrollChat->gameObject().parent() == nullptr) return nullptr;
  return engine::RectTransform::Of(scrollChat->gameObject().parent());
}

void PrivateMessagesPage::LiftAboveKeyboard() {
  engine::RectTransform* viewport = ChatViewport();
  const int k = Chat::ChatPage::GetKeyboardSize();
  const float screenHeight = static_cast<float>(engine::Screen::height());
  if (viewport == nullptr || k == 0 || screenHeight <= 0) return;
  // Put back to 0 and laid out before measuring. Otherwise the previous frame's lift would be part
  // of the measured rectangle and the next lift would build on it.
  viewport->offsetMin({viewport->offsetMin().x, 0});
  engine::Canvas::ForceUpdateCanvases();
  engine::Canvas* canvas = viewport->gameObject().GetComponentInParent<engine::Canvas>();
  // Measures against the root canvas when the chat sits in a nested one.
  if (canvas != nullptr && canvas->rootCanvas() != nullptr) canvas = canvas->rootCanvas();
  const engine::Rect screenRect = Chat::ChatPage::GetScreenRect(*viewport, canvas);
  float childHeight = 0;
  if (canvas != nullptr && canvas->gameObject().childCount() > 0) {
    if (auto* child = engine::RectTransform::Of(canvas->gameObject().GetChild(0))) childHeight = child->rect().height;
  }
  const float lift =
      Chat::ChatPage::KeyboardLift(static_cast<float>(k), screenHeight, screenRect.y + screenRect.height, childHeight);
  viewport->offsetMin({viewport->offsetMin().x, lift});
}

void PrivateMessagesPage::DropFromKeyboard() {
  engine::RectTransform* viewport = ChatViewport();
  // Update calls this in every frame without a keyboard, so an edge already at 0 ends it before
  // the layout is forced.
  if (viewport == nullptr || viewport->offsetMin().y == 0) return;
  viewport->offsetMin({viewport->offsetMin().x, 0});
  engine::Canvas::ForceUpdateCanvases();
  // Set after a forced layout, so it applies to the restored height, and followed by another so
  // that the new position is laid out at once.
  if (auto* scroll = viewport->gameObject().GetComponent<engine::ScrollRect>()) scroll->verticalNormalizedPosition(0);
  engine::Canvas::ForceUpdateCanvases();
}

void PrivateMessagesPage::Update() {
  // The open chat's messages stand above a shown keyboard and drop back,
  // scrolled to the newest, once it has gone.
  if (!keyboard) {
    DropFromKeyboard();
    return;
  }
  if (!ChatOpen()) return;
  // Typed text and Enter go to the keyboard only while it is active and still the current one, so
  // input meant for another view's keyboard is not taken here.
  if (keyboard->Active() && engine::ScreenKeyboard::Current() == keyboard) {
    for (const engine::InputEvent& e : engine::Input::FrameEvents()) {
      if (e.kind == engine::InputEvent::Kind::Text) engine::ScreenKeyboard::TypeText(e.text);
      if (e.kind == engine::InputEvent::Kind::KeyDown &&
          (e.key == engine::KeyCode::Return || e.key == engine::KeyCode::KeypadEnter)) {
        engine::ScreenKeyboard::PressEnter();
      }
    }
  }
  // Read after the events, so an Enter pressed in this frame can already count.
  const engine::KeyboardStatus status = keyboard->Status();
  if (status == engine::KeyboardStatus::Done) {
    const std::string text = UISettings::RemoveEmoji(keyboard->Text());
    // Dropped before Send, as a finished keyboard kept here would send the same text again in the
    // next frame. That frame finds no keyboard and lowers the messages.
    keyboard.reset();
    Send(text);
  } else if (status == engine::KeyboardStatus::Canceled || status == engine::KeyboardStatus::LostFocus) {
    // What was typed is not sent, and pendingText keeps its earlier value.
    keyboard.reset();
  } else {
    LiftAboveKeyboard();
  }
}

void PrivateMessagesPage::Send(const std::string& text) {
  if (_controller == nullptr) return;
  // A chat that does not accept messages is answered with an alert, and the typed text is not kept
  // for another try.
  if (!_controller->AvailableSendCurrentChat()) {
    Alert("game.main.privatemessages.popupalert.userinblacklist", true, "game.common.closebutton");
    return;
  }
  // The text can be empty when nothing was typed or when RemoveEmoji left nothing.
  if (text.empty()) return;
  engine::Handle<PrivateMessagesPage> self(this);
  // The callback copies the text, as the string in Update is gone by the time a late answer comes.
  _controller->SendMessageToUser(text, [self, text](PrivateMessagesController::SendResult result) {
    if (!self) return;
    if (result == PrivateMessagesController::SendResult::Sent) {
      self->pendingText.clear();
      const PrivateChatModel* current = self->_controller->CurrentChat();
      // The bubble is made from the chat's last message, not from the typed text, so it has the
      // stored time and sender side.
      if (current != nullptr && current->LastMessage) self->AddBubble(*current->LastMessage, 0);
    } else {
      // Nothing went out: the text comes back in the keyboard for another try.
      self->pendingText = text;
      Alert("jqw.popups.rooms.networkError", true, {});
    }
  });
}

}  // namespace Tamvire::Game::Views::Private
