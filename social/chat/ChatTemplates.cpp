/*
 * Builds the chat's screens as object trees in code: each builder adds components and children to
 * the root it is given and stores the parts in the fields of the component that drives them.
 * Register publishes the builders under the template names of ChatStyle. The bubble helper serves
 * the chat lists and the home preview, while the list and input row helpers serve both chat pages.
 * The league page has no ChatPage of its own, so its view carries the list and its handlers go
 * through ChatPage::Instance(). Handlers look the page up when they run or hold a handle to it, so
 * a page that is gone turns them into no-ops.
 */
#include "social/chat/ChatTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/social/ChatController.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "social/chat/ChatHomePreview.h"
#include "social/chat/ChatMessageMenu.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "social/chat/ChatView.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Chat {

namespace {

using S = ChatStyle;
using Pages::PageWidgets;
using Pages::Placement::Band;
using Pages::Placement::Pin;
using Pages::Placement::Place;

// The label sits on a "Text" child of the placed object, so `name` finds the holder and not the
// label itself. The text starts empty, to be filled later by a localizer or by the component that
// keeps the returned pointer.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, float fontSize, engine::Color color, engine::TextAnchor align) {
  engine::Label* label =
      PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                            fontSize, color);
  label->alignment(align);
  return label;
}

// A null label is skipped. The key is copied into the component, so the view passed in need not
// outlive the call.
void Localize(engine::Label* label, std::string_view key) {
  if (label == nullptr) return;
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

// Adds the rect, the background and the renderer that both kinds of bubble share. Without a name
// the renderer's _teamName stays unset and the message moves up into the free space.
void Bubble(engine::GameObject& root, bool mine, bool withName) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  // The message list does not control its children's widths, so the bubble's width has to come
  // from this size. The preferred height is what the list's layout and size fitter read.
  rect->sizeDelta({S::BubbleWidth, S::BubbleHeight});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredHeight(S::BubbleHeight);
  root.AddComponent<engine::Image>()->color(mine ? S::MyBubble : S::OtherBubble);
  auto* bubble = root.AddComponent<ChatMessageRenderer>();
  // Where the message starts below the bubble's top: 40 + 16 = 56 with a name, 16 without. The
  // message height follows from it: 150 - 56 - 8 = 86 units with a name, 150 - 16 - 8 = 126
  // without.
  const float textTop = withName ? S::NameHeight + S::BubbleInset : S::BubbleInset;
  if (withName) {
    // The name is kept to 820 - 200 = 620 units, which leaves room for the 120-unit time at the
    // right end of the same row.
    bubble->_teamName = Text(root, "TeamName", {0, 1}, {S::BubbleWidth - 200, S::NameHeight}, {S::BubbleInset, -8},
                             S::SmallFontSize, S::Name, engine::TextAnchor::MiddleLeft);
  }
  // Anchored to the right edge, so the inset is negative to move the label inwards.
  bubble->_time = Text(root, "Time", {1, 1}, {120, S::NameHeight}, {-S::BubbleInset, -8}, S::SmallFontSize, S::Dim,
                       engine::TextAnchor::MiddleRight);
  bubble->_message = Text(root, "Message", {0, 1}, {S::BubbleWidth - 2 * S::BubbleInset, S::BubbleHeight - textTop - 8},
                          {S::BubbleInset, -textTop}, S::FontSize, S::Text, engine::TextAnchor::UpperLeft);
}

