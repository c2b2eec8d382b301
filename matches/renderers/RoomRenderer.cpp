/*
 * Fills a room card, decides whether the club may enter and reports taps. SetData stores the room
 * and the team, writes the texts, returns the card to its online look and sets the dark look from
 * the power band. While the card is enabled it also listens for team-power messages, which can
 * change that decision without a new fill. The stored room record is what taps and messages depend
 * on: without it both are ignored.
 */
#include "matches/renderers/RoomRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

void Write(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

void Show(engine::GameObject* object, bool on) {
  // The active flag is written only when it differs, so repeated fills do not switch objects that
  // are already in the right state.
  if (object && object->activeSelf() != on) object->SetActive(on);
}

// Null when the team, its current info or its details are absent, so callers must test it. The
// pointer is borrowed from the team's info and is fetched anew for each use, not stored.
const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel* Details(const Controllers::TeamController* team) {
  if (!team || !team->CurrentTeamInfo()) return nullptr;
  return team->CurrentTeamInfo()->Team.get();
}

// Each missing link counts as a bonus of 0, which leaves the rewards unscaled.
int RewardBonus(const Controllers::TeamController* team) {
  if (!team || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Vip) return 0;
  return team->CurrentTeamInfo()->Vip->RewardBonus.value_or(0);
}

std::string RoomName(int roomNumber) {
  // The key itself carries the number: "jqw.pvp.roomName.3".
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(RoomRenderer::RoomNamePrefix) +
                                                                  std::to_string(roomNumber));
}

}  // namespace

double RoomRenderer::ClubPower(const Controllers::TeamController* team) {
  const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel* details = Details(team);
  return details ? details->TotalFootballPower : 0;
}

bool RoomRenderer::InBand(const BattleRoomDto& room, double power) {
  // A room without a lower bound admits nobody, while a missing upper bound means no limit. With a
  // band of 40 to 55, both 40 and 55 pass and 55.5 does not.
  if (!room.MinMediaPower) return false;
  return power >= *room.MinMediaPower && (!room.MaxMediaPower || power <= *room.MaxMediaPower);
}

std::string RoomRenderer::PowerText(std::optional<int> min, std::optional<int> max) {
  return ExtensionMethods::FormatPower(min.value_or(0)) + "-" +
         (max ? ExtensionMethods::FormatPower(*max) : std::string("∞"));
}

int RoomRenderer::ScaledReward(int reward, int bonusPercent) {
  // Single precision, as the multiplier is kept; nearbyint rounds halves to even.
  const float multiplier = static_cast<float>(bonusPercent) / 100.0f + 1.0f;
  // With a bonus of 50 the multiplier is 1.5: a reward of 3 gives 4.5 and becomes 4, a reward of 5
  // gives 7.5 and becomes 8.
  return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(reward)));
}

bool RoomRenderer::IsAvailable(std::optional<int> min, std::optional<int> max) const {
  const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel* details = Details(_team);
  if (!details || !min) return false;
  const double power = details->TotalFootballPower;
  return *min <= power && (!max || power <= *max);
}

const RoomRenderer::BattleRoomDto& RoomRenderer::Data() const {
  // One shared empty record, so the method can return a reference even when the card has no room.
  static const BattleRoomDto kNone;
  return _data ? *_data : kNone;
}

// The look is read from the first solo object's own active flag and not stored apart. That object
// must therefore be switched together with the rest, and a card without solo objects always counts
// as online.
bool RoomRenderer::IsSolo() const { return !_gosSolo.empty() && _gosSolo.front() && _gosSolo.front()->activeSelf(); }

void RoomRenderer::Awake() {
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
  SetFrame(false);
}

// The subscription lasts as long as the card is enabled. OnDisable must remove the same object and
// method pair, or the hub would keep calling a card that is off or gone.
void RoomRenderer::OnEnable() {
  WSChat::Instance().OnUpdatePowersReceived.Add(engine::MakeDelegate(this, &RoomRenderer::OnUpdatePowers));
}

void RoomRenderer::OnDisable() {
  WSChat::Instance().OnUpdatePowersReceived.Remove(engine::MakeDelegate(this, &RoomRenderer::OnUpdatePowers));
}

void RoomRenderer::SetData(const BattleRoomDto& data, bool isTournament, const Controllers::TeamController* team) {
  _data = data;
  _isTournament = isTournament;
  // Set before IsAvailable is called below, because that method reads the power from _team and not
  // from an argument.
  _team = team;
  const int bonus = RewardBonus(team);
  Write(_roomReqMedia, PowerText(data.MinMediaPower, data.MaxMediaPower));
  const GS_Constants& constants = GameData::GSConstData();
  Write(_roomReqEnergy, std::to_string(isTournament ? constants.CupEnergyCost() : constants.PvpMatchEnergyCost()));
  const std::optional<int> tokens = isTournament ? data.SingleTournamentCost : data.SingleMatchCost;
  Write(_roomReqTokens, tokens ? std::to_string(*tokens) : std::string());
  if (_icon) {
    // Room numbers start at 1 and icon indexes at 0, so room 3 takes icon 2.
    if (auto* settings = Settings::GameSettings::Instance()) _icon->sprite(settings->GetRoomIcon(data.RoomNumber - 1));
  }
  // A refilled card drops the solo look it may have had, so the lobby has to call SwitchToSolo
  // after the fill.
  SwitchToOnline();
  _isAvailable = IsAvailable(data.MinMediaPower, data.MaxMediaPower);
  ApplyAvailability();
  const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel* details = Details(team);
  // The starting point for OnUpdatePowers, which compares each message with this value. It stays
  // empty while the club's details are absent.
  _seenMediaPower = details ? std::optional<double>(details->TotalMediaPower) : std::nullopt;
  Write(_roomName, RoomName(data.RoomNumber));

  // The server always sends the rewards; a room without one shows an empty text.
  const std::optional<int> goals = isTournament ? data.TournamentGoalsMoneyBonus : data.MatchGoalsMoneyBonus;
  const std::optional<int> money = isTournament ? data.TournamentMoneyWinnerReward : data.MatchMoneyWinnerReward;
  const std::optional<int> gold = isTournament ? data.TournamentGoldWinnerReward : data.MatchGoldWinnerReward;
  Write(_rewardPerGoalMoney, goals ? std::to_string(ScaledReward(*goals, bonus)) : std::string());
  Write(_rewardPerWinMoney, money ? std::to_string(ScaledReward(*money, bonus)) : std::string());
  // A reward of 0 counts as no gold. The label then keeps its old text, which does not show
  // because the gold objects are hidden.
  const bool hasGold = gold && *gold >= 1;
  if (hasGold) Write(_rewardPerWinGold, std::to_string(ScaledReward(*gold, bonus)));
  for (engine::GameObject* object : _goldReward) Show(object, hasGold);
}

