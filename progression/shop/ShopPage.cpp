/*
 * Builds the shop page and keeps its VIP block in step with the VIP status held in the team
 * controller's current team info. A status message or an accepted toggle change writes to that
 * shared status first and then calls FillVip, which redraws from it. Since FillVip also sets the
 * toggle, ignoreVipChange is raised around the call so that the redraw is not taken for a player's
 * press. Promo codes go through the shop controller, and granted currency flies from the activate
 * button. Callbacks that arrive later hold a handle to the page and check it first.
 */
#include "progression/shop/ShopPage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/VisualEffectsManager.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/progression/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ShopController.h"
#include "game/progression/VipBar.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/renderers/RewardsStyle.h"
#include "progression/shop/VipShieldsIndicator.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/pages/PagesStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = RewardsStyle;
namespace Parts = Renderers::TemplateParts;
using VipStatusDto = JQW::Application::Managers::DTOs::VipStatusDto;

std::string Localised(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

}  // namespace

// Listeners are added only to widgets already assigned, so Build must have filled the fields by
// the time this runs. Without a game root both controllers stay null, which the other methods
// check for.
void ShopPage::Awake() {
  _instance = engine::Handle<ShopPage>(this);
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _team = root->GetController<Controllers::TeamController>();
    _shop = root->GetController<Controllers::ShopController>();
  }
  if (levelText) levelText->text("0");
  if (activateButton) activateButton->onClick().AddListener([this] { OnPromocodeActivateClick(false); });
  if (hideVipToggle) hideVipToggle->onValueChanged().AddListener([this](bool on) { OnHideVipChanged(on); });
  WSChat::Instance().OnUpdateVipStatusMessage.Add(engine::MakeDelegate(this, &ShopPage::WSChatOnOnUpdateVipStatusMessage));
}

// The instance is cleared only if it is still this page, so a page that registered itself later
// keeps its place. The delegate is built from the same object and method as in Awake, to match the
// one added there.
void ShopPage::OnDestroy() {
  if (_instance.Get() == this) _instance = {};
  WSChat::Instance().OnUpdateVipStatusMessage.Remove(
      engine::MakeDelegate(this, &ShopPage::WSChatOnOnUpdateVipStatusMessage));
}

// The loading is put off to the end of a frame, by which time the page may be gone, hence the
// handle. WaitForStatus does not wait for the levels or prices; it looks at the team's details
// alone.
void ShopPage::Start() {
  engine::Handle<ShopPage> self(this);
  engine::Timers::NextFrame(1, [self] {
    if (!self) return;
    if (self->_shop) {
      self->_shop->LoadVipLevels({});
      self->_shop->LoadInGamePrices();
    }
    self->WaitForStatus();
  }, engine::FramePoint::EndOfFrame);
}

// Frame by frame until the team's details and their VIP status are known.
void ShopPage::WaitForStatus() {
  if (_team && _team->CurrentTeamInfo() && _team->CurrentTeamInfo()->Vip) {
    // Setting the toggle can raise its change event, which without this flag would send the status
    // just read back to the server as a new choice.
    ignoreVipChange = true;
    FillVip();
    ignoreVipChange = false;
    return;
  }
  // Each wait books only the next one, so the chain ends by itself once the page is destroyed or
  // the status is there.
  engine::Handle<ShopPage> self(this);
  engine::Timers::NextFrame(1, [self] {
    if (self) self->WaitForStatus();
  });
}

// Callers raise ignoreVipChange before this and lower it after, because the toggle is set here. A
// new caller has to do the same.
void ShopPage::FillVip() {
  if (_team == nullptr || !_team->CurrentTeamInfo() || !_team->CurrentTeamInfo()->Vip) return;
  const VipStatusDto& status = *_team->CurrentTeamInfo()->Vip;
  if (hideVipToggle) hideVipToggle->isOn(status.HideLevel);
  // An unknown level shows as empty text, not as the "0" that Awake puts there.
  if (levelText) levelText->text(status.CurrentLevel ? std::to_string(*status.CurrentLevel) : std::string());
  const Models::VipBar bar = Models::VipBar::Of(status);
  if (progressText) progressText->text(bar.progressText);
  if (progressBar) progressBar->fillAmount(bar.fill);
  if (bonusText) {
    // An absent bonus still passes one empty argument, so the text is always formatted with
    // exactly one. The span points at this local, which has to outlive the GetText call.
    const engine::FormatArg bonus = status.RewardBonus ? engine::FormatArg(*status.RewardBonus) : engine::FormatArg();
    bonusText->text(ZRTools::Localization::LocaleManager::Instance().GetText(
        BonusKey, std::span<const engine::FormatArg>(&bonus, 1)));
  }
  // The gloss follows the filled part of the bar, a little shorter than it. With the 700 wide bar
  // from Build and a fill of 0.5 the width is (700 - 10) * 0.5 - 30 = 315; a full bar gives 660.
  // The clamp keeps a fill above 1 from pushing it past that.
  if (gloss) {
    const engine::RectTransform* parent = engine::RectTransform::Of(gloss->gameObject().parent());
    const float width = parent ? parent->rect().width : 0.0F;
    const engine::Vector2 size = gloss->sizeDelta();
    gloss->sizeDelta({(width - 10.0F) * std::clamp(bar.fill, 0.0F, 1.0F) - 30.0F, size.y});
  }
}

