#pragma once

#include <string>

#include "data/records/matches/MatchHistoryDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
class HSVShaderTuner;
}  // namespace Tamvire::Game::UI::Components

namespace Tamvire::Game::Views::Renderers {

// One finished match of every history list (the matches page, the 3x3
// season page, the league calls): the local start time, the score seen from
// the signed-in club (its goals first, green only for a win by the goals, "Б"
// after a shoot-out), the rival's logo and escaped name. A tap opens the
// rival's team card.
class MatchBattleHistoryItemRenderer : public engine::Component, public engine::IPointerClickHandler {
 public:
  using MatchHistoryDto = Network::Data::ResultModels::Dtos::MatchHistoryDto;
  using MatchPlayerHistoryDto = Network::Data::ResultModels::Dtos::MatchPlayerHistoryDto;

  engine::Handle<engine::Label> _time;
  engine::Handle<engine::Label> _score;
  engine::Handle<engine::Label> _teamName;
  engine::Handle<UI::Components::LogoImage> _logoImage;
  engine::Handle<UI::Components::HSVShaderTuner> _logo;

  // A record a row can show: two clubs. Any other is logged and gets no row.
  static bool CanShow(const MatchHistoryDto& data);
  // Shows one match; a record CanShow refuses only clears the texts.
  void SetData(const MatchHistoryDto& data);
  void OnPointerClick(engine::PointerEventData* eventData) override;
  const MatchHistoryDto& Data() const { return _data; }

  // The signed-in club's entry and the rival's: the first entry is the
  // club's when it carries the signed-in id, else the second is.
  static const MatchPlayerHistoryDto& Mine(const MatchHistoryDto& data);
  static const MatchPlayerHistoryDto& Rival(const MatchHistoryDto& data);
  // "{0}:{1}" (or "{0}:{1}Б" after a shoot-out), the club's goals first,
  // wrapped in the green text colour for a win by the goals, else the block colour.
  static std::string ScoreText(const MatchHistoryDto& data);
  // "d.M  HH:mm" of the start in local time; empty without one.
  static std::string TimeText(const MatchHistoryDto& data);

  static void Build(engine::GameObject& root);

 private:
  MatchHistoryDto _data;
  bool _materialSet = false;
};

}  // namespace Tamvire::Game::Views::Renderers
