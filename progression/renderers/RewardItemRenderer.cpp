/*
 * Draws one reward as a row: a description, its amounts, an optional player block, and either a
 * take button, a spinner or a gained mark. SetModel resets the row and refills it, with AwardsOf
 * choosing which amounts get a panel and GetRewardDescription choosing the text. SetModelAdmin
 * goes the same way from an admin record and adds the time of taking. A press runs OnTakeClick,
 * which shows the spinner and raises an event carrying the row; HideSpinner ends that wait. Build
 * creates the objects, and the number of panels it adds limits how many amounts can be shown.
 */
#include "progression/renderers/RewardItemRenderer.h"

#include <algorithm>
#include <utility>

#include "data/enums/DataEnums.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
using RewardTypeEnum = BrelloqDraskel::Data::Enums::RewardTypeEnum;
namespace Parts = TemplateParts;

// Returns a localised string, unlike Parts::Text, which makes a label.
std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

std::string Text(std::string_view key, std::vector<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}

// A value of the reward's arguments, or the empty text.
std::string Arg(const Models::RewardModel& model, const std::string& key) {
  // A missing key is not an error: the description is still built, with an empty text in that
  // place.
  const auto& data = model.CustomData();
  const auto found = data.find(key);
  return found != data.end() ? found->second : std::string();
}

// Names other players chose (clubs, parties) are shown as typed, never as tags.
std::string Named(const Models::RewardModel& model, const std::string& key) {
  return engine::EscapeRichText(Arg(model, key));
}

// Changes ASCII letters only and does not depend on the system locale. Digits, underscores and the
// bytes of other UTF-8 characters pass through, so "win_10" becomes "WIN_10".
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Only money and gold have an icon here. When known comes back false the returned value means
// nothing and must not be used.
Settings::IconsEnum IconOf(RewardItemRenderer::Entry entry, bool& known) {
  known = true;
  switch (entry) {
    case RewardItemRenderer::Entry::Money:
      return Settings::IconsEnum::Money;
    case RewardItemRenderer::Entry::Gold:
      return Settings::IconsEnum::Gold;
    default:
      known = false;
      return {};
  }
}

// These names are set on the panel objects and are not always the enumerator's own: CityTokens
// gives "CityToken", CityVouchers gives "Voucher" and CityBucks gives "CityMoney". Deriving them
// from the enum would change what a search by name finds.
std::string_view EntryName(RewardItemRenderer::Entry entry) {
  using E = RewardItemRenderer::Entry;
  switch (entry) {
    case E::Money: return "Money";
    case E::Gold: return "Gold";
    case E::LeagueCurrency: return "LeagueCurrency";
    case E::CityTokens: return "CityToken";
    case E::SoloTokens: return "SoloTokens";
    case E::CityVouchers: return "Voucher";
    case E::CityFans: return "CityFans";
    case E::CityOlymp: return "CityOlymp";
    case E::CityBucks: return "CityMoney";
    case E::CaptainExp: return "CaptainExp";
    case E::Players: return "Players";
    case E::PartyMaterial: return "PartyMaterial";
  }
  return {};
}

}  // namespace

void RewardItemRenderer::Awake() {
  if (takeButton) takeButton->onClick().AddListener([this] { OnTakeClick(); });
}

// The button is hidden and the spinner shown before the event goes out, so the same button cannot
// be pressed again during the claim, and a listener that calls HideSpinner during the call has the
// last word.
void RewardItemRenderer::OnTakeClick() {
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->PlaySFXOnGameObject(Style::PickupSound, &gameObject());
  }
  if (takeButton) takeButton->gameObject().SetActive(false);
  SetActive(spinner, true);
  ZRTools::EventsSystem::EventsManager::Instance().Call(OnGainRewardClicked, this);
}

