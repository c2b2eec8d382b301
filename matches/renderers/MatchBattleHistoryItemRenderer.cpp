/*
 * Builds a history row and fills it from a match record. Build creates the labels and the logo
 * under an empty object and stores them in the row's handles; SetData then keeps a copy of the
 * record and writes the parts from it. Mine and Rival decide which of the two entries belongs to
 * the signed-in user, and the score, logo, name and tap rest on that choice. The tap reads the
 * stored copy, so it acts on the record last given to SetData.
 */
#include "matches/renderers/MatchBattleHistoryItemRenderer.h"

#include <utility>

#include "data/models/SignedInUser.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiMaterial.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = Pages::MatchStyle;

// A missing goal count becomes an empty string, so 3 goals against an unknown count read "3:" and
// not "3:0".
std::string Goals(const std::optional<int>& goals) { return goals ? std::to_string(*goals) : std::string(); }

// The column takes a share of the row's width: left 0.3 and right 0.4 give it the tenth between
// them. With zero offsets its edges lie on its anchors, so it follows the row's size.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, float left, float right) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({left, 0});
  rect->anchorMax({right, 1});
  rect->offsetMin({0, 0});
  rect->offsetMax({0, 0});
  return rect;
}

}  // namespace

bool MatchBattleHistoryItemRenderer::CanShow(const MatchHistoryDto& data) {
  if (data.Players.size() >= 2) return true;
  engine::Log::Warning("MatchBattleHistoryItemRenderer: a match with " + std::to_string(data.Players.size()) +
                       " clubs has no row");
  return false;
}

const MatchBattleHistoryItemRenderer::MatchPlayerHistoryDto& MatchBattleHistoryItemRenderer::Mine(
    const MatchHistoryDto& data) {
  // Both entries are reached by index, so the caller must have checked that there are two. The
  // second is not tested against the signed-in id; it is what remains when the first does not
  // match.
  return Models::SignedInUser::IsMyUserId(data.Players[0].UserId) ? data.Players[0] : data.Players[1];
}

const MatchBattleHistoryItemRenderer::MatchPlayerHistoryDto& MatchBattleHistoryItemRenderer::Rival(
    const MatchHistoryDto& data) {
  // The same test as in Mine with the results swapped, so the two never return the same entry of a
  // record. The reference points into data and must not outlive it.
  return Models::SignedInUser::IsMyUserId(data.Players[0].UserId) ? data.Players[1] : data.Players[0];
}

std::string MatchBattleHistoryItemRenderer::ScoreText(const MatchHistoryDto& data) {
  const MatchPlayerHistoryDto& mine = Mine(data);
  const MatchPlayerHistoryDto& rival = Rival(data);
  std::string score = Goals(mine.Goals) + ":" + Goals(rival.Goals);
  if (data.IsBullites.value_or(false)) score += "Б";
  // A win needs both counts. 3:2 is green, while 2:2 after a shoot-out reads "2:2Б" in the block
  // colour, whoever won it.
  const bool won = mine.Goals && rival.Goals && *mine.Goals > *rival.Goals;
  return ExtensionMethods::GetUITextColorFormated(score, won ? UISettings::GreenTextColor : UISettings::BlockTextColor);
}

std::string MatchBattleHistoryItemRenderer::TimeText(const MatchHistoryDto& data) {
  if (!data.StartTime) return {};
  const auto text = engine::TextFormat::Format("{0:d.M  HH:mm}", data.StartTime->ToLocalTime());
  return text.ok() ? text.text : std::string();
}

void MatchBattleHistoryItemRenderer::SetData(const MatchHistoryDto& data) {
  // Stored even when the record is too short, so a tap after a refused record cannot open the card
  // of the rival shown before.
  _data = data;
  if (data.Players.size() < 2) {
    // Nothing to compare: the lists give such a record no row (CanShow).
    for (auto* label : {_time.Get(), _score.Get(), _teamName.Get()}) {
      if (label) label->text("");
    }
    return;
  }
  const MatchPlayerHistoryDto& rival = Rival(data);
  if (_time) _time->text(TimeText(data));
  if (_score) _score->text(ScoreText(data));
  // The rival's name is another player's text: its markup is shown, not applied.
  if (_teamName) _teamName->text(engine::EscapeRichText(rival.TeamName));
  auto* settings = Settings::GameSettings::Instance();
  if (_logoImage && settings) {
    // The material is created once per row, on the first fill that finds the settings; later fills
    // only change the sprite.
    if (!_materialSet) {
      _logoImage->material(engine::UiMaterial::Create(settings->HsvShader()));
      _materialSet = true;
    }
    if (rival.LogoId) _logoImage->sprite(settings->GetLogo256(*rival.LogoId, true));
  }
  // Colours the record leaves out keep what the logo showed before.
  if (_logo) {
    if (rival.LogoColor) _logo->ChangeHUE(*rival.LogoColor);
    if (rival.LogoSaturation) _logo->ChangeSaturation(*rival.LogoSaturation);
  }
}

void MatchBattleHistoryItemRenderer::OnPointerClick(engine::PointerEventData*) {
  if (_data.Players.size() < 2) return;
  Pages::PvpMatchPage::OpenTeamCard(Rival(_data).UserId);
}

void MatchBattleHistoryItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({Style::RoomCardSize.x, Style::LineHeight});
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::LineHeight);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<MatchBattleHistoryItemRenderer>();
  using Pages::PageWidgets;
  row->_time = PageWidgets::AddLabel(Place(root, "Time", 0, 0.3f)->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
  engine::RectTransform* logo = Place(root, "Logo", 0.3f, 0.4f);
  auto* image = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  // The logo takes no pointer hits, which leaves a tap over it to the row, where the click handler
  // sits.
  image->raycastTarget(false);
  row->_logoImage = image;
  auto* tuner = logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>();
  tuner->source = image;
  row->_logo = tuner;
  row->_teamName = PageWidgets::AddLabel(Place(root, "Name", 0.4f, 0.8f)->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
  row->_score = PageWidgets::AddLabel(Place(root, "Score", 0.8f, 1)->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
}

}  // namespace Tamvire::Game::Views::Renderers
