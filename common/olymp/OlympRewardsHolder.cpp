/*
 * Shows one reward at a time by switching on the matching holder among the set that Build creates.
 * The Fill overloads start with HideAll, activate the holder chosen by the reward type and hand
 * back a text, so the same block can be refilled without traces of the previous reward. Types with
 * an amount are resolved by AmountSlot, while the career types share one slot whose icon text
 * comes from CareerIcon. Consumables, players, staff and packs are handled only by the bot
 * overload. Build does not create _title or _gainButton, so HideTitle and ShowButton do nothing
 * until the owner assigns those handles.
 */
#include "common/olymp/OlympRewardsHolder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/olymp/OlympStyle.h"
#include "data/json/EnumTable.h"
#include "data/records/PackDto.h"
#include "data/records/city/CareerDto.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/pages/PageWidgets.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using Style = OlympStyle;
using RewardType = OlympRewardsHolder::RewardType;

constexpr int kStars = 5;

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

// An absent amount writes an empty string instead of skipping the label, so a number left by an
// earlier fill cannot reappear with the icon.
void ShowSlot(const OlympRewardsHolder::Slot& slot, std::optional<int> amount) {
  Show(slot.icon, true);
  if (slot.amount) slot.amount->text(amount ? std::to_string(*amount) : std::string());
}

std::string Locale(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Returns only a prefix: the bot overload appends the rarity name to get the full locale key. The
// default branch serves Card, the one other type it is called with.
std::string ConsumableKey(RewardType type) {
  switch (type) {
    case RewardType::Contract:
      return "jqw.shop.items.contract_";
    case RewardType::Equipment:
      return "jqw.shop.items.equip_";
    default:
      return "jqw.shop.items.card_";
  }
}

// A range test on the numeric enum values: an enumerator placed between the two bounds would count
// as a career reward, and one moved outside them would stop being one.
bool IsCareer(RewardType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(RewardType::ExcCurrency) && value <= static_cast<int>(RewardType::ExcTokenBranch5);
}

// The amount of an amount reward: gold from Gold, everything else from Money.
std::optional<int> AmountOf(RewardType type, const OlympRewardsHolder::OlympBotDto& bot) {
  return type == RewardType::Gold ? bot.Gold : bot.Money;
}

}  // namespace

// Five levels make up a tier, and the stars start again at one in the next tier: level 5 gives {1,
// 5}, level 7 gives {2, 2} and level 11 gives {3, 1}. Zero and negative levels give no tier and no
// stars.
std::pair<int, int> OlympRewardsHolder::StudyStars(int level) {
  if (level < 1) return {0, 0};
  if (level <= 5) return {1, level};
  if (level <= 10) return {2, level - 5};
  // The last tier is open-ended, so the count is capped: level 15 gives 5 and level 20 gives
  // min(10, 5), also 5.
  return {3, std::min(level - 10, kStars)};
}

std::string OlympRewardsHolder::CareerIcon(RewardType type) {
  switch (type) {
    case RewardType::ExcCurrency:
      return "CareerCurrency";
    case RewardType::ExcTokenUniversal:
      return "CareerUniTokens";
    default:
      break;
  }
  // This has to come before the subtraction below, which would build a name with a meaningless
  // number for a type outside the career range.
  if (!IsCareer(type)) return {};
  // Relies on the branch token enumerators having consecutive values: the first one gives 0 + 1,
  // hence "CareerTokens1".
  return "CareerTokens" + std::to_string(static_cast<int>(type) - static_cast<int>(RewardType::ExcTokenBranch1) + 1);
}

// The pointer refers to a member of this object, so it must not be kept past the holder's lifetime
// or used after the holder is copied elsewhere. Null makes the Fill overloads go on to the career
// test.
OlympRewardsHolder::Slot* OlympRewardsHolder::AmountSlot(RewardType type) {
  switch (type) {
    case RewardType::Money:
      return &_money;
    case RewardType::Gold:
      return &_gold;
    case RewardType::CityTokens:
      return &_tokens;
    case RewardType::CityOlympCurrency:
      return &_cityOlympCur;
    case RewardType::CityVouchers:
      return &_vouchers;
    case RewardType::PartyMaterial:
      return &_partyMaterial;
    case RewardType::Exp:
      return &_partyExp;
    case RewardType::SoloTokens:
      return &_soloTokens;
    default:
      return nullptr;
  }
}

