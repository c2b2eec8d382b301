/*
 * Fills one standings row from a live, weekly or captains' cup participant and answers taps on it.
 * Each drawing SetModel first calls Reset, then keeps a copy of its model and writes the name and
 * the numbers. OnPointerClick later looks at which copy is held to decide what to open. History
 * mode should be set before the model, because the attendance is written while the model is being
 * set. The callback that opens another club is shared by all rows.
 */
#include "competitions/cups/renderers/CupTeamItemRenderer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "competitions/cups/CupsStyle.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiMaterial.h"
#include "game/party/CaptainPartyController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Network::Data::ResultModels::Dtos::RegularCupState;

// A local static is created on first use, so it can be set at any point of the start-up. It starts
// empty, and OpenEnemy then does nothing.
CupTeamItemRenderer::ShowEnemy& EnemyOpener() {
  static CupTeamItemRenderer::ShowEnemy opener;
  return opener;
}

// An unknown number gives an empty text, which keeps it apart from a real 0.
std::string Number(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

void Write(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

std::string Formatted(std::string_view format, const std::string& a, const std::string& b) {
  auto result = engine::TextFormat::Format(format, a, b);
  // If the format fails, the two parts are joined plainly, as in "3:1".
  return result.ok() ? result.text : a + ":" + b;
}

// Before sign-in nobody is the signed-in user.
bool IsMe(const engine::Guid& id) {
  try {
    return GameData::IsMyUserId(id);
  } catch (const std::logic_error&) {
    return false;
  }
}

// Null before the game root exists; the callers then treat the player as having no party.
Controllers::CaptainPartyController* CaptainParty() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root ? root->GetController<Controllers::CaptainPartyController>() : nullptr;
}

}  // namespace

void CupTeamItemRenderer::SetShowEnemy(ShowEnemy showEnemy) { EnemyOpener() = std::move(showEnemy); }

void CupTeamItemRenderer::OpenEnemy(const engine::Guid& userId) {
  if (EnemyOpener()) EnemyOpener()(userId);
}

void CupTeamItemRenderer::ApplyLogo(UI::Components::LogoImage* logo, std::optional<int> logoId,
                                    std::optional<float> color, std::optional<float> saturation) {
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  if (!logo || !settings) return;
  // A missing logo id falls back to logo 0.
  logo->sprite(settings->GetLogo128(logoId.value_or(0)));
  // Each logo gets its own material, since the hue and saturation set below would otherwise show
  // on every logo sharing it.
  logo->material(engine::UiMaterial::Create(settings->HsvShader()));
  logo->ModifiedMaterial(nullptr);
  auto* tuner = logo->gameObject().GetComponent<UI::Components::HSVShaderTuner>();
  if (!tuner) {
    tuner = logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>();
    tuner->source = logo;
  }
  if (color) tuner->ChangeHUE(*color);
  if (saturation) tuner->ChangeSaturation(*saturation);
}

// The result points into `week`, so it must not be kept longer than that object.
const CupTeamItemRenderer::CaptainPartyCupParticipant* CupTeamItemRenderer::FindDayEntry(
    const CaptainPartyCupWeekDto& week, int roomN, const std::optional<engine::Guid>& partyId) {
  if (!week.Cups) return nullptr;
  for (const auto& cup : *week.Cups) {
    if (cup.Day != week.CurrentDay || cup.RoomNumber != roomN || !cup.Participants) continue;
    for (const CaptainPartyCupParticipant& entry : *cup.Participants) {
      if (entry.PartyId == partyId) return &entry;
    }
    // The first cup that matches the day and the room decides; a party missing there is not looked
    // for in later cups.
    return nullptr;
  }
  return nullptr;
}

CupTeamItemRenderer& CupTeamItemRenderer::SetHistoryMode(bool isHistory) {
  _isHistory = isHistory;
  return *this;
}

// A row can be reused for another kind of cup. Dropping all earlier models leaves only the new one
// for OnPointerClick, which would otherwise answer for the old one. The room number may stay, as
// it is read only together with `_week`.
void CupTeamItemRenderer::Reset(int position) {
  _cupModel.reset();
  _regularModel.reset();
  _captainsModel.reset();
  _week.reset();
  Write(counterLabel.Get(), std::to_string(position));
}

// No numbers at all blanks the columns, so that a reused row does not keep old values.
void CupTeamItemRenderer::WriteNumbers(const std::optional<Numbers>& numbers) {
  if (!numbers) {
    for (engine::Label* label : {_wins.Get(), _losses.Get(), _winsBullites.Get(), _lostBullites.Get(), _goals.Get(),
                                 _points.Get()}) {
      Write(label, {});
    }
    return;
  }
  Write(_wins.Get(), Number(numbers->wins));
  Write(_losses.Get(), Number(numbers->lost));
  Write(_winsBullites.Get(), Number(numbers->winsBullites));
  Write(_lostBullites.Get(), Number(numbers->lostBullites));
  Write(_points.Get(), Number(numbers->points));
  Write(_goals.Get(), Formatted(CupsStyle::GoalsFormat,
                                ExtensionMethods::GetUITextColorFormated(Number(numbers->totalGoals), CupsStyle::Green),
                                ExtensionMethods::GetUITextColorFormated(Number(numbers->passedGoals), CupsStyle::Orange)));
}

void CupTeamItemRenderer::ShowSelection(bool on) {
  if (_selection) _selection->gameObject().SetActive(on);
}

