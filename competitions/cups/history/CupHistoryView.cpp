/*
 * Rebuilds the list of cups from a server request made on each enable. The answer arrives in a
 * callback, is ordered by the helper shared with the match history, and becomes one template
 * instance per entry under _content.
 */
#include "competitions/cups/history/CupHistoryView.h"

#include "competitions/cups/history/CupHistoryItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "matches/views/MatchesHistoryView.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Tamvire::Game::Views {

namespace {
using Requests = Assets::Scripts::Network::KVServerRequests;
}

std::vector<CupHistoryView::TournamentHistoryDto> CupHistoryView::Ordered(std::vector<TournamentHistoryDto> entries) {
  return MatchesHistoryView::OrderedByStart(std::move(entries));
}

void CupHistoryView::Awake() { Clear(); }

void CupHistoryView::Clear() {
  if (!_content) return;
  for (engine::GameObject* child : _content->gameObject().Children()) engine::Destroy(child);
}

void CupHistoryView::OnEnable() {
  Requests::CupGetHistory([handle = engine::Handle<CupHistoryView>(this)](const auto& reply) {
    // The view may be gone when the reply arrives, hence the handle. These checks stand before
    // Clear, so a bad reply leaves the old rows in place.
    if (!handle || !reply.IsSuccess() || !reply.Data || !handle->_content) return;
    handle->Clear();
    for (const TournamentHistoryDto& entry : Ordered(*reply.Data)) {
      engine::GameObject* row = engine::Instantiate(handle->_rowTemplate, &handle->_content->gameObject()).Get();
      if (auto* renderer = row ? row->GetComponent<Renderers::CupHistoryItemRenderer>() : nullptr) renderer->SetData(entry);
    }
  });
}

std::vector<Renderers::CupHistoryItemRenderer*> CupHistoryView::Rows() const {
  std::vector<Renderers::CupHistoryItemRenderer*> rows;
  if (!_content) return rows;
  for (engine::GameObject* child : _content->gameObject().Children()) {
    // A destroyed child can still be listed under the content, so it is skipped and callers get
    // live rows in display order.
    if (child->IsDestroyed()) continue;
    if (auto* row = child->GetComponent<Renderers::CupHistoryItemRenderer>()) rows.push_back(row);
  }
  return rows;
}

}  // namespace Tamvire::Game::Views
