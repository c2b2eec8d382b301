/*
 * Shows the video offers of the cinema and turns a watched video into a reward. UpdateData asks
 * the server for the offers, keeps the reply in _model and has FillPage rebuild the rows; a tap on
 * a row raises StartWatchEvent, which comes back to the page as OnWatchClicked. The advert service
 * or the timed substitute then leads to VideoWatched, which reports to the server, opens a pack if
 * one came and calls UpdateData again. The limits on screen therefore come from the server and are
 * not counted down here. Register must run before a page or row is created by template name.
 */
#include "progression/cinema/CinemaPage.h"

#include <algorithm>
#include <string>

#include "common/OpenedStaffPackData.h"
#include "data/records/progression/CinemaRewardDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/text/FormatArg.h"
#include "game/matches/SeasonController.h"
#include "game/team/EPSController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/analytics/RewardedVideoAd.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using Network::Data::ResultModels::Dtos::CinemaItemType;
using Network::Data::ResultModels::Dtos::CinemaRewardDto;
using Network::Data::ResultModels::Dtos::CinemaVideoWatchedRequest;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

template <class Controller>
Controller* Find() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controller>() : nullptr;
}

bool SeasonRuns() {
  auto* season = Find<Controllers::SeasonController>();
  return season != nullptr && season->ModelSimple() != nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- row

void CinemaItemRenderer::Awake() {
  // The listener reads _model at the moment of the tap, so one registration serves whichever item
  // SetData stored last.
  if (_button) {
    _button->onClick().AddListener([this] { EventsManager::Instance().CallEvent(CinemaPage::StartWatchEvent, _model.Type); });
  }
}

void CinemaItemRenderer::SetData(const CinemaItemDto& item, bool seasonRuns) {
  _model = item;
  // A missing UsedLimit counts as nothing used: Limit 5 with UsedLimit 2 puts 3 in the label,
  // Limit 5 without it puts 5.
  const int used = item.UsedLimit.value_or(0);
  if (_limit) {
    _limit->text(LocaleManager::Instance().GetText("game.main.shop.limit.label", {engine::FormatArg(item.Limit - used)}));
  }
  // Without UsedLimit the button stays on whatever Limit says. With it at least one video must be
  // left, so 5 used of 5 turns the button off.
  if (_button) _button->interactable(!item.UsedLimit || item.Limit - used > 0);
  // Everything optional goes off first. The switch then turns on only what fits the kind, and a
  // second SetData leaves no icon of the former item behind.
  for (const auto* icon : {&_iconMoney, &_iconGold, &_iconEnergy, &_iconPack, &_seasonGo}) Show(*icon, false);
  const auto title = [this](std::string text) {
    if (_title) _title->text(std::move(text));
  };
  switch (item.Type) {
    case CinemaItemType::Money:
    case CinemaItemType::Gold:
      Show(item.Type == CinemaItemType::Money ? _iconMoney : _iconGold, true);
      title(item.Amount ? std::to_string(*item.Amount) : std::string());
      break;
    case CinemaItemType::Energy:
      Show(_iconEnergy, true);
      title(LocaleManager::Instance().GetText("game.cinema.energy"));
      break;
    case CinemaItemType::BluePack:
      Show(_iconPack, true);
      title(LocaleManager::Instance().GetText("game.cinema.pack"));
      // The coin count comes from the game's constants, not from the item, and shows only if a
      // season record existed when FillPage built the row.
      if (seasonRuns) {
        Show(_seasonGo, true);
        if (_season) _season->text(std::to_string(GameData::GSConstData().SeasonPackCinema()));
      }
      break;
    default:
      // A kind this client does not know: no icon, no title; the row still offers the video.
      title(std::string());
      break;
  }
}

// ---------------------------------------------------------------- page

void CinemaPage::Awake() {
  // These two subscriptions last from Awake to OnDestroy, so a season change reaches the page even
  // while it is disabled. The tick of the timer is held only between OnEnable and OnDisable.
  EventsManager::Instance().AddEvent<CinemaItemType>(StartWatchEvent, engine::MakeDelegate(this, &CinemaPage::OnStartWatch));
  ::WSChat::Instance().OnUpdateSeasonStatusReceived += engine::MakeDelegate(this, &CinemaPage::OnSeasonStatus);
}

// Each removal names the same object and method as its registration. A delegate left behind would
// call into a destroyed page.
void CinemaPage::OnDestroy() {
  EventsManager::Instance().RemoveEvent<CinemaItemType>(StartWatchEvent, engine::MakeDelegate(this, &CinemaPage::OnStartWatch));
  ::WSChat::Instance().OnUpdateSeasonStatusReceived -= engine::MakeDelegate(this, &CinemaPage::OnSeasonStatus);
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CinemaPage::OnSecondTick));
}

