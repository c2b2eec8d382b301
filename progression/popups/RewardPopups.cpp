/*
 * Builds a set of reward popups and a small resource row from code, fills them with their data,
 * and registers them so they can be opened by popup type or by screen name. Each popup type is
 * tied to a builder that adds the popup component and wires the standard layout around it. An
 * opener asks the popups manager for the popup and passes it a record, which the popup's data
 * update reads back out of a std::any. The type stored there must therefore match the type that
 * update casts to, or the popup keeps what it showed before.
 */
#include "progression/popups/RewardPopups.h"

#include <any>
#include <string>

#include "data/records/progression/UserRewardDataModel.h"
#include "data/records/team/NyGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/RewardsAchievementsController.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/settings/GameSettings.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Popups {

namespace {

using Style = Views::RewardsStyle;
namespace Parts = Views::Renderers::TemplateParts;

constexpr std::string_view kDailyBonusFixture = "Rewards/dailyBonus";
constexpr std::string_view kCompensationFixture = "Rewards/compensation";
// The place of each amount of the compensation.
constexpr engine::Vector2 kAmountSize{260, 60};

// Gives each popup class that needs no parts beyond the standard ones a builder of its own. The
// component is added before the wiring, since the wiring fills the controls of that very instance.
template <class Popup>
void BuildOn(engine::GameObject& root) {
  WireStandardPopup(root, *root.AddComponent<Popup>());
}

// Wires the standard popup first, because the title and the panel used below come from that
// layout. The two labels made at the end are handed to the popup, whose data update skips a label
// that is null.
void BuildCompensation(engine::GameObject& root) {
  auto* popup = root.AddComponent<CompensationForPlayersPopup>();
  WireStandardPopup(root, *popup);
  // The standard popup titles itself with its layout's name; this one says
  // what it gives.
  if (engine::Label* title = popup->_basePopupControls.title.Get()) {
    auto* localizer = title->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
    localizer->textField = title;
    localizer->locale_key = "game.main.popup.ny.title";
  }
  engine::GameObject* panel = nullptr;
  // The loop has no break, so the last direct child with this name wins; grandchildren are not
  // searched. With no match the row goes straight under the root.
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == "Popup") panel = child;
  }
  engine::GameObject& body = panel ? *panel : root;
  // The gold and the packs side by side under the text: a row of the
  // panel's column, each amount as high as its text needs.
  engine::RectTransform* rewards = engine::RectTransform::Create("Rewards", &body);
  // Indexes start at zero, so this makes the row the third child of the body. The column lays its
  // children out in sibling order, which means a change to the number of parts above would call
  // for another index here.
  rewards->gameObject().SetSiblingIndex(2);
  auto* row = rewards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->childAlignment(engine::TextAnchor::MiddleCenter);
  // Without forced expansion the amounts keep their preferred width and stay together in the
  // middle: 260 + 40 + 260 = 560 units for both.
  row->childForceExpandWidth(false);
  row->spacing(40);
  auto* rowElement = rewards->gameObject().AddComponent<engine::LayoutElement>();
  rowElement->preferredHeight(kAmountSize.y);
  rowElement->minHeight(kAmountSize.y);
  const auto amount = [&](const char* name) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &rewards->gameObject());
    auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
    element->preferredWidth(kAmountSize.x);
    element->preferredHeight(kAmountSize.y);
    return Parts::Text(rect, Style::FontSize, engine::TextAnchor::MiddleCenter);
  };
  popup->_gold = amount("Gold");
  popup->_coins = amount("Packs");
}

// Null covers three cases: there is no manager, the manager gave no popup, or the popup is not of
// the requested class. The last depends on the builder registered for the type having added that
// class.
template <class Popup>
Popup* Open(PopupType type) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(type, true, true, false) : nullptr;
  return popup != nullptr ? popup->As<Popup>() : nullptr;
}

}  // namespace

// The pointer form of any_cast gives null for another type instead of throwing. Foreign data and
// an empty reward pointer both return before anything is stored, so the earlier reward and its
// text remain.
void DailyBonusPopup::UpdateData() {
  const auto* reward = std::any_cast<std::shared_ptr<Models::RewardModel>>(&_data);
  if (reward == nullptr || !*reward) return;
  _dailyBonusReward = *reward;
  const auto& controls = _basePopupControls.controls;
  // The list may be empty and its first entry may be null, so both are checked; the reward is kept
  // even when there is no counter to show it.
  if (!controls.empty() && controls.front()) controls.front()->SetText(_dailyBonusReward->Data().Money);
}

void CompensationForPlayersPopup::UpdateData() {
  const auto* gift = std::any_cast<Models::NyGift>(&_data);
  if (gift == nullptr) return;
  if (_gold) _gold->text(std::to_string(gift->Gold));
  if (_coins) {
    // The span points at this local argument, so it has to be a named variable that lives until
    // GetText returns.
    const engine::FormatArg packs(gift->Packs);
    _coins->text(ZRTools::Localization::LocaleManager::Instance().GetText(Style::NyPacksKey, std::span(&packs, 1)));
  }
}

