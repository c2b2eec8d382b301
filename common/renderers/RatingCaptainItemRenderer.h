#pragma once

#include <memory>
#include <optional>

#include "common/renderers/RatingFace.h"
#include "data/records/RoomRecords.h"
#include "data/records/social/CaptainsLookUpDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"

namespace Tamvire::Game::Views::Renderers {

// One row of a captains' leaderboard: the face, level and name, and either
// the power and experience (the rating page) or three place counts (the
// captain party). A click on another player's captain raises the selection
// event with (user id, true, false).
class RatingCaptainItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using CaptainsLookUpDto = Network::Data::ResultModels::Dtos::CaptainsLookUpDto;
  using CaptainLeaderLookup = Network::Data::ResultModels::Dtos::CaptainLeaderLookup;

  void SetModel(const CaptainsLookUpDto& model, int row);
  void Set(const CaptainLeaderLookup& model, int row);
  void PlayAppear(float delay);

  void OnPointerClick(engine::PointerEventData* eventData) override;

  const std::optional<CaptainsLookUpDto>& Model() const { return _model; }
  const std::optional<CaptainLeaderLookup>& ModelParty() const { return _modelParty; }

  // Scene data.
  std::shared_ptr<RatingFace> _face;
  engine::Handle<engine::Label> _level;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Label> _exp;
  engine::Handle<engine::Label> _num;
  engine::Handle<engine::Label> _place1;
  engine::Handle<engine::Label> _place2;
  engine::Handle<engine::Label> _place3;
  engine::Handle<engine::Image> _selection;

 private:
  template <class T>
  void Common(const T& model, int row);

  std::optional<CaptainsLookUpDto> _model;
  std::optional<CaptainLeaderLookup> _modelParty;
  float _doubleClickTrick = 0;
};

}  // namespace Tamvire::Game::Views::Renderers