void CinemaPage::OnEnable() {
  UpdateData();
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CinemaPage::OnSecondTick));
}

void CinemaPage::OnDisable() { GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CinemaPage::OnSecondTick)); }

// The flag is not used: FillPage asks SeasonRuns itself, and a rebuild is what lets the pack rows
// gain or lose their season coins.
void CinemaPage::OnSeasonStatus(bool) { UpdateData(); }

void CinemaPage::OnStartWatch(CinemaItemType type) { OnWatchClicked(type); }

void CinemaPage::UpdateData() {
  // The reply can arrive after the page is gone, so the callback carries a handle and tests it
  // before it touches a member.
  const engine::Handle<CinemaPage> self(this);
  Requests::CinemaGetUserInfo([self](Requests::Result<Requests::Ptr<CinemaUserInfoDto>> result) {
    if (!self) return;
    // Cleared before the result is judged. If a failed request left it set, OnSecondTick would not
    // ask again; the old model and rows stay on screen meanwhile.
    self->_isUpdating = false;
    if (!result.IsSuccess() || !result.Data) return;
    self->_model = result.Data;
    self->FillPage();
  });
}

void CinemaPage::FillPage() {
  for (const auto& row : _rows) {
    if (row) engine::Destroy(&row->gameObject());
  }
  _rows.clear();
  if (_model && _model->Items && _content) {
    const bool season = SeasonRuns();
    for (const auto& item : *_model->Items) {
      engine::Handle<engine::GameObject> object = engine::Instantiate(_itemPrefab, &_content->gameObject());
      auto* row = object ? object->GetComponent<CinemaItemRenderer>() : nullptr;
      if (row == nullptr) continue;
      row->SetData(item, season);
      _rows.emplace_back(row);
    }
  }
  OnSecondTick();
}

void CinemaPage::OnSecondTick() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Cinema || !_model) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(_model->EndTime));
  // An EndTime already past is shown as zero: a left of -3 gives 0 for the text, while the test
  // below still sees -3.
  if (_timer) _timer->text(ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
  // With no time left the limits are due for renewal, so the page asks for new data. The flag goes
  // up first because the next tick may come before the reply and would otherwise send a second
  // request.
  if (left < 1 && !_isUpdating) {
    _isUpdating = true;
    UpdateData();
  }
}

void CinemaPage::OnWatchClicked(CinemaItemType type) {
  const engine::Handle<CinemaPage> self(this);
  auto* adverts = Analytics::RewardedVideoAd::Instance();
  const auto done = [self, type](bool watched) {
    if (self) self->VideoWatched(type, watched);
  };
  // True from Show means the advert took over and its outcome comes through done. False, or no
  // advert service at all, falls through to the substitute.
  if (adverts != nullptr && adverts->Show(done)) return;
  StartSubstitute(type);
}

// No advert is ready: the substitute bar fills over 15 s, then its claim
// button reports the video as watched.
void CinemaPage::StartSubstitute(CinemaItemType type) {
  _substituteType = type;
  if (_fakeAdsButton) {
    // Drops the claim listener of an earlier run; left in place, one tap would report that earlier
    // video as well.
    _fakeAdsButton->onClick().RemoveAllListeners();
    _fakeAdsButton->gameObject().SetActive(false);
  }
  // Progress lies in Bar and Bar in ProgressHolder, so two parents up is the holder, which shows
  // or hides bar and gloss together. A change to this nesting in Build must be followed here and
  // in Update.
  if (_adsProgress && _adsProgress->gameObject().parent() != nullptr && _adsProgress->gameObject().parent()->parent() != nullptr) {
    _adsProgress->gameObject().parent()->parent()->SetActive(true);
  }
  Show(_fakeAds, true);
  // Setting zero is what starts the run, since Update acts only on values from 0 up to, but not
  // including, 1.
  SetSubstituteProgress(0);
}

void CinemaPage::Update() {
  // _substitute is also the state: negative is idle, 0 to below 1 is filling, and 1 is full and
  // waiting for the claim.
  if (_substitute < 0 || _substitute >= 1) return;
  // A frame of 0.3 s adds 0.3 / 15 = 0.02. The cap makes the last step land on exactly 1, so the
  // code after the fill runs once and adds a single claim listener.
  const float next = std::min(1.0f, _substitute + engine::Time::deltaTime() / SubstituteSeconds);
  SetSubstituteProgress(next);
  if (next < 1) return;
  if (_adsProgress && _adsProgress->gameObject().parent() != nullptr && _adsProgress->gameObject().parent()->parent() != nullptr) {
    _adsProgress->gameObject().parent()->parent()->SetActive(false);
  }
  if (!_fakeAdsButton) return;
  _fakeAdsButton->gameObject().SetActive(true);
  const engine::Handle<CinemaPage> self(this);
  // Copied into the listener, so the tap claims the type for which this run was started.
  const CinemaItemType type = _substituteType;
  _fakeAdsButton->onClick().AddListener([self, type] {
    if (!self) return;
    self->_substitute = -1;
    self->VideoWatched(type, true);
    Show(self->_fakeAds, false);
  });
}