// A scroll view of bubbles filling `parent` above the input box, stacked
// oldest at the top; returns the list's parts.
ChatPage::ChatList MessageList(engine::GameObject& parent, float top, float bottom) {
  engine::RectTransform* view = engine::RectTransform::Create("Messages", &parent);
  view->Stretch();
  // On a stretched rect the offsets move the edges: -top lowers the upper edge and bottom raises
  // the lower one. With 0 and 130 the list fills the parent except for the lowest 130 units, where
  // the input row goes.
  view->offsetMax({0, -top});
  view->offsetMin({0, bottom});
  // Clips bubbles scrolled past the view's edges, which would otherwise be drawn over the header
  // and the input row.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // The content starts with zero height and the fitter below sets it from the bubbles. Three
  // bubbles give 3 * 150 + 2 * 12 = 474 units, and the scroll range follows from that.
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(S::BubbleSpacing);
  // Bubbles keep their own width and are centred, and spare height is not shared out among them,
  // so a short list stays packed at the top.
  layout->childControlWidth(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  ChatPage::ChatList list;
  list.content = content;
  list.scroll = scroll;
  list.rect = view;
  return list;
}

// The input box (a tap opens the keyboard) with the send button, and the
// lock box with its countdown in the same place.
void InputRow(engine::GameObject& parent, ChatPage* page) {
  // Spans the parent's bottom edge: a zero width delta means the parent's full width, and the
  // bottom pivot makes the height extend upwards.
  engine::RectTransform* row = engine::RectTransform::Create("SendBox", &parent);
  row->anchorMin({0, 0});
  row->anchorMax({1, 0});
  row->pivot({0.5f, 0});
  row->sizeDelta({0, S::InputHeight});
  // The 60 is three gaps of 20. On a row 1080 wide the box is 1080 - 220 - 60 = 800 units and runs
  // from 20 to 820, and the send button runs from 840 to 1060.
  engine::RectTransform* box = Place(row->gameObject(), "InputBox", {0, 0.5f},
                                     {1080 - S::SendButtonSize.x - 60, S::SendButtonSize.y}, {20, 0});
  box->gameObject().AddComponent<engine::Image>()->color(S::Input);
  auto* boxButton = box->gameObject().AddComponent<engine::Button>();
  engine::Label* typed = PageWidgets::AddLabel(box->gameObject(), "Text", "", S::FontSize, S::InputText);
  typed->alignment(engine::TextAnchor::MiddleLeft);
  engine::Button* send = PageWidgets::AddButton(row->gameObject(), "SendButton", "", S::SmallFontSize, S::Button, S::Text);
  auto* sendRect = engine::RectTransform::Of(&send->gameObject());
  Pin(*sendRect, {1, 0.5f}, S::SendButtonSize, {-20, 0});
  // The button is created with an empty caption, and the localizer on its "Label" child supplies
  // the text.
  Localize(send->gameObject().Find("Label")->GetComponent<engine::Label>(), "game.chat.send");
  // The page is looked up at the click: the league view is built apart from it.
  boxButton->onClick().AddListener([] {
    if (auto* chat = ChatPage::Instance()) chat->OnShowKeyboard();
  });
  // The send button has its own handler on the page, separate from the box's, although the page
  // keeps both buttons in one array.
  send->onClick().AddListener([] {
    if (auto* chat = ChatPage::Instance()) chat->OnShowKeyboardButtonClickHandler();
  });
  // The league view passes null and stops here: its row has working taps, but the page's fields go
  // on naming the main view's parts and no lock box is made.
  if (page == nullptr) return;
  page->showKeyboardButtons[0] = boxButton;
  page->showKeyboardButtons[1] = send;
  page->inputText = typed;
  page->sendMsgChatBox = &row->gameObject();
  // Uses the same anchors, pivot and height as the row, so that it covers exactly the same place.
  // It starts hidden, and the page gets it through lockChatBox.
  engine::RectTransform* lock = engine::RectTransform::Create("LockBox", &parent);
  lock->anchorMin({0, 0});
  lock->anchorMax({1, 0});
  lock->pivot({0.5f, 0});
  lock->sizeDelta({0, S::InputHeight});
  lock->gameObject().AddComponent<engine::Image>()->color(S::Lock);
  Localize(Text(lock->gameObject(), "Caption", {0, 0.5f}, {600, 80}, {20, 0}, S::SmallFontSize, S::Text,
                engine::TextAnchor::MiddleLeft),
           "game.chat.locked");
  page->lockTimerPanel = Text(lock->gameObject(), "Countdown", {1, 0.5f}, {300, 80}, {-20, 0}, S::FontSize, S::Text,
                             engine::TextAnchor::MiddleRight);
  page->lockChatBox = &lock->gameObject();
  lock->gameObject().SetActive(false);
}

// BuildChatPage finds this band again by the name "Header" to add its tab, so the name must stay
// the same in both places.
void Header(engine::GameObject& root, std::string_view key) {
  engine::RectTransform* header = Band(root, "Header", 0, S::HeaderHeight);
  header->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  Localize(Text(header->gameObject(), "Title", {0.5f, 0.5f}, {900, 90}, {}, S::FontSize, S::Text,
                engine::TextAnchor::MiddleCenter),
           key);
}

// Has to run first in a page builder: it adds the root's rect, which the children are laid out in,
// and the BasePage, which the builders fetch afterwards to attach their show and hide handlers.
void PageRoot(engine::GameObject& root, NavigationPageTypes type) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = type;
}

}  // namespace

// One's own messages carry no sender name, the others' do.
void ChatTemplates::BuildMyBubble(engine::GameObject& root) { Bubble(root, true, false); }
void ChatTemplates::BuildOtherBubble(engine::GameObject& root) { Bubble(root, false, true); }

