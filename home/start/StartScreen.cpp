/*
 * Takes a new club from the button press to the main scene. Both buttons run the local name checks
 * and then ask the server; an accepted name leads to a creation request made from the fields, the
 * sliders and the selected logo page. Success writes the sent values into the team data, refreshes
 * the main screen if one exists and starts loading the game data and the scene, while a failure
 * shows an alert and gives the screen back. The replies come through callbacks that hold a handle
 * to the screen, so a reply that finds it gone is dropped.
 */
#include "home/start/StartScreen.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/TextClasses.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/shell/SetTeamDataQueryModel.h"
#include "shell/loading/StartScreen.h"
#include "home/main/MainScreen.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "home/start/StartWidgets.h"
#include "home/start/TeamNameRules.h"
#include "game/team/TeamController.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Start {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Controllers::TeamController;
using Query = ::BrelloqDraskel::Data::QueryModels::SetTeamDataQueryModel;

// A whole number as the agent code: blanks around it and a sign are
// accepted, anything else (or a value beyond 32 bits) gives -1.
int ParseAgentCode(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so a plus is removed by hand: "+42" gives 42.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the whole text: "12a" stops at the "a" and gives -1. "99999999999"
  // doesn't fit an int and fails with a range error, also -1.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

// The colour of hue h (0..1) at full saturation and value.
engine::Color HueColor(float h) {
  // Only the fraction of h counts, so 1 gives the same red as 0. For 0.25, x is 1.5, the sector is
  // 1 and f is 0.5, which gives {0.5, 1, 0}. The remainder by 6 keeps the sector in range if
  // rounding brings x up to exactly 6.
  const float x = (h - std::floor(h)) * 6;
  const int sector = static_cast<int>(x) % 6;
  const float f = x - std::floor(x);
  switch (sector) {
    case 0: return {1, f, 0, 1};
    case 1: return {1 - f, 1, 0, 1};
    case 2: return {0, 1, f, 1};
    case 3: return {0, 1 - f, 1, 1};
    case 4: return {f, 0, 1, 1};
    default: return {1, 0, 1 - f, 1};
  }
}

// Null when there is no game root, so callers must test the result.
TeamController* Team() {
  auto* root = GameRoot::Instance();
  return root ? root->GetController<TeamController>() : nullptr;
}

// Works on decoded characters, so a blank that takes several bytes in UTF-8 is removed whole. Just
// one goes: "Reds" followed by two blanks keeps the first of them.
std::string DropOneTrailingBlank(std::string name) {
  std::u32string chars = engine::DecodeUtf8(name);
  if (!chars.empty() && engine::IsWhiteSpace(chars.back())) chars.pop_back();
  return engine::EncodeUtf8(chars);
}

}  // namespace

// The template builds the spinner, the agent hint and the error marker without hiding them, so
// they are put away here. The loader is already inactive in the template.
void StartScreen::Start() {
  if (spinnerAnimator) spinnerAnimator->SetActive(false);
  if (rewardAgentInfo) rewardAgentInfo->SetActive(false);
  ShowNameError(false);
}

// Whatever is attached here has to be detached in OnDisable with the same object and method. A
// listener left behind would be joined by a second one at the next enable, and one press would
// then run its handler twice.
void StartScreen::OnEnable() {
  if (toAgentButton) toAgentButton->onClick().AddListener(engine::MakeDelegate(this, &StartScreen::ToAgentPage));
  // The play button runs the continue button's checks, so no unchecked or
  // empty name is ever sent.
  if (playButton) playButton->onClick().AddListener(engine::MakeDelegate(this, &StartScreen::ToAgentPage));
  if (leftScrollButton) leftScrollButton->onClick().AddListener(engine::MakeDelegate(this, &StartScreen::OnLeftClicked));
  if (rightScrollButton) {
    rightScrollButton->onClick().AddListener(engine::MakeDelegate(this, &StartScreen::OnRightClicked));
  }
  if (teamNameField) {
    const engine::Handle<StartScreen> self(this);
    teamNameField->onValidateInput([self](const std::string& text, int index, char32_t c) -> char32_t {
      return self ? self->OnValidateTeamNameInput(text, index, c) : 0;
    });
  }
  if (agentNumberField) {
    agentNumberField->onEndEdit().AddListener(engine::MakeDelegate(this, &StartScreen::OnEndEditAgent));
  }
  if (_logoSnapScroller) {
    _logoSnapScroller->OnScrollSnapComplete.AddListener(engine::MakeDelegate(this, &StartScreen::OnLogoSnapped));
  }
  if (hueSlider) hueSlider->onValueChanged().AddListener(engine::MakeDelegate(this, &StartScreen::OnHueValueChanged));
  if (saturationSlider) {
    saturationSlider->onValueChanged().AddListener(engine::MakeDelegate(this, &StartScreen::OnSaturationValueChanged));
  }
}