// Leaves _data alone, so a card filled only this way has no room record: HasData is false, and
// taps and power messages do nothing.
void RoomRenderer::SetData(const RegularCupDto& weekCup, const Controllers::TeamController* team) {
  _team = team;
  _weekDto = weekCup;
  Write(_roomReqMedia, PowerText(weekCup.MinFootballPower, weekCup.MaxFootballPower));
  if (_icon) {
    if (auto* settings = Settings::GameSettings::Instance()) _icon->sprite(settings->GetRoomIcon(weekCup.RoomNumber - 1));
  }
  Write(_roomName, RoomName(weekCup.RoomNumber));
}

void RoomRenderer::SwitchToSolo() {
  for (engine::GameObject* object : _gosSolo) Show(object, true);
  for (engine::GameObject* object : _gosOnline) Show(object, false);
}

void RoomRenderer::SwitchToOnline() {
  for (engine::GameObject* object : _gosSolo) Show(object, false);
  for (engine::GameObject* object : _gosOnline) Show(object, true);
}

void RoomRenderer::SetFrame(bool isOn) { Show(_frame, isOn); }

void RoomRenderer::SetDark(bool isDark, bool) {
  if (_darkImages.empty()) return;
  // The original colours are taken once, before the first tint. Taken again on a dark card, they
  // would record the tint as the original and the card could not turn bright again.
  if (!_colorsTaken) {
    _colorsTaken = true;
    for (std::size_t i = 1; i < _darkImages.size(); ++i) {
      if (_darkImages[i]) _darkImagesInitColors.emplace(_darkImages[i], _darkImages[i]->color());
    }
  }
  if (_darkImages[0]) _darkImages[0]->color(isDark ? _darkColor2 : engine::Color::Clear());
  for (std::size_t i = 1; i < _darkImages.size(); ++i) {
    engine::Graphic* graphic = _darkImages[i];
    const auto initial = _darkImagesInitColors.find(graphic);
    // Skips null entries and graphics that were added after the colours were taken, since there is
    // no original to return to.
    if (!graphic || initial == _darkImagesInitColors.end()) continue;
    // Only red, green and blue come from the tint; the graphic's own alpha is kept, so a
    // half-transparent picture stays half transparent.
    graphic->color(isDark ? _darkColor.WithAlpha(initial->second.a) : initial->second);
  }
}

void RoomRenderer::ApplyAvailability() { SetDark(!_isAvailable); }

void RoomRenderer::OnUpdatePowers(std::shared_ptr<UpdateTeamPowerMessage> message) {
  const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel* details = Details(_team);
  if (!message || !details || !_data || !message->MediaPower) return;
  // The main screen hears the message first and writes it into the club's
  // details, so the card compares with the power it saw itself.
  const double held = engine::Rounding::HalfToEven(_seenMediaPower.value_or(details->TotalMediaPower), 1);
  // Both powers are rounded to tenths before they are compared. 50.2 against 50.3 differs by
  // slightly less than 0.1 in binary, yet passes the limit of 0.1 - 1e-9.
  const double pushed = engine::Rounding::HalfToEven(*message->MediaPower, 1);
  // A change of one tenth counts even when the binary difference falls a hair short of 0.1.
  if (std::abs(held - pushed) < 0.1 - 1e-9) return;
  // Updated only when the change counts, so small steps are measured from the last stored value:
  // after 50.2 a message of 50.24 is ignored, and a later 50.26 rounds to 50.3 and counts.
  _seenMediaPower = *message->MediaPower;
  // Judged by the card's own rule, both bounds, so a club above the room's
  // maximum does not see an open card whose join is then refused.
  const double power = *message->MediaPower;
  _isAvailable = _data->MinMediaPower && *_data->MinMediaPower <= power &&
                 (!_data->MaxMediaPower || power <= *_data->MaxMediaPower);
  ApplyAvailability();
}

void RoomRenderer::OnClick() {
  if (_isLobby || !_data) return;
  const bool solo = IsSolo();
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX(ClickSound, 1, 1);
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // Without a navigator, or on any page other than Matches, the cup events are raised.
  const bool matchesShown = navigator && navigator->SelectedPage() == NavigationPageTypes::Matches;
  const std::string_view event = solo ? (matchesShown ? PvpPlayRoomEvent : CupsPlayRoomEvent)
                                      : (matchesShown ? PvpJoinRoomEvent : CupsJoinRoomEvent);
  RoomRenderer* self = this;
  ZRTools::EventsSystem::EventsManager::Instance().Call(event, _data->RoomNumber, self);
}

}  // namespace Tamvire::Game::Views::Renderers
