/*
 * Builds object trees in code for two pages, two list rows and their shared parts, and registers
 * the builders by template name. Each builder gets a bare root object, gives it a RectTransform,
 * adds the view component and then stores handles to the children it creates in that component's
 * fields. The small helpers at the top make those children, and some return an inner object rather
 * than the outer one, so a builder climbs to the parent when it needs the part to show or hide.
 * Children are created from back to front, since later siblings draw over earlier ones.
 */
#include "social/private/PrivateMessagesTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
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
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/ShellScenes.h"
#include "social/chat/ChatStyle.h"
#include "social/private/ObusePopup.h"
#include "social/private/PrivateMessagesPage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Private {

namespace {

using S = Chat::ChatStyle;
using Pages::PageWidgets;
using Pages::Placement::Pin;
using Pages::Placement::Place;

// Top inset shared by both lists and the open chat, so that none of them covers the tab buttons.
// The tabs are 100 high at an offset of 15, which 130 clears; change it together with Tabs.
constexpr float kTop = 130;
constexpr float kRowHeight = 200;
// Both row builders set this width themselves, because the layout made by List does not control
// the width of its children.
constexpr float kRowWidth = 1000;

// Places a named holder at the given spot and puts the label inside it as a child called "Text".
// The label is returned, not the holder, so code that wants to hide the whole part takes the
// label's parent.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, float fontSize, engine::Color color) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, color);
}

// Attaches the localizator to the label's own object and hands the same label back, so the call
// can wrap Text in one expression. The label must not be null.
engine::Label* Localized(engine::Label* label, std::string_view key) {
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return label;
}

// AddButton takes no placement, so the button is created first and its rectangle pinned
// afterwards.
engine::Button* Button(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", S::SmallFontSize, S::Button, S::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Pin(*rect, anchor, size, position);
  // The caption is looked up by the child name "Label", which has to match what AddButton creates.
  // If no such child is found, the button stays without a locale key and nothing reports it.
  if (auto* label = button->gameObject().Find("Label")) Localized(label->GetComponent<engine::Label>(), key);
  return button;
}

