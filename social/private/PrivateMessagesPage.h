#pragma once

#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "data/records/EnemyTeamDto.h"
#include "data/records/social/BlackListUserDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/social/PrivateChatModel.h"
#include "shell/navigation/IPageNavigator.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Controllers {
class PrivateMessagesController;
}

namespace Tamvire::Game::Views::Private {

// One row of the chat list: the companion's online mark, name and the
// preview of the last message (both escaped), the unread dot, and the
// open, delete, blacklist and complaint buttons.
class PrivateChatItemRenderer final : public engine::Component {
 public:
  void SetData(const Models::PrivateChatModel& model);
  void UpdateView(const Models::PrivateChatModel& model);
  bool IsChatForUser(const engine::Guid& userId) const { return userId_ == userId; }
  const engine::Guid& UserId() const { return userId_; }

  engine::Handle<engine::Image> _online;
  engine::Handle<UI::Components::LogoImage> teamLogo;
  engine::Handle<engine::Label> teamName;
  engine::Handle<engine::Label> messageText;
  engine::Handle<engine::GameObject> indicatorMessage;
  engine::Handle<engine::Button> buttonOpenChat;
  engine::Handle<engine::Button> buttonDeleteHistory;
  engine::Handle<engine::Button> buttonAddToBlackList;
  engine::Handle<engine::Button> buttonObuse;

 private:
  engine::Guid userId_;
};

// One row of the blacklist: the name (escaped), the striped background and
// the remove button.
class BlackListItemRenderer final : public engine::Component {
 public:
  void SetData(const BrelloqDraskel::Data::DataModels::BlackListUserDataModel& model, bool isActiveBack);
  bool IsObjectForUser(const engine::Guid& userId) const { return userId_ == userId; }

  engine::Handle<engine::Image> backImage;
  engine::Handle<UI::Components::LogoImage> teamLogo;
  engine::Handle<engine::Label> teamName;
  engine::Handle<engine::Button> buttonRemoveFromList;

 private:
  engine::Guid userId_;
};

// The parts of the blacklist page object (page BlackList), which the
// private messages page fills.
class BlackListPage final : public engine::Component {
 public:
  static BlackListPage* Instance() { return _instance.Get(); }
  engine::Handle<engine::RectTransform> scrollBlackList;
  engine::Handle<engine::GameObject> notListObj;
  engine::Handle<engine::Button> tabChats;

 protected:
  void Awake() override { _instance = engine::Handle<BlackListPage>(this); }

 private:
  static inline engine::Handle<BlackListPage> _instance;
};

// The private messages (page PrivateMessages): the chat list newest first,
// the open chat with its bubbles and the keyboard, opening a chat from the
// other-team card and back, the delete and blacklist confirmations; and
// the blacklist (page BlackList), whose page object it fills through
// `blackList`. Its listeners live from the main scene's start, so the card's
// private-chat button and new messages are taken before the first open.
class PrivateMessagesPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using ShowEnemyCard = std::function<void(const engine::Guid&)>;

  static PrivateMessagesPage* Instance() { return _instance.Get(); }
  // How the other-team card reopens (the main screen's, installed by the composition).
  static void SetShowEnemyCard(ShowEnemyCard show) { showEnemyCard_ = std::move(show); }

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void RefreshChatList();
  void RefreshBlackList();
  void OpenChat(const ::Network::Data::ResultModels::Dtos::EnemyTeamDto& m);
  void CloseChat();
  void OpenKeyboard();
  void UpdateIndicator();
  bool ChatOpen() const { return chat && chat->activeSelf(); }

  // Scene data.
  engine::Handle<engine::GameObject> indicatorNewMessages;
  engine::Handle<engine::GameObject> privateChatsScrollObj;
  engine::Handle<engine::GameObject> noChatsObj;
  engine::Handle<engine::RectTransform> scrollChats;
  engine::Handle<engine::GameObject> chat;
  engine::Handle<engine::GameObject> noMessages;
  engine::Handle<engine::RectTransform> scrollChat;
  engine::Handle<engine::Label> teamName;
  engine::Handle<UI::Components::LogoImage> logoTeam;
  engine::Handle<engine::Button> closeChatButton;
  engine::Handle<engine::Button> buttonOpenKeyboard;
  engine::Handle<engine::Button> tabChats;
  engine::Handle<engine::Button> tabBlackList;
  // The blacklist page's parts.
  engine::Handle<engine::RectTransform> scrollBlackList;
  engine::Handle<engine::GameObject> notListObj;

  std::vector<engine::Handle<PrivateChatItemRenderer>> rows;
  std::vector<engine::Handle<BlackListItemRenderer>> blackRows;
  std::shared_ptr<engine::ScreenKeyboard> keyboard;
  // A text the hub did not take, offered again by the next keyboard.
  std::string pendingText;
  // The open chat's message viewport, which a shown keyboard lifts.
  engine::RectTransform* ChatViewport() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // The chat view's keyboard lift, measured as the public chat measures it.
  void LiftAboveKeyboard();
  void DropFromKeyboard();
  void OnDestroy() override;

 private:
  using EnemyTeamDto = ::Network::Data::ResultModels::Dtos::EnemyTeamDto;
  void AddRow(const Models::PrivateChatModel& model, bool top);
  void AddBlackRow(const BrelloqDraskel::Data::DataModels::BlackListUserDataModel& entry, bool back);
  void AddBubble(const Models::PrivateMessageModel& message, int idx);
  void ClearBubbles();
  void MarkRead(const engine::Guid& userId);
  void OnReceiveNewMessage(const engine::Guid& sender);
  void OnStartPrivateChat(const EnemyTeamDto& team);
  void OnOpenChatEvt(const engine::Guid& userId);
  void OnStartClear(const engine::Guid& userId);
  void OnAddToBlackList(const engine::Guid& userId);
  void OnRemoveFromBlackList(const engine::Guid& userId);
  void Send(const std::string& text);
  static void Alert(std::string_view title, bool localized, std::string_view noLabel);

  void LinkBlackListPage();

  static inline engine::Handle<PrivateMessagesPage> _instance;
  static inline ShowEnemyCard showEnemyCard_;
  Controllers::PrivateMessagesController* _controller = nullptr;
  std::optional<EnemyTeamDto> _cardTeam;
  NavigationPageTypes _cardPage = NavigationPageTypes::None;
  int _fillGeneration = 0;
  bool _listening = false;
  bool _handlerAdded = false;
};

}  // namespace Tamvire::Game::Views::Private
