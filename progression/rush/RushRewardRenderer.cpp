/*
 * Shows one track reward as a look with its amount, above a collected, take or locked state. Both
 * SetData overloads store the id and the track flag and refresh the state on each call, but draw
 * the look only on the first. A tap on the take button raises an event chosen from that flag and
 * the current page, carrying the id and the cell's screen rectangle. The tap itself changes
 * nothing in the cell; the new state arrives with the next SetData.
 */
#include "progression/rush/RushRewardRenderer.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/progression/RushTrack.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;
using T = RushRewardRenderer::RushRewardType;
using Look = RushRewardRenderer::Look;

// Depends on PartyCard being the last value of Look; a look added after it would get no holder.
constexpr int kLookCount = static_cast<int>(Look::PartyCard) + 1;
// Object names indexed by the value of Look, so their order must follow the enum. A name missing
// from the list would leave a null pointer at the end, which Build would then use.
constexpr const char* kLookNames[kLookCount] = {"None",  "rwdMoney", "rwdGold", "rwdTokens", "rwdSoloTokens",
                                                "rwdVoucher", "rwdPartyMaterial", "rwdExp", "rwdExc", "rwdPlr",
                                                "rwdEqp", "rwdCard", "rwdCardPhys", "rwdCardTalent"};

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Without an amount the text is fetched unformatted. The span refers to the local arg, which lives
// until the call returns.
std::string Localised(std::string_view key, const std::optional<int>& amount = std::nullopt) {
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  if (!amount) return locale.GetText(key);
  const engine::FormatArg arg(*amount);
  return locale.GetText(key, std::span<const engine::FormatArg>(&arg, 1));
}

}  // namespace

RushRewardRenderer::Look RushRewardRenderer::LookOf(RushRewardType type) {
  switch (type) {
    case T::Money: return Look::Money;
    case T::Gold: return Look::Gold;
    case T::CityTokens: return Look::Tokens;
    case T::SoloToken: return Look::SoloTokens;
    case T::CityVoucher: return Look::Voucher;
    case T::PartyMaterial: return Look::PartyMaterial;
    case T::CaptainExp: return Look::Exp;
    case T::Player: return Look::Player;
    case T::Equipment: return Look::Equipment;
    case T::Card: return Look::Card;
    case T::CardPhys: return Look::CardPhys;
    case T::PartyCard: return Look::PartyCard;
    // The types listed in ExcIconOf share one look, so a new one of that group needs an entry only
    // there. Any other type falls to None.
    default: return ExcIconOf(type) >= 0 ? Look::Exc : Look::None;
  }
}

// Gives an index from 0 to 6, or -1 for a type outside the group. LookOf looks only at the sign.
int RushRewardRenderer::ExcIconOf(RushRewardType type) {
  switch (type) {
    case T::ExcCurrency: return 0;
    case T::ExcTokenUniversal: return 1;
    case T::ExcTokenBranch1: return 2;
    case T::ExcTokenBranch2: return 3;
    case T::ExcTokenBranch3: return 4;
    case T::ExcTokenBranch4: return 5;
    case T::ExcTokenBranch5: return 6;
    default: return -1;
  }
}

void RushRewardRenderer::Awake() {
  if (takeBtn) takeBtn->onClick().AddListener([this] { OnTake(); });
}

// Collected wins over locked, so exactly one state shows: collected and locked together light only
// bGained. The second SetData relies on this, as it passes the lock without looking at the
// collected flag.
void RushRewardRenderer::ShowState(bool collected, bool locked) {
  SetActive(bGained, collected);
  SetActive(bTake, !collected && !locked);
  SetActive(bLocked, !collected && locked);
}

void RushRewardRenderer::SetData(const RushRewardDto& data, bool stage2Unlocked, bool stage3Unlocked,
                                 const std::vector<int>& levels, double points) {
  _id = data.Id;
  _isFuss = false;
  // For a collected reward the lock rule is not evaluated at all.
  ShowState(data.IsCollected,
            !data.IsCollected && Models::RushTrack::IsLocked(data.Id, stage2Unlocked, stage3Unlocked, levels, points));
  // Later calls change the id and the state but not the picture, so a row must stay with the same
  // reward for its whole life.
  if (!initialised) DrawLook(data.RewardType, data.Rarity, data.PlatinumStudyLevel, data.Amount);
}

void RushRewardRenderer::SetData(const FussRewardDto& data, bool unlocked) {
  _id = data.Id;
  // Remembered for OnTake, which needs it to choose the event key.
  _isFuss = true;
  ShowState(data.IsCollected, !unlocked);
  if (!initialised) DrawLook(data.RewardType, data.Rarity, data.PlatinumStudyLevel, data.Amount);
}