// A club logo `size` square at `position` from `anchor`, with its
// colour-shift tuner.
UI::Components::LogoImage* Logo(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                                float size) {
  // The holder carries the size and position while the image only stretches to fill it, so the
  // image component needs no placement of its own.
  engine::RectTransform* holder = Place(parent, "Logo", anchor, {size, size}, position);
  engine::RectTransform* image = engine::RectTransform::Create("Image", &holder->gameObject());
  image->Stretch();
  auto* logo = image->gameObject().AddComponent<UI::Components::LogoImage>();
  // Keeps the logo out of pointer hit tests, so a tap on it reaches whatever lies behind.
  logo->raycastTarget(false);
  image->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

// A vertical scroll list filling `parent` between `top` and `bottom`;
// returns its content.
engine::RectTransform* List(engine::GameObject& parent, std::string name, float top, float bottom) {
  engine::RectTransform* view = engine::RectTransform::Create(std::move(name), &parent);
  view->Stretch();
  // With stretched anchors the offsets are insets: a negative y in offsetMax lowers the upper edge
  // and a positive y in offsetMin raises the lower one. The chat's messages use a top of 110, so
  // their view starts 110 below the chat's upper edge.
  view->offsetMax({0, -top});
  view->offsetMin({0, bottom});
  // Clips the rows that scroll beyond the view; without it they would draw over the tabs.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // The content hangs from the view's top edge over its full width, with the pivot on that edge,
  // so it grows downwards as rows are added and the first row stays at the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(S::BubbleSpacing);
  // Rows keep the width they set for themselves and are centred, so a row template without a width
  // of its own would not be widened here.
  layout->childControlWidth(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  // Makes the content as tall as its rows prefer to be, which gives the scroll its range. This is
  // why each row template carries a LayoutElement with a preferred height.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  return content;
}

// Both pages build their tabs here, so the buttons stay in the same place when the player moves
// from one page to the other.
void Tabs(engine::GameObject& root, engine::Handle<engine::Button>& chats, engine::Handle<engine::Button>& black) {
  chats = Button(root, "TabChats", "game.main.privatemessages.tab.chats", {0, 1}, {500, 100}, {20, -15});
  black = Button(root, "TabBlackList", "game.main.privatemessages.tab.blacklist", {1, 1}, {500, 100}, {-20, -15});
}

void BuildChatRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({kRowWidth, kRowHeight});
  // The layout reads this preferred height, so it has to agree with the height in sizeDelta above.
  root.AddComponent<engine::LayoutElement>()->preferredHeight(kRowHeight);
  root.AddComponent<engine::Image>()->color(S::Panel);
  auto* row = root.AddComponent<PrivateChatItemRenderer>();
  row->_online = Place(root, "Online", {0, 1}, {30, 30}, {20, -25})->gameObject().AddComponent<engine::Image>();
  row->teamLogo = Logo(root, {0, 1}, {70, -5}, 70);
  row->teamName = Text(root, "TeamName", {0, 1}, {600, 60}, {150, -10}, S::FontSize, S::Name);
  row->messageText = Text(root, "Message", {0, 1}, {760, 60}, {20, -75}, S::SmallFontSize, S::Text);
  engine::RectTransform* dot = Place(root, "Unread", {1, 1}, {30, 30}, {-20, -20});
  dot->gameObject().AddComponent<engine::Image>()->color(S::Dot);
  // Keeps the dot's whole object rather than its image, so the unread mark can be switched on and
  // off as one.
  row->indicatorMessage = &dot->gameObject();
  // The four buttons are 230 wide and start 245 apart (20, 265, 510, 755), which leaves 15 between
  // neighbours. A fifth would start at 1000, already the full row width.
  row->buttonOpenChat = Button(root, "Open", "game.main.privatemessages.row.open", {0, 0}, {230, 60}, {20, 10});
  row->buttonDeleteHistory = Button(root, "Delete", "game.main.button.clear", {0, 0}, {230, 60}, {265, 10});
  row->buttonAddToBlackList =
      Button(root, "Block", "game.main.privatemessages.row.block", {0, 0}, {230, 60}, {510, 10});
  row->buttonObuse = Button(root, "Complain", "game.main.privatemessages.row.complain", {0, 0}, {230, 60}, {755, 10});
}

void BuildBlackListRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({kRowWidth, 120});
  root.AddComponent<engine::LayoutElement>()->preferredHeight(120);
  auto* row = root.AddComponent<BlackListItemRenderer>();
  // The panel image is stored in the row here, unlike in the chat row, where it is only coloured.
  row->backImage = root.AddComponent<engine::Image>();
  row->backImage->color(S::Panel);
  row->teamLogo = Logo(root, {0, 0.5f}, {30, 0}, 90);
  row->teamName = Text(root, "TeamName", {0, 0.5f}, {600, 80}, {140, 0}, S::FontSize, S::Text);
  row->buttonRemoveFromList =
      Button(root, "Remove", "game.main.privatemessages.row.unblock", {1, 0.5f}, {260, 80}, {-20, 0});
}