void CupTeamItemRenderer::SetModel(const TournamentParticipant& model, bool isEndBattle, int position, bool isCup16) {
  Reset(position);
  _cupModel = model;
  if (_points) {
    // The column around the label is switched, not the label, and it is switched both ways, so a
    // reused row gets its points back.
    if (engine::GameObject* column = _points->gameObject().parent()) column->SetActive(!isCup16);
  }
  // Escaped so that markup typed into a team name shows as plain text.
  Write(_name.Get(), engine::EscapeRichText(model.TeamName));
  // While the cup runs, the numbers come from the current view result; after the end, from the
  // participant's own totals. A running cup without a view result leaves the columns blank.
  if (model.CurrentViewResult && !isEndBattle) {
    WriteNumbers(NumbersOf(*model.CurrentViewResult));
  } else if (isEndBattle) {
    WriteNumbers(NumbersOf(model));
  } else {
    WriteNumbers(std::nullopt);
  }
  ApplyLogo(_logo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
}

void CupTeamItemRenderer::SetModel(const RegularCupParticipant& model, int position) {
  Reset(position);
  _regularModel = model;
  Write(_name.Get(), engine::EscapeRichText(model.TeamName));
  // A participant without a user id is never marked as one's own.
  ShowSelection(model.UserId && IsMe(*model.UserId));
  WriteNumbers(NumbersOf(model));
  ApplyLogo(_logo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
}

void CupTeamItemRenderer::SetModel(const CaptainPartyCupParticipant& model, int position,
                                   const CaptainPartyCupWeekDto& week, int roomN) {
  Reset(position);
  _captainsModel = model;
  // The week and the room are stored before WriteAttendance at the end, which looks the party up
  // through them.
  _week = week;
  _roomN = roomN;
  Write(_name.Get(), engine::EscapeRichText(model.PartyName));
  if (_selection) {
    const Controllers::CaptainPartyController* captains = CaptainParty();
    const auto* own = captains ? captains->CaptainParty.get() : nullptr;
    ShowSelection(own && model.PartyId && *model.PartyId == own->Id);
  }
  WriteNumbers(NumbersOf(model));
  WriteAttendance();
}

void CupTeamItemRenderer::SetModel(const CaptainPartyCupParticipant& model, int position) {
  Reset(position);
  _captainsModel = model;
  Write(_name.Get(), engine::EscapeRichText(model.PartyName));
  const Controllers::CaptainPartyController* captains = CaptainParty();
  const auto* own = captains ? captains->CaptainParty.get() : nullptr;
  ShowSelection(own && model.PartyId && *model.PartyId == own->Id);
  WriteNumbers(NumbersOf(model));
  // Without a week there is nothing to count, so text from an earlier use of the row is cleared.
  Write(_attendance.Get(), {});
}

// Goes from the general case to the special one: blank for history or without a week, the waiting
// text during registration, the "none" text when the party has no entry today, else the number of
// members.
void CupTeamItemRenderer::WriteAttendance() {
  if (!_attendance) return;
  if (_isHistory || !_week || !_captainsModel) {
    _attendance->text({});
    return;
  }
  if (_week->State == RegularCupState::WaitRegistration) {
    _attendance->text(std::string(CupsStyle::AttendanceWaiting));
    return;
  }
  const CaptainPartyCupParticipant* entry = FindDayEntry(*_week, _roomN, _captainsModel->PartyId);
  if (!entry) {
    _attendance->text(std::string(CupsStyle::AttendanceNone));
    return;
  }
  // A missing member list counts as 0; a list of three users puts 3 into the format.
  const int members = entry->MemberUsers ? static_cast<int>(entry->MemberUsers->size()) : 0;
  auto text = engine::TextFormat::Format(CupsStyle::AttendanceFormat, members);
  _attendance->text(text.ok() ? text.text : std::string(CupsStyle::AttendanceNone));
}

void CupTeamItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (_isHistory) return;
  if (_captainsModel) {
    // Bot parties have nothing to open, so the tap ends before the sound.
    if (_captainsModel->IsBot.value_or(false)) return;
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX(CupsStyle::ClickSound, 1, 1);
    const engine::Guid partyId = _captainsModel->PartyId.value_or(engine::Guid{});
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    const Controllers::CaptainPartyController* captains = CaptainParty();
    const auto* ownWeek = captains ? captains->Week.get() : nullptr;
    // The own week, taken from the controller, tells whether a cup is under way; the entry itself
    // comes from the row's week. If either is missing, or the party has no entry today, the plain
    // party popup is raised below.
    if (ownWeek && ownWeek->State != RegularCupState::Finished && ownWeek->State != RegularCupState::WaitRegistration &&
        _week) {
      if (const CaptainPartyCupParticipant* entry = FindDayEntry(*_week, _roomN, _captainsModel->PartyId)) {
        bus.Call(PartyCupPopupEvent, partyId, *entry);
        return;
      }
    }
    bus.Call(PartyPopupEvent, partyId);
    return;
  }
  std::optional<engine::Guid> club;
  // A live participant without a user id leaves `club` empty, and the tap does nothing.
  if (_cupModel && _cupModel->UserId) {
    club = _cupModel->UserId;
  } else if (_regularModel) {
    club = _regularModel->UserId;
  }
  if (!club || IsMe(*club)) return;
  // A release that ends a drag, such as scrolling the table, is not taken as a tap.
  if (eventData && eventData->dragging) return;
  OpenEnemy(*club);
}

}  // namespace Tamvire::Game::Views::Renderers
