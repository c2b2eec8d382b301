/*
 * Draws one tactic as a card with a small field and offers the action that fits its state.
 * SetModel compares the tactic with the one in force and with the opened ones, sets the labels and
 * buttons, and ends by placing the markers. Markers pair the slots, sorted by Id within each line,
 * with places taken from prepared layouts. Activate sends only the tactic's id, to the event that
 * belongs to the current page.
 */
#include "team/renderers/TacticalSchemeRenderer.h"

#include <algorithm>
#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "team/renderers/TacticalSlotOrder.h"
#include "team/views/EchelonsFieldHost.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Application::Managers::DTOs::SlotDto;
using JQW::Domain::Models::Enums::Role;
using ZRTools::Localization::LocaleManager;
using Requests = Assets::Scripts::Network::KVServerRequests;

// Lines are numbered from the back: 1 is the goalkeeper, 2 the defence, 3 the middle and 4 the
// attack.
int CountLine(const std::vector<SlotDto>& slots, int line) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [line](const SlotDto& s) { return s.Line == line; }));
}

}  // namespace

void TacticalSchemeRenderer::Awake() {
  if (_activateButton) _activateButton->onClick().AddListener([this] { Activate(); });
  if (_openButton) _openButton->onClick().AddListener([this] { Open(); });
}

std::string TacticalSchemeRenderer::InForceId() const {
  // The two preparation pages each have a room with a tactic of its own, which decides there;
  // every other page uses the squad controller's tactic. An empty result means that none is known.
  const NavigationPageTypes page = EchelonsFieldHost::CurrentPage();
  if (page == NavigationPageTypes::MatchPrepare || page == NavigationPageTypes::CupPrepare) {
    const IEchelonsRoomHost* room = EchelonsFieldHost::Room(page);
    return room != nullptr ? room->Tactic() : std::string();
  }
  return _epsController != nullptr ? _epsController->Tactic.Id : std::string();
}

void TacticalSchemeRenderer::SetModel(TacticDto model, Controllers::EPSController* controller) {
  _model = std::move(model);
  // Has to be set before InForceId is called below, which reads this pointer.
  _epsController = controller;
  // A static empty list lets the reference below bind without copying, and it outlives the call.
  static const std::vector<SlotDto> kNone;
  const std::vector<SlotDto>& slots = _model.Slots ? *_model.Slots : kNone;
  const int attack = CountLine(slots, 4);
  const int middle = CountLine(slots, 3);
  const int defence = CountLine(slots, 2);
  if (_name) _name->text(std::to_string(defence) + "-" + std::to_string(middle) + "-" + std::to_string(attack));
  if (_descr) _descr->text(LocaleManager::Instance().GetText("game.tactic.n" + _model.Id + ".descr"));
  if (_price) _price->text(std::to_string(_model.Price));

  // The empty check matters because InForceId also returns an empty string when no tactic is
  // known, and the two would otherwise match.
  inForce_ = !_model.Id.empty() && InForceId() == _model.Id;
  const auto& open = Requests::OpenTactics;
  const bool isOpen = std::find(open.begin(), open.end(), _model.Id) != open.end();
  if (_self) _self->enabled(inForce_);
  if (_frame) {
    if (auto* image = _frame->GetComponent<engine::Image>()) {
      engine::Color color = image->color();
      color.a = inForce_ ? 1 : InactiveFrameAlpha;
      image->color(color);
    }
  }
  if (_activatedLabel) _activatedLabel->SetActive(inForce_);
  // At most one of the label and the two buttons shows: the label for the tactic in force, this
  // button for an opened one and the open button for the rest.
  if (_activateButtonGo) _activateButtonGo->SetActive(isOpen && !inForce_);
  if (_openButtonGo) _openButtonGo->SetActive(!inForce_ && !isOpen);
  DrawMarkers();
}

bool TacticalSchemeRenderer::AddPlaces(const std::vector<engine::Handle<engine::GameObject>>& line, int count,
                                       std::vector<engine::Vector3>& places) const {
  // Entry count - 1 holds the layout for that many players, so four defenders use line[3]. A count
  // of 0 has no layout and also reports false.
  if (count < 1 || count > static_cast<int>(line.size()) || !line[count - 1]) return false;
  for (engine::GameObject* place : line[count - 1]->Children()) {
    // Kept in the container's own space, which DrawMarkers turns back into world positions when it
    // places the markers.
    places.push_back(_container->InverseTransformPoint(place->position()));
  }
  return true;
}