// The ChatPage component is added before most of the tree because the steps after it write the
// parts they build into its fields. The header must exist by then too, since the tab is placed
// inside it.
void ChatTemplates::BuildChatPage(engine::GameObject& root) {
  PageRoot(root, NavigationPageTypes::Chat);
  Header(root, "game.chat.title");
  auto* page = root.AddComponent<ChatPage>();
  // The private messages tab on the header's right, with its unread mark.
  if (engine::GameObject* header = root.Find("Header")) {
    engine::Button* privates =
        PageWidgets::AddButton(*header, "PrivateMessagesTab", "", S::SmallFontSize, S::Button, S::Text);
    auto* privatesRect = engine::RectTransform::Of(&privates->gameObject());
    Pin(*privatesRect, {1, 0.5f}, {260, 80}, {-20, 0});
    if (engine::GameObject* label = privates->gameObject().Find("Label")) {
      Localize(label->GetComponent<engine::Label>(), "game.main.privatemessages.tab.chats");
    }
    privates->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::PrivateMessages);
    // The mark is pinned to the tab's upper right corner and moved 6 units out on both axes, so it
    // overhangs the edge.
    engine::RectTransform* dot = Place(privates->gameObject(), "NewMessages", {1, 1}, {28, 28}, {6, 6});
    auto* dotImage = dot->gameObject().AddComponent<engine::Image>();
    dotImage->color(S::Dot);
    // Lets a tap that lands on the mark reach the tab beneath it.
    dotImage->raycastTarget(false);
    dot->gameObject().SetActive(false);
    page->indicatorNewMessages = &dot->gameObject();
  }
  // The main chat view: the list and the input row; its showing is the view's.
  engine::RectTransform* window = engine::RectTransform::Create("ChatWindow", &root);
  // The window begins below the header, so the list inside it needs no top margin and only has to
  // leave the input row's height free.
  window->Stretch();
  window->offsetMax({0, -S::HeaderHeight});
  page->List(ChatPage::TypeChat::Common) = MessageList(window->gameObject(), 0, S::InputHeight);
  InputRow(window->gameObject(), page);
  engine::RectTransform* shadow = Band(window->gameObject(), "Shadow", 0, 30);
  shadow->gameObject().AddComponent<engine::Image>()->color(S::Separator);
  page->chatShadow = &shadow->gameObject();
  page->chatWindow = &window->gameObject();
  page->_menuHolder = window;
  ChatMessageMenu::Build(window->gameObject());
  // The view keeps its default kind, Common, so its Awake does not touch the page's list, which
  // was set directly above. It is here for its Update, which steps the page.
  window->gameObject().AddComponent<ChatView>();
  engine::RectTransform* compact = Band(root, "CompactChat", S::HeaderHeight, 0);
  page->compactChat = &compact->gameObject();
  // The navigator's showing and hiding of the page show and hide the view.
  auto* base = root.GetComponent<Navigation::BasePage>();
  // The handle turns false once the page is destroyed, so a late show or hide does nothing instead
  // of using a dead pointer.
  const engine::Handle<ChatPage> self(page);
  base->OnShow.Add([self] {
    if (self) self->OnShow();
  });
  base->OnHide.Add([self] {
    if (self) self->OnHide();
  });
}

// Builds a second page around a ChatView only. The chat logic stays in the single ChatPage, which
// receives this page's list when the view wakes.
void ChatTemplates::BuildChatLeaguePage(engine::GameObject& root) {
  PageRoot(root, NavigationPageTypes::ChatLeague);
  Header(root, "game.chat.league");
  engine::RectTransform* view = engine::RectTransform::Create("LeagueChat", &root);
  view->Stretch();
  view->offsetMax({0, -S::HeaderHeight});
  auto* chatView = view->gameObject().AddComponent<ChatView>();
  // The kind and the list must both be set before the view wakes: Awake stores _list in the page's
  // slot for _kind, and with the default Common it would return without doing so.
  chatView->_kind = ChatPage::TypeChat::League;
  chatView->_list = MessageList(view->gameObject(), 0, S::InputHeight);
  InputRow(view->gameObject(), nullptr);
  // The page itself is looked up when it is shown: this page is built (and
  // wakes) after the chat page.
  auto* base = root.GetComponent<Navigation::BasePage>();
  // As the league page does with its chat panel: the view shows, the league
  // history loads and its fill event refills the list.
  base->OnShow.Add([] {
    auto* chat = ChatPage::Instance();
    if (chat == nullptr) return;
    // The view is switched to the league chat before the history is requested, so the fill event
    // finds the league view showing. The load callback captures nothing and only raises the event,
    // so it does not depend on this page still existing.
    chat->OnShowLeagueChat();
    if (auto* controller = chat->Controller()) {
      controller->LoadLeagueChatHistory([] {
        ZRTools::EventsSystem::EventsManager::Instance().Call(ChatPage::FillLeagueMessagesEvent);
      });
    }
  });
  // Leaves through the same OnHide as the main chat page, since both share one ChatPage.
  base->OnHide.Add([] {
    if (auto* chat = ChatPage::Instance()) chat->OnHide();
  });
}