// Fills the row for a reward and can be called again on a row already in use. A null model is
// stored, but the row keeps its former look.
void RewardItemRenderer::SetModel(std::shared_ptr<RewardModel> model, bool isInQueue) {
  _model = std::move(model);
  if (!_model) return;
  const bool isGained = _model->IsGained;
  // Exactly one of the three is shown. A gained reward shows its mark even if it is still queued,
  // a queued one shows the spinner, and any other shows the button.
  SetActive(gained, isGained);
  if (takeButton) takeButton->gameObject().SetActive(!isGained && !isInQueue);
  SetActive(spinner, isInQueue && !isGained);
  // SetRewardData only switches things on, so panels and the player block from the previous reward
  // have to be cleared first.
  for (TextIconControl* panel : awardPanels) {
    if (!panel) continue;
    panel->SetText(0);
    panel->gameObject().SetActive(false);
  }
  SetActive(_rwdPlayer, false);
  const auto created = engine::TextFormat::Format("{0:yyyy-MM-dd HH:mm:ss}", _model->Created());
  // The object is named after the reward's creation time, or simply "Reward" if that cannot be
  // formatted.
  gameObject().name(created.ok() ? created.text : std::string("Reward"));
  SetRewardData(_model->Data());
  SetDescription(GetRewardDescription(*_model));
}

// The record's time of taking decides whether the reward counts as gained. It is never marked as
// queued, so an untaken one shows the take button.
void RewardItemRenderer::SetModelAdmin(const Network::Admin::AdminRewardDto& record) {
  auto model = std::make_shared<RewardModel>(record);
  model->IsGained = record.TakenAt.has_value();
  SetModel(std::move(model), false);
  if (!gainedTime) return;
  // A row used before may still hold the time of another record, so it is cleared.
  if (!record.TakenAt) {
    gainedTime->text("");
    return;
  }
  const engine::DateTime local = record.TakenAt->ToLocalTime();
  // The same local time is passed twice, once for the date line and once for the time line.
  const auto formatted = engine::TextFormat::Format("{0:dd.MM.yy}\n{1:h:mm:ss}", local, local);
  gainedTime->text(formatted.ok() ? formatted.text : std::string());
}

// Leaves the row in its gained look; the argument is not read. The model is not changed, so a
// later SetModel goes by the model's own IsGained again.
void RewardItemRenderer::HideSpinner(bool) {
  SetActive(spinner, false);
  if (takeButton) takeButton->gameObject().SetActive(false);
  SetActive(gained, true);
}

// Lists the amounts to show, in the order of the table below, which is therefore the order of
// priority when there are more amounts than panels. The list can be one longer than panelCount,
// because the players entry takes no panel.
std::vector<RewardItemRenderer::Award> RewardItemRenderer::AwardsOf(const RewardData& data, int panelCount) {
  const std::pair<Entry, std::optional<int>> entries[] = {
      {Entry::Money, data.Money},
      {Entry::Gold, data.Gold},
      {Entry::LeagueCurrency, data.LeagueCurrency},
      {Entry::CityTokens, data.CityTokens},
      {Entry::SoloTokens, data.SoloTokens},
      {Entry::CityVouchers, data.CityVouchers},
      {Entry::CityFans, data.CityFans},
      {Entry::CityOlymp, data.CityOlymp},
      {Entry::CityBucks, data.CityBucks},
      {Entry::CaptainExp, data.CaptainExp},
      {Entry::Players, data.PlayersCount},
      {Entry::PartyMaterial, data.PartyMaterial},
  };
  std::vector<Award> awards;
  // Shared by all panels, so each search starts where the last one stopped and no entry is listed
  // twice. With two panels, money 100, players 3 and party material 5, the first panel takes
  // money; the second passes players, lists it, and goes on to take party material.
  std::size_t next = 0;
  for (int panel = 0; panel < panelCount; ++panel) {
    // Each panel takes the next entry with an amount; the players entry is
    // shown by its own block, so it is listed and the search goes on.
    while (next < std::size(entries)) {
      const auto& [entry, amount] = entries[next++];
      // An absent, zero or negative amount uses up no panel.
      if (amount.value_or(0) < 1) continue;
      awards.push_back({entry, *amount});
      if (entry != Entry::Players) break;
    }
  }
  return awards;
}