void StartScreen::OnDisable() {
  if (toAgentButton) toAgentButton->onClick().RemoveListener(engine::MakeDelegate(this, &StartScreen::ToAgentPage));
  if (playButton) playButton->onClick().RemoveListener(engine::MakeDelegate(this, &StartScreen::ToAgentPage));
  if (leftScrollButton) {
    leftScrollButton->onClick().RemoveListener(engine::MakeDelegate(this, &StartScreen::OnLeftClicked));
  }
  if (rightScrollButton) {
    rightScrollButton->onClick().RemoveListener(engine::MakeDelegate(this, &StartScreen::OnRightClicked));
  }
  // The validator is a single slot and not a list of listeners, so it is cleared by setting it to
  // null.
  if (teamNameField) teamNameField->onValidateInput(nullptr);
  if (agentNumberField) {
    agentNumberField->onEndEdit().RemoveListener(engine::MakeDelegate(this, &StartScreen::OnEndEditAgent));
  }
  if (_logoSnapScroller) {
    _logoSnapScroller->OnScrollSnapComplete.RemoveListener(engine::MakeDelegate(this, &StartScreen::OnLogoSnapped));
  }
  if (hueSlider) {
    hueSlider->onValueChanged().RemoveListener(engine::MakeDelegate(this, &StartScreen::OnHueValueChanged));
  }
  if (saturationSlider) {
    saturationSlider->onValueChanged().RemoveListener(
        engine::MakeDelegate(this, &StartScreen::OnSaturationValueChanged));
  }
}

char32_t StartScreen::OnValidateTeamNameInput(const std::string& text, int charIndex, char32_t addedChar) {
  return TeamNameRules::Filter(text, charIndex, addedChar, true);
}

// The local checks come first, so a name that fails them costs no request. Length is tested before
// the characters: a name that is both too short and invalid gets the alert, while one that is only
// invalid gets the marker. A missing field counts as an empty name.
void StartScreen::ToAgentPage() {
  const std::string name = teamNameField ? teamNameField->text() : std::string();
  if (TeamNameRules::Length(name) < TeamNameRules::MinLength) {
    ShowAlert(NameShortKey, true);
    return;
  }
  if (!TeamNameRules::AllValid(name)) {
    ShowNameError(true);
    return;
  }
  // Both buttons stay off until OnCheckTeamName turns them on again, so a second press can't send
  // another check while this one is waiting.
  if (toAgentButton) toAgentButton->interactable(false);
  if (playButton) playButton->interactable(false);
  Query query;
  query.Name = name;
  const engine::Handle<StartScreen> self(this);
  KVServerRequests::CheckTeamName(query, [self](KVServerRequests::Result<> result) {
    if (self) self->OnCheckTeamName(result);
  });
}

void StartScreen::OnCheckTeamName(const Network::HttpRequestResult<>& result) {
  // A reply can succeed as a request and still carry error messages, so a name passes only when
  // the request succeeded and the message list is empty.
  if (!result.IsSuccess() || !result.ErrorMessages().empty()) {
    if (teamNameField) teamNameField->text("");
    ShowAlert(NameExistKey, true);
  } else {
    StartGame();
    if (spinnerAnimator) spinnerAnimator->SetActive(true);
  }
  if (toAgentButton) toAgentButton->interactable(true);
  if (playButton) playButton->interactable(true);
}

// The strip is switched off first, so the logo can't be changed while the request is under way;
// SetControlsEnabled(true) gives it back after a failure. A control that isn't set falls back to a
// plain value: page 0, hue and saturation 0, agent code -1.
void StartScreen::StartGame() {
  if (_logoSnapScroller) _logoSnapScroller->enabled(false);
  const int logoId = _logoSnapScroller ? _logoSnapScroller->SelectedPage() : 0;
  const std::string name = teamNameField ? teamNameField->text() : std::string();
  const float hue = hueSlider ? hueSlider->value() : 0;
  const float saturation = saturationSlider ? saturationSlider->value() : 0;
  const int agentCode = agentNumberField ? ParseAgentCode(agentNumberField->text()) : -1;
  CreateTeam(DropOneTrailingBlank(name), logoId, hue, saturation, agentCode);
}

void StartScreen::CreateTeam(const std::string& teamName, int logoId, float logoColor, float logoSaturation,
                             int agentCode) {
  Query query;
  query.Name = teamName;
  query.LogoId = logoId;
  query.LogoColor = logoColor;
  query.LogoSaturation = logoSaturation;
  query.Locale = static_cast<int>(ZRTools::Localization::LocaleManager::Instance().CurrentLocaleType());
  query.AgentCode = agentCode;
  const engine::Handle<StartScreen> self(this);
  // The callback keeps its own copy of the query, so the handler gets the values that were sent,
  // even if the sliders have moved since.
  KVServerRequests::SetTeamData(query, [self, query](KVServerRequests::Result<> result) {
    if (self) self->OnTeamCreatedHandler(result, query.Name, query.LogoId, query.LogoColor, query.LogoSaturation);
  });
}

