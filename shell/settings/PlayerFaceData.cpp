#include "shell/settings/PlayerFaceData.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Settings {

namespace {

using Image = PlayerFaceData::Image;

template <class T>
const T* Entry(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::Log::Warning("PlayerFaceData: no {} at index {}", what, index);
    return nullptr;
  }
  return &list[static_cast<std::size_t>(index)];
}

Image ImageAt(const std::vector<Image>& list, int index, std::string_view what) {
  const Image* entry = Entry(list, index, what);
  return entry != nullptr ? *entry : nullptr;
}

}  // namespace

int PlayerFaceData::FrameIndex(Rarity rarity) {
  switch (rarity) {
    case Rarity::Gray: return 0;
    case Rarity::Green: return 1;
    case Rarity::Blue: return 2;
    case Rarity::Yellow: return 3;
    case Rarity::Violet: return 4;
    case Rarity::Platinum: return 5;
    case Rarity::Excellence: return 6;
    default: return -1;
  }
}

Image PlayerFaceData::GetFaceBase(bool isStaff) const { return ImageAt(_faceBase, isStaff ? 1 : 0, "face base"); }

Image PlayerFaceData::GetFaceBase(int num) const {
  if (num < 0 || static_cast<std::size_t>(num) >= _faceBase.size()) {
    engine::Log::Warning("PlayerFaceData: no face base {}; using the first", num);
    num = 0;
  }
  return ImageAt(_faceBase, num, "face base");
}

const PlayerFaceHairData* PlayerFaceData::GetFaceHairs(int hair) const {
  if (hair < 0) return nullptr;
  return Entry(_hairs, hair, "hair style");
}

Image PlayerFaceData::GetFaceBeard(int beard) const {
  if (beard < 0) return nullptr;
  return ImageAt(_beards, beard, "beard");
}

Image PlayerFaceData::GetFaceLips(int lips) const { return ImageAt(_lips, lips, "lips"); }
Image PlayerFaceData::GetFaceOval(int oval) const { return ImageAt(_ovals, oval, "oval"); }
Image PlayerFaceData::GetFaceEye(int eyes) const { return ImageAt(_eyes, eyes, "eyes"); }
Image PlayerFaceData::GetFaceNose(int nose) const { return ImageAt(_noses, nose, "nose"); }

engine::Color PlayerFaceData::GetFaceHairColor(int color) const {
  const engine::Color* entry = Entry(_hairColors, color, "hair colour");
  return entry != nullptr ? *entry : engine::Color::White();
}

Image PlayerFaceData::GetBackground(Rarity rarity, bool isStaff) const {
  int index = FrameIndex(rarity);
  if (index < 0) {
    engine::Log::Warning("PlayerFaceData: no card frame for rarity {}; using the Gray frame",
                         static_cast<int>(rarity));
    index = 0;
  }
  return ImageAt(isStaff ? _staffFrames : _playerFrames, index, "card frame");
}

engine::Color PlayerFaceData::GetRoleStateColor(State state) const {
  int index = 0;
  switch (state) {
    case State::Suitable: index = 1; break;
    case State::Unsuitable: index = 2; break;
    case State::Reserve: index = 3; break;
    default: break;
  }
  const engine::Color* entry = Entry(_roleStateColors, index, "role state colour");
  return entry != nullptr ? *entry : engine::Color::White();
}

}  // namespace Tamvire::Game::Settings
