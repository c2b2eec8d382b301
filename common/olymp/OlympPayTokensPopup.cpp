/*
 * Lets the player choose a token total above what the wallet holds and shows the number to buy
 * with its price. The state is the wallet and the chosen total; count and price are worked out
 * from these two on each call and never stored. A wallet comes from an opener through SetCareer or
 * SetWallet, or else Start looks one up by the selected page. Every change of wallet or total ends
 * in UpdateView, which redraws the texts and decides which buttons respond.
 */
#include "common/olymp/OlympPayTokensPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/olymp/OlympStyle.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "game/city/OlympWallets.h"
#include "game/competitions/LeagueController.h"
#include "game/matches/SeasonController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/root/GameRoot.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using Style = Views::OlympStyle;
using Network::Data::ResultModels::Dtos::OlympTokensOf;
using WalletPtr = std::shared_ptr<OlympPayTokensPopup::IOlympTokens>;

// Anchor and pivot are the same point, so {0.5, 0.5} centres the box on its parent, and the size
// is absolute.
engine::RectTransform* At(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  // The popup's panel is a column: the element's height is its place in it.
  rect->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(size.y);
  return rect;
}

// Side 0 puts the button at the parent's left edge and 1 at its right; moving the pivot along with
// the anchor keeps it inside the parent.
void Place(engine::Button* button, float side) {
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin({side, 0.5f});
  rect->anchorMax({side, 0.5f});
  rect->pivot({side, 0.5f});
  rect->sizeDelta({110, 110});
}

// Copies the tokens into an object the popup shares ownership of, so callers may pass a temporary.
WalletPtr Snapshot(const ::UserLeagueDto::TokensImpl& tokens) { return std::make_shared<::UserLeagueDto::TokensImpl>(tokens); }

}  // namespace

// The chosen total less the tokens held: 5 chosen with 3 held gives 2. It is 0 without a wallet,
// and also for a full one, where the total starts at the maximum.
int OlympPayTokensPopup::Count() const { return _model ? _tokensCount - _model->CurrentTokensCount() : 0; }

// At 20 gold a token, buying 2 costs 40.
int OlympPayTokensPopup::Price() const { return _model ? _model->TokenPriceInGold() * Count() : 0; }

void OlympPayTokensPopup::Awake() {
  if (_plus) _plus->onClick().AddListener([this] { Plus(); });
  if (_minus) _minus->onClick().AddListener([this] { Minus(); });
  // A button assigned beforehand wins; otherwise the standard popup's own yes button is used, so
  // that UpdateView can switch it off.
  if (!_yes) {
    if (auto* popup = gameObject().GetComponent<BasePopup>()) _yes = popup->_basePopupControls.yesButton.Get();
  }
}

void OlympPayTokensPopup::Start() {
  // The career hands its wallet over right after opening; every other opener
  // relies on the page it was opened from.
  if (_model) return;
  WalletPtr wallet = WalletOfSelectedPage(GameRoot::Instance());
  if (!wallet) {
    engine::Log::Warning("OlympPayTokensPopup: opened without a token wallet; nothing can be bought");
    // Without a wallet the redraw shows the full text and turns off the plus, minus and yes
    // buttons.
    UpdateView(true);
    return;
  }
  SetWallet(std::move(wallet), true);
}

OlympPayTokensPopup& OlympPayTokensPopup::SetCareer(const Controllers::CareerController& career) {
  if (!career.Model) {
    engine::Log::Warning("OlympPayTokensPopup: the career record is not loaded; nothing can be bought");
    // A default wallet is passed in place of null, so a later Start finds one set and doesn't fall
    // back to the wallet of the page behind the popup.
    return SetWallet(Snapshot({}), false);
  }
  return SetWallet(Snapshot(::UserLeagueDto::TokensImpl(*career.Model)), false);
}

OlympPayTokensPopup& OlympPayTokensPopup::SetWallet(WalletPtr wallet, bool doNotAnimate) {
  _model = std::move(wallet);
  // One more than held, capped at the maximum: 3 held of 10 starts at 4, 10 of 10 stays at 10 and
  // leaves nothing to buy. A null wallet skips this, because Count and Price then answer 0
  // whatever the total is.
  if (_model) _tokensCount = std::min(_model->CurrentTokensCount() + 1, _model->MaxTokensCount());
  UpdateView(doNotAnimate);
  return *this;
}

void OlympPayTokensPopup::Plus() {
  if (!_model) return;
  // Stops at the maximum: with a limit of 10, a press at 10 changes nothing.
  _tokensCount = std::min(_tokensCount + 1, _model->MaxTokensCount());
  UpdateView(false);
}

void OlympPayTokensPopup::Minus() {
  if (!_model) return;
  // The floor is one above the tokens held, so a purchase never drops to zero tokens: with 3 held,
  // a press at 4 stays at 4.
  _tokensCount = std::max(_tokensCount - 1, _model->CurrentTokensCount() + 1);
  UpdateView(false);
}