// The toggle already shows the new state while the server is asked; the shared status changes only
// after a yes.
void ShopPage::OnHideVipChanged(bool isOn) {
  if (ignoreVipChange || _shop == nullptr) return;
  engine::Handle<ShopPage> self(this);
  _shop->SetHideVip(isOn, [self, isOn](bool accepted) {
    if (!self) return;
    // Team info and status are looked up again because they may have changed while the answer was
    // on its way. If either is gone, even an accepted change falls through to the toggle's reset
    // below.
    if (accepted && self->_team && self->_team->CurrentTeamInfo() && self->_team->CurrentTeamInfo()->Vip) {
      self->_team->CurrentTeamInfo()->Vip->HideLevel = isOn;
      self->ignoreVipChange = true;
      self->FillVip();
      self->ignoreVipChange = false;
      return;
    }
    // Refused: the toggle goes back without asking the server again.
    self->ignoreVipChange = true;
    if (self->hideVipToggle) self->hideVipToggle->isOn(!isOn);
    self->ignoreVipChange = false;
  });
}

// The button calls this with `force` false. If a promotion is running, an alert asks first, and
// its yes button calls again with `force` true, which skips the check; any other way out of the
// alert activates nothing here.
void ShopPage::OnPromocodeActivateClick(bool force) {
  if (_shop == nullptr) return;
  if (!force && _shop->PromotionRunning(GameTimer::ToUnixTimeStamp(GameTimer::GetUtcDateTime()))) {
    auto* manager = Popups::PopupsManager::Instance();
    if (auto* popup = manager ? manager->AddPopup(PopupType::AlertPopup, true, true, false) : nullptr) {
      engine::Handle<ShopPage> self(this);
      popup->SetTitle(OverwriteKey).SetButtonLabels("game.common.yesbutton", "game.common.nobutton")
          .SetCallbacks([self] {
            if (self) self->OnPromocodeActivateClick(true);
          });
    }
    return;
  }
  // The field is read at this point, not when the alert opens, so after a yes the code sent is
  // whatever the field holds then.
  const std::string code = promoInput ? promoInput->text() : std::string();
  engine::Handle<ShopPage> self(this);
  _shop->ActivatePromoCode(code, [self](std::shared_ptr<Controllers::ShopController::ChangeCurrencyDto> granted) {
    // A null grant ends here: the lots are not reloaded and nothing flies.
    if (!self || !granted) return;
    if (self->_shop) self->_shop->GetPromoCodeLots({});
    Network::Data::ResultModels::Dtos::RewardData reward;
    reward.Money = granted->Money.value_or(0);
    reward.Gold = granted->Gold.value_or(0);
    // The button's place is measured when the answer arrives, so the flight starts from where it
    // is by then; without a button it starts at the zero point.
    const engine::RectTransform* rect =
        self->activateButton ? engine::RectTransform::Of(&self->activateButton->gameObject()) : nullptr;
    const engine::Vector2 from = rect ? engine::RectTransformUtility::GetScreenRect(*rect).center() : engine::Vector2{};
    if (auto* effects = VisualEffectsManager::Instance()) effects->FlyRewards(from, reward, false);
  });
}

void ShopPage::WSChatOnOnUpdateVipStatusMessage(std::shared_ptr<Network::Data::UpdateVipStatusMessage> message) {
  if (!message || _team == nullptr || !_team->CurrentTeamInfo()) return;
  auto& info = *_team->CurrentTeamInfo();
  // A team without a status gets an empty one to fill, which also lets a WaitForStatus still
  // polling come to its end. HideLevel is not written here, so an existing choice is kept.
  if (!info.Vip) info.Vip = std::make_shared<VipStatusDto>();
  VipStatusDto& status = *info.Vip;
  status.Experience = message->Experience;
  status.NextLevelExperience = message->NextLevelExp;
  status.CurrentLevel = message->CurrentLevel;
  if (_shop) {
    // The bonuses are taken from the shop's level entry, not from the message. When LevelOf finds
    // none, the earlier bonuses stay beside the new level.
    if (auto level = _shop->LevelOf(status.CurrentLevel)) {
      status.MediaBonus = level->MediaBonus;
      status.RewardBonus = level->RewardBonus;
    }
  }
  ignoreVipChange = true;
  FillVip();
  ignoreVipChange = false;
}

