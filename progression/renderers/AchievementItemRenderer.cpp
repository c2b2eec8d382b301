/*
 * Shows one achievement as a row with its name, its reward panels and a progress bar. Build
 * creates the widgets, Awake hides the reward panels, and SetModel fills the row and switches on
 * the money and gold panels that have something to show. FillOf and ProgressTextOf derive the bar
 * and its text from the model alone. The row keeps the model, so UpdateLanguageFields can write
 * the name again without a new SetModel.
 */
#include "progression/renderers/AchievementItemRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;

// Changes only the ASCII letters a to z, whatever the locale; digits, underscores and the bytes of
// multibyte characters pass through.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void Show(UI::Components::TextIconControl* panel, bool on) {
  if (panel) panel->gameObject().SetActive(on);
}

// Makes a reward panel with an icon on the left and a value beside it. Without game settings the
// icon simply gets no sprite, and the value can still be set.
UI::Components::TextIconControl* Panel(engine::GameObject& parent, std::string name, float x,
                                       Settings::IconsEnum icon) {
  engine::RectTransform* holder = Parts::Place(parent, std::move(name), {0, 0.5f}, {x, 0}, Style::PanelSize);
  auto* control = holder->gameObject().AddComponent<UI::Components::TextIconControl>();
  control->_icon = Parts::Picture(Parts::Place(holder->gameObject(), "Icon", {0, 0.5f}, {Style::IconSize.x / 2, 0}, Style::IconSize));
  if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) control->_icon->sprite(settings->GetIcon(icon));
  control->_label = Parts::Text(Parts::Place(holder->gameObject(), "Value", {0, 0.5f}, {Style::IconSize.x + 50, 0}, {100, 50}),
                                Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
  return control;
}

}  // namespace

void AchievementItemRenderer::Awake() {
  Show(expPanel, false);
  Show(moneyPanel, false);
  Show(fanspanel, false);
  Show(goldPanel, false);
  if (hallItemLabel) {
    hallItemLabel->gameObject().SetActive(false);
    hallItemLabel->color(UISettings::GreenTextColor.ToColor());
  }
}

// The share of the goal reached, from 0 to 1: 30 of 120 gives 0.25, and 150 of 120 is clamped to
// 1. Without a target, EndlessScale serves as the goal. A goal of 0 or less gives 0, which also
// avoids a division by zero.
float AchievementItemRenderer::FillOf(const AchievementModel& model) {
  const double goal = model.Target ? static_cast<double>(*model.Target) : Style::EndlessScale;
  if (goal <= 0) return 0;
  return static_cast<float>(std::clamp(static_cast<double>(model.CurVal) / goal, 0.0, 1.0));
}

// Unlike the bar, the text is not clamped, so 150 of 120 keeps both numbers. An achievement
// without a target shows EndlessGoal in the goal's place, and a failed format gives an empty text.
std::string AchievementItemRenderer::ProgressTextOf(const AchievementModel& model) {
  const auto text = model.Target ? engine::TextFormat::Format(Style::ProgressFormat, model.CurVal, *model.Target)
                                 : engine::TextFormat::Format(Style::ProgressFormat, model.CurVal, Style::EndlessGoal);
  return text.ok() ? text.text : std::string();
}

void AchievementItemRenderer::SetModel(std::shared_ptr<AchievementModel> model) {
  _model = std::move(model);
  // A null model is stored but leaves the row's widgets as they were; later language updates then
  // do nothing.
  if (!_model) return;
  UpdateLanguageFields();
  Show(expPanel, false);
  // A missing reward counts as 0 of both, which hides the two panels. This matters when a row is
  // given a new model, as the last one may have left them on.
  const int money = _model->Reward ? _model->Reward->Money : 0;
  const int gold = _model->Reward ? _model->Reward->Gold : 0;
  Show(moneyPanel, money > 0);
  Show(goldPanel, gold > 0);
  if (moneyPanel && money > 0) moneyPanel->SetText(money);
  if (goldPanel && gold > 0) goldPanel->SetText(gold);
  if (progress) {
    // The previous tween is stopped first, or two of them would write different fills to the same
    // image when models follow each other quickly.
    if (fillTween_) fillTween_->Kill();
    fillTween_ = engine::TweenFillAmount(progress, FillOf(*_model), Style::FillSeconds);
  }
  if (progressText) progressText->text(ProgressTextOf(*_model));
}

void AchievementItemRenderer::UpdateLanguageFields() {
  if (!_model || !achievementLabel) return;
  // Only the type is put in upper case, not the suffix: a type of "win" looks up
  // "WIN_achievement".
  achievementLabel->text(ZRTools::Localization::LocaleManager::Instance().GetText(Upper(_model->Type) + "_achievement"));
}

void AchievementItemRenderer::PlayAppear(float delay) {
  // The row is shrunk at once, before the delay begins, so it stays out of sight until its turn.
  // Rows given delays of 0, 0.1 and 0.2 appear one after another.
  gameObject().localScale({0, 0, 1});
  engine::TweenScale(&gameObject(), {1, 1, 1}, Style::AppearSeconds)->SetDelay(delay);
}

void AchievementItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, Style::AchievementRowHeight});
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<AchievementItemRenderer>();
  row->achievementLabel = Parts::Text(Parts::Place(root, "Label", {0, 1}, {330, -40}, {620, 60}), Style::FontSize,
                                      engine::TextAnchor::MiddleLeft);
  row->hallItemLabel = Parts::Text(Parts::Place(root, "HallItem", {1, 1}, {-170, -40}, {300, 60}), Style::SmallFontSize,
                                   engine::TextAnchor::MiddleRight);
  engine::RectTransform* awards = Parts::Place(root, "Awards", {0, 0.5f}, {330, 0}, {620, Style::PanelSize.y});
  // The panels have fixed places 160 units apart, so hiding one leaves its gap and does not move
  // the others.
  row->expPanel = Panel(awards->gameObject(), "Exp", 80, Settings::IconsEnum::Exp);
  row->moneyPanel = Panel(awards->gameObject(), "Money", 240, Settings::IconsEnum::Money);
  row->fanspanel = Panel(awards->gameObject(), "Fans", 400, Settings::IconsEnum::Fans);
  row->goldPanel = Panel(awards->gameObject(), "Gold", 560, Settings::IconsEnum::Gold);
  engine::RectTransform* bar = Parts::Place(root, "Progress", {0.5f, 0}, {0, 35}, {940, 40});
  Parts::Picture(bar, Style::Background);
  engine::RectTransform* fill = Parts::Fill(bar->gameObject(), "Fill");
  row->progress = Parts::Picture(fill, Style::Fill);
  // The image must be of the Filled type for the fill amount to cut it; it starts at 0, so a new
  // row shows an empty bar until SetModel.
  row->progress->type(engine::Image::Type::Filled);
  row->progress->fillAmount(0);
  row->progressText = Parts::Text(Parts::Fill(bar->gameObject(), "Text"), Style::SmallFontSize, engine::TextAnchor::MiddleCenter);
}

}  // namespace Tamvire::Game::Views::Renderers