void BuildPrivateMessagesPage(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::PrivateMessages;
  auto* page = root.AddComponent<PrivateMessagesPage>();
  Tabs(root, page->tabChats, page->tabBlackList);
  // Created after the tabs so that it draws over the chats tab.
  engine::RectTransform* dot = Place(root, "NewMessages", {0, 1}, {30, 30}, {480, -20});
  dot->gameObject().AddComponent<engine::Image>()->color(S::Dot);
  page->indicatorNewMessages = &dot->gameObject();

  page->scrollChats = List(root, "Chats", kTop, 0);
  // List returned the content, so its parent is the scroll view; switching that object hides the
  // list with its mask.
  page->privateChatsScrollObj = &page->scrollChats->gameObject().transform().parent()->gameObject();
  engine::Label* none = Localized(Text(root, "NoChats", {0.5f, 0.5f}, {900, 100}, {0, 0}, S::FontSize, S::Dim),
                                  "game.main.privatemessages.nochats");
  // The parent of the label is the holder made by Text. It starts hidden, so the page does not
  // claim that there are no chats before anything has been loaded.
  page->noChatsObj = &none->gameObject().transform().parent()->gameObject();
  page->noChatsObj->SetActive(false);

  // The open chat over the list.
  engine::RectTransform* chat = engine::RectTransform::Create("Chat", &root);
  // Covers the page below the tabs only, so they stay reachable while a chat is open.
  chat->Stretch();
  chat->offsetMax({0, -kTop});
  chat->gameObject().AddComponent<engine::Image>()->color(S::Background);
  page->chat = &chat->gameObject();
  page->teamName = Text(chat->gameObject(), "TeamName", {0.5f, 1}, {600, 90}, {50, -5}, S::FontSize, S::Name);
  page->logoTeam = Logo(chat->gameObject(), {0.5f, 1}, {-300, -5}, 90);
  page->closeChatButton = Button(chat->gameObject(), "Close", "game.common.closebutton", {0, 1}, {200, 90}, {20, -5});
  // The top inset clears the header parts, which are 90 high at an offset of 5, and the bottom
  // inset keeps the messages off the area of the write button.
  page->scrollChat = List(chat->gameObject(), "Messages", 110, S::InputHeight);
  engine::Label* empty = Localized(Text(chat->gameObject(), "NoMessages", {0.5f, 0.5f}, {900, 100}, {0, 0},
                                        S::FontSize, S::Dim),
                                   "game.main.privatemessages.nomessages");
  page->noMessages = &empty->gameObject().transform().parent()->gameObject();
  page->noMessages->SetActive(false);
  page->buttonOpenKeyboard =
      Button(chat->gameObject(), "Write", "jqw.kb.enterMessage", {0.5f, 0}, {900, 100}, {0, 15});
  // Switched off after all its parts are built and stored, so the page first shows the list of
  // chats.
  chat->gameObject().SetActive(false);
}

void BuildBlackListPage(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::BlackList;
  auto* page = root.AddComponent<BlackListPage>();
  // Tabs fills two handles, but this page keeps only the one for the chats tab; the black list
  // button is still created, so the bar looks the same on both pages.
  engine::Handle<engine::Button> black;
  Tabs(root, page->tabChats, black);
  page->scrollBlackList = List(root, "BlackList", kTop, 0);
  engine::Label* none = Localized(Text(root, "NotList", {0.5f, 0.5f}, {900, 100}, {0, 0}, S::FontSize, S::Dim),
                                  "game.main.privatemessages.noblacklist");
  page->notListObj = &none->gameObject().transform().parent()->gameObject();
  page->notListObj->SetActive(false);
}

}  // namespace

// Hands the builders over as functions and builds nothing itself, so it has to run before anything
// asks for these template names. A name changed here must also change wherever it is requested.
void PrivateMessagesTemplates::Register() {
  engine::Resources::RegisterTemplate("Private/ChatRow", BuildChatRow);
  engine::Resources::RegisterTemplate("Private/BlackListRow", BuildBlackListRow);
  engine::Resources::RegisterTemplate("Pages/PrivateMessages", BuildPrivateMessagesPage);
  engine::Resources::RegisterTemplate("Pages/BlackList", BuildBlackListPage);
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::ObusePopup, Popups::ObusePopup::Build);
  ShellScenes::AddMainPage(NavigationPageTypes::PrivateMessages);
  ShellScenes::AddMainPage(NavigationPageTypes::BlackList);
}

}  // namespace Tamvire::Game::Views::Private
