/*
 * Fills the card of another club and turns its buttons into requests. Awake looks up the
 * controllers, sets the starting view and wires most buttons; WireLateButtons adds the rest at the
 * end of a frame. UpdateData takes the club record out of the popup's data, stores it in `_record`
 * and runs the Fill methods, which all read from there. Callbacks that come back to the card
 * capture a handle instead of the bare pointer, so an answer that arrives after the card is gone
 * is dropped.
 */
#include "matches/attack/AttackTeamPopup.h"

#include <utility>

#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "game/admin/GSAdminController.h"
#include "game/competitions/LeagueController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiMaterial.h"
#include "matches/attack/AttackTeamTexts.h"
#include "game/matches/SeasonController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/extensions/RectTransformExtensions.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Popups {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;

template <class T>
T* Find() {
  // Gives null as long as there is no game root, so callers have to test the result.
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  GameTimer::SetActiveIfNeed(object.Get(), visible);
}

template <class T>
void Show(const engine::Handle<T>& component, bool visible) {
  // Switches the whole game object that carries the component, not just the component.
  if (component) GameTimer::SetActiveIfNeed(&component->gameObject(), visible);
}

void OnClick(const engine::Handle<engine::Button>& button, AttackTeamPopup* popup, void (AttackTeamPopup::*action)()) {
  // A button that is not set is skipped, so a template may leave it out.
  if (!button) return;
  engine::Handle<AttackTeamPopup> self(popup);
  button->onClick().AddListener([self, action] {
    if (AttackTeamPopup* card = self.Get()) (card->*action)();
  });
}

void Write(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

}  // namespace

void AttackTeamPopup::Awake() {
  // Looked up once and kept. Any of these can be null, and `_admins`, `_season` and `_leagues` are
  // tested before they are used.
  _admins = Find<Controllers::GSAdminController>();
  _season = Find<Controllers::SeasonController>();
  _leagues = Find<Controllers::LeagueController>();
  _parties = Find<Controllers::PartyController>();
  _captainParties = Find<Controllers::CaptainPartyController>();

  ShowBaseView(true);
  Show(_nickHolder, false);
  Show(_admin, _admins != nullptr && _admins->IsAdmin());
  OnClick(_admin, this, &AttackTeamPopup::OnShowUserAdminPage);
  OnClick(_leagueInvite, this, &AttackTeamPopup::OnInviteClicked);
  OnClick(_leagueExclude, this, &AttackTeamPopup::OnExcludeClicked);
  OnClick(_partyInvite, this, &AttackTeamPopup::PartyOnInviteClicked);
  OnClick(_partyExclude, this, &AttackTeamPopup::PartyOnExcludeClicked);
  OnClick(_capInvite, this, &AttackTeamPopup::PartyCapOnInviteClicked);
  OnClick(_capExclude, this, &AttackTeamPopup::PartyCapOnExcludeClicked);
  OnClick(_callAttack, this, &AttackTeamPopup::Attack);
  OnClick(_attack3x3, this, &AttackTeamPopup::Attack3X3);
  // Stays on the label when the record carries no VIP level, because FillHeader then writes
  // nothing.
  Write(_vip, "0");
  // Hidden at first, since the user's own membership may have to be fetched before FillLeague can
  // run.
  Show(_leagueInvite, false);
  Show(_leagueExclude, false);

  const int height = engine::Screen::height();
  // The height is tested before it divides. Both sides are made float because whole numbers would
  // cut the ratio: 1080 / 1920 would be 0 instead of 0.5625.
  if (_container && height > 0 &&
      static_cast<float>(engine::Screen::width()) / static_cast<float>(height) > WideAspect) {
    RectTransformExtensions::SetTop(*_container, WideTopInset);
  }
  engine::Handle<AttackTeamPopup> self(this);
  // Until this has run, the close, shade, chat and team view buttons have no listeners from this
  // class.
  engine::Timers::NextFrame(1, [self] {
    if (self) self->WireLateButtons();
  }, engine::FramePoint::EndOfFrame, Id());
}

