#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "engine/core/Sprite.h"
#include "shell/settings/IconsEnum.h"

namespace Tamvire::Game::Settings {

// The icon list asset: icons by icon kind, role, card kind, pack and skill,
// and the consumable frames, room icons and training icons by index.
struct GameIconsList {
  using Image = std::shared_ptr<const engine::Sprite>;

  struct IconData {
    IconsEnum type{};
    Image icon;
  };
  struct IconPlayerTeamData {
    JQW::Domain::Models::Enums::Role type{};
    Image icon;
  };
  struct IconCardData {
    BrelloqDraskel::Data::Enums::TypePlayerCardEnum type{};
    Image icon;
  };
  struct IconPackCardData {
    int id = 0;
    std::string code;
    Image icon;
  };
  struct SkillIconData {
    JQW::Domain::Models::Enums::Skills type{};
    Image icon;
    Image iconSmall;
  };

  std::vector<IconData> icons;
  std::vector<IconPlayerTeamData> playerTeamIcons;
  std::vector<IconCardData> cardsIcons;
  std::vector<IconCardData> cardsIconsLow;
  std::vector<IconPackCardData> packsIcons;
  std::vector<SkillIconData> skillIcons;
  std::vector<Image> consumablesFrames;
  std::vector<Image> roomsIcons;
  std::vector<Image> clubEventIcons;
};

}  // namespace Tamvire::Game::Settings