// Redraws everything from the wallet and the chosen total, so it must follow each change of
// either. The flag suppresses only the punch of the count; the texts and buttons are updated in
// any case.
void OlympPayTokensPopup::UpdateView(bool doNotAnimate) {
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  const int count = Count();
  if (_tokens) {
    _tokens->text(std::to_string(count));
    if (!doNotAnimate) {
      // Stops a punch still running on the label, so quick presses don't pile several scale tweens
      // on one object.
      engine::TweenManager::Instance().Kill(_tokens->gameObject().Id());
      engine::TweenPunchScale(&_tokens->gameObject(), {PunchScale, PunchScale, PunchScale}, PunchSeconds, 10, 1);
    }
  }
  // A missing wallet is treated like a full one, which keeps the yes button off.
  const bool full = !_model || _model->CurrentTokensCount() >= _model->MaxTokensCount();
  if (full) {
    if (_label) _label->text(locale.GetText(Style::PayFullKey));
  } else if (_label) {
    // The wording varies with the number, so the count first picks the key and is then passed
    // again as the text's argument.
    const std::string key = ZRTools::Localization::LocaleManager::Numeral(count, Style::PayN1Key, Style::PayN234Key,
                                                                          Style::PayN5Key);
    _label->text(locale.GetText(key, {count}));
  }
  if (_yes) _yes->interactable(!full);
  if (_price) _price->text(std::to_string(Price()));
  const int max = _model ? _model->MaxTokensCount() : 0;
  const int current = _model ? _model->CurrentTokensCount() : 0;
  if (_plus) _plus->interactable(_model && _tokensCount < max);
  // Same floor as in Minus, so the button goes dead exactly where a press would change nothing:
  // with 3 held it works at 5 and not at 4.
  if (_minus) _minus->interactable(_model && _tokensCount >= 1 && _tokensCount > current + 1);
}

// Null also comes back when the root, the navigator, the page's controller or its record is
// missing; Start then logs a warning and leaves the purchase disabled.
WalletPtr OlympPayTokensPopup::WalletOfSelectedPage(Controllers::IGameRoot* root) {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (!root || !navigator) return nullptr;
  switch (navigator->SelectedPage()) {
    case NavigationPageTypes::Olimp:
      if (auto* rating = root->GetController<Controllers::OlympController>(); rating && rating->Model) {
        // The two olymp pages wrap the controller's model in an adapter, while the league, city
        // and season pages go through a copied TokensImpl.
        return std::make_shared<OlympTokensOf<Controllers::OlympController::RatingDto>>(rating->Model);
      }
      return nullptr;
    case NavigationPageTypes::NewOlymp:
      if (auto* ladder = root->GetController<Controllers::NewOlympController>(); ladder && ladder->Model) {
        return std::make_shared<OlympTokensOf<Controllers::NewOlympController::NewOlympDto>>(ladder->Model);
      }
      return nullptr;
    case NavigationPageTypes::Leagues:
      if (auto* league = root->GetController<Controllers::LeagueController>()) {
        if (auto record = league->UserLeague()) return Snapshot(::UserLeagueDto::TokensImpl(*record));
      }
      return nullptr;
    case NavigationPageTypes::City:
      if (auto* city = root->GetController<Controllers::CityController>()) {
        return Snapshot(Controllers::OlympWallets::CityOlymp(*city));
      }
      return nullptr;
    case NavigationPageTypes::Season3X3:
      if (auto* season = root->GetController<Controllers::SeasonController>(); season && season->Model3X3()) {
        return Snapshot(Controllers::OlympWallets::Season3X3(*season));
      }
      return nullptr;
    default:
      return nullptr;
  }
}

void OlympPayTokensPopup::Build(engine::GameObject& root) {
  // Must run first: it supplies the popup component and the panel that the rest attaches to. If
  // either is absent, the method leaves the root without a chooser.
  BuildStandardPopup(root);
  auto* popup = root.GetComponent<BasePopup>();
  engine::GameObject* panel = root.Find("Popup");
  if (!popup || !panel) return;
  auto* chooser = root.AddComponent<OlympPayTokensPopup>();
  chooser->_yes = popup->_basePopupControls.yesButton.Get();
  // The row is 600 wide with a 110 button at each end and the 200 wide count in the middle, which
  // leaves a gap of 90 on both sides.
  engine::RectTransform* row = At(*panel, "Chooser", {0.5f, 0.6f}, {600, 110});
  using Views::Pages::PageWidgets;
  chooser->_minus = PageWidgets::AddButton(row->gameObject(), "Minus", "-", Style::FontSize, Style::Button, Style::Text);
  Place(chooser->_minus, 0);
  chooser->_plus = PageWidgets::AddButton(row->gameObject(), "Plus", "+", Style::FontSize, Style::Button, Style::Text);
  Place(chooser->_plus, 1);
  chooser->_tokens = PageWidgets::AddLabel(At(row->gameObject(), "Tokens", {0.5f, 0.5f}, {200, 110})->gameObject(), "Text",
                                           "", Style::FontSize, Style::Text);
  chooser->_label = PageWidgets::AddLabel(At(*panel, "Label", {0.5f, 0.48f}, {800, 80})->gameObject(), "Text", "",
                                          Style::SmallFontSize, Style::Text);
  chooser->_price = PageWidgets::AddLabel(At(*panel, "Price", {0.5f, 0.38f}, {400, 80})->gameObject(), "Text", "",
                                          Style::FontSize, Style::Mark);
  engine::RectTransform* holders = engine::RectTransform::Create("TokenHolders", panel);
  holders->Stretch();
  // Each holder is an empty rect filling the container. Adding it to the popup's own holder list
  // is what puts it within reach of the openers' visibility switch.
  for (std::string_view name : TemplateHolders) {
    engine::RectTransform* holder = engine::RectTransform::Create(std::string(name), &holders->gameObject());
    holder->Stretch();
    popup->_basePopupControls.holders.emplace_back(holder);
  }
}

}  // namespace Tamvire::Game::Popups
