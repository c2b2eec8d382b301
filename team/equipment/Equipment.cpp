/*
 * Shows the state picture whose index equals the set number; a number outside the list hides them
 * all.
 */
#include "team/equipment/Equipment.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Equipments {

void Equipment::SetModel(std::shared_ptr<Models::EPS::EquipmentModel> model) {
  if (!model) return;
  for (std::size_t i = 0; i < _statePictures.size(); ++i) {
    if (engine::GameObject* picture = _statePictures[i].Get()) {
      picture->SetActive(static_cast<int>(i) == model->SetNum);
    }
  }
  // The model is moved away last, because the loop above reads it.
  if (Renderers::EquipmentCaptionRenderer* caption = _caption.Get()) caption->SetModel(std::move(model));
}

}  // namespace Tamvire::Game::Views::Equipments
