/*
 * Fills the labels and icons that show what a party's running mission pays. SetInfo draws the
 * active roles through RoleLine, feeds the member counts it answers into Multipliers, looks up the
 * mission by its id, sums the goals and writes each reward as multiplier × base × goals factor.
 * SetInfoInline runs the same RoleLine on the day's roles and stops there. The party is not kept
 * after a call, so a changed party shows only once it is passed in again.
 */
#include "party/captain/CaptainPartyRewardsInfoPopup.h"

#include <cmath>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Popups {

namespace {

using Mission = Network::Data::DataModels::Party::CaptainPartyMissionDto;
using Member = Network::Data::DataModels::Party::CaptainPartyMemberDto;
using CurrencyType = CaptainPartyRewardsInfoPopup::CurrencyType;
using ZRTools::Localization::LocaleManager;

// An unset handle is skipped. This lets one class serve layouts that wire only some of the labels,
// such as the roles-of-the-day panel with its two role lines.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// The multipliers of the six rewarded currencies, each from 1.
struct Multipliers {
  int money = 1;
  int gold = 1;
  int olymp = 1;
  int material = 1;
  int solo = 1;
  int exp = 1;

  // Counts are added, not multiplied: two members in a Gold role and one in a second Gold role
  // take gold from 1 to 3 to 4. A currency outside the six changes no reward, though RoleLine
  // still draws its line.
  void Grow(CurrencyType cur, int n) {
    switch (cur) {
      case CurrencyType::Money: money += n; break;
      case CurrencyType::Gold: gold += n; break;
      case CurrencyType::CityOlymp: olymp += n; break;
      case CurrencyType::PartyMaterial: material += n; break;
      case CurrencyType::CaptainExp: exp += n; break;
      case CurrencyType::SoloTokens: solo += n; break;
      default: break;
    }
  }
};

// multiplier × base × b in single precision, halves to the even integer.
std::string Reward(int multiplier, int base, float b) {
  // The product can land exactly on a half: 1 × 50 × 1.25 = 62.5 gives 62, while 3 × 50 × 1.25 =
  // 187.5 gives 188.
  const float value = static_cast<float>(multiplier) * static_cast<float>(base) * b;
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace

std::string_view CaptainPartyRewardsInfoPopup::IconName(CurrencyType cur) {
  switch (cur) {
    case CurrencyType::Money: return "Icons/money";
    case CurrencyType::Gold: return "Icons/gold";
    case CurrencyType::CityOlymp: return "Icons/city_olymp";
    case CurrencyType::PartyMaterial: return "Icons/party_material";
    case CurrencyType::CaptainExp: return "Icons/captain_exp";
    case CurrencyType::SoloTokens: return "Icons/solo_tokens";
    default: return {};
  }
}

void CaptainPartyRewardsInfoPopup::SetIcon(engine::Image* icon, CurrencyType cur) {
  const std::string_view name = IconName(cur);
  if (icon == nullptr || name.empty()) return;
  icon->sprite(engine::Resources::LoadSprite(name));
}

// Draws and counts in one go, so SetInfo grows its multiplier by the same number the player reads.
// A line other than 1 goes to the second set of labels. A member without a captain model is not
// counted, and a party without members shows "+0%".
int CaptainPartyRewardsInfoPopup::RoleLine(const CaptainPartyDto& party, const CaptainRoleOfDay& role, int line) {
  int n = 0;
  if (party.Members) {
    for (const Member& member : *party.Members) {
      if (member.CaptainModel && member.CaptainModel->Role == role.Role) ++n;
    }
  }
  const std::string roleName = LocaleManager::Instance().GetText(
      engine::TextFormat::Format(RoleKey, data::json::EnumToString(role.Role)).text);
  Write(line == 1 ? _role1Name : _role2Name, engine::TextFormat::Format("{0}x{1}", n, roleName).text);
  Write(line == 1 ? _role1Perc : _role2Perc, engine::TextFormat::Format("+{0:F0}%", n * 100).text);
  SetIcon((line == 1 ? _role1Icon : _role2Icon).Get(), role.Currency);
  return n;
}

void CaptainPartyRewardsInfoPopup::SetInfoInline(const CaptainPartyDto& party) {
  if (party.PrimaryRole) RoleLine(party, *party.PrimaryRole, 1);
  const bool second = party.SecondaryRole != nullptr;
  if (_role2) _role2->SetActive(second);
  if (second) RoleLine(party, *party.SecondaryRole, 2);
}

void CaptainPartyRewardsInfoPopup::SetInfo(const CaptainPartyDto& party) {
  // An information popup: its title and the close button alone.
  if (_basePopupControls.title) SetTitle(TitleKey);
  if (_basePopupControls.yesButton) HideButtons(true, false);
  Multipliers multipliers;
  if (party.ActivePrimaryRole) {
    multipliers.Grow(party.ActivePrimaryRole->Currency, RoleLine(party, *party.ActivePrimaryRole, 1));
  }
  const bool second = party.ActiveSecondaryRole != nullptr;
  if (_role2) _role2->SetActive(second);
  if (second) multipliers.Grow(party.ActiveSecondaryRole->Currency, RoleLine(party, *party.ActiveSecondaryRole, 2));

  // Points into party.AllMissions, so it must not outlive this call.
  const Mission* mission = nullptr;
  if (party.MissionId && party.AllMissions) {
    for (const Mission& candidate : *party.AllMissions) {
      if (candidate.Id == *party.MissionId) {
        mission = &candidate;
        break;
      }
    }
  }
  if (mission == nullptr) {
    engine::Log::Warning("CaptainPartyRewardsInfoPopup: the party runs no known mission; no rewards shown");
    // Overwrites whatever an earlier SetInfo wrote, so the rewards of another mission cannot stay
    // on screen.
    for (const auto* label : {&_goals, &_rwdMoney, &_rwdGold, &_rwdOlymp, &_rwdSolo, &_rwdMaterial, &_rwdExp}) {
      Write(*label, "");
    }
    return;
  }
  int goals = 0;
  if (party.Members) {
    for (const Member& member : *party.Members) {
      if (!member.Results) continue;
      for (const auto& result : *member.Results) goals += result.Goals;
    }
  }
  Write(_goals, engine::TextFormat::Format("{0} (+{1:0.0#}%)", goals,
                                           mission->RewardFactorPerGoal * goals).text);
  // RewardFactorPerGoal is in percent, hence the division, and 100.0 keeps its fraction. Ten goals
  // at 2.5 show as "10 (+25.0%)" in the goals line and make b 1.25.
  const float b = static_cast<float>(1.0 + mission->RewardFactorPerGoal * goals / 100.0);
  Write(_rwdMoney, Reward(multipliers.money, mission->RewardMoney, b));
  Write(_rwdGold, Reward(multipliers.gold, mission->RewardGold, b));
  Write(_rwdOlymp, Reward(multipliers.olymp, mission->RewardCityOlymp, b));
  Write(_rwdSolo, Reward(multipliers.solo, mission->RewardSoloTokens, b));
  Write(_rwdMaterial, Reward(multipliers.material, mission->RewardPartyMaterial, b));
  Write(_rwdExp, Reward(multipliers.exp, mission->RewardCaptainExpCommon, b));
}

}  // namespace Tamvire::Game::Views::Popups
