/*
 * Fills the panel with one item per entry of the shared Requests::StaticTactics list. Enabling the
 * panel draws what the list holds and, if it is empty, starts a request whose reply draws again;
 * the Refresh event leads to the same redraw. Awake's subscription is paired with the removal in
 * OnDestroy.
 */
#include "team/views/TacticalSchemesView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Panels {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;

}  // namespace

void TacticalSchemesView::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::EPSController>();
  }
  ZRTools::EventsSystem::EventsManager::Instance().Add(Refresh, this, &TacticalSchemesView::UpdateView);
}

void TacticalSchemesView::OnDestroy() {
  ZRTools::EventsSystem::EventsManager::Instance().Remove(Refresh, this, &TacticalSchemesView::UpdateView);
}

void TacticalSchemesView::OnEnable() {
  UpdateView();
  if (Requests::StaticTactics.empty()) LoadSchemes();
}

void TacticalSchemesView::LoadSchemes() {
  if (loading_) return;
  loading_ = true;
  // The reply may come after the panel is destroyed, so the callback holds a handle and tests it
  // before touching any member.
  engine::Handle<TacticalSchemesView> self(this);
  Requests::DataGetTacticsList([self](auto result) {
    if (!self) return;
    self->loading_ = false;
    if (!result.IsSuccess()) {
      engine::Log::Warning("Tactic schemes: the list did not load; the panel stays empty");
      return;
    }
    self->UpdateView();
  });
}

void TacticalSchemesView::UpdateView() {
  if (!_content) return;
  // Clears everything under _content, including objects not made here, so nothing lasting may be
  // kept there.
  for (engine::GameObject* child : _content->Children()) engine::Destroy(child);
  _items.clear();
  for (const auto& scheme : Requests::StaticTactics) {
    auto item = engine::Resources::Instantiate<Renderers::TacticalSchemeRenderer>(_itemTemplate, _content.Get());
    if (!item) {
      engine::Log::Warning("Tactic schemes: no item template \"{}\"", _itemTemplate);
      return;
    }
    _items.push_back(item);
    item->SetModel(scheme, _controller);
  }
}

}  // namespace Tamvire::Game::Views::Panels
