/*
 * Draws a leaderboard row for a team, a season player, a league or a party, and routes a click by
 * the kind of record it holds. The filling methods clear the old record with Forget, directly or
 * through a method they call, store the new one in its own optional and set the common parts
 * through Common, Groups and Marks. Since one optional at most is set, OnPointerClick finds the
 * row's kind by testing them in turn. In admin mode a team click goes instead to a callback shared
 * by all rows, which SetShowEnemyCard must install beforehand.
 */
#include "common/renderers/RatingItemRenderer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiMaterial.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using State = Network::Data::Enums::UserLeagueState;

// A function-local static is constructed on first use, so the callback can be installed during
// start-up whatever the initialization order of other source files.
RatingItemRenderer::ShowEnemyCard& EnemyCard() {
  static RatingItemRenderer::ShowEnemyCard show;
  return show;
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void PlayClick() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
}

// Rounds to the nearest whole number, with halves going away from zero: 2.5 becomes "3".
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

}  // namespace

void RatingItemRenderer::SetShowEnemyCard(ShowEnemyCard show) { EnemyCard() = std::move(show); }

void RatingItemRenderer::OpenEnemyCard(const engine::Guid& id) {
  if (EnemyCard()) {
    EnemyCard()(id);
  } else {
    engine::Log::Warning("RatingItemRenderer: no team card is installed for {}", id.ToString());
  }
}

// Has to run before a new record is stored. A recycled row would otherwise hold two records, and a
// click would report whichever is tested first.
void RatingItemRenderer::Forget() {
  _model.reset();
  _model3X3.reset();
  _modelLeague.reset();
  _partyLookup.reset();
  _captainsPartyLookup.reset();
}

void RatingItemRenderer::Common(std::string_view name, int num, bool selected) {
  // Names are other players' text: markup in them is shown, never applied.
  Write(_teamName, engine::EscapeRichText(name));
  Write(_num, std::to_string(num));
  if (_selection) _selection->enabled(selected);
}

// Switches the logo's parent, so whatever surrounds the logo in that block disappears with it.
void RatingItemRenderer::ShowLogo(bool visible) {
  if (teamLogo && teamLogo->gameObject().parent()) teamLogo->gameObject().parent()->SetActive(visible);
}

void RatingItemRenderer::DrawLogo(int logoId, float hue, float saturation) {
  ShowLogo(true);
  if (!teamLogo) return;
  // The sprite is replaced only when the logo id changes, with -1 forcing the set-up for any id.
  // Hue and saturation are applied on every call below, because two teams can share a logo and
  // differ in colour.
  if (_lastLogo == -1 || _lastLogo != logoId) {
    if (!tuner) tuner = engine::Handle<UI::Components::HSVShaderTuner>(teamLogo->gameObject().GetComponent<UI::Components::HSVShaderTuner>());
    auto* settings = Settings::GameSettings::Instance();
    // The flag keeps the material across later logo changes, so it is not created again for each
    // new sprite.
    if (!_matSetted && settings) {
      teamLogo->material(engine::UiMaterial::Create(settings->HsvShader()));
      _matSetted = true;
    }
    if (settings) teamLogo->sprite(settings->GetLogo128(logoId));
    _lastLogo = logoId;
  }
  if (tuner) {
    tuner->ChangeHUE(hue);
    tuner->ChangeSaturation(saturation);
  }
}

void RatingItemRenderer::Groups(bool leaders) {
  Show(_leaderGo, leaders);
  Show(_clubsGo, !leaders);
}

// An empty state, or one that is neither captain nor assistant, hides both icons, which also
// clears marks left on a recycled row.
void RatingItemRenderer::Marks(std::optional<State> state) {
  Show(_iconCaptain, state && *state == State::Captain);
  Show(_iconAssist, state && *state == State::Assistant);
}

void RatingItemRenderer::SetModel(const Season3X3RatingDto& model, int num) {
  Forget();
  _model3X3 = model;
  Common(model.TeamName, num, GameData::IsMyUserId(model.UserId));
  DrawLogo(model.LogoId, 0, 0.5f);
  Groups(true);
  Write(_fpower, std::to_string(model.Rating));
  Marks(std::nullopt);
}

void RatingItemRenderer::SetModel(const TeamLookUpDto& model, int num, bool isLeaders, bool dontUsePowerFormat) {
  Forget();
  _model = model;
  Common(model.Name, num, model.Id && GameData::IsMyUserId(*model.Id));
  DrawLogo(model.LogoId.value_or(0), model.LogoColor.value_or(0), model.LogoSaturation.value_or(0.5f));
  Marks(model.State);
  Groups(isLeaders);
  if (isLeaders) {
    std::string power;
    if (model.TotalFootballPower) {
      power = dontUsePowerFormat ? Whole(*model.TotalFootballPower) : ::ExtensionMethods::FormatPower(*model.TotalFootballPower);
    }
    Write(_fpower, power);
    // Every caller supplies the media power; an absent one shows nothing.
    Write(_media, model.TotalMediaPower ? Whole(*model.TotalMediaPower) : std::string());
  } else {
    Write(_followers, model.Quantity ? std::to_string(*model.Quantity) : std::string());
  }
}

