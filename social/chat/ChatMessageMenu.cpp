/*
 * Opens a menu for the sender of a tapped chat message and carries out the entry chosen there. A
 * bus event brings the message and a position; OnShowMenu stores the message, the sender's id and
 * the raw team name, which the entries' actions then read. Closing the menu clears only the name,
 * so the message and id stay until the next event. Locks and removals go through the admin
 * controller, and their answers work on copied values, without the menu. Build creates the panel
 * and ties each button to its action.
 */
#include "social/chat/ChatMessageMenu.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "shell/pages/PageWidgets.h"
#include "game/admin/GSAdminController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "social/chat/ChatPage.h"
#include "social/rating/RatingsNavBar.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Chat {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Controllers::GSAdminController;
using ZRTools::Localization::LocaleManager;

// Looked up at each use instead of being stored; null when there is no game root, so callers must
// check.
GSAdminController* Admin() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<GSAdminController>() : nullptr;
}

}  // namespace

void ChatMessageMenu::Awake() {
  _instance = engine::Handle<ChatMessageMenu>(this);
  Bus::Instance().Add(ChatPage::ShowMenuEvent, this, &ChatMessageMenu::OnShowMenu);
  // The menu starts closed; only an event with a usable sender opens it.
  HideMenu();
}

void ChatMessageMenu::OnDestroy() { Bus::Instance().Remove(ChatPage::ShowMenuEvent, this, &ChatMessageMenu::OnShowMenu); }

// 3600 gives "1", the localized hour text and a full stop. The default branch serves 604800, but
// would call an unknown length seven days too, so a new lock length needs its own case here.
std::string ChatMessageMenu::LockDurationText(int seconds) {
  const LocaleManager& locale = LocaleManager::Instance();
  switch (seconds) {
    case 900: return "15" + locale.GetText("game.common.min") + ".";
    case 3600: return "1" + locale.GetText("game.common.hour") + ".";
    case 18000: return "5" + locale.GetText("game.common.hour") + ".";
    default: return "7" + locale.GetText("game.common.day");
  }
}

void ChatMessageMenu::OnShowMenu(std::shared_ptr<ChatMessageDto> dto, engine::Vector2 pos) {
  _selectedMessage = dto;
  // A null message, a missing sender id and an empty one all end as no selection. The old
  // selection is overwritten before the early return, so a later action can't hit the previous
  // sender.
  _selectedMessageUserId = dto && dto->FromId && !dto->FromId->IsEmpty() ? dto->FromId : std::nullopt;
  if (!_selectedMessageUserId) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  _title = dto->FromTeamName;
  // Only the label gets the escaped name. _title stays raw because the answer draft and the lock
  // announcement are built from it.
  if (teamNameTitle) teamNameTitle->text(engine::EscapeRichText(_title));
  if (chatMenu) {
    chatMenu->SetActive(true);
    // The panel stays centred horizontally; just the height follows the tap.
    if (auto* rect = engine::RectTransform::Of(chatMenu.Get())) rect->anchoredPosition({0, pos.y});
  }
  // Administrator rights are read again at each opening, and a missing controller counts as having
  // none.
  const auto* admin = Admin();
  SetModeratorElements(admin != nullptr && admin->IsAdmin());
}

void ChatMessageMenu::SetModeratorElements(bool val) {
  for (auto& element : moderatorElements) {
    if (element) element->SetActive(val);
  }
}

// Clearing _title also disarms LockChatForSelectedTeam, which refuses an empty title. Actions that
// need the name must therefore use or copy it before calling this.
void ChatMessageMenu::HideMenu() {
  if (chatMenu) chatMenu->SetActive(false);
  if (teamNameTitle) teamNameTitle->text("");
  _title.clear();
}

void ChatMessageMenu::OnShowTeamInfo() {
  if (_selectedMessageUserId && showEnemyCard_) showEnemyCard_(*_selectedMessageUserId);
  HideMenu();
}

void ChatMessageMenu::AnswerToTeam() {
  ChatPage* page = ChatPage::Instance();
  // While the keyboard is active the player may be typing, so the draft is left alone. Otherwise a
  // team called "Lions" gives the draft "Lions, ", set before the keyboard is shown.
  if (page != nullptr && !(page->keyboard && page->keyboard->Active())) {
    page->textLabel = _title + ", ";
    page->OnShowKeyboard();
  }
  HideMenu();
}

void ChatMessageMenu::GoToModersRating() {
  HideMenu();
  // The page change comes before the tab choice, which is skipped if no ratings bar exists by
  // then.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Moderators);
  // The moderators' list is the ratings bar's third tab.
  if (auto* bar = Tamvire::Game::Views::Pages::RatingsNavBar::Instance()) bar->SelectTab(ModeratorsTab);
}

// Static, so that the moderation answers can call it without holding on to a menu that may be
// gone.
void ChatMessageMenu::Alert(std::string_view key) {
  if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) {
    if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
      popup->HideButtons(true, false).SetTitle(key, true);
    }
  }
}

