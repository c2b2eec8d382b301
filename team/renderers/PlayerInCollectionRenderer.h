#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "data/enums/ISlotPlayer.h"
#include "data/records/team/ITourSlotRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "team/renderers/PlayerRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// A card as a cell of the scrolling lists: it keeps the last model it drew
// and turns taps into the selection events of the screens that list it.
class PlayerInCollectionRenderer final : public engine::Component {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using TourEntry = std::shared_ptr<Network::Data::Interfaces::ITourSlotRenderer>;
  // The team page's field menu for a model, with its select action.
  using FieldMenu = std::function<void(const SlotPlayer& model, std::function<void()> select)>;
  // What the melting popup reports: whether it takes more players, and the
  // points chosen so far.
  struct MeltingChoice {
    bool canSelectMore = false;
    int pointsTotal = 0;
  };

  static constexpr std::string_view ShowPlayerCards = "ShowPlayerCards";
  static constexpr std::string_view SelectTrainerForChange = "SelectTrainerForChange";
  static constexpr std::string_view SelectPresidentForChange = "SelectPresidentForChange";
  static constexpr std::string_view SelectPlayerForChange = "SelectPlayerForChange";
  static constexpr std::string_view CitySelectPlayerForSlot = "CityPage.SelectPlayerForSlot";
  static constexpr std::string_view SelectPlayerForPlatinum = "SelectPlayerForPlatinum";
  static constexpr std::string_view MeltingSelectEvent = "Melting.SelectEvent";

  // Seams to the screens that are built elsewhere: the team page's field
  // menu, the platinum study view's and the melting popup's limits, and the
  // current season number.
  static void SetFieldMenu(FieldMenu menu);
  static void SetStudyCanSelectMore(std::function<bool()> canSelectMore);
  static void SetMeltingChoice(std::function<MeltingChoice()> choice);
  static void SetSeasonNumber(std::function<std::optional<int>()> number);

  void SetData(SlotPlayer model);
  void SetData(TourEntry model, bool isMvp);
  void SetInTeam(bool inTeam);
  void SetCameStatus(bool isCame, std::optional<int> seasonNum = std::nullopt);
  void SetMark(bool isSelected);

  void OnClick();
  void ShowPlayerPage();
  void OnSelectPlayer();
  void OnSelectForStudy();
  void OnSelectForMelting();
  void ShowTipPopup();

  engine::Handle<PlayerRenderer> _faceRenderer;
  engine::Handle<engine::Button> _collectionClicker;
  engine::Handle<engine::GameObject> _mark;

 protected:
  void Awake() override;

 private:
  bool Marked() const { return _mark && _mark->activeSelf(); }

  SlotPlayer _model;
  TourEntry _modelTour;
};

}  // namespace Tamvire::Game::Views::Renderers
