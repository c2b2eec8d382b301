/*
 * Drives the settings page: it takes the team and settings controllers from the game root, writes
 * their data into labels and toggles, and passes the player's changes back. OnEnable() paints what
 * is already known, a selection of the page requests fresh statistics, and bus events repaint the
 * name, logo and figures when they change. Toggle handlers store, save and then announce a value,
 * with _ignoreToggles telling the page's own writes from the player's. Platform sign-in runs over
 * the bus too, where _awaitingSocial lets only the first answer count.
 */
#include "account/pages/SettingsPage.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "game/account/SettingsNewsController.h"
#include "account/faq/FaqPage.h"
#include "account/pages/SupportMail.h"
#include "account/popups/SmsPopup.h"
#include "game/account/AccountSettings.h"
#include "account/ui/AccountStyle.h"
#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/UrlOpener.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "net/rest/facade/KVServerRequests.h"
#include "progression/pages/TutorialTasksPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "game/team/TeamController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::EventsSystem::EventsManager;

using Account::AccountSettings;
using Account::AccountStyle;
using Assets::Scripts::Network::KVServerRequests;
using Controllers::SettingsNewsController;
using Controllers::TeamController;
using ZRTools::SoundManager::SoundManager;

// Total, wins and losses: 12, 7 and 5 read as "12 (7/5)", with the bracket in smaller type.
constexpr std::string_view kTotalsFormat =
    "<b>{0}</b> <size=37>(<color=#57D254>{1}</color>/<color=#FFCA42>{2}</color>)</size>";
// Unlike the totals above, the last figure keeps the label's own colour.
constexpr std::string_view kCupsFormat = "<b>{0}</b> <size=37>(<color=#57D254>{1}</color>/{2})</size>";
constexpr std::string_view kPairFormat = "<color=#57D254>{0}</color>/<color=#FFCA42>{1}</color>";

// A zero prints as "0"; only a missing value prints as nothing.
std::string Text(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

std::string Format(std::string_view format, const std::optional<int>& a, const std::optional<int>& b,
                   const std::optional<int>& c = std::nullopt) {
  // The pair format has no third field, which is fine because fmt ignores surplus arguments.
  // fmt::runtime is needed since the format is a parameter and cannot be checked at compile time.
  return fmt::format(fmt::runtime(format), Text(a), Text(b), Text(c));
}

void Raise(std::string_view event) { EventsManager::Instance().Call(event); }

// Returns null, after a warning, both when there is no popup manager and when the manager gives no
// popup.
Popups::IPopup* AddPopup(PopupType type, bool onTop) {
  Popups::PopupsManager* manager = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = manager != nullptr ? manager->AddPopup(type, true, true, onTop) : nullptr;
  if (popup == nullptr) engine::Log::Warning("SettingsPage: the popup {} could not open", static_cast<int>(type));
  return popup;
}

}  // namespace

std::array<std::string, 8> SettingsPage::StatsTexts(const StatisticDto& s) {
  std::optional<int> regularTotal;
  // The total is derived here: 3 and 4 give "7 (3/4)". If either part is missing the total stays
  // blank, while the part that did arrive still prints in its own place.
  if (s.RegularCupWinner && s.RegularCupPrize) regularTotal = *s.RegularCupWinner + *s.RegularCupPrize;
  // FillStats() pairs these texts with its labels by index, so the order here and there must
  // change together.
  return {Format(kTotalsFormat, s.TotalPvPMatches, s.TotalPvPMatchesWins, s.TotalPvPMatchesLosses),
          Format(kTotalsFormat, s.TotalRatingMatches, s.TotalRatingMatchesWins, s.TotalRatingMatchesLosses),
          Format(kCupsFormat, s.TotalTournaments, s.TotalTournamentsWins, s.TotalTournamentsLosses),
          Format(kPairFormat, s.TotalGoals, s.TotalPassedGoals),
          Text(s.TotalClubEvents),
          Text(s.TotalRegularQuests),
          Format(kTotalsFormat, regularTotal, s.RegularCupWinner, s.RegularCupPrize),
          Format(kPairFormat, s.LeagueCallWin, s.LeagueCallLose)};
}

// Looked up on each call instead of being stored, so the page never holds on to an old controller.
// The result is null when there is no game root.
TeamController* SettingsPage::Team() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<TeamController>() : nullptr;
}