void AttackTeamPopup::Start() {
  // The template is built before it joins the popup layer, so the parts
  // inside the stretched panel are placed again against the card's real size.
  if (auto* rect = engine::RectTransform::Of(&gameObject())) rect->SyncSubtree();
}

void AttackTeamPopup::WireLateButtons() {
  OnClick(_privateChat, this, &AttackTeamPopup::StartPrivateChat);
  // Removes the popup by its type and captures nothing, so the same function can be given to the
  // close button and each shade without a handle.
  const auto closeCard = [] {
    if (PopupsManager* popups = PopupsManager::Instance()) popups->RemovePopup(PopupType::AttackTeamPopup);
  };
  if (_close) _close->onClick().AddListener(closeCard);
  for (const engine::Handle<engine::Button>& shade : _background) {
    if (shade) shade->onClick().AddListener(closeCard);
  }
  OnClick(_showTeam, this, &AttackTeamPopup::ShowTeam);
  engine::Handle<AttackTeamPopup> self(this);
  if (_closeTeam) {
    // Written out because OnClick takes only methods without parameters.
    _closeTeam->onClick().AddListener([self] {
      if (self) self->ShowBaseView(true);
    });
  }
}

void AttackTeamPopup::UpdateData() {
  // The pointer form of any_cast returns null for another type instead of throwing. The type has
  // to match exactly: the data must hold a shared_ptr<Record>, not a plain Record. The second test
  // below catches an empty pointer of the right type.
  const auto* record = std::any_cast<std::shared_ptr<Record>>(&_data);
  if (record == nullptr || *record == nullptr) {
    engine::Log::Warning("AttackTeamPopup: the data is no club record; the card stays as it is");
    return;
  }
  // Has to be set before the Fill methods, which read `_record` without testing it.
  _record = *record;
  FillHeader();
  FillStatistics();
  FillCaptain();
  // With the own membership at hand the league block is filled at once; otherwise it is requested
  // and filled when the answer comes, while the rest of the card does not wait. Without a league
  // controller the block stays as Awake left it.
  if (OwnLeague() != nullptr) {
    FillLeague();
  } else if (_leagues != nullptr) {
    engine::Handle<AttackTeamPopup> self(this);
    _leagues->GetLeague([self] {
      if (self) self->FillLeague();
    });
  }
  Fill3X3();
  FillParty();
}

void AttackTeamPopup::FillHeader() {
  const Record& club = *_record;
  if (auto* settings = Settings::GameSettings::Instance(); settings != nullptr && _logo) {
    engine::Image* logo = _logo.Get();
    // A club without a logo id gets logo 0.
    logo->sprite(settings->GetLogo256(club.LogoId.value_or(0), false));
    const std::string& shader = settings->HsvShader();
    // A new material is created only when the logo has none or one with another shader, so filling
    // the card again keeps the one it has.
    if (!logo->material() || logo->material()->shaderName() != shader) {
      logo->material(engine::UiMaterial::Create(shader));
    }
    if (auto* tinted = dynamic_cast<UI::Components::LogoImage*>(logo)) tinted->ModifiedMaterial(nullptr);
    if (auto* tuner = logo->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
      // A colour or saturation missing from the record leaves the tuner's value as it was.
      if (club.LogoColor) tuner->ChangeHUE(*club.LogoColor);
      if (club.LogoSaturation) tuner->ChangeSaturation(*club.LogoSaturation);
    }
  }
  // Escaped so that markup in a club's name is shown as typed and does not format the label; the
  // nickname is treated the same way.
  Write(_name, engine::EscapeRichText(club.Name));
  // The value is already in percent and is not multiplied: 12 is written as "12%".
  Write(_mediaPower, engine::TextFormat::Format("{0:F0}%", club.TotalMediaPower).text);
  Write(_power, ExtensionMethods::FormatPower(club.TotalFootballPower));

  const std::optional<int> vip = club.Vip ? club.Vip->CurrentLevel : std::nullopt;
  if (vip) Write(_vip, std::to_string(*vip));
  // The holder is hidden for a missing level as well as for level 0.
  Show(_vipHolder, vip && *vip > 0);

  // The holder is judged by the same value that is written, after OneDecimal, so the text and its
  // visibility cannot disagree.
  const double courage = AttackTeamTexts::OneDecimal(club.AverageCourage);
  Write(_courage, AttackTeamTexts::F1(courage));
  Show(_courageHolder, courage > 0);

  if (!club.NickName.empty()) {
    Show(_nickHolder, true);
    Write(_nick, engine::EscapeRichText(club.NickName));
  }
}