void ChatMessageMenu::LockChatForSelectedTeam(int seconds) {
  GSAdminController* admin = Admin();
  // An empty title means a closed menu or a sender without a name; the announcement would have no
  // team to name.
  if (admin == nullptr || _title.empty() || !_selectedMessageUserId) {
    HideMenu();
    return;
  }
  if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  // Copied because HideMenu below clears _title, while the answer may come later.
  const std::string title = _title;
  admin->LockChatForPlayer(*_selectedMessageUserId, seconds, true, [title, seconds](GSAdminController::ModerationResult r) {
    if (r != GSAdminController::ModerationResult::Done) {
      // Nothing was locked on the server: no announcement.
      Alert(UnavailableAlert);
      return;
    }
    // The text is complete before the delay starts, so the timer needs neither the menu nor its
    // selection. For 900 seconds the template receives the team name and "15" with the localized
    // minute text and a full stop.
    const std::string announcement =
        engine::TextFormat::Format(LocaleManager::Instance().GetText(LockedAnnouncement), title, LockDurationText(seconds))
            .text;
    engine::Timers::After(AnnouncementDelay, [announcement] {
      // The page is looked up when the timer fires, since it may have changed during the delay;
      // without one, the announcement is dropped.
      if (ChatPage* page = ChatPage::Instance()) page->SendChatMessage(announcement);
    });
  });
  HideMenu();
}

void ChatMessageMenu::RemoveSelectedMessage() {
  GSAdminController* admin = Admin();
  // The id is copied for the answer, as another message may be selected by then. The 0 used
  // without a selection is never sent, because the request also requires a message.
  const std::int64_t id = _selectedMessage ? _selectedMessage->Id : 0;
  if (admin != nullptr && _selectedMessage) {
    admin->RemoveChatMessage(id, [id](GSAdminController::ModerationResult r) {
      if (r != GSAdminController::ModerationResult::Done) {
        Alert(UnavailableAlert);
        return;
      }
      // The message leaves the page only once the removal is confirmed; a refusal shows the alert
      // and keeps it.
      if (ChatPage* page = ChatPage::Instance()) page->OnMainChatDeletedMessage(id);
    });
  }
  HideMenu();
  if (_selectedMessage) engine::Log::Info("message removed: {0}", id);
}

void ChatMessageMenu::Build(engine::GameObject& holder) {
  engine::RectTransform* rect = engine::RectTransform::Create("ChatMenu", &holder);
  // Anchored to the middle of the holder's bottom edge with a central pivot, so the height set in
  // OnShowMenu places the panel's centre.
  rect->anchorMin({0.5f, 0});
  rect->anchorMax({0.5f, 0});
  rect->pivot({0.5f, 0.5f});
  rect->sizeDelta({560, 1090});
  rect->gameObject().AddComponent<engine::Image>()->color({0.1f, 0.1f, 0.14f, 0.97f});
  auto* column = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->padding({20, 20, 20, 20});
  column->spacing(10);
  column->childForceExpandHeight(false);
  auto* menu = holder.AddComponent<ChatMessageMenu>();
  menu->chatMenu = &rect->gameObject();
  engine::RectTransform* title = engine::RectTransform::Create("Title", &rect->gameObject());
  title->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(80);
  menu->teamNameTitle =
      Pages::PageWidgets::AddLabel(title->gameObject(), "Text", "", 40, {1, 0.85f, 0.4f, 1});
  // The click listeners hold this handle, not a bare pointer, so a click after the component's
  // destruction does nothing.
  engine::Handle<ChatMessageMenu> self(menu);
  struct Entry {
    const char* name;
    const char* key;
    std::function<void(ChatMessageMenu&)> action;
    bool moderator;
  };
  // The order here is both the order on screen and the order of entries. The last field marks
  // buttons for administrators only: the four locks and the removal.
  const Entry list[] = {
      {"TeamCard", "game.main.chat.menu.team", [](ChatMessageMenu& m) { m.OnShowTeamInfo(); }, false},
      {"Answer", "game.main.chat.menu.answer", [](ChatMessageMenu& m) { m.AnswerToTeam(); }, false},
      {"Moderators", "game.main.moderators.button", [](ChatMessageMenu& m) { m.GoToModersRating(); }, false},
      {"Like", "game.main.chat.menu.like", [](ChatMessageMenu& m) { m.OnLikeUser(); }, false},
      {"Lock15Minutes", "game.main.chat.menu.lock15m", [](ChatMessageMenu& m) { m.LockChatForSelectedTeam(900); }, true},
      {"Lock1Hour", "game.main.chat.menu.lock1h", [](ChatMessageMenu& m) { m.LockChatForSelectedTeam(3600); }, true},
      {"Lock5Hours", "game.main.chat.menu.lock5h", [](ChatMessageMenu& m) { m.LockChatForSelectedTeam(18000); }, true},
      {"Lock7Days", "game.main.chat.menu.lock7d", [](ChatMessageMenu& m) { m.LockChatForSelectedTeam(604800); }, true},
      {"Remove", "game.main.chat.menu.remove", [](ChatMessageMenu& m) { m.RemoveSelectedMessage(); }, true},
  };
  for (const Entry& entry : list) {
    engine::Button* button = Pages::PageWidgets::AddButton(rect->gameObject(), entry.name,
                                                           LocaleManager::Instance().GetText(entry.key), 34,
                                                           {0.2f, 0.22f, 0.3f, 1}, {1, 1, 1, 1});
    button->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(100);
    // The action is copied into the listener because the list ends with this function.
    button->onClick().AddListener([self, action = entry.action] {
      if (self) action(*self);
    });
    menu->entries.emplace_back(&button->gameObject());
    if (entry.moderator) menu->moderatorElements.emplace_back(&button->gameObject());
  }
}

}  // namespace Tamvire::Game::Views::Chat