SettingsNewsController* SettingsPage::Settings() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<SettingsNewsController>() : nullptr;
}

void SettingsPage::Awake() {
  instance_ = this;
  if (_phoneButton) _phoneButton->onClick().AddListener([this] { ShowSmsPopup(); });
  if (_renameButton) _renameButton->onClick().AddListener([this] { Rename(); });
  if (localeButton) localeButton->onClick().AddListener([this] { OpenLanguages(); });
  if (_music) _music->onValueChanged().AddListener([this](bool on) { OnMusicChanged(on); });
  if (_sounds) _sounds->onValueChanged().AddListener([this](bool on) { OnSoundsChanged(on); });
  if (_blur) _blur->onValueChanged().AddListener([this](bool on) { OnBlurChanged(on); });
  if (_antiBurnout) _antiBurnout->onValueChanged().AddListener([this](bool on) { OnAntiBurnoutChanged(on); });
  // The platform account can be bound only where the device has one.
  if (accountButton) accountButton->gameObject().SetActive(Account::AccountButton::GameServicesAvailable());
  if (_copied) _copied->SetActive(false);
  EventsManager& bus = EventsManager::Instance();
  // These two stay registered from wake to destruction, so a new name or new figures reach the
  // labels even while the page is disabled.
  bus.Add(TeamController::NameLogoChangedEvent, this, &SettingsPage::UpdateNameLogo);
  bus.Add(TeamController::StatsChangedEvent, this, &SettingsPage::FillStats);
  // Registered at wake: the page is hidden before its first start, and its
  // first selection must already reach it.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
}

void SettingsPage::Start() {
  // Awake() skips the registration when there is no navigator yet, so it is tried again here.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  UpdatePhone();
}

void SettingsPage::OnEnable() {
  // Unlike the team events, taps on the account button matter only while the page is enabled, so
  // this pairs with OnDisable().
  EventsManager::Instance().Add(Account::AccountButton::ClickEvent, this, &SettingsPage::OnAccountButtonClicked);
  ShowIdentity();
  SetInitToggles();
  UpdatePhone();
  FillStats();
}

void SettingsPage::OnDisable() {
  EventsManager::Instance().Remove(Account::AccountButton::ClickEvent, this, &SettingsPage::OnAccountButtonClicked);
}

void SettingsPage::OnDestroy() {
  EventsManager& bus = EventsManager::Instance();
  bus.Remove(TeamController::NameLogoChangedEvent, this, &SettingsPage::UpdateNameLogo);
  bus.Remove(TeamController::StatsChangedEvent, this, &SettingsPage::FillStats);
  // The listener exists only while a sign-in is pending, which is what the flag records.
  if (_awaitingSocial) bus.Remove(SocialAccountConnectedEvent, this, &SettingsPage::OnSocialAccountConnected);
  // Keeps a pending timeout from raising a refusal after the page has gone.
  _socialTimeout.Cancel();
  if (_sequence) _sequence->Kill();
  // Another page may have taken the slot in its own Awake(), so it is cleared only if it still
  // points here.
  if (instance_.Get() == this) instance_ = {};
}

void SettingsPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  // The navigator reports other selections too; they must not trigger a server request.
  if (selected != NavigationPageTypes::Settings) return;
  if (_sequence) _sequence->Kill(true);
  SetInitToggles();
  RequestStatistics();
}

void SettingsPage::RequestStatistics() {
  // The answer can arrive after the page is destroyed, so the callback holds a handle that it can
  // test instead of a bare pointer.
  const engine::Handle<SettingsPage> self(this);
  KVServerRequests::GetStatistics([self](KVServerRequests::Result<KVServerRequests::Ptr<StatisticDto>> result) {
    if (!result.IsSuccess() || !result.Data) return;
    TeamController* team = Team();
    // The record goes to the team first, because FillStats() reads it from there. This happens
    // even if the page is gone, so the next visit starts with these figures.
    if (team != nullptr && team->CurrentTeamInfo()) team->CurrentTeamInfo()->Statistic = result.Data;
    if (self) self->FillStats();
  });
}

