/*
 * Fills a list with match rows from a server reply. Each enabling sends a request; its answer
 * sorts the records, drops those the row cannot show and builds the rest from the row template.
 * Old rows stay until a good answer replaces them.
 */
#include "matches/views/MatchesHistoryView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Tamvire::Game::Views {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;

}  // namespace

std::vector<MatchesHistoryView::MatchHistoryDto> MatchesHistoryView::Ordered(std::vector<MatchHistoryDto> entries) {
  return OrderedByStart(std::move(entries));
}

void MatchesHistoryView::Awake() { Clear(); }

void MatchesHistoryView::Clear() {
  if (!_content) return;
  for (engine::GameObject* child : _content->gameObject().Children()) engine::Destroy(child);
}

void MatchesHistoryView::OnEnable() {
  Requests::PvpGetHistory([handle = engine::Handle<MatchesHistoryView>(this)](const auto& reply) {
    // The view may be gone when the reply arrives, so the handle is tested first; a failed or
    // empty reply leaves the present rows alone.
    if (!handle || !reply.IsSuccess() || !reply.Data || !handle->_content) return;
    // Cleared here and not when asking, so two overlapping requests do not leave their rows
    // doubled.
    handle->Clear();
    for (const MatchHistoryDto& entry : Ordered(*reply.Data)) {
      if (!MatchBattleHistoryItemRenderer::CanShow(entry)) continue;
      engine::GameObject* row = engine::Instantiate(handle->_rowTemplate, &handle->_content->gameObject()).Get();
      if (auto* renderer = row ? row->GetComponent<MatchBattleHistoryItemRenderer>() : nullptr) renderer->SetData(entry);
    }
  });
}

std::vector<MatchBattleHistoryItemRenderer*> MatchesHistoryView::Rows() const {
  std::vector<MatchBattleHistoryItemRenderer*> rows;
  if (!_content) return rows;
  for (engine::GameObject* child : _content->gameObject().Children()) {
    // A destroyed row can still be listed among the children, so it is skipped.
    if (child->IsDestroyed()) continue;
    if (auto* row = child->GetComponent<MatchBattleHistoryItemRenderer>()) rows.push_back(row);
  }
  return rows;
}

void MatchesHistoryView::BuildRow(engine::GameObject& root) { MatchBattleHistoryItemRenderer::Build(root); }

}  // namespace Tamvire::Game::Views