void StartScreen::OnTeamCreatedHandler(const Network::HttpRequestResult<>& result, const std::string& teamName,
                                       int logoId, float logoColor, float logoSaturation) {
  // A bad request is also not a success, so it has to be tested before the general failure below.
  // It is treated as a refused name: the field is emptied and the alert leads back to it, whereas
  // the other failures keep the typed name.
  if (result.IsBadRequest()) {
    if (teamNameField) teamNameField->text("");
    ShowAlert(NameExistKey, true);
    SetControlsEnabled(true);
    return;
  }
  if (!result.IsSuccess()) {
    // Any other failure gives the screen back, so the player can try again.
    engine::Log::Warning("StartScreen: the team was not created");
    ShowAlert(NetworkErrorKey, false);
    SetControlsEnabled(true);
    return;
  }
  if (spinnerAnimator) spinnerAnimator->SetActive(true);
  ShowNameError(false);
  if (_loader) _loader->SetActive(true);
  // The team data is written before the main screen is asked to refresh, so the refresh runs with
  // the new name and logo in place. Without a controller or team data this step is skipped and the
  // rest still runs.
  if (TeamController* team = Team(); team && team->TeamData()) {
    Models::TeamInfoModel& info = team->TeamData()->TeamInfo();
    info.Name(teamName);
    info.Logo(logoId);
    info.LogoColor(logoColor);
    info.LogoSaturation(logoSaturation);
  }
  if (auto* main = Views::MainScreen::Instance()) {
    main->UpdateTeamName();
    main->UpdateLogo();
  }
  // This is the loading namespace's class of the same name; without the qualifier, StartScreen
  // would mean the class implemented here.
  Loading::StartScreen::JustCreated = true;
  engine::PlatformServices::Analytics().TrackEvent("LogoInit", {{"LogoId", std::to_string(logoId)}});
  GSAuthorizationBehavior::LoadAllData(nullptr);
  engine::SceneManager::LoadSceneAsync(GameRoot::MainSceneName);
}

// Has an effect for true alone, where it stops the spinner and gives back the strip that StartGame
// switched off. The buttons aren't touched, because OnCheckTeamName handles them.
void StartScreen::SetControlsEnabled(bool enabled) {
  if (!enabled) return;
  if (spinnerAnimator) spinnerAnimator->SetActive(false);
  if (_logoSnapScroller) _logoSnapScroller->enabled(true);
}

void StartScreen::OnLogoSnapped() {
  if (_logoSnapScroller) OnLogoSelectedHandler(_logoSnapScroller->SelectedPage());
}

// The tuner has to be replaced first, because both slider handlers act on currentEditableLogo.
// Running them again with the present values tints the newly chosen logo: with the hue slider at
// 0.6, the logo on the next page gets 0.6 too.
void StartScreen::OnLogoSelectedHandler(int index) {
  currentEditableLogo = StartWidgets::TunerOf(_logoSnapScroller.Get(), index);
  StartWidgets::FollowPageButtons(_logoSnapScroller.Get(), leftScrollButton.Get(), rightScrollButton.Get(), index);
  if (saturationSlider) OnSaturationValueChanged(saturationSlider->value());
  if (hueSlider) OnHueValueChanged(hueSlider->value());
}

void StartScreen::OnLeftClicked() {
  if (_logoSnapScroller) _logoSnapScroller->PrevPage();
}

void StartScreen::OnRightClicked() {
  if (_logoSnapScroller) _logoSnapScroller->NextPage();
}

// With no logo to edit, the saturation gradient keeps its colour as well. Otherwise its far end
// takes the pure hue: 0.25 gives {0.5, 1, 0}.
void StartScreen::OnHueValueChanged(float value) {
  if (!currentEditableLogo) return;
  currentEditableLogo->ChangeHUE(value);
  if (_saturation) _saturation->colorTo(HueColor(value));
}

void StartScreen::OnSaturationValueChanged(float value) {
  if (currentEditableLogo) currentEditableLogo->ChangeSaturation(value);
}

// With the limit at 4, a text of length 4 hides the hint and one of length 5 shows it. It runs
// when editing of the agent field ends, not at each key.
void StartScreen::ShowAgentRewardInfo(const std::string& text) {
  if (rewardAgentInfo) rewardAgentInfo->SetActive(TeamNameRules::Length(text) > AgentHintAfter);
}

bool StartScreen::NameErrorShown() const { return nameExistMarker && nameExistMarker->enabled(); }

void StartScreen::ShowNameError(bool shown) {
  if (nameExistMarker) nameExistMarker->enabled(shown);
}

// Without a popup manager or a popup, nothing is shown and no error is raised. With focusName the
// marker isn't lit at once: the callback lights it and selects the field together. The callback
// holds a handle, since the alert may outlive this screen.
void StartScreen::ShowAlert(std::string_view title, bool focusName) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::AlertPopup, true, true, false) : nullptr;
  if (popup == nullptr) return;
  const engine::Handle<StartScreen> self(this);
  popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, CloseKey);
  if (focusName) {
    // The popup base runs an apply callback only from a visible yes button.
    popup->SetCallbacks([self] {
      if (!self) return;
      self->ShowNameError(true);
      if (self->teamNameField) self->teamNameField->Select();
    });
  }
}

}  // namespace Tamvire::Game::Start