void SettingsPage::FillStats() {
  TeamController* team = Team();
  // Without statistics the labels keep the text they had; they are not blanked.
  if (team == nullptr || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Statistic) {
    engine::Log::Info("FillStats NULL");
    return;
  }
  const std::array<std::string, 8> texts = StatsTexts(*team->CurrentTeamInfo()->Statistic);
  // Same order as StatsTexts(). Moving an entry in only one of the two arrays would put figures
  // under the wrong caption without any error.
  const std::array<engine::Label*, 8> labels = {_statsPvp.Get(),    _statsRating.Get(),    _statsCups.Get(),
                                                _statsGoals.Get(),  _statsEvents.Get(),    _statsQuests.Get(),
                                                _statsRegularka.Get(), _statsCallsWar.Get()};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] != nullptr) labels[i]->text(texts[i]);
  }
}

void SettingsPage::ShowIdentity() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  if (_idText) _idText->text(team->TeamData()->TeamInfo().UserId().ToString());
  UpdateNameLogo();
}

void SettingsPage::UpdateNameLogo() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  const auto& info = team->TeamData()->TeamInfo();
  if (_teamName) _teamName->text(info.Name());
  UI::Components::LogoImage* logo = _logo.Get();
  Game::Settings::IGameSettings* settings = Game::Settings::GameSettings::Instance();
  if (logo == nullptr || settings == nullptr) return;
  logo->sprite(settings->GetLogo256(info.Logo(), false));
  const std::string& hueShader = settings->HsvShader();
  // This method runs on each enable and on each name or logo change, so a new material is made
  // only when there is none or its shader is a different one.
  if (!logo->material() || logo->material()->shaderName() != hueShader) {
    logo->material(engine::UiMaterial::Create(hueShader));
  }
  // The tuner comes after the material, so the hue and saturation are applied with the right
  // shader in place.
  if (auto* tuner = logo->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
    tuner->ChangeHUE(info.LogoColor());
    tuner->ChangeSaturation(info.LogoSaturation());
  }
}

void SettingsPage::SetInitToggles() {
  SettingsNewsController* controller = Settings();
  if (controller == nullptr) return;
  const GameSettingsData& data = controller->GameSettingsData();
  // Writing isOn can fire the same listeners as a tap. Without the flag, merely showing the page
  // would save the settings again and raise the change events. It must be cleared again before
  // returning, or the player's taps would be ignored.
  _ignoreToggles = true;
  if (_music) _music->isOn(data.music);
  if (_sounds) _sounds->isOn(data.sound);
  if (_blur) _blur->isOn(data.blur);
  if (_antiBurnout) _antiBurnout->isOn(data.antiBurnOut);
  _ignoreToggles = false;
}

// Callers write their new value into the settings data first; this then marks the data as changed
// and only after that asks for the save.
void SettingsPage::SaveChangedSettings() {
  if (SettingsNewsController* controller = Settings()) {
    controller->GameSettingsData().isChanged = true;
    controller->SaveGameSettings({});
  }
}

void SettingsPage::OnMusicChanged(bool on) {
  SettingsNewsController* controller = Settings();
  if (_ignoreToggles || controller == nullptr) return;
  controller->GameSettingsData().music = on;
  // Saving comes before the event, so a listener that reads the settings already finds the new
  // value.
  SaveChangedSettings();
  SoundManager* sounds = SoundManager::Instance();
  // The setting says "on" while the manager expects "mute", hence the negation: on = true calls
  // MuteMusic(false).
  if (sounds != nullptr) sounds->MuteMusic(!on);
  Raise(SoundSettingsChangedEvent);
  engine::AudioSource* music = sounds != nullptr ? sounds->MusicSource() : nullptr;
  // Unmuting alone does not start a silent source. UnPause() resumes a paused track where it
  // stood; if nothing plays after that, the track was not merely paused and Play() starts it.
  if (on && music != nullptr && !music->isPlaying()) {
    music->UnPause();
    if (!music->isPlaying()) music->Play();
  }
}

void SettingsPage::OnSoundsChanged(bool on) {
  SettingsNewsController* controller = Settings();
  if (_ignoreToggles || controller == nullptr) return;
  controller->GameSettingsData().sound = on;
  SaveChangedSettings();
  if (SoundManager* sounds = SoundManager::Instance()) sounds->MuteSFX(!on);
  Raise(SoundSettingsChangedEvent);
}

