#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/CardDataClientModel.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// The card a campaign reward has just granted: its picture by rarity, its
// effects on several lines and, when the layout has one, a title naming the
// card's type. Rare, Unique, Legendary and Epic cards take the background and
// effect colour of their rank (0 to 3); other rarities keep the background
// and take colour 0. Every particle effect under the popup starts in that
// colour. Its data is the card model (std::shared_ptr<CardDataClientModel>).
class CraftCardCompletePopup final : public BasePopup {
 public:
  using Model = std::shared_ptr<Models::EPS::CardDataClientModel>;
  using Rarity = BrelloqDraskel::Data::Enums::TypePlayerCardEnum;

  engine::Handle<engine::Image> _cardImage;
  engine::Handle<engine::Image> _background;
  engine::Handle<engine::Label> _effects;
  engine::Handle<engine::Label> _title;
  std::vector<std::shared_ptr<const engine::Sprite>> _backgrounds;
  std::vector<engine::Color> _effectColors;

  using BasePopup::SetData;
  void SetData(const Models::EPS::CardDataClientModel& info);
  // The rank of a rarity in the layout's arrays: Rare 0 to Epic 3, none for the others.
  static std::optional<int> RankOf(Rarity rarity);
  // The effect colour the last fill chose.
  engine::Color EffectColor() const { return _effectColor; }

 protected:
  void UpdateData() override;

 private:
  engine::Color _effectColor = engine::Color::White();
};

}  // namespace Tamvire::Game::Popups