void AttackTeamPopup::FillStatistics() {
  const auto lines = AttackTeamTexts::Statistics(_record->Statistic.get());
  // Stops at the shorter of the two lists, so a card with fewer labels than lines, or the other
  // way round, stays in bounds.
  for (std::size_t i = 0; i < _statistics.size() && i < lines.size(); ++i) Write(_statistics[i], lines[i]);
}

void AttackTeamPopup::Fill3X3() {
  const Record& club = *_record;
  Show(_block3x3, club.Is3X3Active);
  // Leaves before ShowAttackArea, so no countdown is started for a hidden block.
  if (!club.Is3X3Active) return;
  Write(_rating3x3, std::to_string(club.Rating3X3));
  // Missing and zero are treated alike: the label is hidden and its text not written.
  const bool power = club.Power3X3 && *club.Power3X3 > 0;
  Show(_power3x3, power);
  if (power) Write(_power3x3, engine::TextFormat::ToString(*club.Power3X3, "F0"));
  const bool courage = club.Courage3X3 && *club.Courage3X3 > 0;
  Show(_courage3x3Holder, courage);
  if (courage) Write(_courage3x3, engine::TextFormat::ToString(*club.Courage3X3, "F1"));
  ShowAttackArea(_attack3x3.Get(), _busy3x3.Get(), _waiting3x3.Get(), club.NeedTimer3X3, club.Is3X3Busy);
}

void AttackTeamPopup::ShowAttackArea(engine::Button* attack, engine::GameObject* busy, AttackCountdown* waiting,
                                     bool needTimer, bool isBusy) {
  // Three outcomes, with busy winning over the timer: a busy club shows the busy mark, a free one
  // without a timer shows the button at once, and a free one with a timer shows the countdown
  // first and the button after it.
  if (!needTimer || isBusy) {
    if (attack != nullptr) GameTimer::SetActiveIfNeed(&attack->gameObject(), !isBusy);
    GameTimer::SetActiveIfNeed(busy, isBusy);
    if (waiting != nullptr) {
      // Stopped and not just hidden: a count left running could reach its end and show the attack
      // button of a club that is now busy.
      waiting->Stop();
      GameTimer::SetActiveIfNeed(&waiting->gameObject(), false);
    }
    return;
  }
  // The button stays hidden while the count runs; the callback given to Run brings it back.
  if (attack != nullptr) GameTimer::SetActiveIfNeed(&attack->gameObject(), false);
  GameTimer::SetActiveIfNeed(busy, false);
  if (waiting == nullptr) return;
  engine::Handle<engine::Button> button(attack);
  waiting->Run([button] {
    if (button) GameTimer::SetActiveIfNeed(&button->gameObject(), true);
  });
}