// Switches the accept button off on its first click, so a quick second press finds it inactive.
// The listener holds a handle rather than the raw pointer because the button may be gone by the
// time it runs.
void RewardNeedGetPopup::Start() {
  engine::Button* accept = _basePopupControls.yesButton.Get();
  if (accept == nullptr) return;
  engine::Handle<engine::Button> button(accept);
  accept->onClick().AddListener([button] {
    if (button) button->interactable(false);
  });
}

// Templates are registered along with the openers that depend on them: an opener can only succeed
// once its popup type has a builder.
void RewardPopupTemplates::Register() {
  RegisterPopupTemplate(PopupType::DailyBonusPopup, BuildOn<DailyBonusPopup>);
  RegisterPopupTemplate(PopupType::CompensationForPlayers, BuildCompensation);
  // The holiday gift shares the builder of the compensation, so a change to that layout shows in
  // both popup types.
  RegisterPopupTemplate(PopupType::NyGiftPopup, BuildCompensation);
  RegisterPopupTemplate(PopupType::RewardNeedGetPopup, BuildOn<RewardNeedGetPopup>);
  engine::Resources::RegisterTemplate("Rows/ResourcesAddRenderer", Views::Renderers::ResourcesAddRenderer::Build);

  using Record = BrelloqDraskel::Data::DataModels::UserRewardDataModel;
  // The opener receives the record read from the fixture and answers with a text: a reason when
  // the popup did not open, nothing when it did.
  OpenScreenRegistry::RegisterWithFixture<Record>(
      ScreenName::Popup(PopupType::DailyBonusPopup), std::string(kDailyBonusFixture), [](const Record& record) -> std::string {
        auto* popup = Open<DailyBonusPopup>(PopupType::DailyBonusPopup);
        if (popup == nullptr) return "the daily bonus did not open";
        // The record is wrapped in a shared RewardModel because the popup casts its data to
        // exactly that pointer type; the bare record would fail the cast and leave the counter
        // unset.
        popup->SetData(std::make_shared<Models::RewardModel>(record));
        return {};
      });
  OpenScreenRegistry::RegisterWithFixture<Models::NyGift>(
      ScreenName::Popup(PopupType::CompensationForPlayers), std::string(kCompensationFixture),
      [](const Models::NyGift& gift) -> std::string {
        auto* popup = Open<CompensationForPlayersPopup>(PopupType::CompensationForPlayers);
        if (popup == nullptr) return "the compensation did not open";
        popup->SetData(gift);
        return {};
      });
  // This screen takes no fixture: it makes its own record and goes through the rewards controller,
  // reporting through the done callback on both paths.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::AchievementEarnedPopup),
                               [](const OpenScreenRegistry::Done& done) {
                                 Controllers::IGameRoot* root = GameRoot::Instance();
                                 auto* rewards = root ? root->GetController<Controllers::RewardsAchievementsController>() : nullptr;
                                 if (rewards == nullptr) {
                                   done("no rewards controller");
                                   return;
                                 }
                                 BrelloqDraskel::Data::ResultModels::AchievementResultModel record;
                                 record.Type = BrelloqDraskel::Data::Enums::AchievementTypeEnum::MatchWin;
                                 // Current and target are equal, 20 of 20, so the popup is shown
                                 // for an achievement that has just been reached.
                                 record.CurrentValue = 20;
                                 record.TargetValue = 20;
                                 rewards->ShowAchievementPopup(record);
                                 done({});
                               });
}

}  // namespace Tamvire::Game::Popups

namespace Tamvire::Game::Views::Renderers {

namespace {
using Style = RewardsStyle;
namespace Parts = TemplateParts;
}  // namespace

// The money flag is stored before the view parts are checked, so ShowsMoney answers correctly even
// when the label, the image or the settings are absent.
void ResourcesAddRenderer::SetModel(const AddResourceModel& model) {
  showsMoney_ = model.IsMoney();
  if (textAddResource) textAddResource->text(std::to_string(model.ValueRes));
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  if (imageAddResource && settings) {
    imageAddResource->sprite(settings->GetIcon(showsMoney_ ? Settings::IconsEnum::Money : Settings::IconsEnum::Gold));
  }
}

// The rect comes first because the icon and the value are placed relative to it. Both pointers
// must be set here, as SetModel passes over a part that is null.
void ResourcesAddRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({220, 60});
  auto* row = root.AddComponent<ResourcesAddRenderer>();
  row->imageAddResource = Parts::Picture(Parts::Place(root, "Icon", {0, 0.5f}, {30, 0}, Style::IconSize));
  row->textAddResource = Parts::Text(Parts::Place(root, "Value", {0, 0.5f}, {130, 0}, {150, 50}), Style::FontSize,
                                     engine::TextAnchor::MiddleLeft);
}

}  // namespace Tamvire::Game::Views::Renderers