void RushRewardRenderer::DrawLook(RushRewardType type, const std::optional<JQW::Domain::Models::Enums::Rarity>& rarity,
                                  const std::optional<int>& studyLevel, const std::optional<int>& amount) {
  initialised = true;
  _look = LookOf(type);
  // Looks and amounts are parallel lists indexed by Look, so one holder is turned on and the label
  // at the same index receives the amount.
  for (std::size_t i = 0; i < looks.size(); ++i) SetActive(looks[i], static_cast<int>(i) == static_cast<int>(_look));
  engine::Label* text = static_cast<std::size_t>(_look) < amounts.size() ? amounts[static_cast<std::size_t>(_look)]
                                                                          : nullptr;
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  // These looks are counted in pieces and may carry a rarity frame; the others show a bare number.
  const bool counted = _look == Look::Player || _look == Look::Equipment || _look == Look::Card ||
                       _look == Look::CardPhys || _look == Look::PartyCard;
  if (text) {
    if (counted) {
      // A missing amount reads as 0 pieces here, while the plain looks below show no text.
      text->text(Localised(Style::PiecesKey, amount.value_or(0)));
    } else {
      text->text(amount ? std::to_string(*amount) : std::string());
    }
  }
  if (title) title->text("");
  // All stars go dark first, so a look other than Player shows none.
  for (engine::Image* star : stars) {
    if (star) star->gameObject().SetActive(false);
  }
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  // A party card is framed as Excellence whatever rarity came with the data.
  const std::optional<Rarity> shownRarity = _look == Look::PartyCard ? std::optional<Rarity>(Rarity::Excellence) : rarity;
  // Without settings or a rarity, or for an uncounted look, the frame keeps the appearance it was
  // built with. Players take a background sprite, the other counted looks a consumables frame.
  if (frame && settings && shownRarity && counted) {
    frame->sprite(_look == Look::Player ? settings->GetBackground(*shownRarity, false)
                                        : settings->GetConsumablesFrame(*shownRarity));
  }
  if (_look == Look::Player) {
    if (title && rarity) {
      // The rarity's name fills the {0} of "rush.plr.{0}", so each rarity needs its own locale
      // entry. If formatting fails, an empty key is looked up instead.
      const auto key = engine::TextFormat::Format(Style::PlayerTitleKey, data::json::EnumToString(*rarity));
      title->text(Localised(key.ok() ? key.text : std::string()));
    }
    const auto lit = RewardItemRenderer::StarsOf(studyLevel.value_or(0), static_cast<int>(stars.size()));
    for (std::size_t k = 0; k < stars.size(); ++k) {
      if (!stars[k]) continue;
      if (lit.colour >= 0) stars[k]->color(UISettings::PlatinumStudyColors[static_cast<std::size_t>(lit.colour)]);
      // Stars light from the left: with lit at 3 of 5, indices 0 to 2 turn on. A missing study
      // level was passed on as 0.
      stars[k]->gameObject().SetActive(static_cast<int>(k) < lit.lit);
    }
  }
}

// An object without a RectTransform gives an empty rectangle, so the take event can still be
// raised.
engine::Rect RushRewardRenderer::ScreenRect() const {
  const engine::RectTransform* rect = engine::RectTransform::Of(&gameObject());
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

void RushRewardRenderer::OnTake() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // Without a navigator the key is chosen for page None.
  const NavigationPageTypes page = navigator ? navigator->SelectedPage() : NavigationPageTypes::None;
  const std::string key(Models::RushTrack::TakeEventKey(_isFuss, page));
  // The arguments match a listener such as RushPage::OnTakeReward, which takes the id and then the
  // rectangle; both sides have to change together.
  ZRTools::EventsSystem::EventsManager::Instance().Call(key, _id, ScreenRect());
}

void RushRewardRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({300, 160});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(300);
  element->preferredHeight(160);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<RushRewardRenderer>();
  engine::RectTransform* look = Parts::Place(root, "Look", {0.5f, 1}, {0, -55}, {280, 100});
  row->frame = Parts::Picture(Parts::Place(look->gameObject(), "Frame", {0, 0.5f}, {40, 0}, {70, 70}), Style::StarOff);
  row->title = Parts::Text(Parts::Place(look->gameObject(), "Title", {0.5f, 1}, {30, -6}, {200, 34}),
                           Style::SmallFontSize - 4, engine::TextAnchor::MiddleCenter);
  // One holder per look, all in the same place and hidden. Both lists grow in the order of Look,
  // which is what lets DrawLook use the enum value as an index.
  for (int i = 0; i < kLookCount; ++i) {
    engine::RectTransform* holder = Parts::Place(look->gameObject(), kLookNames[i], {0.5f, 0.5f}, {30, -10}, {200, 50});
    row->looks.push_back(&holder->gameObject());
    row->amounts.push_back(Parts::Text(Parts::Fill(holder->gameObject(), "Amount"), Style::SmallFontSize,
                                       engine::TextAnchor::MiddleCenter));
    holder->gameObject().SetActive(false);
  }
  // Stars are 22 units apart starting at x = 20, so the fifth sits at 108.
  for (int k = 0; k < Style::StarCount; ++k) {
    engine::RectTransform* star = Parts::Place(look->gameObject(), "Star" + std::to_string(k + 1), {0, 0},
                                               {20.0f + 22.0f * static_cast<float>(k), 8}, {18, 18});
    row->stars.push_back(Parts::Picture(star, Style::StarOff));
    star->gameObject().SetActive(false);
  }
  // The three states occupy the same area and start hidden, leaving the cell without a state until
  // SetData calls ShowState.
  engine::RectTransform* state = Parts::Place(root, "State", {0.5f, 0}, {0, 30}, {260, 50});
  row->takeBtn = Parts::TapArea(Parts::Fill(state->gameObject(), "bTake"), Style::Button);
  Parts::Text(Parts::Fill(row->takeBtn->gameObject(), "Label"), Style::SmallFontSize, engine::TextAnchor::MiddleCenter)
      ->text(Localised(Style::TakeKey));
  // ShowState works with objects, so the button's own object is kept beside the button.
  row->bTake = &row->takeBtn->gameObject();
  row->bGained = Parts::Mark(state->gameObject(), "bGained", {0.5f, 0.5f}, {260, 50}, Style::Gained);
  row->bLocked = Parts::Mark(state->gameObject(), "bLocked", {0.5f, 0.5f}, {260, 50}, Style::StarOff);
  row->bTake->SetActive(false);
  row->bGained->SetActive(false);
  row->bLocked->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Renderers
