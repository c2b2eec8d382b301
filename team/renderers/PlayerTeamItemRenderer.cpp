/*
 * Binds a list row to one player model and follows that model's update event. Only the number is
 * redrawn on an event; the material, hue and role are set once per SetData. The subscription moves
 * with the model, so SetData and OnDestroy both go through Unsubscribe.
 */
#include "team/renderers/PlayerTeamItemRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/ui/UiMaterial.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

void PlayerTeamItemRenderer::Awake() {
  if (mainImageButton) {
    mainImageButton->onClick().AddListener([this] {
      // Reads the model at the time of the tap, so a row given another player needs no new
      // listener.
      if (_model) ZRTools::EventsSystem::EventsManager::Instance().Call(ChangePlayerEvt, _model);
    });
  }
}

void PlayerTeamItemRenderer::OnDestroy() { Unsubscribe(); }

void PlayerTeamItemRenderer::Unsubscribe() {
  // Must run while _model still holds the old player, and must name the same pair that SetData
  // added.
  if (_model) _model->EventUpdateData().Remove({this, &PlayerTeamItemRenderer::DrawNumber});
}

void PlayerTeamItemRenderer::SetData(Model model) {
  Unsubscribe();
  _model = std::move(model);
  // A null model leaves the row unsubscribed with its last texts still showing.
  if (!_model) return;
  _model->EventUpdateData().Add({this, &PlayerTeamItemRenderer::DrawNumber});
  DrawNumber();
  if (mainImage) {
    Settings::IGameSettings* settings = Settings::GameSettings::Instance();
    const std::string shader = settings != nullptr ? settings->HsvShader() : engine::UiMaterial::kHueSaturationShader;
    mainImage->material(engine::UiMaterial::Create(shader));
  }
  if (mainImageTuner) mainImageTuner->ChangeHUE(1);
  if (role) {
    role->text(ZRTools::Localization::LocaleManager::Instance().GetText(
        "game.players.role." + data::json::EnumToString(_model->Role())));
  }
}

void PlayerTeamItemRenderer::DrawNumber() {
  if (numberText && _model) numberText->text(std::to_string(_model->Number()));
}

void PlayerTeamItemRenderer::UpdateState(bool isActive) {
  const float saturation = isActive ? 1.0f : 0.0f;
  // The handle is copied so that the delayed call does not reach through the row.
  const engine::Handle<UI::Components::HSVShaderTuner> tuner = mainImageTuner;
  engine::Timers::NextFrame(
      1, [tuner, saturation] {
        if (tuner) tuner->ChangeSaturation(saturation);
      },
      engine::FramePoint::EndOfFrame, Id());
}

}  // namespace Tamvire::Game::Views::Renderers
