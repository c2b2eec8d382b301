/*
 * Drives the find-union board: entering the page loads the invites, and FillTab rebuilds the shown
 * tab from the controller's Invites. The tab switches, the add-me button and the row events are
 * wired in Awake. Rows know nothing of the page object; they raise InviteEvent and CancelEvent,
 * which the page passes to the controller with a callback that refills the open tab. GoToFindUnion
 * reaches the page through the static handle that Awake sets.
 */
#include "party/findunion/FindUnionPage.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/competitions/LeagueController.h"
#include "game/party/FindUnionController.h"
#include "party/findunion/GlobalInviteRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace Tamvire::Game::Views::Pages {

using ZRTools::EventsSystem::EventsManager;

namespace {

// The kind's number doubles as its place in _tabs. The clamp keeps a value outside the enum within
// the three tabs: 5 becomes 2 and -1 becomes 0.
int Index(Network::Data::Enums::GlobalInviteTypes kind) { return std::clamp(static_cast<int>(kind), 0, 2); }

}  // namespace

void FindUnionPage::Awake() {
  _instance = engine::Handle<FindUnionPage>(this);
  if (auto* root = GameRoot::Instance()) _controller = root->GetController<Controllers::FindUnionController>();
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  for (int i = 0; i < 3; ++i) {
    if (!_tabs[i].toggle) continue;
    const auto kind = static_cast<GlobalInviteTypes>(i);
    // A switch reports going off as well as on. Reacting to on alone gives one fill per change of
    // tab, by the tab being opened.
    _tabs[i].toggle->onValueChanged().AddListener([this, kind](bool on) {
      if (on) FillTab(kind);
    });
  }
  if (_addMe) {
    _addMe->onClick().AddListener([this] {
      if (_controller) _controller->AddMe(OpenKind(), [this] { FillPage(); });
    });
  }
  // Both subscriptions are bound to this object, so OnDestroy has to remove the same two pairs.
  EventsManager::Instance().Add(InviteEvent, this, &FindUnionPage::OnInvite);
  EventsManager::Instance().Add(CancelEvent, this, &FindUnionPage::OnCancel);
}

void FindUnionPage::OnDestroy() {
  EventsManager::Instance().Remove(InviteEvent, this, &FindUnionPage::OnInvite);
  EventsManager::Instance().Remove(CancelEvent, this, &FindUnionPage::OnCancel);
  // The handle is cleared only while it still names this page, so a newer page that has already
  // woken stays reachable.
  if (_instance.Get() == this) _instance = {};
}

void FindUnionPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  if (selected != NavigationPageTypes::FindUnion || prev == NavigationPageTypes::FindUnion) return;
  if (_controller) _controller->LoadInvites([this] { FillPage(); });
}

// Captain party is the fallback: it is returned whenever neither of the first two switches is
// present and on.
FindUnionPage::GlobalInviteTypes FindUnionPage::OpenKind() const {
  if (_tabs[0].toggle && _tabs[0].toggle->isOn()) return GlobalInviteTypes::League;
  if (_tabs[1].toggle && _tabs[1].toggle->isOn()) return GlobalInviteTypes::Party;
  return GlobalInviteTypes::CaptainParty;
}

void FindUnionPage::FillPage() { FillTab(OpenKind()); }

void FindUnionPage::OnGoTab(GlobalInviteTypes unionType) {
  Tab& tab = _tabs[Index(unionType)];
  if (!tab.toggle) return;
  if (tab.toggle->isOn()) {
    // The switch would not change here, so the tab is filled directly. In the other branch,
    // turning the switch on leads to FillTab through the listener from Awake.
    FillTab(unionType);
  } else {
    tab.toggle->isOn(true);
  }
}

void FindUnionPage::FillTab(GlobalInviteTypes unionType) {
  const int shown = Index(unionType);
  for (int i = 0; i < 3; ++i) {
    if (_tabs[i].block) _tabs[i].block->SetActive(i == shown);
  }
  std::vector<GlobalInvite> entries;
  if (_controller && _controller->Invites) {
    for (const GlobalInvite& entry : *_controller->Invites) {
      if (entry.UnionType == unionType) entries.push_back(entry);
    }
  }
  // The sort works on copies, so the controller's list keeps its order. Entries that expire
  // together stay in the order they were received.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const GlobalInvite& a, const GlobalInvite& b) { return a.ExpireTime < b.ExpireTime; });
  Tab& tab = _tabs[shown];
  if (tab.container) {
    // The old rows go first; otherwise each refill would add a second set below them.
    ExtensionMethods::ClearChilds(tab.container->gameObject());
    const engine::Template row(std::string(unionType == GlobalInviteTypes::CaptainParty ? CaptainRowTemplate
                                                                                        : TeamRowTemplate));
    for (const GlobalInvite& entry : entries) {
      engine::Handle<engine::GameObject> made = engine::Instantiate(row, &tab.container->gameObject());
      if (!made) continue;
      if (auto* renderer = made->GetComponent<Renderers::GlobalInviteRenderer>()) renderer->SetData(entry);
    }
  }
  if (tab.empty) tab.empty->SetActive(entries.empty());
}

void FindUnionPage::OnInvite(GlobalInvite entry, bool sendPM) {
  if (!_controller) return;
  _controller->Invite(entry.Id, sendPM, [this] {
    Controllers::LeagueController::ShowAlert(InviteSentKey);
    FillPage();
  });
}

void FindUnionPage::OnCancel(GlobalInvite entry) {
  if (_controller) _controller->RemoveMe(entry.Id, entry.UnionType, [this] { FillPage(); });
}

void GoToFindUnion::Awake() {
  if (!_button) _button = engine::Handle<engine::Button>(gameObject().GetComponent<engine::Button>());
  if (!_button) return;
  _button->onClick().AddListener([this] {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::FindUnion);
    // The page is looked up after GotoPage, so one that wakes during the navigation is found too.
    if (auto* page = FindUnionPage::Instance()) page->OnGoTab(_target);
  });
}

}  // namespace Tamvire::Game::Views::Pages