void RatingItemRenderer::FillLeague(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague, bool lastBot) {
  Forget();
  _modelLeague = model;
  // The row is highlighted when it is the user's own league. A null userLeague or one without a
  // league id leaves it unselected.
  Common(model.Name, num, userLeague && userLeague->LeagueId && *userLeague->LeagueId == model.Id);
  ShowLogo(false);
  Groups(true);
  if (lastBot) {
    Write(_fpower, model.LastBotPassed ? std::to_string(*model.LastBotPassed) : std::string());
  } else {
    Write(_fpower, ::ExtensionMethods::FormatPower(model.TotalFootballPower));
  }
  Marks(std::nullopt);
}

void RatingItemRenderer::SetModel(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague) {
  FillLeague(model, num, userLeague, false);
}

void RatingItemRenderer::SetModelLeaderLeague(const LeagueLookUpDto& model, int num, const UserLeagueDto* userLeague) {
  FillLeague(model, num, userLeague, true);
}

void RatingItemRenderer::SetModel(const CaptainPartyMemberDto& dto, int row, std::optional<bool> isParticipate) {
  Show(_iconParticipate, isParticipate && *isParticipate);
  // The member is recast as a team so that the team overload draws it and a click reports the
  // member's UserId like any team row. Media power is given as 0, so its label reads "0", where an
  // absent value would leave it blank.
  TeamLookUpDto team;
  team.Id = dto.UserId;
  team.Name = dto.TeamName;
  team.LogoId = dto.LogoId;
  team.LogoSaturation = 0.5f;
  team.LogoColor = 0;
  team.TotalMediaPower = 0;
  team.State = dto.IsLeader ? State::Captain : State::Participant;
  SetModel(team, row, true, false);
  if (_playerRenderer) {
    if (dto.CaptainModel) _playerRenderer->SetData(*dto.CaptainModel);
    // Called even when the member has no captain model, in which case the face keeps the data it
    // had.
    _playerRenderer->SetCap();
  }
}

void RatingItemRenderer::SetModel(const PartyLookup& partyLookup, int num, bool isMy) {
  Forget();
  _partyLookup = partyLookup;
  Common(partyLookup.Name, num, isMy);
  ShowLogo(false);
  Groups(false);
  Write(_followers, std::to_string(partyLookup.Points));
  Marks(std::nullopt);
}

// Kept in an optional separate from the ordinary party's, since that is how a click knows to raise
// CaptainPartyPopupEvent instead of PartyPopupEvent.
void RatingItemRenderer::SetModelCaps(const PartyLookup& partyLookup, int num, bool isMy) {
  Forget();
  _captainsPartyLookup = partyLookup;
  Common(partyLookup.Name, num, isMy);
  Groups(false);
  Write(_followers, ::ExtensionMethods::FormatPower(partyLookup.Points));
  Marks(std::nullopt);
}

void RatingItemRenderer::PlayAppear(float delay) {
  // The row stays at zero size until the delay is over, so giving each row a longer delay makes a
  // list unfold one by one.
  gameObject().localScale({0, 0, 1});
  engine::TweenScale(&gameObject(), {1, 1, 1}, 0.2f)->SetDelay(delay);
}

void RatingItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData && eventData->dragging) return;
  const float now = engine::Time::realtimeSinceStartup();
  // Ignores further clicks until the guard period after the last accepted one has passed, which
  // keeps a double click from raising its event twice. An ignored click does not extend the
  // period.
  if (now < _doubleClickTrick) return;
  _doubleClickTrick = now + DoubleClickGuard;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // Handled before the other cases, and the return keeps the selection events from being raised as
  // well. The user's own team is not excluded here; rows of other kinds only play the click.
  if (_adminMode) {
    PlayClick();
    if (_model && _model->Id) OpenEnemyCard(*_model->Id);
    return;
  }
  // The user's own team fails this test, and as the other records are empty then, the click ends
  // without sound or event.
  if (_model && _model->Id && !GameData::IsMyUserId(*_model->Id)) {
    PlayClick();
    bus.Call<engine::Guid, bool, bool>(OnLeaderItemSelectedEvent, *_model->Id, true, false);
  } else if (_modelLeague) {
    PlayClick();
    // The id is a league's, marked by false as the second argument, where team and season rows
    // pass a user id with true.
    bus.Call<engine::Guid, bool, bool>(OnLeaderItemSelectedEvent, _modelLeague->Id, false, _insideLeagueCalls);
  } else if (_model3X3) {
    PlayClick();
    bus.Call<engine::Guid, bool, bool>(OnLeaderItemSelectedEvent, _model3X3->UserId, true, false);
  } else if (_partyLookup) {
    PlayClick();
    bus.Call<engine::Guid>(PartyPopupEvent, _partyLookup->Id);
  } else if (_captainsPartyLookup) {
    PlayClick();
    bus.Call<engine::Guid>(CaptainPartyPopupEvent, _captainsPartyLookup->Id);
  }
}

}  // namespace Tamvire::Game::Views::Renderers
