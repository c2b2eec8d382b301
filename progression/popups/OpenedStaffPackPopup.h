#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "common/OpenedStaffPackData.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// The reward reveal: what a pack or a reward granted, one row per record, in
// the layout the contents call for: a single player or staff member with up to
// four consumables, a grid of several people, a grid of five or more
// consumables, talent cards, the ten-pack result or one MVP player. A pack
// with one person or only consumables opens on a timed sequence (the closed
// pack grows and moves in, shakes, bursts at 0.8 s, opens at 1.8 s); the
// popup can be closed only once it has opened (the ten-pack after 0.9 s).
// Its data is an OpenedStaffPackData; closing runs the cancel callback its
// opener set.
class OpenedStaffPackPopup final : public BasePopup {
 public:
  using BasePopup::SetData;
  using PackDto = Network::Data::ResultModels::Dtos::PackDto;
  using Rarity = JQW::Domain::Models::Enums::Rarity;

  enum class Layout { None, Single, ManyPlayers, ManyCards, Talents, X10, MVP };

  // The reveal's times, from the start of the timed sequence.
  static constexpr float MoveInSeconds = 0.6f;
  static constexpr float BurstSeconds = 0.8f;
  static constexpr float OpenSeconds = 1.8f;
  static constexpr float X10CloseSeconds = 0.9f;
  static constexpr engine::Vector2 OpenedPackSize{400, 595};

  // Chained before a filling. The voucher hides the single person's card
  // and shows the city strip's voucher; the city currencies show the strip's
  // part of each amount given.
  OpenedStaffPackPopup& DisableConsumablesEffect();
  OpenedStaffPackPopup& ShowVoucher();
  OpenedStaffPackPopup& ShowCityCurrencies(std::optional<int> money, std::optional<int> fans);

  // The typed forms of SetData: the pack's icon number, the rectangle it was
  // opened from and the pack; the talent cards of a pack; a ten-pack; or one
  // MVP player.
  void SetData(int pack, engine::Rect from, std::shared_ptr<PackDto> dto);
  void SetDataTalents(engine::Rect from, std::shared_ptr<PackDto> pack);
  void SetDataX10(std::shared_ptr<PackDto> dto);
  void SetDataMVP(std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp);

  // The texts of the rows shown now, in their order.
  std::vector<std::string> RowTexts() const;
  Layout CurrentLayout() const { return layout_; }
  // Whether a tap may close the popup now.
  bool CanClose() const;
  // The timed sequence's steps as they ran, each with its time (unscaled s).
  struct Step {
    std::string name;
    float at;
  };
  const std::vector<Step>& Steps() const { return steps_; }
  // The burst's colour: the single player's rarity (platinum for a season
  // player), white without one.
  engine::Color EffectColor() const { return effectColor_; }
  // The order each row pops in (1 first), over the whole grid.
  const std::vector<int>& PopOrder() const { return popOrder_; }

  // The layout a pack's contents take in the reveal.
  static Layout LayoutOf(const PackDto& pack);
  // Consumables the single and talents forms show: those without IsHidden.
  static std::size_t ShownConsumables(const PackDto& pack);
  // The burst colour of a rarity; white for one outside the colour table.
  static engine::Color RarityColor(Rarity rarity);

  engine::Handle<engine::Image> _panel;
  engine::Handle<engine::RectTransform> _content;
  // Fades the grids in over the popup's own fade (the cells' container).
  engine::Handle<engine::CanvasGroup> _softMask;
  // The tap areas around the panel (above, below, left, right): a tap beside
  // the panel closes the reveal once it allows.
  std::vector<engine::Handle<engine::Button>> _overlayClosers;
  engine::Handle<engine::RectTransform> _closedIconTransform;
  engine::Handle<engine::GameObject> _effect;
  engine::Handle<engine::GameObject> _cityGo;
  // The strip's money and fans parts: an icon with the amount beside it.
  engine::Handle<engine::GameObject> _cityCur;
  engine::Handle<engine::GameObject> _cityFans;
  engine::Handle<engine::GameObject> _cityVoucher;
  engine::Handle<engine::Label> _cityCurVal;
  engine::Handle<engine::Label> _cityFansVar;

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  // Draws a row's picture into the row.
  using Picture = std::function<void(engine::GameObject&)>;
  void AddRow(std::string text, int popOrder, const Picture& picture = {});
  void ClearRows();
  void FillRows(const PackDto& pack, bool staff, bool consumables, bool unhiddenOnly);
  void FillX10(const PackDto& pack);
  void StartReveal(const OpenedStaffPackData& data);
  void RunStep(std::string name, float at);
  void SetClosable(bool closable);
  // The popup's own background fades from clear to its colour.
  void FadeIn(float seconds);
  // The grid's cells fade in together.
  void SoftFade();
  // The stars of the shown cards grow to full size over a random 0.4 to
  // 0.9 s, then pulse; `fromZero` first gathers them, unseen, in the middle
  // of their row, from where they fly back.
  void AnimateStars(bool fromZero);
  void OnCloseTap();

  Layout layout_ = Layout::None;
  bool _disableEffect = false;
  bool _isManyCards = false;
  // A city voucher takes the single person's place.
  bool _hidePlayerCard = false;
  bool closable_ = true;
  float revealStart_ = 0;
  std::vector<Step> steps_;
  std::vector<int> popOrder_;
  engine::Color effectColor_ = engine::Color::White();
};

}  // namespace Tamvire::Game::Popups
