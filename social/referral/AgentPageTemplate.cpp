/*
 * Builds the referral page as an object tree and registers it. Elements hang from the top edge at
 * fixed offsets, and AgentPage receives pointers to the labels, rows and button it updates.
 * Captions get a locale key here, while labels that AgentPage writes get none, so a text has a
 * single writer.
 */
#include "social/referral/AgentPageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "social/referral/AgentPage.h"
#include "social/rating/RatingStyle.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = RatingStyle;
using Placement::Pin;
using Placement::Top;

// `position` is measured from the parent's top, so y goes negative downwards. The returned label
// is a child of the named holder.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    float fontSize = S::FontSize, engine::Color color = S::Text) {
  return PageWidgets::AddLabel(Top(parent, std::move(name), size, position)->gameObject(), "Text", "", fontSize, color);
}

void Localize(engine::Label* label, std::string_view key) {
  // The label must not be null; callers here pass labels that Text has just made.
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

}  // namespace

void AgentPageTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Agent;
  auto* page = root.AddComponent<AgentPage>();

  Localize(Text(root, "Title", {1000, 100}, {0, -30}), "game.main.agentpage.title");
  Localize(Text(root, "CodeCaption", {1000, 60}, {0, -150}, S::SmallFontSize, S::Dim), "game.main.agentpage.code");
  page->textCode = Text(root, "Code", {600, 90}, {0, -210});
  engine::Button* copy = PageWidgets::AddButton(root, "CopyButton", "", S::FontSize, S::Button, S::Text);
  auto* copyRect = engine::RectTransform::Of(&copy->gameObject());
  // Pinned to the top centre like the other elements: 310 down and 100 high, it ends at 410, which
  // leaves 30 before the invited players.
  Pin(*copyRect, {0.5f, 1}, {400, 100}, {0, -310});
  page->buttonCopy = copy;
  // No locale key for this label: AgentPage switches it between the "copy" and "ready" texts
  // itself.
  page->textButtonCopy = copy->gameObject().Find("Label")->GetComponent<engine::Label>();
  page->invitedPlayers = Text(root, "InvitedPlayers", {1000, 70}, {0, -440});
  Localize(Text(root, "EarnedCaption", {1000, 60}, {0, -520}, S::SmallFontSize, S::Dim), "game.main.agentpage.earned");
  page->earnedGold = Text(root, "EarnedGold", {600, 80}, {0, -580});
  Localize(Text(root, "RewardTeamCaption", {1000, 60}, {0, -680}, S::SmallFontSize, S::Dim),
           "game.main.agentpage.rewardteam");
  page->textGetRewardTeam = Text(root, "RewardTeam", {600, 80}, {0, -740});
  Localize(Text(root, "RewardsCaption", {1000, 60}, {0, -850}, S::SmallFontSize, S::Dim),
           "game.main.agentpage.rewards");
  for (int i = 0; i < RewardRows; ++i) {
    engine::RectTransform* row =
        Top(root, "Reward" + std::to_string(i), {S::RowWidth, 90}, {0, -920 - 100 * static_cast<float>(i)});
    row->gameObject().AddComponent<engine::Image>()->color(S::Row);
    auto* reward = row->gameObject().AddComponent<Renderers::RewardByLevel>();
    // Two labels 500 wide at offsets -250 and 250 meet in the middle of the row without
    // overlapping.
    reward->_levelText = Text(row->gameObject(), "Level", {500, 80}, {-250, -5});
    reward->_rewardText = Text(row->gameObject(), "Reward", {500, 80}, {250, -5}, S::FontSize, S::Mark);
    // The editor content a row keeps when the configuration has fewer entries.
    reward->_levelText->text("-");
    reward->_rewardText->text("-");
    // The order matters: AgentPage::Start gives entry i of the configured table to row i.
    page->rewards.push_back(reward);
  }
}

void AgentPageTemplate::Register() {
  engine::Resources::RegisterTemplate("Pages/Agent", Build);
  // Has to be the same id that Build writes into BasePage.
  ShellScenes::AddMainPage(NavigationPageTypes::Agent);
}

}  // namespace Tamvire::Game::Views::Pages