// Deactivates the holder objects but leaves their texts and star states as they were, so whoever
// shows a holder again must also rewrite its contents. The title and the take button are not
// touched.
void OlympRewardsHolder::HideAll() {
  Show(_consumable, false);
  Show(_playerFrame, false);
  for (Slot* slot : {&_gold, &_tokens, &_vouchers, &_money, &_bluePack, &_redPack, &_cityOlympCur, &_partyMaterial,
                     &_partyExp, &_soloTokens, &_careerCurrency}) {
    Show(slot->icon, false);
  }
}

void OlympRewardsHolder::ShowStars(int level) {
  const auto [tier, lit] = StudyStars(level);
  for (std::size_t i = 0; i < _playerStars.size(); ++i) {
    if (!_playerStars[i]) continue;
    // Tier 0 must skip the colour lookup, because tier - 1 would turn into a huge index. For level
    // 7 the tier is 2, so the stars take colour 1, and the first two of them are lit.
    if (tier > 0) _playerStars[i]->color(UISettings::PlatinumStudyColors[static_cast<std::size_t>(tier - 1)]);
    _playerStars[i]->gameObject().SetActive(static_cast<int>(i) < lit);
  }
}

std::string OlympRewardsHolder::Fill(const OlympBotDto& bot, const OlympRewardDto* finalReward) {
  HideAll();
  const RewardType type = bot.RewardType;
  switch (type) {
    case RewardType::Contract:
    case RewardType::Equipment:
    case RewardType::Card: {
      Show(_consumable, true);
      // Without a rarity the lookup uses the bare prefix as its key.
      const std::string rarity = bot.Rarity ? data::json::EnumToString(*bot.Rarity) : std::string();
      std::string text = Locale(ConsumableKey(type) + rarity);
      if (_consumableName) _consumableName->text(text);
      return text;
    }
    case RewardType::Player:
      Show(_playerFrame, true);
      // A granted player shows as its card; the preview as the frame with the
      // study stars of the offered level.
      ShowStars(finalReward ? 0 : bot.PlatinumStudyLevel.value_or(0));
      return Locale("game.olymp.reward.player");
    case RewardType::MainTrainer:
    case RewardType::GoalkeeperTrainer:
    case RewardType::SecondTrainer:
    case RewardType::Doctor:
      Show(_playerFrame, true);
      // Staff share the player frame, and HideAll hides only the frame itself, so stars lit by an
      // earlier player preview have to be switched off here.
      ShowStars(0);
      return Locale("game.olymp.reward.staff");
    case RewardType::BluePack:
      Show(_bluePack.icon, true);
      return Locale("game.olymp.reward.bluePack");
    case RewardType::RedPack:
      Show(_redPack.icon, true);
      return Locale("game.olymp.reward.redPack");
    default:
      break;
  }
  if (Slot* slot = AmountSlot(type)) {
    const std::optional<int> amount = AmountOf(type, bot);
    // The final reward is only tested for null, and the number comes from the bot. A preview shows
    // the bare icon yet still returns the amount: Money of 500 leaves the label empty and returns
    // "500".
    ShowSlot(*slot, finalReward ? amount : std::nullopt);
    return amount ? std::to_string(*amount) : std::string();
  }
  if (IsCareer(type)) {
    ShowSlot(_careerCurrency, finalReward ? bot.Money : std::nullopt);
    if (_careerCurrencyIcon) _careerCurrencyIcon->text(CareerIcon(type));
    return bot.Money ? std::to_string(*bot.Money) : std::string();
  }
  // A reward kind this client does not know leaves the block empty: the page
  // stays usable.
  engine::Log::Warning("OlympRewardsHolder: unknown reward type " + std::to_string(static_cast<int>(type)));
  return {};
}

std::string OlympRewardsHolder::Fill(RewardType type, int amount) {
  HideAll();
  // SoloTokens does not use its amount slot in this overload, although the bot overload does fill
  // it.
  if (type != RewardType::SoloTokens) {
    if (Slot* slot = AmountSlot(type)) {
      ShowSlot(*slot, amount);
      return std::to_string(amount);
    }
  }
  if (IsCareer(type)) {
    ShowSlot(_careerCurrency, amount);
    if (_careerCurrencyIcon) _careerCurrencyIcon->text(CareerIcon(type));
    return std::to_string(amount);
  }
  engine::Log::Warning("OlympRewardsHolder: no amount reward of type " + std::to_string(static_cast<int>(type)));
  return {};
}