void CinemaPage::SetSubstituteProgress(float value) {
  _substitute = value;
  if (_adsProgress) _adsProgress->fillAmount(value);
  if (_adsBarGloss) {
    auto* parent = engine::RectTransform::Of(_adsBarGloss->gameObject().parent());
    const float width = parent != nullptr ? parent->rect().width : 0;
    const engine::Vector2 size = _adsBarGloss->sizeDelta();
    // In the 800 wide bar a value of 0.5 gives (800 - 10) * 0.5 - 30 = 365 and a value of 1 gives
    // 760, so the gloss stays shorter than the bar. Its height is kept.
    _adsBarGloss->sizeDelta({(width - 10) * value - 30, size.y});
  }
}

void CinemaPage::VideoWatched(CinemaItemType type, bool watched) {
  // An outcome of false ends here, with no request, no reward and no refresh.
  if (!watched) return;
  CinemaVideoWatchedRequest request;
  request.Type = type;
  // Sent for an advert and for its substitute alike; the advert id is unknown.
  request.IsRealAds = true;
  const engine::Handle<CinemaPage> self(this);
  Requests::CinemaVideoWatched(request, [self](Requests::Result<Requests::Ptr<CinemaRewardDto>> result) {
    if (!result.IsSuccess() || !result.Data) {
      engine::Log::Warning("CinemaPage: the watched video brought no reward record; nothing is granted");
      if (self) self->UpdateData();
      return;
    }
    // Only a pack needs work here; a reward without one leads straight to the refresh at the end.
    if (const auto& pack = result.Data->Pack) {
      // This part does not depend on the page. If the page is gone when the reply comes, the pack
      // is still parsed and its popup still opened, only with an empty start rect.
      if (auto* squad = Find<Controllers::EPSController>()) squad->ParseBuyPackResult(*pack);
      auto* popups = Game::Popups::PopupsManager::Instance();
      Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedStaffPackPopup) : nullptr;
      if (popup != nullptr) {
        const engine::Rect from =
            self && self->_flyFrom ? self->_flyFrom->WorldRect() : engine::Rect{};
        popup->SetData(Game::Popups::OpenedStaffPackData{1, from, pack, nullptr}).SetCallbacks({}, [] {
          EventsManager::Instance().Call(std::string_view("UpdateCollectionListsVisual"), true);
        });
      }
    }
    if (self) self->UpdateData();
  });
}

// ---------------------------------------------------------------- templates

namespace {

namespace Parts = Renderers::TemplateParts;
using Style = RewardsStyle;
constexpr std::string_view kRowTemplate = "Rows/CinemaItemRenderer";

// The four icons share one spot at the left edge of the row, which works because SetData shows at
// most one of them.
engine::Handle<engine::GameObject> Icon(engine::GameObject& row, const char* name, engine::Color color) {
  engine::RectTransform* rect = Parts::Place(row, name, {0, 0.5f}, {80, 0}, {90, 90});
  Parts::Picture(rect, color);
  return engine::Handle<engine::GameObject>(&rect->gameObject());
}

}  // namespace

// Sets all the handles that Awake and SetData read, so a part added there needs its object created
// here.
void CinemaItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({900, 130});
  // The page's column sizes its rows: without a preferred width a row would collapse to nothing.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(900);
  element->preferredHeight(130);
  Parts::Picture(rect, Style::Panel);
  auto* row = root.AddComponent<CinemaItemRenderer>();
  row->_iconMoney = Icon(root, "IconMoney", {1, 0.8f, 0.2f, 1});
  row->_iconGold = Icon(root, "IconGold", {1, 0.9f, 0.4f, 1});
  row->_iconEnergy = Icon(root, "IconEnergy", {0.3f, 0.8f, 1, 1});
  row->_iconPack = Icon(root, "IconPack", {0.14f, 0.28f, 0.55f, 1});
  row->_title = Parts::Text(Parts::Place(root, "Title", {0, 0.5f}, {280, 0}, {260, 80}), Style::FontSize,
                            engine::TextAnchor::MiddleLeft);
  row->_limit = Parts::Text(Parts::Place(root, "Limit", {0.5f, 0.5f}, {80, 0}, {220, 80}), Style::FontSize,
                            engine::TextAnchor::MiddleCenter);
  engine::RectTransform* season = Parts::Place(root, "SeasonGo", {0.5f, 0.5f}, {80, -45}, {220, 40});
  row->_seasonGo = &season->gameObject();
  row->_season = Parts::Text(Parts::Fill(season->gameObject(), "Season"), Style::FontSize - 6, engine::TextAnchor::MiddleCenter);
  row->_button = Parts::TapArea(Parts::Place(root, "Button", {1, 0.5f}, {-120, 0}, {200, 100}), {0.2f, 0.62f, 0.3f, 1});
  auto* label = Parts::Text(Parts::Fill(row->_button->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter);
  label->text(LocaleManager::Instance().GetText("game.cinema.watch"));
}

