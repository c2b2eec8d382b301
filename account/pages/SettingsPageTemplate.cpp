/*
 * Builds the settings page's object tree in code and connects it to SettingsPage. Build() creates
 * the rows under the page's content and stores the widgets that change at run time in the page's
 * handles. The rename, e-mail and language buttons and the toggles get their listeners later, in
 * SettingsPage::Awake, through those handles; the copy button and the plain action buttons are
 * connected here and not kept. Register() makes the builder known to the engine under the
 * template's name.
 */
#include "account/pages/SettingsPageTemplate.h"

#include <string>

#include "account/pages/SettingsPage.h"
#include "account/popups/AccountTemplates.h"
#include "account/restore/RestoreScreen.h"
#include "account/ui/AccountStyle.h"
#include "account/ui/AccountWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = Account::AccountStyle;
using W = Account::AccountWidgets;

// A label over part of a row, from `from` to `to` of its width.
engine::Label* RowLabel(engine::GameObject& row, std::string_view name, float from, float to, float fontSize,
                        engine::TextAnchor anchor, std::string_view localeKey = {}) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::string(name), &row);
  // The anchors are shares of the row and the size delta is zero, so the label fills exactly that
  // part at any width: from 0 to 0.8 in a row 1000 wide is 800, over the full height.
  rect->anchorMin({from, 0});
  rect->anchorMax({to, 1});
  rect->sizeDelta({0, 0});
  rect->anchoredPosition({0, 0});
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(S::TextColor);
  label->alignment(anchor);
  // Labels can lie on top of a button, as the e-mail text does, and must not catch its taps.
  label->raycastTarget(false);
  // Labels filled by SettingsPage, such as the figures, the team name and the id, pass no key, so
  // no localizer competes with the page for their text.
  if (!localeKey.empty()) {
    auto* localizer = rect->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
    localizer->textField = label;
    localizer->locale_key = std::string(localeKey);
  }
  return label;
}

// A captioned switch: the caption on the left, the toggle on the right.
engine::Toggle* ToggleRow(engine::GameObject& content, std::string_view name, std::string_view captionKey) {
  engine::GameObject& row = W::PageRow(content, name, S::PageRowHeight)->gameObject();
  RowLabel(row, "Caption", 0, 0.8f, S::PageFontSize, engine::TextAnchor::MiddleLeft, captionKey);
  engine::Toggle* toggle = W::Toggle(row, "Toggle");
  auto* rect = engine::RectTransform::Of(&toggle->gameObject());
  // Anchor and pivot both sit at the middle of the right edge, so the toggle keeps its own size
  // and stays flush right however wide the row is.
  rect->anchorMin({1, 0.5f});
  rect->anchorMax({1, 0.5f});
  rect->pivot({1, 0.5f});
  rect->anchoredPosition({0, 0});
  return toggle;
}

// A statistic: its caption on the left, the figures on the right.
engine::Label* StatRow(engine::GameObject& content, std::string_view name, std::string_view captionKey) {
  engine::GameObject& row = W::PageRow(content, name, S::PageRowHeight)->gameObject();
  // The caption ends at 0.55, where the value begins. Change both numbers together, or the two
  // texts will overlap or leave a gap.
  RowLabel(row, "Caption", 0, 0.55f, S::StatsFontSize, engine::TextAnchor::MiddleLeft, captionKey);
  return RowLabel(row, "Value", 0.55f, 1, S::StatsFontSize, engine::TextAnchor::MiddleRight);
}

engine::Button* PageButton(engine::GameObject& content, std::string_view name, std::string_view localeKey,
                           engine::Color color = S::LinkColor) {
  return W::Button(content, name, color, localeKey);
}

// The logo, the team name, the user id with its copy button and the copy
// confirmation.
void BuildIdentity(SettingsPage& page, engine::GameObject& content) {
  // The row takes its height from the logo, so the logo fills it from top to bottom.
  engine::GameObject& row = W::PageRow(content, "Identity", S::LogoSize.y)->gameObject();
  engine::RectTransform* logoRect = engine::RectTransform::Create("Logo", &row);
  logoRect->anchorMin({0, 0.5f});
  logoRect->anchorMax({0, 0.5f});
  logoRect->pivot({0, 0.5f});
  logoRect->sizeDelta(S::LogoSize);
  logoRect->anchoredPosition({0, 0});
  auto* logo = logoRect->gameObject().AddComponent<UI::Components::LogoImage>();
  logo->raycastTarget(false);
  // The tuner has to sit on the logo's own object, because SettingsPage::UpdateNameLogo looks for
  // it there.
  logoRect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  page._logo = logo;
  // The name and the id cover the same area to the right of the logo; aligning one to the top and
  // the other to the bottom keeps them apart without extra rows.
  page._teamName = RowLabel(row, "TeamName", 0.2f, 1, S::PageTitleFontSize * 0.7f, engine::TextAnchor::UpperLeft);
  // The name is free text, so something like "<b>" in it must show as typed and not act as
  // formatting.
  page._teamName->richText(false);
  page._idText = RowLabel(row, "UserId", 0.2f, 1, S::TextFontSize, engine::TextAnchor::LowerLeft);

  engine::GameObject& idRow = W::PageRow(content, "IdRow", S::PageRowHeight)->gameObject();
  engine::Button* copy = W::Button(idRow, "CopyId", S::ButtonColor, "game.settings.copyId");
  auto* copyRect = engine::RectTransform::Of(&copy->gameObject());
  // The button takes the left half of the row and leaves the right half to the confirmation, so
  // neither covers the other.
  copyRect->anchorMin({0, 0});
  copyRect->anchorMax({0.5f, 1});
  copyRect->sizeDelta({0, 0});
  copy->onClick().AddListener([&page] { page.CopyTeamData(); });
  engine::Label* copied = RowLabel(idRow, "Copied", 0.5f, 1, S::TextFontSize, engine::TextAnchor::MiddleCenter,
                                   "game.settings.copied");
  // The page keeps the whole object, not the label, because it switches and scales the object. It
  // is still active here; SettingsPage::Awake hides it.
  page._copied = &copied->gameObject();
}

