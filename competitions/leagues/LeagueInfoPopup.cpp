/*
 * Draws the details of a league, a party or a captain party from whichever of the three the
 * popup's data holds. UpdateData unpacks the data and picks one draw method, which writes the
 * header texts, clears the old rows and instantiates new ones in the order LeagueInfoRows gives. A
 * separate cup mode keeps its own participant, whose member list drives the cup block and the
 * participation marks on captain party rows. Hub join and leave messages edit that list between
 * Awake and the hiding of the popup, then draw the block again.
 */
#include "competitions/leagues/LeagueInfoPopup.h"

#include <algorithm>
#include <any>
#include <utility>

#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/events/Delegate.h"
#include "engine/ui/RichText.h"
#include "engine/text/TextFormat.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/session/GameData.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::Localization::LocaleManager;
using State = Network::Data::Enums::UserLeagueState;
using TeamLookUpDto = LeagueInfoRows::TeamLookUpDto;
using RowRenderer = Tamvire::Game::Views::Renderers::RatingItemRenderer;

// DrawCup spells the same 6 out in its attendance text, so the two have to change together.
constexpr int kCupSeats = 6;

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a caller can
// probe for several types in turn. A shared pointer is returned as it is, sharing the object,
// while a plain value is copied into a new one.
template <class T>
std::shared_ptr<T> Take(const std::any& data) {
  if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&data)) return *shared;
  if (const auto* plain = std::any_cast<T>(&data)) return std::make_shared<T>(*plain);
  return nullptr;
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Fills only what every row source can supply. State and TotalFootballPower are left to the
// callers.
TeamLookUpDto RowOf(const engine::Guid& id, const std::string& name, int logoId) {
  TeamLookUpDto row;
  row.Id = id;
  row.Name = name;
  row.LogoId = logoId;
  row.LogoSaturation = 0.5f;
  row.LogoColor = 0;
  row.TotalMediaPower = 0;
  return row;
}

}  // namespace

// ---------------------------------------------------------------- rows

std::vector<TeamLookUpDto> LeagueInfoRows::League(const LeagueDto& league, bool ratingMode) {
  // Pointers are sorted so that the const league keeps its order; they point into league.Teams and
  // must not outlive this call.
  std::vector<const ::UserLeagueDto*> members;
  if (league.Teams) {
    for (const ::UserLeagueDto& team : *league.Teams) members.push_back(&team);
  }
  const auto key = [ratingMode](const ::UserLeagueDto* team) -> std::optional<double> {
    if (ratingMode) return static_cast<double>(team->CallRating);
    return team->TotalFootballPower;
  };
  std::stable_sort(members.begin(), members.end(), [&key](const ::UserLeagueDto* a, const ::UserLeagueDto* b) {
    const auto ka = key(a);
    const auto kb = key(b);
    // Teams without a value go last, and equal ones keep their incoming order. Powers of 50, none
    // and 80 come out as 80, 50, none.
    if (ka.has_value() != kb.has_value()) return ka.has_value();
    return ka.has_value() && *ka > *kb;
  });
  std::vector<TeamLookUpDto> rows;
  for (const ::UserLeagueDto* team : members) {
    TeamLookUpDto row = RowOf(team->UserId, team->UserName, team->UserLogoId);
    // In rating mode this field carries the call rating, so the number shown is the one the rows
    // were sorted by.
    row.TotalFootballPower = key(team);
    row.State = team->State;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Sums football power even when the rows show ratings; a team without a power adds 0.
double LeagueInfoRows::LeaguePower(const LeagueDto& league) {
  double sum = 0;
  if (league.Teams) {
    for (const ::UserLeagueDto& team : *league.Teams) sum += team.TotalFootballPower.value_or(0);
  }
  return sum;
}

std::vector<TeamLookUpDto> LeagueInfoRows::Party(const PartyDto& party) {
  std::vector<TeamLookUpDto> rows;
  if (!party.Members) return rows;
  // A copy is sorted because the party is const. The comparison is descending, so names A, C, B
  // become C, B, A.
  auto members = *party.Members;
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.TeamName > b.TeamName; });
  for (const auto& member : members) {
    TeamLookUpDto row = RowOf(member.UserId.value_or(engine::Guid::Empty()), member.TeamName, member.LogoId);
    // RowOf takes a plain Guid; assigning the optional again keeps a missing id missing instead of
    // leaving it as the empty Guid.
    row.Id = member.UserId;
    row.State = member.IsLeader ? State::Captain : State::Participant;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<LeagueInfoRows::CaptainPartyMemberDto> LeagueInfoRows::CaptainParty(const CaptainPartyDto& party) {
  if (!party.Members) return {};
  auto members = *party.Members;
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.TeamName > b.TeamName; });
  return members;
}

