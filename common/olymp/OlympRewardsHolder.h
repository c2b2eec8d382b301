#pragma once

#include <string>
#include <vector>

#include "data/enums/DtoEnums.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Network::Data::ResultModels::Dtos {
struct OlympBotDto;
struct OlympRewardDto;
}  // namespace Network::Data::ResultModels::Dtos

namespace Network::Data::DataModels::Career {
struct CareerBot;
}

namespace Tamvire::Game::Views {

// The reward block of a ladder bot: one of the consumable icon, the player
// frame with its study stars or a currency icon with its amount, plus a
// title and a take button. The ladder page and its result popup, the city
// olymp, the career and the 3x3 season screens fill it. Every Fill hides
// everything first and returns the reward's description text.
struct OlympRewardsHolder {
  using OlympBotDto = Network::Data::ResultModels::Dtos::OlympBotDto;
  using OlympRewardDto = Network::Data::ResultModels::Dtos::OlympRewardDto;
  using RewardType = Network::Data::ResultModels::Dtos::OlympBotRewardType;
  using CareerBot = Network::Data::DataModels::Career::CareerBot;

  // The icon holder of one kind and the amount shown on it (no amount for
  // the packs).
  struct Slot {
    engine::Handle<engine::GameObject> icon;
    engine::Handle<engine::Label> amount;
  };

  engine::Handle<engine::GameObject> _consumable;
  engine::Handle<engine::Label> _consumableName;
  engine::Handle<engine::GameObject> _playerFrame;
  std::vector<engine::Handle<engine::Image>> _playerStars;
  Slot _gold;
  Slot _tokens;
  Slot _vouchers;
  Slot _money;
  Slot _bluePack;
  Slot _redPack;
  Slot _cityOlympCur;
  Slot _partyMaterial;
  Slot _partyExp;
  Slot _soloTokens;
  Slot _careerCurrency;
  engine::Handle<engine::Label> _careerCurrencyIcon;
  engine::Handle<engine::GameObject> _title;
  engine::Handle<engine::Button> _gainButton;

  // A bot's reward: the preview on the page (`finalReward` null) or the
  // reward granted by a won match.
  std::string Fill(const OlympBotDto& bot, const OlympRewardDto* finalReward);
  // One amount reward (the city olymp and the 3x3 season).
  std::string Fill(RewardType type, int amount);
  // The career currency of a career bot.
  std::string Fill(const CareerBot& bot, int finalReward);

  // Where flying currency starts: the gold icon, in screen coordinates.
  engine::Rect FlyFrom() const;
  void HideTitle();
  void ShowButton();

  // The slot of an amount reward type, or null for another type.
  Slot* AmountSlot(RewardType type);
  // The icon name of a career currency type ("CareerCurrency",
  // "CareerUniTokens", "CareerTokens1" ... "CareerTokens5"); empty otherwise.
  static std::string CareerIcon(RewardType type);
  // The star colour tier (1 to 3, 0 for none) and lit stars of a player
  // preview's platinum study level.
  static std::pair<int, int> StudyStars(int level);

  // Builds the block under `parent`, every holder hidden.
  static OlympRewardsHolder Build(engine::GameObject& parent);

 private:
  void HideAll();
  void ShowStars(int level);
};

}  // namespace Tamvire::Game::Views