void BuildRestoreWindow(engine::GameObject& root, engine::GameObject& content) {
  engine::Button* open = PageButton(content, "RestoreButton", "game.settings.accounts.restore.open");
  // The window hangs under the root and not under the content, so it is not one of the list's
  // rows, while the button that opens it is.
  engine::GameObject& holder = engine::RectTransform::Create("RestoreScreen", &root)->gameObject();
  Account::AccountTemplates::BuildRestoreScreen(holder);
  // BuildRestoreScreen() must run first: the component fetched here is used without a test.
  holder.GetComponent<Account::RestoreScreen>()->openButton = open;
}

}  // namespace

void SettingsPageTemplate::Build(engine::GameObject& root) {
  const W::PageParts parts = W::Page(root, NavigationPageTypes::Settings, "game.settings.title");
  auto* page = root.AddComponent<SettingsPage>();
  engine::GameObject& content = parts.content->gameObject();

  BuildIdentity(*page, content);
  page->_renameButton = PageButton(content, "RenameButton", "game.settings.rename");

  engine::GameObject& email = W::PageRow(content, "Email", S::PageRowHeight)->gameObject();
  page->_phoneButton = W::Button(email, "PhoneButton", S::ConfirmColor, "game.settings.bindEmail");
  // The button and the address share one row, each over its full width. SettingsPage::UpdatePhone
  // never shows both at once.
  engine::RectTransform::Of(&page->_phoneButton->gameObject())->Stretch();
  page->_phoneText = RowLabel(email, "PhoneText", 0, 1, S::PageFontSize, engine::TextAnchor::MiddleCenter);
  page->_phoneText->richText(false);

  engine::Button* account = PageButton(content, "AccountButton", "game.settings.accounts.platform");
  engine::RectTransform* caption = engine::RectTransform::Create(
      std::string(Account::AccountButton::InfoCaptionName), &account->gameObject());
  caption->Stretch();
  caption->gameObject().AddComponent<engine::Image>()->color(S::CheckColor);
  page->accountButton = account->gameObject().AddComponent<Account::AccountButton>();
  BuildRestoreWindow(root, content);

  // The toggles get no state here; SettingsPage::SetInitToggles sets it from the stored settings
  // whenever the page is enabled or selected.
  page->_music = ToggleRow(content, "Music", "game.settings.music");
  page->_sounds = ToggleRow(content, "Sounds", "game.settings.sounds");
  page->_blur = ToggleRow(content, "Blur", "game.settings.blur");
  page->_antiBurnout = ToggleRow(content, "AntiBurnout", "game.settings.antiBurnout");

  // SettingsPage::FillStats reaches the figures through these handles, not by position, so rows
  // can be moved here without touching the page's code.
  page->_statsPvp = StatRow(content, "StatsPvp", "game.settings.stats.pvp");
  page->_statsRating = StatRow(content, "StatsRating", "game.settings.stats.rating");
  page->_statsCups = StatRow(content, "StatsCups", "game.settings.stats.cups");
  page->_statsGoals = StatRow(content, "StatsGoals", "game.settings.stats.goals");
  page->_statsEvents = StatRow(content, "StatsEvents", "game.settings.stats.events");
  page->_statsQuests = StatRow(content, "StatsQuests", "game.settings.stats.quests");
  page->_statsRegularka = StatRow(content, "StatsRegularCups", "game.settings.stats.regularCups");
  page->_statsCallsWar = StatRow(content, "StatsLeagueCalls", "game.settings.stats.leagueCalls");

  page->localeButton = PageButton(content, "LocaleButton", "game.settings.language");
  // The caption uses the same key as the FAQ page's title, so one translation serves both.
  PageButton(content, "FaqButton", "game.faq.title")->onClick().AddListener([page] { page->OpenFaq(); });
  PageButton(content, "SupportButton", "game.settings.support")->onClick().AddListener([page] { page->SendEmail(); });
  PageButton(content, "GuideButton", "game.settings.guide")->onClick().AddListener([page] {
    page->GoToBegginersGuide();
  });
  PageButton(content, "WebSiteButton", "game.settings.website")->onClick().AddListener([page] { page->GotoWebSait(); });
  PageButton(content, "SocialGroupButton", "game.settings.socialGroup")->onClick().AddListener([page] {
    page->GotoSocialGroup();
  });
  PageButton(content, "CommunityButton", "game.settings.community")->onClick().AddListener([page] {
    page->GotoCommunityChannel();
  });
  // Deleting and resetting pass their own colour instead of the default link colour, which sets
  // them apart from the harmless entries above.
  PageButton(content, "DeleteAccountButton", "game.settings.deleteAccount", S::CloseColor)
      ->onClick()
      .AddListener([page] { page->DelAccountClicked(); });
  PageButton(content, "ResetButton", "game.settings.reset", S::CloseColor)->onClick().AddListener([page] {
    page->OnResetGameClickHandler();
  });
}

// Hands over the function without calling it, so no page is built at this point. It has to run
// before anything asks for the template by name.
void SettingsPageTemplate::Register() { engine::Resources::RegisterTemplate(std::string(Name), Build); }

}  // namespace Tamvire::Game::Views::Pages