// Turns a study level into a number of lit stars and a colour index, five levels to each of the
// first two colours. Level 5 gives five stars of colour 0, level 7 two stars of colour 1, and
// level 12 two stars of colour 2. Above 10 the stars stop at starCount. Level 0 or less lights
// none, with -1 for no colour.
RewardItemRenderer::Stars RewardItemRenderer::StarsOf(int level, int starCount) {
  if (level <= 0) return {0, -1};
  if (level <= 5) return {level, 0};
  if (level <= 10) return {level - 5, 1};
  return {std::min(level - 10, starCount), 2};
}

void RewardItemRenderer::SetRewardData(const RewardData& data) {
  // Counts panels apart from awards, since the players award uses none; one index for both would
  // leave an empty panel after it.
  std::size_t panel = 0;
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  for (const Award& award : AwardsOf(data, static_cast<int>(awardPanels.size()))) {
    if (award.entry == Entry::Players) {
      SetActive(_rwdPlayer, true);
      if (_rwdPlrCount) _rwdPlrCount->text(Text(Style::PiecesKey, {award.amount}));
      // Without a rarity the title is emptied, so that a reused row does not keep the title of
      // another player.
      if (data.PlayerRarity) {
        const std::string rarity = data::json::EnumToString(*data.PlayerRarity);
        const auto key = engine::TextFormat::Format(Style::PlayerTitleKey, rarity);
        if (_rwdPlrTitle) _rwdPlrTitle->text(Text(key.ok() ? key.text : std::string()));
        if (_rwdPlrFrame && settings) _rwdPlrFrame->sprite(settings->GetBackground(*data.PlayerRarity, false));
      } else if (_rwdPlrTitle) {
        _rwdPlrTitle->text("");
      }
      const Stars stars = StarsOf(data.PlayerStudyLevel.value_or(0), static_cast<int>(_stars.size()));
      for (std::size_t k = 0; k < _stars.size(); ++k) {
        engine::Image* star = _stars[k];
        if (!star) continue;
        // A colour of -1 must not be used as an index; those stars are switched off on the next
        // line anyway.
        if (stars.colour >= 0) star->color(UISettings::PlatinumStudyColors[static_cast<std::size_t>(stars.colour)]);
        star->gameObject().SetActive(static_cast<int>(k) < stars.lit);
      }
      continue;
    }
    // AwardsOf lists at most one award per panel besides players, so this only guards the index
    // below.
    if (panel >= awardPanels.size()) break;
    TextIconControl* control = awardPanels[panel++];
    // A null entry still uses up its place: the amount meant for it is not moved to the next
    // panel.
    if (!control) continue;
    control->gameObject().SetActive(true);
    control->SetText(award.amount);
    bool known = false;
    const Settings::IconsEnum icon = IconOf(award.entry, known);
    // Other currencies keep the icon the panel already has.
    if (known && settings) control->SetIcon(settings->GetIcon(icon));
    // The panel is named after what it shows, so a player and a test can tell
    // currencies whose icons are not in the icon list.
    control->gameObject().name(std::string(EntryName(award.entry)));
  }
}

void RewardItemRenderer::SetDescription(const std::string& text) {
  if (rewardLabel) rewardLabel->text(text);
}