void AttackTeamPopup::Attack3X3() {
  // PressAllowed comes last because it records the press: a tap that fails the other tests does
  // not use up the guard time.
  if (!_record || _season == nullptr || !PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  _season->Attack(_record->Id, [self](bool success) {
    // On success the card and the league info popup are both removed. On refusal the card stays
    // open and the attack button gives way to the busy mark.
    AttackTeamPopup* card = self.Get();
    if (card == nullptr) return;
    if (success) {
      if (PopupsManager* popups = PopupsManager::Instance()) {
        popups->RemovePopup(card);
        popups->RemovePopup(PopupType::LeagueInfoPopup);
      }
      return;
    }
    Show(card->_attack3x3, false);
    Show(card->_busy3x3, true);
  });
  // Called as soon as Attack has returned, not from its callback, so it does not depend on the
  // outcome.
  Requests::GetTimestamp();
}

void AttackTeamPopup::StartPrivateChat() {
  if (_record) ZRTools::EventsSystem::EventsManager::Instance().Call(StartPrivateChatEvent, *_record);
  // Runs with or without a record; only the event needs one.
  HidePopup();
}

void AttackTeamPopup::DisablePrivateChatButton() { Show(_privateChat, false); }

void AttackTeamPopup::OnShowUserAdminPage() {
  // Ignores taps from the moment the administration card is asked for until the timer below clears
  // the flag.
  if (_isShown) return;
  const float now = engine::Time::time();
  // Counts quick taps in a row. The first tap after a pause only sets the time and puts the count
  // at 0, so it takes one tap more than AdminTapsNeeded to open the card, and one slow tap starts
  // the row again.
  if (now - _lastClickTime < AdminTapInterval) {
    ++_clickCount;
    if (_clickCount >= AdminTapsNeeded) {
      _isShown = true;
      engine::Handle<AttackTeamPopup> self(this);
      // Measured in unscaled time, so the flag is cleared even while game time is slowed or
      // halted.
      engine::Timers::After(AdminShownSeconds, [self] {
        if (self) self->_isShown = false;
      }, engine::TimeKind::Unscaled, Id());
      if (_record) OpenAdminCard(_record->Id);
    }
  } else {
    _clickCount = 0;
  }
  _lastClickTime = now;
}

void AttackTeamPopup::OpenAdminCard(const engine::Guid& teamId) {
  using Controllers::AdminGateway;
  // The callback keeps its own copy of the id and does not touch the card, so the answer can still
  // be shown after the card has closed.
  AdminGateway::SearchUserById(teamId, [teamId](Controllers::AdminResult<AdminGateway::Search> result) {
    if (result.Unavailable()) {
      Controllers::AdminAlerts::Unavailable();
      return;
    }
    if (!result.Ok() || !result.value || result.value->empty()) {
      engine::Log::Warning("AttackTeamPopup: the administration look-up found no user");
      return;
    }
    // Takes the first user found and sets its Id to the team id that was searched for, whatever
    // the answer held there.
    Network::Admin::AdminSearchUserDto user = result.value->front();
    user.Id = teamId;
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    if (auto* popup = popups != nullptr ? popups->AddPopup(PopupType::AdminPlayerInfo) : nullptr) {
      popup->SetData(std::move(user));
    }
  });
}

bool AttackTeamPopup::PressAllowed() {
  const float now = engine::Time::realtimeSinceStartup();
  // A refused press does not move the stored time, so steady tapping still gets one press through
  // per PressGuardSeconds instead of being locked out. Real time keeps the guard independent of
  // the game's time scale.
  if (now - _lastPressTime < PressGuardSeconds) return false;
  _lastPressTime = now;
  return true;
}

const ::UserLeagueDto* AttackTeamPopup::OwnLeague() const {
  if (_leagues == nullptr) return nullptr;
  // The pointer is borrowed from the controller, so use it at once and do not store it. Null means
  // there is no controller or no membership loaded yet.
  return _leagues->UserLeague().get();
}

void AttackTeamPopup::ShowBaseView(bool base) {
  // The two views exclude each other: exactly one is asked to show, the base view for true and the
  // team view for false.
  Show(_baseView, base);
  Show(_teamView, !base);
}

}  // namespace Tamvire::Game::Popups