void TacticalSchemeRenderer::DrawMarkers() {
  if (!_model.Slots || !_container) return;
  std::vector<SlotDto>& slots = *_model.Slots;
  const int attack = CountLine(slots, 4);
  const int middle = CountLine(slots, 3);
  const int defence = CountLine(slots, 2);
  // Place 0 belongs to the goalkeeper, so the row places start at index 1, just as the slots in
  // ordered do.
  std::vector<engine::Vector3> places{engine::Vector3{0, 0, 0}};
  bool fits = AddPlaces(_line3, defence, places);
  // The call stands before fits so that short-circuiting cannot skip it: a line that does not fit
  // must not keep the next one from adding its places.
  fits = AddPlaces(_line2, middle, places) && fits;
  fits = AddPlaces(_line1, attack, places) && fits;

  // Each line's slots, smallest Id first, take that line's places: the first
  // goalkeeper (line 1) stands at the origin, the defence, middle and attack
  // on their own rows. A second goalkeeper gets a marker of its own beside
  // the first rather than a place of the defence.
  SortSlotsById(slots);
  // Both lists point into slots, so the sort has to come first and the vector must not change
  // until the markers are drawn.
  std::vector<const SlotDto*> goal;
  // Index 0 is kept for the goalkeeper and stays null when there is none; the drawing loop then
  // skips that marker.
  std::vector<const SlotDto*> ordered(1, nullptr);
  for (int line : {2, 3, 4}) {
    for (const SlotDto& slot : slots) {
      if (slot.Line == line) ordered.push_back(&slot);
    }
  }
  for (const SlotDto& slot : slots) {
    if (slot.Line == 1) goal.push_back(&slot);
  }
  if (!goal.empty()) ordered[0] = goal[0];
  // The shortest of the three bounds all later indexing. A 4-3-3 whose layouts have one child per
  // player gives 1 + 4 + 3 + 3 = 11 places and so needs eleven markers and eleven slots.
  const std::size_t onRows = std::min({places.size(), _players.size(), ordered.size()});
  if (!fits || onRows < places.size()) {
    engine::Log::Warning("Tactic scheme \"{}\" ({}-{}-{}, {} slots) does not fit the drawing; only what fits is drawn",
                         _model.Id, defence, middle, attack, slots.size());
  }
  std::vector<engine::Vector3> positions(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(onRows));
  // Cut to the same length as positions, so that the extra goalkeepers appended next get the same
  // index in both lists.
  ordered.resize(onRows);
  engine::GameObject* first = !_players.empty() ? _players[0].Get() : nullptr;
  for (std::size_t g = 1; g < goal.size() && ordered.size() < _players.size(); ++g) {
    // Measured from where the first marker really stands, since that marker is never moved to the
    // origin.
    const engine::Vector3 origin = first != nullptr ? _container->InverseTransformPoint(first->position()) : engine::Vector3{};
    const auto* rect = first != nullptr ? engine::RectTransform::Of(first) : nullptr;
    const float width = rect != nullptr ? rect->sizeDelta().x : 0;
    // Each extra goalkeeper stands one marker width further along: with a width of 80 the second
    // is 80 to the side and the third 160.
    positions.push_back(origin + engine::Vector3{width * static_cast<float>(g), 0, 0});
    ordered.push_back(goal[g]);
  }
  for (std::size_t e = 0; e < ordered.size(); ++e) {
    engine::GameObject* marker = _players[e].Get();
    if (marker == nullptr || ordered[e] == nullptr) continue;
    // Marker 0 keeps the position its layout gives it.
    if (e != 0) marker->position(_container->TransformPoint(positions[e]));
    const SlotDto& slot = *ordered[e];
    if (auto* label = marker->GetComponentInChildren<engine::Label>()) {
      label->text(slot.Role ? LocaleManager::Instance().GetText("jqw.players.state." +
                                                                 data::json::EnumToString(*slot.Role))
                            : std::string());
    }
    if (auto* background = marker->GetComponent<engine::Image>(); background != nullptr && slot.Role) {
      const Role role = *slot.Role;
      // Only these two defender roles and the three attackers are recoloured; other roles leave
      // the marker's colour alone.
      if (role == Role::RightDefender || role == Role::LeftDefender) {
        background->color(_colorDefender);
      } else if (role == Role::CentralAttacker || role == Role::RightAttacker || role == Role::LeftAttacker) {
        background->color(_colorAttack);
      }
    }
    // Each marker goes to the front of the sibling list in turn, so later markers end up before
    // earlier ones: 0, 1, 2 become 2, 1, 0.
    marker->SetAsFirstSibling();
    // Slot Id 12 at index 3 is named "Slot #12 (3)".
    marker->name("Slot #" + (slot.Id ? std::to_string(*slot.Id) : std::string()) + " (" + std::to_string(e) + ")");
  }
}

void TacticalSchemeRenderer::Activate() {
  const NavigationPageTypes page = EchelonsFieldHost::CurrentPage();
  // The same pages that InForceId tells apart get their own event; all others fall to the team
  // event.
  const std::string_view event = page == NavigationPageTypes::MatchPrepare ? SelectPvpEvent
                                 : page == NavigationPageTypes::CupPrepare ? SelectCupsEvent
                                                                           : SelectTeamEvent;
  ZRTools::EventsSystem::EventsManager::Instance().Call(event, _model.Id);
}

void TacticalSchemeRenderer::Open() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  if (team == nullptr || team->CanBuyForGold(_model.Price)) return;
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->GotoPage(NavigationPageTypes::Shop);
  }
}

}  // namespace Tamvire::Game::Views::Renderers