// Builds the text from the reward's type and arguments. Names go in through Named and plain values
// such as places through Arg. The order of the arguments is part of each text's contract:
// PartyWeek passes the place first, CapPartyRegularCups the party first. A type without a case
// gives an empty description.
std::string RewardItemRenderer::GetRewardDescription(const RewardModel& model) {
  using T = RewardTypeEnum;
  switch (model.Type()) {
    case T::Achievement: {
      std::string name;
      // The id is parsed and written back, so the key is built from the enum's own spelling. An id
      // that does not parse leaves the key as "achievement_" alone.
      if (auto type = data::json::EnumTryParse<BrelloqDraskel::Data::Enums::AchievementTypeEnum>(Arg(model, "id"))) {
        name = data::json::EnumToString(*type);
      }
      return Text("achievement_" + Upper(name), {Arg(model, "target")});
    }
    case T::ClubEvent: return Text("game.main.rewards.trainingupdatereward");
    case T::MatchWin: return Text("game.main.rewards.matchwinnerreward", {Named(model, "enemyTeam")});
    case T::MatchLost: return Text("game.main.rewards.matchloosereward", {Named(model, "enemyTeam")});
    case T::TournamentWin: return Text("game.main.tourney.reward.winner");
    // The cup's name arrives as a locale key, so it is translated before it goes into the
    // sentence.
    case T::TournamentLost: return Text("game.main.tournament.reward.loose", {Text(Arg(model, "cupName"))});
    case T::Rating: return Text("game.main.rewards.ratingMatches", {Arg(model, "place")});
    case T::VipLevel: return Text("game.main.rewards.vipLevelReached", {Arg(model, "upgradedVipLevel")});
    case T::LeagueBattleBotWin: return Text("game.main.rewards.leagueBattle.botN", {Arg(model, "botN")});
    case T::LeagueBattlePlace: return Text("game.main.rewards.leagueBattle.place", {Arg(model, "place")});
    case T::RegularCups: return Text("game.main.rewards.regularka", {Arg(model, "place")});
    case T::RegularCupsWeek: return Text("game.main.rewards.regularkaW", {Arg(model, "place")});
    case T::LeagueCallTopLeagues: return Text("game.main.rewards.leagueCallsLeague", {Arg(model, "place")});
    case T::LeagueCallTopTeams: return Text("game.main.rewards.leagueCallsTeam", {Arg(model, "place")});
    case T::Promocode: return Text("jqw.shop.code.gift", {Named(model, "promocode")});
    case T::Party:
      // The mission's name is looked up by its number or code: an "mi" of 3 gives the key
      // "party.mission.3".
      return Text("game.main.rewards.partyMission", {Named(model, "party"), Text("party.mission." + Arg(model, "mi"))});
    case T::PartyWeek: return Text("game.main.rewards.partyWeek", {Arg(model, "place"), Named(model, "party")});
    case T::PartyExpBoost: return Text("party.boostS2.title");
    case T::CapParty:
      return Text("captain.party.rewards.partyMission",
                  {Named(model, "party"), Text("party.mission." + Arg(model, "mi"))});
    case T::CapPartyWeek: return Text("captain.party.rewards.partyWeek", {Arg(model, "place"), Named(model, "party")});
    case T::CapPartyRegularCups:
      return Text("game.main.rewards.regularkaCap", {Named(model, "party"), Arg(model, "place")});
    case T::CapPartyRegularCupsWeek:
      return Text("game.main.rewards.regularkaWCap", {Named(model, "party"), Arg(model, "place")});
    case T::AdminCompensation: return Text("game.main.rewards.AdminCompensation");
  }
  return {};
}

// Gives the screen area of the take button, or of the whole row when there is no button. The
// transform is looked up once and kept, while the area is worked out on each call. Without any
// transform the result is an empty rectangle.
engine::Rect RewardItemRenderer::Rtransform() {
  if (rtransform == nullptr && takeButton) rtransform = engine::RectTransform::Of(&takeButton->gameObject());
  if (rtransform == nullptr) rtransform = engine::RectTransform::Of(&gameObject());
  return rtransform ? engine::RectTransformUtility::GetScreenRect(*rtransform) : engine::Rect{};
}

void RewardItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, Style::RewardRowHeight});
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<RewardItemRenderer>();
  row->rewardLabel = Parts::Text(Parts::Place(root, "Description", {0.4f, 1}, {0, -50}, {760, 80}), Style::SmallFontSize,
                                 engine::TextAnchor::MiddleLeft);
  engine::RectTransform* panels = Parts::Place(root, "Awards", {0.4f, 0}, {0, 70}, {760, Style::PanelSize.y});
  auto* layout = panels->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(12);
  layout->childAlignment(engine::TextAnchor::MiddleLeft);
  // Keeps the panels at the preferred width set on each of them below, instead of stretching them
  // over the whole strip.
  layout->childForceExpandWidth(false);
  for (int i = 0; i < Style::AwardPanelCount; ++i) {
    engine::RectTransform* holder = engine::RectTransform::Create("Award" + std::to_string(i + 1), &panels->gameObject());
    holder->sizeDelta(Style::PanelSize);
    auto* element = holder->gameObject().AddComponent<engine::LayoutElement>();
    element->preferredWidth(Style::PanelSize.x);
    element->preferredHeight(Style::PanelSize.y);
    auto* control = holder->gameObject().AddComponent<TextIconControl>();
    engine::RectTransform* icon = Parts::Place(holder->gameObject(), "Icon", {0, 0.5f}, {Style::IconSize.x / 2, 0}, Style::IconSize);
    control->_icon = Parts::Picture(icon);
    engine::RectTransform* value = Parts::Place(holder->gameObject(), "Value", {0, 0.5f}, {Style::IconSize.x + 50, 0}, {100, 50});
    control->_label = Parts::Text(value, Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
    // The order of adding is the order in which SetRewardData fills the panels.
    row->awardPanels.push_back(control);
  }
  // The player block: a rarity frame, its title, the count and the study stars.
  engine::RectTransform* player = Parts::Place(root, "Player", {0.4f, 0}, {260, 70}, {240, Style::PanelSize.y + 10});
  row->_rwdPlayer = &player->gameObject();
  row->_rwdPlrFrame = Parts::Picture(Parts::Place(player->gameObject(), "Frame", {0, 0.5f}, {30, 0}, {60, 60}));
  row->_rwdPlrTitle = Parts::Text(Parts::Place(player->gameObject(), "Title", {0, 1}, {140, -15}, {160, 30}),
                                  Style::SmallFontSize - 6, engine::TextAnchor::MiddleLeft);
  row->_rwdPlrCount = Parts::Text(Parts::Place(player->gameObject(), "Count", {1, 1}, {-20, -15}, {60, 30}),
                                  Style::SmallFontSize - 6, engine::TextAnchor::MiddleRight);
  // Stars are added from left to right, 26 apart and 22 wide, at 80, 106, 132 and so on.
  // SetRewardData lights the first ones by index, so the lit stars form an unbroken run from the
  // left.
  for (int k = 0; k < Style::StarCount; ++k) {
    engine::RectTransform* star = Parts::Place(player->gameObject(), "Star" + std::to_string(k + 1), {0, 0},
                                               {80 + 26.0f * static_cast<float>(k), 15}, {22, 22});
    engine::Image* image = Parts::Picture(star, Style::StarOff);
    row->_stars.push_back(image);
    star->gameObject().SetActive(false);
  }
  player->gameObject().SetActive(false);

  // Button, spinner and gained mark are siblings on this holder, so hiding the button does not
  // hide the other two.
  engine::RectTransform* action = Parts::Place(root, "Action", {1, 0.5f}, {-130, 0}, {220, 110});
  row->takeButton = Parts::TapArea(Parts::Fill(action->gameObject(), "TakeButton"), Style::Button);
  engine::Label* take = Parts::Text(Parts::Fill(row->takeButton->gameObject(), "Label"), Style::FontSize,
                                    engine::TextAnchor::MiddleCenter);
  take->text(Text(Style::TakeKey));
  row->spinner = Parts::Mark(action->gameObject(), "Spinner", {0.5f, 0.5f}, {80, 80}, Style::Spinner);
  row->spinner->SetActive(false);
  row->gained = Parts::Mark(action->gameObject(), "Gained", {0.5f, 0.5f}, {200, 100}, Style::Gained);
  // The time is a child of the gained mark, so it is seen only while the mark is shown.
  row->gainedTime = Parts::Text(Parts::Fill(*row->gained, "Time"), Style::SmallFontSize - 4, engine::TextAnchor::MiddleCenter);
  row->gained->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Renderers