void SettingsPage::OnBlurChanged(bool on) {
  SettingsNewsController* controller = Settings();
  if (_ignoreToggles || controller == nullptr) return;
  controller->GameSettingsData().blur = on;
  SaveChangedSettings();
  // The event carries no value, so listeners have to read the new state from the settings data.
  Raise(BlurChangedEvent);
}

void SettingsPage::OnAntiBurnoutChanged(bool on) {
  SettingsNewsController* controller = Settings();
  if (_ignoreToggles || controller == nullptr) return;
  controller->GameSettingsData().antiBurnOut = on;
  SaveChangedSettings();
  Raise(BurnoutChangedEvent);
}

// The e-mail button shows only while no address is bound and the deployment
// offers binding; a bound address shows in its place.
void SettingsPage::UpdatePhone() {
  TeamController* team = Team();
  // A missing team counts as having no address, so the text is hidden and the button depends on
  // the deployment setting alone.
  const std::string address = team != nullptr ? team->EmailModel().Email : std::string();
  if (_phoneButton) {
    _phoneButton->gameObject().SetActive(address.empty() && AccountSettings::Current().EmailBindingAvailable());
  }
  if (_phoneText) {
    _phoneText->text(address);
    _phoneText->gameObject().SetActive(!address.empty());
  }
}

void SettingsPage::ShowSmsPopup() {
  TeamController* team = Team();
  // The cast gives null for a null popup as well as for one of another type, so one test covers
  // both.
  auto* popup = dynamic_cast<Account::SmsPopup*>(AddPopup(PopupType::SmsPopup, true));
  if (popup == nullptr || team == nullptr) return;
  popup->SetData(Account::SmsPopup::Mode::Attach, team->EmailModel());
  // The popup can outlive the page, so its callback checks a handle before refreshing the address.
  const engine::Handle<SettingsPage> self(this);
  popup->SetCallback([self] {
    if (self) self->UpdatePhone();
  });
}

void SettingsPage::Rename() {
  Popups::IPopup* popup = AddPopup(PopupType::ChangeTeamNamePopup, true);
  if (popup != nullptr) popup->InjectController(Team());
}

void SettingsPage::DelAccountClicked() {
  TeamController* team = Team();
  Popups::IPopup* popup = AddPopup(PopupType::DelAccountPopup, true);
  if (popup != nullptr && team != nullptr && team->TeamData() != nullptr) {
    // Nothing is deleted here: the popup receives the user id and takes over from there.
    popup->SetData(team->TeamData()->TeamInfo().UserId());
  }
}

void SettingsPage::OnResetGameClickHandler() {
  if (SettingsNewsController* controller = Settings()) controller->ResetTeam();
}

void SettingsPage::CopyTeamData() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  // The copy comes before the confirmation, so a page without the "copied" object still fills the
  // clipboard.
  engine::Clipboard::SetText(team->TeamData()->TeamInfo().UserId().ToString());
  engine::GameObject* copied = _copied.Get();
  if (copied == nullptr) return;
  // On a second tap during the animation the old sequence has to go first, or its closing callback
  // would hide the object while the new one is still showing it.
  if (_sequence) _sequence->Kill();
  copied->SetActive(true);
  // Starts at nothing, so that the first tween grows it to full size; after the hold, the last one
  // shrinks it back.
  copied->localScale({0, 0, 0});
  _shown = true;
  const engine::Handle<SettingsPage> self(this);
  _sequence = engine::MakeSequence();
  _sequence->SetTarget(copied->Id());
  _sequence->Append(engine::TweenScale(copied, {1, 1, 1}, AccountStyle::CopiedGrowSeconds));
  _sequence->AppendInterval(AccountStyle::CopiedHoldSeconds);
  _sequence->Append(engine::TweenScale(copied, {0, 0, 0}, AccountStyle::CopiedGrowSeconds));
  _sequence->AppendCallback([self] {
    if (!self) return;
    self->_shown = false;
    if (self->_copied) self->_copied->SetActive(false);
  });
}

void SettingsPage::SendEmail() {
  TeamController* team = Team();
  if (team == nullptr || team->TeamData() == nullptr) return;
  const auto& info = team->TeamData()->TeamInfo();
  if (!Account::SupportMail::Send(info.UserId().ToString(), info.Name())) {
    engine::Log::Warning("SettingsPage: the support mail could not be handed to a mail application");
  }
}

