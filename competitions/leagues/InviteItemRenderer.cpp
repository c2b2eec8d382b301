/*
 * Builds the template of an invitation row and turns its button clicks into bus events.
 * SetLeagueInvite and SetPartyInvite store one kind of invitation, drop the other, and show the
 * buttons that suit its direction. On a click the handlers take the id from the stored invitation
 * and the event name from its kind and the selected page. Handlers do nothing while no invitation
 * is set or when the direction does not match.
 */
#include "competitions/leagues/InviteItemRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::EventsSystem::EventsManager;
using Pages::PageWidgets;

constexpr float kRowHeight = 110;
constexpr float kFont = 30;
const engine::Color kRow{0.16f, 0.2f, 0.3f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const engine::Color kAccept{0.2f, 0.55f, 0.3f, 1.0f};
const engine::Color kDecline{0.6f, 0.22f, 0.22f, 1.0f};

// Anchors a button to the row's left edge, centred vertically. Open covers 10 to 570, accept 590
// to 760, and decline or cancel 775 to 945 of the 960 units.
engine::Button* Place(engine::Button* button, float x, float width) {
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin({0, 0.5f});
  rect->anchorMax({0, 0.5f});
  rect->pivot({0, 0.5f});
  rect->sizeDelta({width, 84});
  rect->anchoredPosition({x, 0});
  return button;
}

void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({960, kRowHeight});
  root.AddComponent<engine::Image>()->color(kRow);
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredHeight(kRowHeight);
  element->flexibleHeight(0);
  auto* row = root.AddComponent<InviteItemRenderer>();
  // The button has the row's own colour, so it looks like plain text; its caption serves as the
  // name label.
  engine::Button* open = Place(PageWidgets::AddButton(root, "Open", "", kFont, kRow, kText), 10, 560);
  row->_open = open;
  row->_name = engine::Handle<engine::Label>(open->gameObject().Find("Label")->GetComponent<engine::Label>());
  row->_accept = Place(PageWidgets::AddButton(root, "Accept", "+", kFont, kAccept, kText), 590, 170);
  row->_decline = Place(PageWidgets::AddButton(root, "Decline", "x", kFont, kDecline, kText), 775, 170);
  // Shares the place of the decline button. The setters show decline for a received invitation and
  // cancel for a sent one, so the two do not overlap on screen.
  row->_cancel = Place(PageWidgets::AddButton(root, "Cancel", "x", kFont, kDecline, kText), 775, 170);
}

}  // namespace

void InviteItemRenderer::Register() { engine::Resources::RegisterTemplate(std::string(TemplateName), Build); }

void InviteItemRenderer::Awake() {
  if (_accept) _accept->onClick().AddListener([this] { OnAccept(); });
  if (_decline) _decline->onClick().AddListener([this] { OnDecline(); });
  if (_cancel) _cancel->onClick().AddListener([this] { OnCancel(); });
  if (_open) _open->onClick().AddListener([this] { OnOpen(); });
}

void InviteItemRenderer::SetLeagueInvite(const LeagueInviteDto& invite, bool incoming) {
  _invite = invite;
  // The party invitation has to go, because Party and InviteId look at it first: a row used again
  // would otherwise send the old party id under a party event name.
  _partyInvite.reset();
  _incoming = incoming;
  // League names, prefixes and club names are other players' text.
  const std::string name =
      incoming ? "[" + invite.LeaguePrefix + "] " + invite.LeagueName : invite.UserName;
  if (_name) _name->text(engine::EscapeRichText(name));
  if (_accept) _accept->gameObject().SetActive(incoming);
  if (_decline) _decline->gameObject().SetActive(incoming);
  if (_cancel) _cancel->gameObject().SetActive(!incoming);
}

void InviteItemRenderer::SetPartyInvite(const PartyInviteDto& invite, bool incoming) {
  _partyInvite = invite;
  _invite.reset();
  _incoming = incoming;
  // Party and club names are other players' text.
  if (_name) _name->text(engine::EscapeRichText(incoming ? invite.PartyName : invite.UserName));
  if (_accept) _accept->gameObject().SetActive(incoming);
  if (_decline) _decline->gameObject().SetActive(incoming);
  if (_cancel) _cancel->gameObject().SetActive(!incoming);
}

// The page is looked up at the moment of the click, so the same party row raises the captain-party
// event only while that page is selected. Without a navigator the plain party event is used.
std::string_view InviteItemRenderer::AcceptName() const {
  if (!Party()) return AcceptEvent;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  const bool captains = navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PartyCaptains;
  return captains ? CapPartyAcceptEvent : PartyAcceptEvent;
}

std::string_view InviteItemRenderer::DeclineName() const {
  if (!Party()) return DeclineEvent;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  const bool captains = navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PartyCaptains;
  return captains ? CapPartyDeclineEvent : PartyDeclineEvent;
}

std::optional<engine::Guid> InviteItemRenderer::InviteId() const {
  if (_partyInvite) return _partyInvite->Id;
  if (_invite) return _invite->Id;
  return std::nullopt;
}

void InviteItemRenderer::OnAccept() {
  const auto id = InviteId();
  if (id && _incoming) EventsManager::Instance().Call<engine::Guid>(AcceptName(), *id);
}

void InviteItemRenderer::OnDecline() {
  const auto id = InviteId();
  // Declining and cancelling share one event name; the bool tells them apart, false for a declined
  // invitation and true for a withdrawn one.
  if (id && _incoming) EventsManager::Instance().Call<engine::Guid, bool>(DeclineName(), *id, false);
}

void InviteItemRenderer::OnCancel() {
  const auto id = InviteId();
  if (id && !_incoming) EventsManager::Instance().Call<engine::Guid, bool>(DeclineName(), *id, true);
}

void InviteItemRenderer::OnOpen() {
  // Only a league row holds _invite, so a click on a party row's name does nothing.
  if (_invite && _incoming) EventsManager::Instance().Call<engine::Guid>(ShowLeagueEvent, _invite->LeagueId);
}

}  // namespace Tamvire::Game::Views::Renderers
