#pragma once

#include "data/records/matches/SeasonRecords.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One row of the 3x3 leaders and of their full table: the place, the club's
// name and its rating; a tap opens the club's team card, except on the
// viewer's own row.
class Season3X3RatingRow final : public engine::Component {
 public:
  using Season3X3RatingDto = Network::Data::ResultModels::Dtos::Season3X3RatingDto;

  engine::Label* _place = nullptr;
  engine::Label* _name = nullptr;
  engine::Label* _value = nullptr;
  engine::Button* _button = nullptr;

  // The name is another player's text: it is shown escaped, never as markup.
  void SetModel(const Season3X3RatingDto& model, int place);
  void PlayAppear(float delay);
  const Season3X3RatingDto& Model() const { return model_; }

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  Season3X3RatingDto model_;
};

}  // namespace Tamvire::Game::Views::Renderers
