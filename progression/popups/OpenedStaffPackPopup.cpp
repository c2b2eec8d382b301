#include "progression/popups/OpenedStaffPackPopup.h"

#include <string_view>

#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TrainerDto.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using S = ProgressionPopupsStyle;
namespace Parts = Views::Renderers::TemplateParts;

std::string RowText(std::string_view key, int value) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, {value});
}

// Consumables carry no static id; their rarity tells them apart.
template <class Record>
int RarityOf(const Record& record) {
  return record.Rarity ? static_cast<int>(*record.Rarity) : 0;
}

}  // namespace

void OpenedStaffPackPopup::Awake() {
  if (auto& no = _basePopupControls.noButton) {
    const engine::Handle<OpenedStaffPackPopup> self(this);
    no->onClick().AddListener([self] {
      if (self) self->HidePopup();
    });
  }
}

void OpenedStaffPackPopup::SetData(int pack, engine::Rect from,
                                   std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> dto) {
  SetData(std::any(OpenedStaffPackData{pack, from, std::move(dto), nullptr}));
}

void OpenedStaffPackPopup::SetDataMVP(std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp) {
  SetData(std::any(OpenedStaffPackData{0, {}, nullptr, std::move(mvp)}));
}

void OpenedStaffPackPopup::UpdateData() {
  const auto* data = std::any_cast<OpenedStaffPackData>(&_data);
  if (data == nullptr) {
    engine::Log::Warning("OpenedStaffPackPopup: the data is no opened pack");
    return;
  }
  if (_content) {
    for (engine::GameObject* row : _content->gameObject().Children()) engine::Destroy(row);
  }
  if (_panel) _panel->color(data->style == 1 ? S::BluePackColor : data->style == 2 ? S::RedPackColor : S::PanelColor);
  if (data->mvp) AddRow(RowText(S::PlayerRowKey, data->mvp->StaticId()));
  if (!data->pack) return;
  const auto& pack = *data->pack;
  const auto each = [](const auto& list, const auto& show) {
    if (!list) return;
    for (const auto& record : *list) {
      if (record) show(*record);
    }
  };
  each(pack.Players, [&](const auto& r) { AddRow(RowText(S::PlayerRowKey, r.StaticId)); });
  each(pack.Trainers, [&](const auto& r) { AddRow(RowText(S::TrainerRowKey, r.StaticId)); });
  each(pack.Presidents, [&](const auto& r) { AddRow(RowText(S::PresidentRowKey, r.StaticId)); });
  each(pack.Cards, [&](const auto& r) { AddRow(RowText(S::CardRowKey, RarityOf(r))); });
  each(pack.Equipments, [&](const auto& r) { AddRow(RowText(S::EquipmentRowKey, RarityOf(r))); });
  each(pack.Contracts, [&](const auto& r) { AddRow(RowText(S::ContractRowKey, RarityOf(r))); });
}

void OpenedStaffPackPopup::AddRow(std::string text) {
  if (!_content) return;
  engine::RectTransform* rect = Parts::Place(_content->gameObject(), std::string(S::RowName), {0.5f, 1}, {0, 0},
                                             {S::RevealPanelSize.x - 80, S::RowHeight});
  engine::Label* label = Parts::Text(rect, S::TextFontSize, engine::TextAnchor::MiddleCenter);
  label->color(S::TextColor);
  label->text(std::move(text));
}

std::vector<std::string> OpenedStaffPackPopup::RowTexts() const {
  std::vector<std::string> texts;
  if (!_content) return texts;
  for (engine::GameObject* row : _content->gameObject().Children()) {
    if (row->IsDestroyed()) continue;
    if (auto* label = row->GetComponent<engine::Label>()) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace Tamvire::Game::Popups
