/*
 * Builds the quest popup's object tree in code and registers the templates that the quest screens
 * are created from. Build creates the panel, the two header variants, the quest and fuss contents
 * and the close button, and stores the pointers that the popup's methods work on later. Register
 * ties the template names to their Build functions and adds a way to open the popup on its own
 * from a fixture record. It has to run before anything instantiates the fuss rows, the banner or
 * the popup by template.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/progression/QuestsController.h"
#include "progression/quests/FussStepRenderer.h"
#include "progression/quests/QuestInfoPopup.h"
#include "progression/quests/QuestPage.h"
#include "progression/renderers/CampaignStepRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using Style = Views::RewardsStyle;
namespace Parts = Views::Renderers::TemplateParts;

constexpr engine::Vector2 kPanelSize{1000, 1500};
// The two tabs share the header left of the close button.
constexpr float kTabWidth = 370;
// The tab centres are 390 apart (-210 to 180), which with a width of 370 leaves a gap of 20
// between the tabs. Changing the width means moving both.
constexpr float kQuestTabX = -210;
constexpr float kFussTabX = 180;
constexpr std::string_view kQuestFixture = "Quests/GetUserQuestInfo";

// The text is looked up once, while the popup is being built, and the label then holds a plain
// string.
std::string Localised(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Makes one header tab: a panel that takes the press, a strip 8 units high at the bottom edge that
// marks the selected tab, and a label. The shared group makes the two tabs exclude each other.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, const char* name, float x,
                    std::string_view key) {
  engine::RectTransform* rect = Parts::Place(parent, name, {0.5f, 0.5f}, {x, 0}, {kTabWidth, 80});
  engine::Image* background = Parts::Picture(rect, Style::Panel);
  background->raycastTarget(true);
  engine::GameObject* mark = Parts::Mark(rect->gameObject(), "Selected", {0.5f, 0}, {kTabWidth, 8}, Style::Fill);
  Parts::Text(Parts::Fill(rect->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text(Localised(key));
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  // As the toggle's graphic, the strip follows the on state by itself, so the popup needs no code
  // to show or hide it.
  toggle->graphic(mark->GetComponent<engine::Image>());
  toggle->group(group);
  return toggle;
}

}  // namespace

void QuestInfoPopup::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color({0, 0, 0, 0.6f});
  auto* popup = root.AddComponent<QuestInfoPopup>();
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {0, 0}, kPanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(Style::Background);
  auto* animation = root.AddComponent<AnimatedPopup>();
  // A hidden popup is destroyed rather than kept, so pointers to it or its children must not
  // outlive the hide animation.
  animation->destroyAfterHide = true;
  animation->panel = panel;
  engine::GameObject& body = panel->gameObject();

  // The headers: the quest tab alone, or both tabs.
  engine::RectTransform* single = Parts::Place(body, "TabSingle", {0.5f, 1}, {0, -60}, {900, 90});
  Parts::Text(Parts::Fill(single->gameObject(), "Title"), Style::FontSize + 4, engine::TextAnchor::MiddleCenter)
      ->text(Localised("game.quest.title"));
  popup->_goTabSignle = &single->gameObject();
  engine::RectTransform* two = Parts::Place(body, "TabsTwo", {0.5f, 1}, {0, -60}, {900, 90});
  auto* group = two->gameObject().AddComponent<engine::ToggleGroup>();
  popup->_tgQuest = Tab(two->gameObject(), group, "QuestTab", kQuestTabX, "game.quest.tab.quest");
  popup->_tgFuss = Tab(two->gameObject(), group, "FussTab", kFussTabX, "game.quest.tab.fuss");
  // Selected without notifying, as this is only the starting state and must not run the tab
  // handlers while the rest of the popup is still unbuilt.
  popup->_tgQuest->SetIsOnWithoutNotify(true);
  popup->_goTabsTwo = &two->gameObject();
  // The popup starts in its single-tab form: this header, the fuss content and the fuss timer all
  // begin inactive, and have to be switched on together when an event runs.
  two->gameObject().SetActive(false);

  // The quest tab: the step row and the time left.
  engine::RectTransform* quest = Parts::Place(body, "QuestContent", {0.5f, 1}, {0, -600}, {960, 900});
  popup->_goQuest = &quest->gameObject();
  popup->textTimer = Parts::Text(Parts::Place(quest->gameObject(), "Timer", {0.5f, 1}, {0, -40}, {600, 60}),
                                 Style::FontSize, engine::TextAnchor::MiddleCenter);
  // The step row comes from a template that Register does not add, so it must be registered
  // elsewhere first. If instantiation fails, the popup is still built and _stepRenderer stays
  // null.
  engine::Handle<engine::GameObject> step =
      engine::Instantiate(engine::Template("Rows/CampaignStepRenderer"), &quest->gameObject());
  if (step) {
    if (auto* rect = engine::RectTransform::Of(step.Get())) {
      // Anchors and pivot are all put at the top centre, so the row's top edge sits 100 units
      // below the top of the quest content whatever the row's height.
      rect->anchorMin({0.5f, 1});
      rect->anchorMax({0.5f, 1});
      rect->pivot({0.5f, 1});
      rect->anchoredPosition({0, -100});
    }
    popup->_stepRenderer = step->GetComponent<Views::Renderers::CampaignStepRenderer>();
  }

  // The fuss tab: the event's time left, the premium block and the track.
  engine::RectTransform* fuss = Parts::Place(body, "FussContent", {0.5f, 1}, {0, -780}, {960, 1260});
  popup->_goFuss = &fuss->gameObject();
  fuss->gameObject().SetActive(false);
  // The timer is a child of the panel, not of the fuss content, so switching _goFuss does not
  // affect it and _goFussTimer needs its own switch.
  engine::RectTransform* timer = Parts::Place(body, "FussTimer", {0.5f, 1}, {0, -140}, {600, 60});
  popup->_goFussTimer = &timer->gameObject();
  popup->_fuseTimer = Parts::Text(Parts::Fill(timer->gameObject(), "Text"), Style::FontSize,
                                  engine::TextAnchor::MiddleCenter);
  timer->gameObject().SetActive(false);
  engine::RectTransform* prem = Parts::Place(fuss->gameObject(), "FussPrem", {0.5f, 1}, {0, -40}, {900, 70});
  Parts::Picture(prem, Style::Panel);
  Parts::Text(Parts::Fill(prem->gameObject(), "Text"), Style::SmallFontSize, engine::TextAnchor::MiddleCenter)
      ->text(Localised("game.fuss.premium.locked"));
  popup->_goFussPrem = &prem->gameObject();
  engine::RectTransform* view = Parts::Place(fuss->gameObject(), "Track", {0.5f, 0}, {0, 580}, {960, 1150});
  // Clips the rows to the track's area; without it, rows scrolled out of view would be drawn over
  // the rest of the panel.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // The content spans the full width of the view and hangs from its top edge, so it grows
  // downwards as rows are added and the first row stays at the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  // Rows keep their own size, as neither direction is force-expanded, and are stacked 10 units
  // apart: three rows add two gaps, 20 units in total.
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(10);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  // The fitter sets the content's height from its rows. The scroll range depends on that height,
  // so it follows the number of rows without any further code.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  popup->_scrollFuss = scroll;
  popup->_fussContainer = content;
  // Only the template's name is stored here; no row exists until the track is filled.
  popup->_rowTemplate = engine::Template(std::string(Views::Renderers::FussStepRenderer::Template));

  popup->_closeButton = Parts::TapArea(Parts::Place(body, "CloseButton", {1, 1}, {-60, -60}, {100, 100}), Style::CloseColor);
  Parts::Text(Parts::Fill(popup->_closeButton->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text("X");
}

// Pairs each template name with the function that builds it. The names come from the constants of
// the classes themselves, so the popup's row template and this registration cannot drift apart.
void QuestInfoPopup::Register() {
  engine::Resources::RegisterTemplate(std::string(Views::Renderers::FussStepRenderer::Template),
                                      Views::Renderers::FussStepRenderer::Build);
  engine::Resources::RegisterTemplate(std::string(Views::QuestPage::Template), Views::QuestPage::Build);
  RegisterPopupTemplate(PopupType::QuestInfoPopup, Build);
  // Opened on its own, the popup shows the stand-in's quest.
  OpenScreenRegistry::RegisterWithFixture<Controllers::QuestsController::Record>(
      ScreenName::Popup(PopupType::QuestInfoPopup), std::string(kQuestFixture),
      [](const Controllers::QuestsController::Record& record) -> std::string {
        Controllers::IGameRoot* root = GameRoot::Instance();
        auto* quests = root ? root->GetController<Controllers::QuestsController>() : nullptr;
        auto* popups = PopupsManager::Instance();
        // The opener returns a reason when it fails and an empty text when the popup is open.
        if (quests == nullptr || popups == nullptr) return "no quest controller or popup manager";
        // The record must be in the controller before the popup is added, so that the popup finds
        // a quest when it starts. The controller gets its own copy because the record is only
        // borrowed here.
        quests->SetQuestInfo(std::make_shared<Controllers::QuestsController::Record>(record));
        if (popups->AddPopup(PopupType::QuestInfoPopup) == nullptr) return "the quest popup did not open";
        return {};
      });
}

}  // namespace Tamvire::Game::Popups
