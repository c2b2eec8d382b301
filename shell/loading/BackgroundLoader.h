#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Loading {

// Shows one of three background pictures, drawn at random when it starts:
// the picture "bkgs/" + prefix + n, n being 1, 2 or 3, in white.
class BackgroundLoader : public engine::Component {
 public:
  static constexpr int kPictures = 3;

  engine::Handle<engine::Image> _image;
  std::string _prefix;

  // The name of the picture last drawn.
  const std::string& PictureName() const { return pictureName_; }

 protected:
  void Start() override;

 private:
  std::string pictureName_;
};

}  // namespace Tamvire::Game::Loading