LeagueInfoRows::CupBlock LeagueInfoRows::Cup(const Participant& participant) {
  CupBlock block;
  double sum = 0;
  if (participant.MemberUsers) {
    block.members = static_cast<int>(participant.MemberUsers->size());
    for (const auto& member : *participant.MemberUsers) sum += member.FootballPower;
  }
  // Each empty seat costs a quarter of the power, up to three quarters. Four members with 100 each
  // give a penalty of 0.5 and a power of 200; with three members or fewer the penalty stays at
  // 0.75.
  block.penalty = std::min(0.75, (kCupSeats - block.members) * 0.25);
  block.power = sum * (1 - block.penalty);
  return block;
}

// ---------------------------------------------------------------- popup

LeagueInfoPopup& LeagueInfoPopup::SwitchToRatingMode() {
  // Only sets the flag and redraws nothing, so it has to come before the league is drawn to affect
  // its rows.
  _isRatingMode = true;
  return *this;
}

LeagueInfoPopup& LeagueInfoPopup::SwitchToCaptainsRegularkaMode(const Participant& participant) {
  // Must be set before DrawCup, which returns at once without a participant. Rows already drawn
  // keep their marks until DrawCaptainParty runs again.
  _isCapCupMode = participant;
  if (_capCupBlock) _capCupBlock->SetActive(true);
  DrawCup();
  return *this;
}

void LeagueInfoPopup::Awake() {
  if (_capCupBlock) _capCupBlock->SetActive(false);
  WSChat& hub = WSChat::Instance();
  hub.OnRegularkaNewParticipantCap.Add(engine::MakeDelegate(this, &LeagueInfoPopup::OnCupJoin));
  hub.OnRegularkaLeaveCap.Add(engine::MakeDelegate(this, &LeagueInfoPopup::OnCupLeave));
  _subscribed = true;
}

void LeagueInfoPopup::Unsubscribe() {
  // The flag makes a second call harmless and skips removal if Awake never subscribed.
  if (!_subscribed) return;
  _subscribed = false;
  WSChat& hub = WSChat::Instance();
  hub.OnRegularkaNewParticipantCap.Remove(engine::MakeDelegate(this, &LeagueInfoPopup::OnCupJoin));
  hub.OnRegularkaLeaveCap.Remove(engine::MakeDelegate(this, &LeagueInfoPopup::OnCupLeave));
}

void LeagueInfoPopup::OnHidePopup() {
  BasePopup::OnHidePopup();
  Unsubscribe();
}

void LeagueInfoPopup::ClearRows() {
  if (!_content) return;
  engine::GameObject& content = _content->gameObject();
  // Walking from the last child down keeps the remaining indexes valid even if a destroyed child
  // leaves the list at once.
  for (int i = content.childCount() - 1; i >= 0; --i) {
    if (engine::GameObject* child = content.GetChild(i)) {
      child->SetActive(false);
      engine::Destroy(child);
    }
  }
}

void LeagueInfoPopup::UpdateData() {
  // All three are read on each update, so results of earlier data are reset to null. The data
  // holds one type at a time, so at most one is set; if none matches, the popup keeps what it
  // showed.
  _league = Take<LeagueDto>(_data);
  _party = Take<PartyDto>(_data);
  _captainParty = Take<CaptainPartyDto>(_data);
  if (_league) {
    DrawLeague(*_league);
  } else if (_party) {
    DrawParty(*_party);
  } else if (_captainParty) {
    DrawCaptainParty(*_captainParty);
  }
}

void LeagueInfoPopup::DrawLeague(const LeagueDto& league) {
  auto& locale = LocaleManager::Instance();
  const int members = league.Teams ? static_cast<int>(league.Teams->size()) : 0;
  // Names are escaped so that markup characters in them appear as text.
  Write(_title, engine::EscapeRichText("[" + league.Prefix + "] " + league.Name));
  Write(_participants, locale.GetText(ParticipantsKey, {members, GameData::GSConstData().LeagueMaxTeams()}));
  Write(_power, ExtensionMethods::FormatPower(LeagueInfoRows::LeaguePower(league)));
  Write(_battles, locale.GetText(BattlesKey, {league.BattleWins, league.BattlePrize}));
  Write(_callsWar, locale.GetText(CallsKey, {league.CallWins.value_or(0), league.CallPrize.value_or(0)}));
  ClearRows();
  if (!_content) return;
  int number = 1;
  for (const TeamLookUpDto& row : LeagueInfoRows::League(league, _isRatingMode)) {
    auto renderer = engine::Resources::Instantiate<RowRenderer>(RowTemplate, &_content->gameObject());
    if (renderer) renderer->SetModel(row, number, true, _isRatingMode);
    // Counts even when no renderer was created, so the number stays the row's place in the sorted
    // list.
    ++number;
  }
}

