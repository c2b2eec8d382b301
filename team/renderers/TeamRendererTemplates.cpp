#include "team/renderers/TeamRendererTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using S = TeamRenderersStyle;

// A rectangle anchored at a point of its parent (fractions), centred there.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot({0.5f, 0.5f});
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

engine::RectTransform* Fill(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  return rect;
}

engine::Image* Picture(engine::RectTransform* rect, engine::Color color = engine::Color::White()) {
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(false);
  return image;
}

engine::Label* Text(engine::RectTransform* rect, float size, engine::TextAnchor align) {
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(size);
  label->color(S::CardTextColor);
  label->alignment(align);
  label->raycastTarget(false);
  return label;
}

}  // namespace

void TeamRendererTemplates::BuildPlayerRenderer(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(S::CardSize);
  auto* card = root.AddComponent<PlayerRenderer>();
  card->_background = Picture(Fill(root, "Background"));
  card->_corner = Picture(Place(root, "Corner", {0, 1}, {S::MarkSize.x / 2, -S::MarkSize.y / 2}, S::MarkSize),
                          S::CornerColor);

  engine::GameObject& glowHolder = Fill(root, "GlowHolder")->gameObject();
  engine::RectTransform* glow = Fill(glowHolder, "Glow");
  Picture(glow, S::GlowColor);
  card->_glow = &glow->gameObject();
  engine::RectTransform* glowShader = Fill(glowHolder, "GlowShader");
  Picture(glowShader, S::GlowColor);
  card->_glowShader = &glowShader->gameObject();
  glow->gameObject().SetActive(false);
  glowShader->gameObject().SetActive(false);

  // Back to front: long hair behind the head, then the head and its parts,
  // the beard and the hair on top.
  engine::GameObject& face = Place(root, "Face", {0.5f, 1}, {0, S::FaceTop - S::FaceSize.y / 2}, S::FaceSize)->gameObject();
  card->_hairLong = Picture(Fill(face, "HairLong"));
  card->_faceBase = Picture(Place(face, "FaceBase", {0.5f, 0.5f}, {0, 0}, {S::FaceSize.x * 0.8f, S::FaceSize.y * 0.85f}));
  card->_oval = Picture(Place(face, "Oval", {0.5f, 0.5f}, {0, -6}, {S::FaceSize.x * 0.6f, S::FaceSize.y * 0.6f}));
  card->_eyes = Picture(Place(face, "Eyes", {0.5f, 0.5f}, {0, 8}, {S::FaceSize.x * 0.4f, 10}));
  card->_nose = Picture(Place(face, "Nose", {0.5f, 0.5f}, {0, -6}, {10, 14}));
  card->_lips = Picture(Place(face, "Lips", {0.5f, 0.5f}, {0, -22}, {24, 6}));
  card->_beard = Picture(Place(face, "Beard", {0.5f, 0}, {0, 14}, {S::FaceSize.x * 0.5f, 16}));
  card->_hair = Picture(Place(face, "Hair", {0.5f, 1}, {0, -10}, {S::FaceSize.x * 0.8f, 20}));

  card->_role = Text(Place(root, "Role", {0.5f, 1}, {0, -14}, {S::CardSize.x, 24}), S::CardSmallFontSize,
                     engine::TextAnchor::MiddleCenter);
  engine::GameObject& numHolder = Place(root, "NumHolder", {1, 1}, {-24, -14}, {44, 24})->gameObject();
  card->_num = Text(Fill(numHolder, "Num"), S::CardFontSize, engine::TextAnchor::MiddleRight);
  card->_family = Text(Place(root, "Family", {0.5f, 0}, {0, 14}, {S::CardSize.x, 24}), S::CardSmallFontSize,
                       engine::TextAnchor::MiddleCenter);

  card->_starGen = engine::Resources::LoadSprite(S::StarGenSprite);
  card->_starExc = engine::Resources::LoadSprite(S::StarExcSprite);
  for (int i = 0; i < S::StarCount; ++i) {
    const float x = (static_cast<float>(i) - (S::StarCount - 1) / 2.0f) * (S::StarSize.x + 4);
    engine::Image* star = Picture(Place(root, "Star" + std::to_string(i), {0.5f, 0}, {x, S::StarsBottom}, S::StarSize));
    star->gameObject().SetActive(false);
    card->_stars.emplace_back(star);
  }

  engine::RectTransform* talent = Place(root, "Talent", {0, 0}, {S::MarkSize.x / 2 + 4, S::MarkSize.y / 2 + 4}, S::MarkSize);
  Picture(talent)->sprite(engine::Resources::LoadSprite(S::TalentStarSprite));
  card->_talentGo = &talent->gameObject();
  card->_talentLevel = Text(Fill(talent->gameObject(), "Level"), S::CardSmallFontSize, engine::TextAnchor::MiddleCenter);
  talent->gameObject().SetActive(false);

  engine::RectTransform* inTeam = Place(root, "InTeam", {1, 0}, {-S::MarkSize.x / 2 - 4, S::MarkSize.y / 2 + 4}, S::MarkSize);
  Picture(inTeam, S::InTeamColor);
  card->_inTeam = &inTeam->gameObject();
  engine::RectTransform* notCame = Place(root, "NotCame", {0.5f, 0.5f}, {0, 0}, S::MarkSize);
  Picture(notCame, S::NotCameColor);
  card->_notCame = &notCame->gameObject();
  notCame->gameObject().SetActive(false);

  engine::RectTransform* season = Place(root, "Season", {0, 1}, {30, -40}, {56, 20});
  Picture(season, S::SeasonBadgeColor);
  card->_seasonGo = &season->gameObject();
  card->_season = Text(Fill(season->gameObject(), "Text"), S::CardSmallFontSize, engine::TextAnchor::MiddleCenter);
  season->gameObject().SetActive(false);

  engine::RectTransform* central = Place(root, "CityCentral", {1, 1}, {-S::MarkSize.x / 2 - 4, -50}, S::MarkSize);
  card->_cityCentral = &central->gameObject();
  card->_cityCentralColor = Picture(Fill(central->gameObject(), "Color"), S::CityMarkColor);
  engine::RectTransform* satellite = Place(root, "CitySatellite", {1, 1}, {-S::MarkSize.x / 2 - 4, -76}, S::MarkSize);
  card->_citySatellite = &satellite->gameObject();
  card->_citySatelliteColor = Picture(Fill(satellite->gameObject(), "Color"), S::CityMarkColor);
  central->gameObject().SetActive(false);
  satellite->gameObject().SetActive(false);
}

void TeamRendererTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::PlayerRendererTemplate), BuildPlayerRenderer);
}

}  // namespace Tamvire::Game::Views::Renderers
