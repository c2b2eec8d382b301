#pragma once

#include <string>
#include <string_view>

#include "data/records/party/CaptainPartyDto.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views::Popups {

// What a captain party's running mission pays and why: the goals bonus, the
// active roles of the day with the number of members in each, and the six
// rewards. Every member whose captain plays a role of the day adds 100 % of
// the base in that role's currency; every goal adds RewardFactorPerGoal
// percent to every reward. The same class is the missions tab's roles-of-the-
// day panel (SetInfoInline: the day's roles, no rewards).
class CaptainPartyRewardsInfoPopup final : public Game::Popups::BasePopup {
 public:
  using CaptainPartyDto = Network::Data::DataModels::Party::CaptainPartyDto;
  using CaptainRoleOfDay = Network::Data::DataModels::Party::CaptainRoleOfDay;
  using CurrencyType = Network::Data::DataModels::Party::CurrencyType;

  static constexpr std::string_view RoleKey = "jqw.players.state.{0}";
  static constexpr std::string_view TitleKey = "captain.party.rewards.title";

  // The running mission's goals line, active roles and rewards. Without a
  // running mission in AllMissions the role lines are drawn, the goals line
  // and the rewards stay empty and a warning is logged.
  void SetInfo(const CaptainPartyDto& party);
  // The role lines for the roles of the day.
  void SetInfoInline(const CaptainPartyDto& party);
  // The icon of a reward currency; other currencies leave the image as it is.
  static void SetIcon(engine::Image* icon, CurrencyType cur);
  // The sprite of a reward currency's icon; empty for other currencies.
  static std::string_view IconName(CurrencyType cur);

  engine::Handle<engine::GameObject> _role2;
  engine::Handle<engine::Image> _role1Icon;
  engine::Handle<engine::Image> _role2Icon;
  engine::Handle<engine::Label> _role1Name;
  engine::Handle<engine::Label> _role1Perc;
  engine::Handle<engine::Label> _role2Name;
  engine::Handle<engine::Label> _role2Perc;
  engine::Handle<engine::Label> _goals;
  engine::Handle<engine::Label> _rwdSolo;
  engine::Handle<engine::Label> _rwdGold;
  engine::Handle<engine::Label> _rwdMoney;
  engine::Handle<engine::Label> _rwdOlymp;
  engine::Handle<engine::Label> _rwdMaterial;
  engine::Handle<engine::Label> _rwdExp;

 private:
  // Fills line 1 or 2 for a role and answers the number of members in it.
  int RoleLine(const CaptainPartyDto& party, const CaptainRoleOfDay& role, int line);
};

}  // namespace Tamvire::Game::Views::Popups
