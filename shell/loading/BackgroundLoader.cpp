/*
 * Picks a picture number, builds the resource name from it and loads the sprite.
 */
#include "shell/loading/BackgroundLoader.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/util/Random.h"

namespace Tamvire::Game::Loading {

void BackgroundLoader::Start() {
  // The upper bound is exclusive: Range(1, 4) gives 1 to 3.
  const int n = engine::Random::Range(1, kPictures + 1);
  pictureName_ = fmt::format("bkgs/{0}{1}", _prefix, n);
  // The name is already kept, even without an image.
  if (!_image) return;
  _image->sprite(engine::Resources::LoadSprite(pictureName_));
  _image->color(engine::Color::White());
}

}  // namespace Tamvire::Game::Loading
