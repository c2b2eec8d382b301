/*
 * The setters share SetParameter, which finds the logo, writes the value to the logo's own
 * material copy and marks its vertices dirty.
 */
#include "toolkit/effects/HSVShaderTuner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::UI::Components {

void HSVShaderTuner::FindSource() {
  if (!source) source = engine::Handle<LogoImage>(GetComponent<LogoImage>());
}

void HSVShaderTuner::SetParameter(std::string_view name, float value) {
  // SetGreyHSV::Start can call a setter before this component's own Start has run, so the lookup
  // is repeated here.
  FindSource();
  LogoImage* logo = source.Get();
  if (logo == nullptr) {
    engine::Log::Warning("HSVShaderTuner: no logo on " + gameObject().name());
    return;
  }
  const std::shared_ptr<engine::UiMaterial> material = logo->ModifiedMaterial();
  if (!material) {
    engine::Log::Warning("HSVShaderTuner: the logo " + logo->gameObject().name() + " has no material");
    return;
  }
  material->SetFloat(std::string(name), value);
  logo->SetVerticesDirty();
}

}  // namespace Tamvire::Game::UI::Components
