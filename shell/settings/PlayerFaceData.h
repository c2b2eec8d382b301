#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Settings {

// One hair style: the short hair and, for some styles, a long layer behind
// the face.
struct PlayerFaceHairData {
  std::shared_ptr<const engine::Sprite> Hair;
  std::shared_ptr<const engine::Sprite> HairLong;
};

// The face art of the player cards: frames by rarity, the role state colours
// and the layered face parts. Part values come from server data, so every
// look-up by a part value checks its bounds: a value outside its array
// answers null with a warning and the card hides that layer.
struct PlayerFaceData {
  using Image = std::shared_ptr<const engine::Sprite>;
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  using State = JQW::Domain::Models::Enums::State;

  // Seven frames each, in the order Gray, Green, Blue, Yellow, Violet,
  // Platinum, Excellence.
  std::vector<Image> _playerFrames;
  std::vector<Image> _staffFrames;
  // None and Own (and any other state), Suitable, Unsuitable, Reserve.
  std::vector<engine::Color> _roleStateColors;
  // Entry 0 the player base, entry 1 the staff base; an Excellence card takes
  // the entry its oval names.
  std::vector<Image> _faceBase;
  std::vector<PlayerFaceHairData> _hairs;
  std::vector<Image> _lips;
  std::vector<Image> _ovals;
  std::vector<Image> _eyes;
  std::vector<Image> _noses;
  std::vector<Image> _beards;
  // Indexed by the hair colour part; tints hair, long hair and beard.
  std::vector<engine::Color> _hairColors;

  Image GetFaceBase(bool isStaff) const;
  // An Excellence base beyond the table gives entry 0, with a warning.
  Image GetFaceBase(int num) const;
  // Null for a negative value (no hair) and, with a warning, beyond the table.
  const PlayerFaceHairData* GetFaceHairs(int hair) const;
  Image GetFaceBeard(int beard) const;
  Image GetFaceLips(int lips) const;
  Image GetFaceOval(int oval) const;
  Image GetFaceEye(int eyes) const;
  Image GetFaceNose(int nose) const;
  // White with a warning beyond the table.
  engine::Color GetFaceHairColor(int color) const;
  // A rarity outside the seven card rarities gives the Gray frame and a
  // warning, so one bad record cannot break a whole list.
  Image GetBackground(Rarity rarity, bool isStaff) const;
  engine::Color GetRoleStateColor(State state) const;

  // Position of a card rarity in the frame arrays; -1 for any other value.
  static int FrameIndex(Rarity rarity);
};

}  // namespace Tamvire::Game::Settings