// The bot argument only selects this overload. The amount is taken from finalReward, and the icon
// is that of the career currency.
std::string OlympRewardsHolder::Fill(const CareerBot& /*bot*/, int finalReward) {
  HideAll();
  ShowSlot(_careerCurrency, finalReward);
  if (_careerCurrencyIcon) _careerCurrencyIcon->text(CareerIcon(RewardType::ExcCurrency));
  return std::to_string(finalReward);
}

// A missing gold icon or transform yields a default Rect, so callers need no null check of their
// own.
engine::Rect OlympRewardsHolder::FlyFrom() const {
  if (!_gold.icon) return {};
  auto* rect = engine::RectTransform::Of(_gold.icon.Get());
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

void OlympRewardsHolder::HideTitle() { Show(_title, false); }

// HideAll does not undo this, so the button stays visible when the block is filled again.
void OlympRewardsHolder::ShowButton() {
  if (_gainButton) _gainButton->gameObject().SetActive(true);
}

OlympRewardsHolder OlympRewardsHolder::Build(engine::GameObject& parent) {
  using Pages::PageWidgets;
  OlympRewardsHolder holder;
  // The holders are all stretched over the same parent and would overlap if several were active,
  // which is why each starts inactive and a fill hides the others first.
  auto holderObject = [&parent](std::string name) {
    engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
    rect->Stretch();
    rect->gameObject().SetActive(false);
    return rect;
  };
  auto slot = [&](std::string name, bool withAmount) {
    engine::RectTransform* rect = holderObject(std::move(name));
    Slot result;
    result.icon = &rect->gameObject();
    // The label is a child of the icon object, so deactivating the icon hides the amount too.
    // Without an amount the handle stays null, which ShowSlot checks for.
    if (withAmount) result.amount = PageWidgets::AddLabel(rect->gameObject(), "Amount", "", Style::SmallFontSize, Style::Mark);
    return result;
  };
  engine::RectTransform* consumable = holderObject("Consumable");
  holder._consumable = &consumable->gameObject();
  holder._consumableName = PageWidgets::AddLabel(consumable->gameObject(), "Name", "", Style::SmallFontSize, Style::Text);
  engine::RectTransform* frame = holderObject("PlayerFrame");
  holder._playerFrame = &frame->gameObject();
  for (int i = 0; i < kStars; ++i) {
    engine::RectTransform* star = engine::RectTransform::Create("Star" + std::to_string(i), &frame->gameObject());
    // Both anchors are the same point, and the points are 0.2 of the frame's width apart: star 0
    // sits at 0.1, star 2 at 0.5 and star 4 at 0.9.
    star->anchorMin({0.1f + 0.2f * static_cast<float>(i), 0.1f});
    star->anchorMax({0.1f + 0.2f * static_cast<float>(i), 0.1f});
    star->sizeDelta({30, 30});
    auto* image = star->gameObject().AddComponent<engine::Image>();
    // The order of insertion matters: ShowStars lights the first entries of this vector, so the
    // stars fill up from the lowest anchor.
    holder._playerStars.emplace_back(image);
    star->gameObject().SetActive(false);
  }
  holder._gold = slot("Gold", true);
  holder._tokens = slot("Tokens", true);
  holder._vouchers = slot("Vouchers", true);
  holder._money = slot("Money", true);
  holder._bluePack = slot("BluePack", false);
  holder._redPack = slot("RedPack", false);
  holder._cityOlympCur = slot("CityOlympCur", true);
  holder._partyMaterial = slot("PartyMaterial", true);
  holder._partyExp = slot("PartyExp", true);
  holder._soloTokens = slot("SoloTokens", true);
  holder._careerCurrency = slot("CareerCurrency", true);
  // Must follow the creation of the career slot, since the label is attached to that slot's icon
  // object.
  holder._careerCurrencyIcon =
      PageWidgets::AddLabel(*holder._careerCurrency.icon.Get(), "Icon", "", Style::SmallFontSize, Style::Text);
  return holder;
}

}  // namespace Tamvire::Game::Views