void SettingsPage::GoToBegginersGuide() { engine::UrlOpener::OpenUrl(AccountSettings::Current().guideUrl); }

void SettingsPage::GotoWebSait() { engine::UrlOpener::OpenUrl(AccountSettings::Current().contactUrl); }

void SettingsPage::GotoSocialGroup() { engine::UrlOpener::OpenUrl(AccountSettings::Current().socialGroupUrl); }

void SettingsPage::GotoCommunityChannel() {
  const AccountSettings& settings = AccountSettings::Current();
  // Only the RU locale leads to the Russian channel; other languages get the English one.
  const bool russian =
      ZRTools::Localization::LocaleManager::Instance().CurrentLocaleType() == ZRTools::Localization::LocaleType::RU;
  engine::UrlOpener::OpenUrl(russian ? settings.communityChannelRuUrl : settings.communityChannelEnUrl);
  // The tutorial step advances when the link is opened, with no wait for anything the player does
  // there.
  TutorialTasksPage::AddProgress(Network::Data::ResultModels::Dtos::TutorialStepType::CommunityGroup);
}

void SettingsPage::OpenLanguages() { AddPopup(PopupType::LanguagePopup, true); }

void SettingsPage::OpenFaq() {
  // The returned text is the reason for a failure and is empty on success.
  const std::string failure = FaqPage::Open();
  if (!failure.empty()) engine::Log::Warning("SettingsPage: the FAQ page could not open: {}", failure);
}

void SettingsPage::OnAccountButtonClicked(Account::AccountButton* button) {
  // Taps are dropped for an account that is already bound and while an earlier sign-in is still
  // waiting, so two requests never overlap.
  if (button == nullptr || button->IsBinded() || _awaitingSocial) return;
  _awaitingSocial = true;
  // The listener is in place before the platform is asked, so even an answer given during the
  // Authenticate() call is received.
  EventsManager::Instance().Add(SocialAccountConnectedEvent, this, &SettingsPage::OnSocialAccountConnected);
  if (button->Type() == SocialAccountTypeEnum::GameCenter) return;
  if (auto* manager = Popups::PopupsManager::Instance()) manager->ShowFixedPreloader();
  GSAuthorizationBehavior* auth = GSAuthorizationBehavior::Instance();
  if (auth != nullptr) {
    // The login type is switched before the platform answers, so the previous one is kept for
    // putting back after a refusal.
    _loginTypeBeforeSocial = auth->LoginType();
    auth->LoginType(button->Type());
  }
  // The platform answers on a later frame; a silent platform counts as a refusal.
  _socialTimeout = engine::Timers::After(
      kSocialAnswerSeconds, [] { EventsManager::Instance().Call(SocialAccountConnectedEvent, false); },
      engine::TimeKind::Unscaled, Id());
  // The platform and the timer report through the same event, and whichever comes first settles
  // the attempt. The callback captures nothing of the page, so a late answer cannot touch a
  // destroyed one.
  engine::PlatformServices::Games().Authenticate(
      [](bool signedIn) { EventsManager::Instance().Call(SocialAccountConnectedEvent, signedIn); });
}

void SettingsPage::OnSocialAccountConnected(bool connected) {
  // Clearing the flag at once makes any further answer to the same attempt do nothing.
  if (!_awaitingSocial) return;
  _awaitingSocial = false;
  // If the platform answers after 4 seconds, the timer would otherwise still raise a refusal at 30
  // seconds and could end a newer attempt.
  _socialTimeout.Cancel();
  EventsManager::Instance().Remove(SocialAccountConnectedEvent, this, &SettingsPage::OnSocialAccountConnected);
  if (auto* manager = Popups::PopupsManager::Instance()) manager->RemoveFixedPreloader();
  if (!connected) {
    if (GSAuthorizationBehavior* auth = GSAuthorizationBehavior::Instance()) auth->LoginType(_loginTypeBeforeSocial);
  }
  if (Account::AccountButton* button = accountButton.Get()) {
    button->SetBinded(connected);
    // Only success locks the button, so a refused player can try again.
    if (connected) button->SetLocked(true);
  }
}

}  // namespace Tamvire::Game::Views::Pages
