#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "common/OpenedStaffPackData.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// The reward reveal: one row per granted record of an opened pack (players,
// staff, cards, equipment, contracts), or the one MVP player, on a panel in
// the pack's colour. Its data is an OpenedStaffPackData; the close button
// hides it and runs the cancel callback its opener set.
class OpenedStaffPackPopup final : public BasePopup {
 public:
  using BasePopup::SetData;

  // The typed forms of SetData: the pack's style (1 blue, 2 red or daily),
  // the rectangle it was opened from and the pack; or one MVP player.
  void SetData(int pack, engine::Rect from, std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> dto);
  void SetDataMVP(std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp);

  // The texts of the rows shown now, in their order.
  std::vector<std::string> RowTexts() const;

  engine::Handle<engine::Image> _panel;
  engine::Handle<engine::RectTransform> _content;

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  void AddRow(std::string text);
};

}  // namespace Tamvire::Game::Popups