void LeagueInfoPopup::DrawParty(const PartyDto& party) {
  Write(_title, engine::EscapeRichText(party.Name));
  ClearRows();
  if (!_content) return;
  int number = 1;
  for (const TeamLookUpDto& row : LeagueInfoRows::Party(party)) {
    auto renderer = engine::Resources::Instantiate<RowRenderer>(RowTemplate, &_content->gameObject());
    if (renderer) renderer->SetModel(row, number, true, false);
    ++number;
  }
}

void LeagueInfoPopup::DrawCaptainParty(const CaptainPartyDto& party) {
  Write(_title, engine::EscapeRichText(party.Name));
  if (_capCupBlock) _capCupBlock->SetActive(_isCapCupMode.has_value());
  ClearRows();
  if (!_content) return;
  int number = 1;
  for (const auto& member : LeagueInfoRows::CaptainParty(party)) {
    // Three states: no value outside cup mode, true for a member found in the cup's list, and
    // false for one who is absent from it or has no user id.
    std::optional<bool> participates;
    if (_isCapCupMode) {
      const auto& users = _isCapCupMode->MemberUsers;
      participates = member.UserId.has_value() && users &&
                     std::any_of(users->begin(), users->end(),
                                 [&member](const auto& user) { return user.UserId == *member.UserId; });
    }
    auto renderer = engine::Resources::Instantiate<RowRenderer>(RowTemplate, &_content->gameObject());
    if (renderer) renderer->SetModel(member, number, participates);
    ++number;
  }
}

void LeagueInfoPopup::DrawCup() {
  if (!_isCapCupMode) return;
  auto& locale = LocaleManager::Instance();
  const LeagueInfoRows::CupBlock block = LeagueInfoRows::Cup(*_isCapCupMode);
  Write(_capCupAttendance,
        engine::TextFormat::Format("{0}: {1}/6", locale.GetText(AttendanceKey), block.members).text);
  Write(_capCupPower, engine::TextFormat::ToString(engine::FormatArg(block.power), "### ### ##0"));
  // The penalty is a fraction, so 0.25 is written as 25.
  Write(_capCupDebuf, locale.GetText(PenaltyKey, {block.penalty * 100}));
}

// Also guards the handlers: they dereference _isCapCupMode only after this returned true. Messages
// about other parties are dropped here.
bool LeagueInfoPopup::HoldsParty(const MemberForEvent& member) const {
  return _isCapCupMode && _isCapCupMode->PartyId && *_isCapCupMode->PartyId == member.PartyId;
}

void LeagueInfoPopup::OnCupJoin(std::shared_ptr<MemberForEvent> member) {
  if (!member || !HoldsParty(*member)) return;
  auto& users = _isCapCupMode->MemberUsers;
  if (!users) users = std::make_shared<std::vector<Participant::Member>>();
  // A repeated join message must not add the user twice, as each entry raises the attendance and
  // lowers the penalty.
  const bool held = std::any_of(users->begin(), users->end(),
                                [&member](const auto& user) { return user.UserId == member->UserId; });
  if (!held) users->emplace_back(*member);
  // Runs after the list was changed, since the block's attendance, power and penalty are computed
  // from it anew.
  DrawCup();
  SetData(_data);
}

void LeagueInfoPopup::OnCupLeave(std::shared_ptr<MemberForEvent> member) {
  if (!member || !HoldsParty(*member)) return;
  auto& users = _isCapCupMode->MemberUsers;
  if (users) {
    // Removes every entry with this user id; an unknown user leaves the list unchanged, and the
    // redraw below still runs.
    users->erase(std::remove_if(users->begin(), users->end(),
                                [&member](const auto& user) { return user.UserId == member->UserId; }),
                 users->end());
  }
  DrawCup();
  SetData(_data);
}

}  // namespace Tamvire::Game::Popups