// Builds a strip 300 units high along the parent's bottom edge. The component is added early so
// that each part can be stored in it as it is made.
void ChatTemplates::BuildHomePreview(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 0});
  rect->pivot({0.5f, 0});
  rect->sizeDelta({0, S::PreviewHeight});
  auto* preview = root.AddComponent<ChatHomePreview>();
  engine::RectTransform* holder = engine::RectTransform::Create("LastMessage", &root);
  holder->Stretch();
  // Leaves 300 - 20 - 70 = 210 units for the panel. The 70 at the top hold the toggle and the hide
  // button, which take up 5 to 65 units below the strip's upper edge.
  holder->offsetMin({20, 20});
  holder->offsetMax({-20, -70});
  holder->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  holder->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Chat);
  preview->_lastMessage = &holder->gameObject();
  // Makes one bubble of each kind in the same spot, both hidden, so the preview can show the one
  // that suits the last message without building anything.
  for (bool mine : {true, false}) {
    engine::GameObject* bubbleObject = engine::GameObject::Create(mine ? "MyMessage" : "OtherMessage");
    bubbleObject->transform().SetParent(&holder->gameObject().transform(), false);
    Bubble(*bubbleObject, mine, !mine);
    // Bubble has to run before this, as it adds the rect. No layout group arranges the holder's
    // children, so the place and size are set by hand.
    auto* bubbleRect = engine::RectTransform::Of(bubbleObject);
    bubbleRect->anchorMin({0.5f, 1});
    bubbleRect->anchorMax({0.5f, 1});
    bubbleRect->pivot({0.5f, 1});
    bubbleRect->anchoredPosition({0, -10});
    bubbleRect->sizeDelta({S::BubbleWidth, S::PreviewBubbleHeight});
    // A tap on the bubble opens the chat page as the holder does, not the menu.
    bubbleObject->AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Chat);
    bubbleObject->SetActive(false);
    auto* bubble = bubbleObject->GetComponent<ChatMessageRenderer>();
    bubble->_menuOnClick = false;
    (mine ? preview->_lastMyMessage : preview->_lastOtherMessage) = bubble;
  }
  preview->lastMessages = Text(holder->gameObject(), "LastLines", {0.5f, 0}, {S::BubbleWidth, 110}, {0, 8},
                               S::SmallFontSize, S::Dim, engine::TextAnchor::LowerLeft);
  engine::RectTransform* toggleRect = Place(root, "ChatOnMain", {0, 1}, S::ToggleSize, {20, -5});
  toggleRect->gameObject().AddComponent<engine::Image>()->color(S::Button);
  auto* toggle = toggleRect->gameObject().AddComponent<engine::Toggle>();
  // Starts the toggle as on without raising its change event, so the initial state is not taken
  // for a tap by the user.
  toggle->SetIsOnWithoutNotify(true);
  preview->_chatOnMainToggle = toggle;
  engine::Button* hide = PageWidgets::AddButton(root, "HideChat", "x", S::SmallFontSize, S::Button, S::Text);
  auto* hideRect = engine::RectTransform::Of(&hide->gameObject());
  Pin(*hideRect, {1, 1}, S::ToggleSize, {-20, -5});
  preview->_hideChatOnMain = hide;
  engine::RectTransform* line = Band(root, "Separator", 0, 4);
  line->gameObject().AddComponent<engine::Image>()->color(S::Separator);
  // The separator starts hidden, and the preview gets it through _lineSeparator.
  line->gameObject().SetActive(false);
  preview->_lineSeparator = &line->gameObject();
}

// Only the two full pages join the main scene. The bubbles and the preview are registered as
// templates to be created by name.
void ChatTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::MyBubbleTemplate), BuildMyBubble);
  engine::Resources::RegisterTemplate(std::string(S::OtherBubbleTemplate), BuildOtherBubble);
  engine::Resources::RegisterTemplate(std::string(S::ChatPageTemplate), BuildChatPage);
  engine::Resources::RegisterTemplate(std::string(S::ChatLeaguePageTemplate), BuildChatLeaguePage);
  engine::Resources::RegisterTemplate(std::string(S::HomePreviewTemplate), BuildHomePreview);
  ShellScenes::AddMainPage(NavigationPageTypes::Chat);
  ShellScenes::AddMainPage(NavigationPageTypes::ChatLeague);
}

}  // namespace Tamvire::Game::Views::Chat