void ShopPage::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, PagesStyle::PageBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Shop;
  // The placeholder's title stays.
  engine::RectTransform* title = engine::RectTransform::Create("Title", &root);
  title->anchorMin({0, 1});
  title->anchorMax({1, 1});
  title->pivot({0.5f, 1});
  title->sizeDelta({0, PagesStyle::TitleHeight});
  title->anchoredPosition({0, 0});
  PageWidgets::AddLabel(title->gameObject(), "Text", "Shop", PagesStyle::TitleFontSize, PagesStyle::TitleColor);
  auto* page = root.AddComponent<ShopPage>();

  // This block and the promo block below both hang from TitleHeight, so a taller title moves them
  // together. Their positions lie 400 - 170 = 230 apart, which matters when either block's height
  // is changed.
  engine::RectTransform* vip = Parts::Place(root, "VipBlock", {0.5f, 1}, {0, -(PagesStyle::TitleHeight + 170)}, {960, 300});
  Parts::Picture(vip, Style::Panel);
  page->levelText = Parts::Text(Parts::Place(vip->gameObject(), "Level", {0, 1}, {90, -70}, {120, 100}),
                                Style::FontSize + 20, engine::TextAnchor::MiddleCenter);
  auto* shields = vip->gameObject().AddComponent<VipShieldsIndicator>();
  shields->vipIndicator = Parts::Picture(Parts::Place(vip->gameObject(), "VipIndicator", {0, 1}, {40, -30}, {40, 40}),
                                         Style::Spinner);
  shields->shieldIndicator = Parts::Picture(
      Parts::Place(vip->gameObject(), "ShieldIndicator", {0, 1}, {140, -30}, {40, 40}), Style::Fill);
  page->shields = shields;
  engine::RectTransform* bar = Parts::Place(vip->gameObject(), "Progress", {0, 1}, {560, -70}, {700, 50});
  Parts::Picture(bar, Style::Background);
  page->progressBar = Parts::Picture(Parts::Fill(bar->gameObject(), "Fill"), Style::Fill);
  // The fill amount drives a Filled image; it starts at 0 so the bar stays empty until the first
  // FillVip.
  page->progressBar->type(engine::Image::Type::Filled);
  page->progressBar->fillAmount(0);
  page->gloss = Parts::Place(bar->gameObject(), "Gloss", {0, 0.5f}, {0, 10}, {0, 12});
  // With its pivot on the left edge the gloss grows to the right as FillVip widens it.
  page->gloss->pivot({0, 0.5f});
  Parts::Picture(page->gloss, {1, 1, 1, 0.3f});
  page->progressText = Parts::Text(Parts::Fill(bar->gameObject(), "Text"), Style::SmallFontSize,
                                   engine::TextAnchor::MiddleCenter);
  page->bonusText = Parts::Text(Parts::Place(vip->gameObject(), "Bonus", {0, 1}, {400, -150}, {700, 60}),
                                Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
  engine::RectTransform* toggleRect = Parts::Place(vip->gameObject(), "HideVip", {0, 0}, {250, 60}, {400, 70});
  engine::Image* toggleBack = Parts::Picture(toggleRect, Style::Background);
  // The background has to catch raycasts for the toggle to be pressed, as the check mark covers
  // only a small part of it.
  toggleBack->raycastTarget(true);
  engine::GameObject* check = Parts::Mark(toggleRect->gameObject(), "Check", {0, 0.5f}, {50, 50}, Style::Gained);
  Parts::Text(Parts::Place(toggleRect->gameObject(), "Label", {0.5f, 0.5f}, {30, 0}, {320, 60}), Style::SmallFontSize,
              engine::TextAnchor::MiddleLeft)
      ->text(Localised("jqw.shop.hideVip"));
  page->hideVipToggle = toggleRect->gameObject().AddComponent<engine::Toggle>();
  page->hideVipToggle->targetGraphic(toggleBack);
  page->hideVipToggle->graphic(check->GetComponent<engine::Image>());

  engine::RectTransform* promo = Parts::Place(root, "PromoBlock", {0.5f, 1}, {0, -(PagesStyle::TitleHeight + 400)}, {960, 120});
  Parts::Picture(promo, Style::Panel);
  engine::RectTransform* input = Parts::Place(promo->gameObject(), "PromoInput", {0, 0.5f}, {320, 0}, {580, 90});
  Parts::Picture(input, Style::Background)->raycastTarget(true);
  page->promoInput = input->gameObject().AddComponent<engine::InputField>();
  page->promoInput->characterLimit(32);
  page->promoInput->textComponent(Parts::Text(Parts::Fill(input->gameObject(), "Text"), Style::FontSize,
                                              engine::TextAnchor::MiddleCenter));
  page->activateButton =
      Parts::TapArea(Parts::Place(promo->gameObject(), "Activate", {1, 0.5f}, {-170, 0}, {300, 90}), Style::Button);
  Parts::Text(Parts::Fill(page->activateButton->gameObject(), "Label"), Style::SmallFontSize,
              engine::TextAnchor::MiddleCenter)
      ->text(Localised("jqw.shop.promoCode.activate"));
}

// This has to run before a page is first made from the "Pages/Shop" template.
void ShopPage::Register() { engine::Resources::RegisterTemplate("Pages/Shop", Build); }

}  // namespace Tamvire::Game::Views::Pages
