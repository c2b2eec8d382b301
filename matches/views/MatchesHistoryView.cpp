#include "matches/views/MatchesHistoryView.h"

#include <algorithm>
#include <string>

#include "data/models/SignedInUser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using Style = Pages::MatchStyle;

}  // namespace

void MatchBattleHistoryItemRenderer::Awake() {
  if (_button) {
    _button->onClick().AddListener([this] {
      for (const auto& player : data_.Players) {
        if (!Models::SignedInUser::IsMyUserId(player.UserId)) {
          Pages::PvpMatchPage::OpenTeamCard(player.UserId);
          return;
        }
      }
    });
  }
}

void MatchBattleHistoryItemRenderer::SetData(const MatchHistoryDto& data) {
  data_ = data;
  if (!_text) return;
  std::string line;
  for (const auto& player : data.Players) {
    if (!line.empty()) line += "  ";
    line += engine::EscapeRichText(player.TeamName) + " " + (player.Goals ? std::to_string(*player.Goals) : std::string());
  }
  _text->text(line);
}

std::vector<MatchesHistoryView::MatchHistoryDto> MatchesHistoryView::Ordered(std::vector<MatchHistoryDto> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const MatchHistoryDto& a, const MatchHistoryDto& b) {
    if (a.StartTime && b.StartTime) return *b.StartTime < *a.StartTime;
    return a.StartTime.has_value() && !b.StartTime.has_value();
  });
  return entries;
}

void MatchesHistoryView::Awake() { Clear(); }

void MatchesHistoryView::Clear() {
  if (!_content) return;
  for (engine::GameObject* child : _content->gameObject().Children()) engine::Destroy(child);
}

void MatchesHistoryView::OnEnable() {
  Requests::PvpGetHistory([handle = engine::Handle<MatchesHistoryView>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data || !handle->_content) return;
    handle->Clear();
    for (const MatchHistoryDto& entry : Ordered(*reply.Data)) {
      engine::GameObject* row = engine::Instantiate(handle->_rowTemplate, &handle->_content->gameObject()).Get();
      if (auto* renderer = row ? row->GetComponent<MatchBattleHistoryItemRenderer>() : nullptr) renderer->SetData(entry);
    }
  });
}

std::vector<MatchBattleHistoryItemRenderer*> MatchesHistoryView::Rows() const {
  std::vector<MatchBattleHistoryItemRenderer*> rows;
  if (!_content) return rows;
  for (engine::GameObject* child : _content->gameObject().Children()) {
    if (child->IsDestroyed()) continue;
    if (auto* row = child->GetComponent<MatchBattleHistoryItemRenderer>()) rows.push_back(row);
  }
  return rows;
}

void MatchesHistoryView::BuildRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({Style::RoomCardSize.x, Style::LineHeight});
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::LineHeight);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<MatchBattleHistoryItemRenderer>();
  row->_button = root.AddComponent<engine::Button>();
  row->_text = Pages::PageWidgets::AddLabel(root, "Text", "", Style::LineFontSize, Style::Text);
}

}  // namespace Tamvire::Game::Views
