/*
 * Turns an ElectionsPopupData into one of three announcements and sends the player on to the
 * moderators page. Build wires the standard popup and adds the hidden winner list; UpdateData
 * later copies the data, picks the locale keys and fills or hides that list. The copy in data_
 * outlives the call because OnAction reads its type when the button is pressed.
 */
#include "admin/elections/ElectionsPopup.h"

#include <any>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/root/GameRoot.h"

namespace Tamvire::Game::Views::Popups {

using Controllers::RatingController;
using Kind = Controllers::ElectionsPopupData::Type;

ElectionsPopup::Texts ElectionsPopup::TextsOf(Kind type) {
  switch (type) {
    case Kind::VotingBegin:
      return {"game.main.popup.moderVotingBegin.title", "game.main.popup.moderVotingBegin.subtitle",
              "game.main.rating.votingButton"};
    case Kind::YouElected:
      return {"game.main.popup.moderVotingYouWin.title", "game.main.popup.moderVotingYouWin.subtitle",
              "game.main.moderators.button"};
    case Kind::VotingEnd:
      break;
  }
  // Also serves as the fallback: a value outside the three kinds gets the end texts.
  return {"game.main.popup.moderVotingEnd.title", "game.main.popup.moderVotingEnd.subtitle",
          "game.main.moderators.button"};
}

std::string ElectionsPopup::WinnersText(const Data& data) {
  std::string text;
  for (std::size_t i = 0; i < data.moderators.size(); ++i) {
    if (i != 0) text += '\n';
    // Unescaped, markup characters in a name could restyle the label's text or vanish from it.
    text += engine::EscapeRichText(data.moderators[i]);
  }
  return text;
}

void ElectionsPopup::UpdateData() {
  // The pointer form yields null for an empty or differently typed value instead of throwing, and
  // the popup then keeps what it showed before.
  const auto* data = std::any_cast<Data>(&GetData());
  if (data == nullptr) {
    engine::Log::Warning("ElectionsPopup: no election data; nothing shown");
    return;
  }
  data_ = *data;
  shown_ = true;
  const Texts texts = TextsOf(data_.type);
  SetTitle(texts.title);
  SetText(texts.text);
  HideButtons(false, true);
  SetButtonLabels(texts.button);
  if (_winners) {
    const bool list = data_.type == Kind::VotingEnd;
    _winners->gameObject().SetActive(list);
    _winners->text(list ? WinnersText(data_) : std::string());
  }
  // The callback may outlive the popup, so it holds a handle that tests false once the popup is
  // gone, not a bare this.
  engine::Handle<ElectionsPopup> self(this);
  SetCallbacks([self] {
    if (self) self->OnAction();
  });
}

void ElectionsPopup::OnAction() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (auto* controller = root != nullptr ? root->GetController<RatingController>() : nullptr) {
    // Set before navigating, and cleared for the other kinds, so an earlier request to show the
    // voting does not linger.
    controller->ShowVotingImmidiate = data_.type == Kind::VotingBegin;
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Moderators);
}

void ElectionsPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ElectionsPopup>();
  Tamvire::Game::Popups::WireStandardPopup(root, *popup);
  engine::GameObject* panel = root.Find(Tamvire::Game::Popups::PopupStyle::PanelName);
  if (panel == nullptr) return;
  engine::RectTransform* rect = engine::RectTransform::Create("Winners", panel);
  rect->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(200);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(Tamvire::Game::Popups::PopupStyle::TextFontSize);
  label->color(Tamvire::Game::Popups::PopupStyle::TextColor);
  label->alignment(engine::TextAnchor::MiddleCenter);
  // Index 2 makes the list the panel's third child.
  rect->gameObject().SetSiblingIndex(2);
  rect->gameObject().SetActive(false);
  popup->_winners = label;
}

}  // namespace Tamvire::Game::Views::Popups
