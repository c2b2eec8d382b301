/*
 * Start fills in the references the layout left unset, and Apply, run each frame and on each
 * switch, assigns the material that BlackAndWhite selects.
 */
#include "toolkit/effects/BlackAndWhiteManager.h"

#include "engine/core/GameObject.h"

void BlackAndWhiteManager::Start() {
  if (!BlackNWhiteMaterial) BlackNWhiteMaterial = engine::UiMaterial::Create(engine::UiMaterial::kGreyShader);
  if (!Img) Img = engine::Handle<engine::Image>(GetComponent<engine::Image>());
  // The grey material goes on whatever BlackAndWhite says; the next Apply swaps it for
  // DefaultMaterial when the flag is off.
  if (engine::Image* image = Img.Get()) image->material(BlackNWhiteMaterial);
}

void BlackAndWhiteManager::Update() { Apply(); }

void BlackAndWhiteManager::SetBlackAndWhite(bool status) {
  BlackAndWhite = status;
  Apply();
}

void BlackAndWhiteManager::Apply() {
  engine::Image* image = Img.Get();
  if (image == nullptr) return;
  // SetBlackAndWhite can be called before Start has made the material.
  if (!BlackNWhiteMaterial) BlackNWhiteMaterial = engine::UiMaterial::Create(engine::UiMaterial::kGreyShader);
  const std::shared_ptr<engine::UiMaterial>& wanted = BlackAndWhite ? BlackNWhiteMaterial : DefaultMaterial;
  if (image->material() != wanted) image->material(wanted);
}
