#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/social/ChatMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectPool.h"
#include "social/chat/ChatHomePreview.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Controllers {
class ChatController;
class GSAdminController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Chat {

// The public chats on screen: the main chat window (page Chat), the league
// chat view (page ChatLeague; the league, party and captain-party pages may
// hold their own), the home page's preview of the newest main message, and
// typing with the on-screen keyboard. One instance, reachable through
// Instance(). Everything another player wrote is escaped before a rich-text
// label shows it.
class ChatPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;
  using Message = std::shared_ptr<ChatMessageDto>;

  // The chat the page serves now; not the unread flags of the indicator.
  enum class TypeChat { Common = 0, League = 1, Party = 2, CapParty = 3 };

  static constexpr std::string_view EvtUpdateSeparator = "ChatPage.Separator";
  static constexpr std::string_view ShowMenuEvent = "ChatPage.ShowMenuEvent";
  static constexpr std::string_view FillLeagueMessagesEvent = "ChatPage.FillLeagueMessages";
  static constexpr std::string_view FillPartyMessagesEvent = "ChatPage.FillPartyMessages";
  static constexpr std::string_view FillCapPartyMessagesEvent = "ChatPage.FillCapPartyMessages";
  static constexpr std::string_view FillLeagueMessagesSilentEvent = "ChatPage.FillLeagueMessagesSilent";
  static constexpr std::string_view FillPartyMessagesSilentEvent = "ChatPage.FillPartyMessagesSilent";
  static constexpr std::string_view FillCapPartyMessagesSilentEvent = "ChatPage.FillCapPartyMessagesSilent";
  static constexpr std::string_view ChatOnMainPrefs = "isChat";
  static constexpr std::string_view NetworkErrorAlert = "jqw.popups.rooms.networkError";

  // One message list: its bubbles' holder, its scroll view and the
  // rectangle the keyboard lift moves, with its refill flags.
  struct ChatList {
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::RectTransform> rect;
    bool rebuilding = false;
    bool firstLoad = true;
  };

  static ChatPage* Instance() { return _instance.Get(); }

  // Views.
  void OnShow();
  void OnShowLeagueChat();
  void OnShowPartyChat();
  void OnShowCapPartyChat();
  void OnHide();
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // History loads and refills.
  void LoadChatHistory(bool isFullUpdate);
  void LoadAllHistories();
  // The settings page's chat-language change: the main chat starts over.
  void ResetChatHistory();
  void FillMessages(TypeChat kind, bool fromLoad, bool fromShow);
  void OnMainChatDeletedMessage(std::int64_t id);

  // Home preview.
  void FillLastMsgOnHome();
  void OnMainChatChanged(bool isOn);
  void HideChat();
  void FillLastMessages();
  // The last lines as the label shows them: each text escaped, then a line break.
  static std::string LastLinesText(const std::vector<Message>& lines);

  // Typing and sending.
  void OnShowKeyboard();
  void OnShowKeyboardButtonClickHandler();
  void SendChatMessage(const std::string& msg);
  // The per-frame step of the shown chat view.
  void FrameStep();
  // The keyboard's height in screen pixels; 0 when it cannot be measured.
  static int GetKeyboardSize();
  // A rectangle in screen coordinates with y growing downwards.
  static engine::Rect GetScreenRect(const engine::RectTransform& rectTransform, const engine::Canvas* canvas);
  // The lift of a list's bottom edge, in canvas units: nothing while the
  // keyboard covers no more than the screen below the list, else the
  // difference of the two shares of the canvas's first child plus 200.
  static float KeyboardLift(float keyboardHeight, float screenHeight, float rectBottom, float canvasChildHeight);
  void OnChatAvailable();
  void OnSecondsTick();

  TypeChat chatType = TypeChat::Common;
  TypeChat _lastChat = TypeChat::Common;
  bool _chatWindowActive = false;
  std::string textLabel;
  std::shared_ptr<engine::ScreenKeyboard> keyboard;
  bool _chatMsgSended = false;

  std::array<ChatList, 4> lists;
  ChatList& List(TypeChat kind) { return lists[static_cast<int>(kind)]; }

  // Scene data.
  engine::Handle<engine::GameObject> chatWindow;
  engine::Handle<engine::GameObject> compactChat;
  engine::Handle<engine::GameObject> chatShadow;
  // The private messages tab's unread mark: shown while a private chat
  // has new messages.
  engine::Handle<engine::GameObject> indicatorNewMessages;
  // The parent of the message menu; bubble clicks give points in it.
  engine::Handle<engine::RectTransform> _menuHolder;
  engine::Handle<engine::GameObject> sendMsgChatBox;
  engine::Handle<engine::GameObject> lockChatBox;
  engine::Handle<engine::Label> lockTimerPanel;
  // The typed text in the input box (the desktop's keyboard).
  engine::Handle<engine::Label> inputText;
  // Two per chat: the input box (opens the keyboard) and the send-or-type button.
  std::array<engine::Handle<engine::Button>, 8> showKeyboardButtons;

  engine::RectTransform* Holder() const { return _menuHolder.Get(); }
  Controllers::ChatController* Controller() const { return _chatController; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Rebuild(TypeChat kind, bool fromLoad, bool fromShow);
  void ScrollToNewest(TypeChat kind);
  void ShowView(TypeChat kind);
  void ForgetKeyboard();
  void UpdateInputText();
  void FeedKeyboard();
  void Bind(ChatHomePreview& preview);
  void OnNewMessage(Message msg);
  void OnNewLeagueMessage(Message msg);
  void OnNewPartyMessage(Message msg);
  void OnNewCapPartyMessage(Message msg);
  void OnNewGroupMessage(TypeChat kind, NavigationPageTypes page);
  void OnFullUpdate();
  void OnFillLeague();
  void OnFillParty();
  void OnFillCapParty();
  void OnFillLeagueSilent();
  void OnFillPartySilent();
  void OnFillCapPartySilent();
  void ResetChatHistoryEvent();
  void SetSecondsTick(bool on);
  void UpdatePrivateIndicator();
  void OnPrivateMessageFrom(const engine::Guid& sender);

  static inline engine::Handle<ChatPage> _instance;
  Controllers::ChatController* _chatController = nullptr;
  Controllers::GSAdminController* _admin = nullptr;
  std::unique_ptr<engine::ObjectPool> _poolMy;
  std::unique_ptr<engine::ObjectPool> _poolOther;
  engine::Handle<ChatHomePreview> _boundPreview;
  bool _listening = false;
  bool _secondsTick = false;
};

}  // namespace Tamvire::Game::Views::Chat