void CinemaPage::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // OnSecondTick compares this same id with the selected page before it updates the countdown.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Cinema;
  auto* page = root.AddComponent<CinemaPage>();
  engine::RectTransform* header = engine::RectTransform::Create("Header", &root);
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  header->pivot({0.5f, 1});
  header->sizeDelta({0, Style::HeaderHeight});
  Parts::Picture(header, Style::Panel);
  Parts::Text(Parts::Place(header->gameObject(), "Title", {0.5f, 0.5f}, {0, 20}, {700, 70}), Style::FontSize + 6,
              engine::TextAnchor::MiddleCenter)
      ->text(LocaleManager::Instance().GetText("game.cinema.title"));
  page->_timer = Parts::Text(Parts::Place(header->gameObject(), "Timer", {0.5f, 0.5f}, {0, -40}, {500, 50}), Style::FontSize,
                             engine::TextAnchor::MiddleCenter);
  engine::Button* close =
      Parts::TapArea(Parts::Place(header->gameObject(), "CloseButton", {1, 0.5f}, {-80, 0}, {110, 110}), Style::CloseColor);
  Parts::Text(Parts::Fill(close->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)->text("X");
  auto* home = close->gameObject().AddComponent<Navigation::NavigateToPage>();
  home->_page = NavigationPageTypes::Home;
  home->button = close;
  page->_flyFrom = Parts::Place(header->gameObject(), "FlyFrom", {0.5f, 0}, {0, 0}, {10, 10});

  engine::RectTransform* content = engine::RectTransform::Create("Content", &root);
  content->Stretch();
  // The column starts 20 units below the header and, through the next line, ends 400 above the
  // bottom edge, to which the substitute panel is anchored.
  content->offsetMax({0, -(Style::HeaderHeight + 20)});
  content->offsetMin({0, 400});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(Style::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  // Without forced expansion the rows keep their preferred 900 by 130 and stack from the top
  // instead of spreading over the free height.
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  page->_content = content;
  page->_itemPrefab = engine::Template(std::string(kRowTemplate));

  // The substitute panel: the progress holder (bar and gloss) and the claim button.
  engine::RectTransform* fake = Parts::Place(root, "FakeAds", {0.5f, 0}, {0, 200}, {900, 300});
  Parts::Picture(fake, Style::Panel);
  page->_fakeAds = &fake->gameObject();
  engine::RectTransform* holder = Parts::Place(fake->gameObject(), "ProgressHolder", {0.5f, 0.5f}, {0, 40}, {800, 60});
  engine::RectTransform* bar = Parts::Place(holder->gameObject(), "Bar", {0.5f, 0.5f}, {0, 0}, {800, 60});
  page->_adsProgress = Parts::Picture(Parts::Fill(bar->gameObject(), "Progress"), {0.2f, 0.62f, 0.3f, 1});
  page->_adsProgress->fillAmount(0);
  page->_adsBarGloss = Parts::Place(bar->gameObject(), "Gloss", {0, 0.5f}, {0, 0}, {0, 20});
  Parts::Picture(page->_adsBarGloss.Get(), {1, 1, 1, 0.3f});
  page->_fakeAdsButton = Parts::TapArea(Parts::Place(fake->gameObject(), "FakeAdsButton", {0.5f, 0.5f}, {0, -80}, {320, 100}),
                                        {0.2f, 0.62f, 0.3f, 1});
  Parts::Text(Parts::Fill(page->_fakeAdsButton->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text(LocaleManager::Instance().GetText("game.cinema.claim"));
  // Stays hidden until StartSubstitute shows it; the claim button gets its listener only once the
  // bar is full.
  fake->gameObject().SetActive(false);
}

// The row goes in under the same constant that Build puts into _itemPrefab, so the two cannot
// drift apart.
void CinemaPage::Register() {
  engine::Resources::RegisterTemplate(std::string(kRowTemplate), CinemaItemRenderer::Build);
  engine::Resources::RegisterTemplate("Pages/Cinema", Build);
  ShellScenes::AddMainPage(NavigationPageTypes::Cinema);
}

}  // namespace Tamvire::Game::Views::Pages
