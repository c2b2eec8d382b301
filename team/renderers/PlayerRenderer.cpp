/*
 * Fills one card from whichever record SetData gets: a squad slot, a tour slot or a party captain.
 * The squad slot overload refreshes nearly the whole card through the private setters, while the
 * other two touch fewer parts and leave the rest as they were. Sprites come from the face data of
 * the game settings, and the talent level comes from a card list that one replaceable static
 * source supplies to every renderer. SetCameStatus and SetInTeam add marks that the squad slot
 * overload hides first, so they have to be called after it.
 */
#include "team/renderers/PlayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "game/team/EPSController.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Domain::Models::Enums::Rarity;
using ZRTools::Localization::LocaleManager;

// The source lives in a function static, so it is built on first use and does not depend on the
// order in which other statics are initialised.
std::function<PlayerRenderer::CardList()>& CardsSource() {
  static std::function<PlayerRenderer::CardList()> source;
  return source;
}

// The club's cards as the squad controller of the running root holds them;
// looked up at each drawing, since a reload builds a new controller.
PlayerRenderer::CardList ClubCards() {
  // A missing root or controller gives a null list, which SetTalentFor treats as no talent card.
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* eps = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  return eps != nullptr ? eps->AllAvailableCards : nullptr;
}

// Null while no settings exist; callers then leave the background and face as they are.
const Settings::PlayerFaceData* FaceData() {
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  return settings != nullptr ? &settings->GetFaceData() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

template <class C>
void ShowComponentObject(const engine::Handle<C>& part, bool visible) {
  if (part) part->gameObject().SetActive(visible);
}

// A whole figure, rounded down; absent values print as empty text.
std::string WholeNumber(std::optional<double> value) {
  // Floor rather than a plain cast, so 87.9 prints 87 and -0.5 prints -1.
  if (!value) return {};
  return std::to_string(static_cast<long long>(std::floor(*value)));
}

void Draw(const engine::Handle<engine::Image>& image, std::shared_ptr<const engine::Sprite> sprite) {
  if (!image) return;
  // The object is switched before the sprite is moved away, since the moved pointer could no
  // longer be tested. A null sprite hides the part but leaves its old picture in place.
  image->gameObject().SetActive(sprite != nullptr);
  if (sprite) image->sprite(std::move(sprite));
}

}  // namespace

// An empty function brings back the club's own cards. Cards already drawn keep their level until
// their next SetData.
void PlayerRenderer::SetCardsSource(std::function<CardList()> source) { CardsSource() = std::move(source); }

void PlayerRenderer::SetData(const ISlotPlayer& slotPlayer, bool isOnField) {
  // Hidden first, so that a card reused for another player does not keep the marks of the last
  // one.
  Show(_inTeam, false);
  Show(_seasonGo, false);
  const bool isStaff = slotPlayer.IsStuff();
  const Rarity rarity = slotPlayer.Rarity();
  if (!isStaff && _num) {
    // A captain shows the sign set by SetCap in place of a rating.
    if (slotPlayer.IsCaptain()) {
      SetCap();
    } else {
      std::optional<double> figure = slotPlayer.Rating();
      // Excellence ratings are brought down to a scale that starts at 100: 999999 or less gives
      // 100, 1000000 gives 100 and 1000005 gives 105. A missing rating stays missing and prints as
      // empty text.
      if (figure && rarity == Rarity::Excellence) figure = *figure < 1000000 ? 100.0 : *figure - 999900;
      _num->text(WholeNumber(figure));
    }
  }
  SetNumberHolder(!isStaff);
  SetTalentFor(slotPlayer.Id());
  SetStars(slotPlayer.PlatinumStudy(), rarity);
  SetCityMarks(slotPlayer);
  SetRoleText(slotPlayer.Role());
  // Either tour value alone is enough for the platinum background. The stars and the number still
  // follow the player's real rarity.
  const bool tour = slotPlayer.Tour().has_value() || slotPlayer.TourNumber().has_value();
  if (const auto* face = FaceData(); face != nullptr && _background)
    _background->sprite(face->GetBackground(tour ? Rarity::Platinum : rarity, isStaff));
  // A captain of Excellence rarity still gets the layered face, because the single-picture form is
  // refused for captains here.
  SetFace(isStaff, rarity == Rarity::Excellence && !slotPlayer.IsCaptain(), slotPlayer.FaceOval(),
          slotPlayer.FaceHair(), slotPlayer.FaceEyes(), slotPlayer.FaceNose(), slotPlayer.FaceBeard(),
          slotPlayer.FaceLips(), slotPlayer.FaceColor());
  // An MVP shows one of two glows, _glow off the field and _glowShader on it. Both are switched
  // off first, so moving a card between the two places never leaves both lit.
  const bool mvp = slotPlayer.GivenAsMVP();
  if (_glow) {
    _glow->SetActive(false);
    if (mvp && !isOnField) {
      // A child of an inactive object stays invisible, so the holder is woken along with the glow.
      if (engine::GameObject* holder = _glow->parent()) holder->SetActive(true);
      _glow->SetActive(true);
    }
  }
  if (_glowShader) {
    _glowShader->SetActive(false);
    if (mvp && isOnField) {
      if (_glow) {
        if (engine::GameObject* holder = _glow->parent()) holder->SetActive(true);
      }
      _glowShader->SetActive(true);
    }
  }
}

// Draws no face, stars, talent level or city marks; these parts keep the state they had. The
// background is always the platinum one.
void PlayerRenderer::SetData(const ITourSlotRenderer& slotPlayer, bool isMvp) {
  Show(_inTeam, false);
  const bool isStaff = slotPlayer.IsStuff();
  if (_num) {
    _num->text(WholeNumber(slotPlayer.Rating()));
    // Hides the label itself, while the squad slot overload hides the label's parent through
    // SetNumberHolder.
    _num->gameObject().SetActive(!isStaff);
  }
  SetRoleText(slotPlayer.Role());
  if (_family) {
    _family->text(engine::TextCase::ToUpperInvariant(slotPlayer.Nickname()));
    // The strip behind the nickname goes with it.
    if (engine::GameObject* strip = _family->gameObject().parent()) strip->SetActive(!slotPlayer.Nickname().empty());
  }
  if (const auto* face = FaceData(); face != nullptr && _background)
    _background->sprite(face->GetBackground(Rarity::Platinum, isStaff));
  if (isMvp) Show(_glow, true);
}

void PlayerRenderer::SetData(const Network::Data::DataModels::Party::CaptainPartyPlayerDto& slotPlayer) {
  SetCap();
  SetRarity(slotPlayer.Rarity);
  // UnpackFace yields the parts in a different order from the one SetFace takes. They are matched
  // by name here, so keep the names in step with both when either order changes.
  const auto [oval, lips, hair, beard, eyes, nose, color] = ExtensionMethods::UnpackFace(slotPlayer.Face);
  SetFace(oval, hair, eyes, nose, beard, lips, color, slotPlayer.Role);
  // Hides the talent object, as no talent level is read for a party captain.
  SetTalentCard(std::nullopt);
  SetStars(slotPlayer.PlatinumStudy, slotPlayer.Rarity);
}

void PlayerRenderer::SetFace(bool isStaff, bool isExcellence, int fOval, int hair, int eyes, int nose, int beard,
                             int lips, int hairColor) {
  // An oval of -1 means there is no face to draw, and the parts stay as they are.
  if (fOval == -1) return;
  const Settings::PlayerFaceData* face = FaceData();
  if (face == nullptr) return;
  // Switches the components, not their objects, so this works independently of Draw, which hides
  // an object for want of a sprite. The layers come back when the card is next given an ordinary
  // face.
  for (const auto* part : {&_oval, &_eyes, &_nose, &_lips, &_hair, &_hairLong, &_beard}) {
    if (*part) (*part)->enabled(!isExcellence);
  }
  if (isExcellence) {
    // The whole Excellence face is one picture chosen by the oval number; the ordinary base below
    // is chosen by the staff flag instead.
    Draw(_faceBase, face->GetFaceBase(fOval));
    return;
  }
  Draw(_faceBase, face->GetFaceBase(isStaff));
  Draw(_oval, face->GetFaceOval(fOval));
  Draw(_eyes, face->GetFaceEye(eyes));
  Draw(_nose, face->GetFaceNose(nose));
  Draw(_lips, face->GetFaceLips(lips));
  const engine::Color tint = face->GetFaceHairColor(hairColor);
  // The beard and both hair layers share one tint, but each keeps its own alpha.
  for (const auto* part : {&_beard, &_hairLong, &_hair}) {
    if (*part) {
      engine::Color c = tint;
      c.a = (*part)->color().a;
      (*part)->color(c);
    }
  }
  Draw(_beard, face->GetFaceBeard(beard));
  // One hair style can fill the layer in front, the long one or both. A null style or a missing
  // sprite hides the layer concerned.
  const Settings::PlayerFaceHairData* style = face->GetFaceHairs(hair);
  Draw(_hair, style != nullptr ? style->Hair : nullptr);
  Draw(_hairLong, style != nullptr ? style->HairLong : nullptr);
}

void PlayerRenderer::SetFace(int fOval, int hair, int eyes, int nose, int beard, int lips, int hairColor,
                             Role role) {
  SetRoleText(role);
  SetFace(false, false, fOval, hair, eyes, nose, beard, lips, hairColor);
}

void PlayerRenderer::SetCap() {
  if (_num) _num->text("\u00A9");
}

void PlayerRenderer::SetRarity(Rarity rarity) {
  if (const auto* face = FaceData(); face != nullptr && _background)
    _background->sprite(face->GetBackground(rarity, false));
}

void PlayerRenderer::SetTalentCard(std::optional<int> talentCard) {
  // No value hides the object, 0 shows it with empty text and 3 shows it with "3".
  Show(_talentGo, talentCard.has_value());
  if (talentCard && _talentLevel) _talentLevel->text(*talentCard < 1 ? std::string() : std::to_string(*talentCard));
}

void PlayerRenderer::SetDark(bool isDark, bool fast) {
  const engine::Color target = isDark ? _darkColor : engine::Color::White();
  // Parts absent from the layout come in as null and are skipped below. The talent star has no
  // handle of its own in the layout, hence the lookup.
  std::vector<engine::Graphic*> parts = {_background.Get(), _corner.Get(), _faceBase.Get(), _oval.Get(),
                                         _hair.Get(),       _hairLong.Get(), _eyes.Get(),   _nose.Get(),
                                         _beard.Get(),      _lips.Get(),     _role.Get(),   _num.Get(),
                                         _family.Get(),     TalentStar(),    _talentLevel.Get()};
  for (engine::Graphic* part : parts) {
    if (part == nullptr) continue;
    engine::Color end = target;
    end.a = part->color().a;
    // Tweens under this object's id are stopped in both cases, so a fade still running cannot
    // overwrite a colour that is set at once.
    engine::TweenManager::Instance().Kill(part->gameObject().Id());
    if (fast) {
      part->color(end);
    } else {
      engine::TweenColor(part, end, kDarkFadeSeconds)->SetUpdate(true);
    }
  }
}

// Works as a threshold only: 0.5 fades to the dark colour, while 0.8 and above fade back to white.
// No part becomes more transparent.
void PlayerRenderer::SetAlpha(float a) { SetDark(a < 0.8f, false); }

void PlayerRenderer::SetCameStatus(bool isCame, std::optional<int> seasonNum) {
  // The darkening depends on the overlay, so a layout without _notCame is not dimmed here.
  if (_notCame) {
    _notCame->SetActive(!isCame);
    SetDark(!isCame, true);
  }
  // Without a number the badge keeps its state rather than being hidden.
  if (seasonNum && _seasonGo) {
    _seasonGo->SetActive(true);
    if (_season) _season->text(LocaleManager::Instance().GetText("season.badge", {*seasonNum}));
  }
}

void PlayerRenderer::SetInTeam(bool inTeam) { Show(_inTeam, inTeam); }

void PlayerRenderer::SetRoleText(Role role) {
  if (!_role) return;
  _role->text(LocaleManager::Instance().GetText("jqw.players.state." + data::json::EnumToString(role)));
  // The strip along the card's top is one line high and grows to two for a
  // role name that wraps, so that it covers no more of the face than needed.
  if (auto* strip = engine::RectTransform::Of(_role->gameObject().parent())) {
    using S = TeamRenderersStyle;
    // Has to follow the new text, since both this test and the preferred height below read the
    // label.
    strip->gameObject().SetActive(!_role->text().empty());
    const float height = std::max(S::CardRoleSize.y, std::ceil(_role->preferredHeight()) + S::CardRolePadding);
    strip->sizeDelta({S::CardRoleSize.x, height});
    // With a centred pivot, moving down by half the height keeps the top edge in place, so the
    // strip grows downwards only: a height of 40 puts it at -20.
    strip->anchoredPosition({0, -height / 2});
  }
}

void PlayerRenderer::SetNumberHolder(bool visible) {
  if (_num) {
    if (engine::GameObject* holder = _num->gameObject().parent()) holder->SetActive(visible);
  }
}

void PlayerRenderer::SetStars(std::optional<int> platinumStudy, Rarity rarity) {
  const int level = platinumStudy.value_or(0);
  const auto& colors = Game::UISettings::PlatinumStudyColors;
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    engine::Image* star = _stars[i].Get();
    if (star == nullptr) continue;
    // A missing study level counts as 0 and hides the whole row.
    if (level == 0) {
      star->gameObject().SetActive(false);
      continue;
    }
    // Ordinary levels run in tiers of five, each with its own colour and starting again from one
    // star. Level 5 lights five stars, level 6 lights one in the next colour and level 12 lights
    // two in the third. Excellence has no tiers: its base stays 1, so level 7 lights seven stars
    // if the row has that many.
    int base = 1;
    engine::Color tint = engine::Color::White();
    std::shared_ptr<const engine::Sprite> picture = _starGen;
    if (rarity == Rarity::Excellence) {
      picture = _starExc;
    } else if (level > 10) {
      tint = colors[2];
      base = 11;
    } else if (level > 5) {
      tint = colors[1];
      base = 6;
    } else {
      tint = colors[0];
    }
    star->color(tint);
    if (picture) star->sprite(picture);
    star->gameObject().SetActive(level - base >= static_cast<int>(i));
  }
}

void PlayerRenderer::SetCityMarks(const ISlotPlayer& slotPlayer) {
  // Both mark objects are needed; with either one absent, neither is touched.
  if (!_cityCentral || !_citySatellite) return;
  const auto mark = [](const engine::Handle<engine::GameObject>& object, const engine::Handle<engine::Image>& tint,
                       std::optional<int> number, int entries, int perEntry) {
    bool shown = false;
    if (number) {
      // The range check also guards the colour index, which must stay within the four entries of
      // _citySlotColors. Numbers outside it hide the mark and are logged.
      if (*number >= 1 && *number <= entries * perEntry) {
        shown = true;
        // Rounds up to the group, then counts from zero: with four per entry, 1 to 4 give colour
        // 0, 5 gives (5 + 3) / 4 - 1 = 1 and 16 gives 3. With one per entry it is simply the
        // number less one.
        if (tint) tint->color(_citySlotColors[static_cast<std::size_t>((*number + perEntry - 1) / perEntry - 1)]);
      } else {
        engine::Log::Warning("PlayerRenderer: no city mark for {}", *number);
      }
    }
    object->SetActive(shown);
  };
  mark(_cityCentral, _cityCentralColor, slotPlayer.CityEchelon(), 4, 1);
  mark(_citySatellite, _citySatelliteColor, slotPlayer.CitySlot(), 4, 4);
}

void PlayerRenderer::SetTalentFor(const engine::Guid& playerId) {
  std::optional<int> level;
  bool found = false;
  const auto& source = CardsSource();
  // A source that is set but returns null does not fall back to the club's cards. The local
  // pointer keeps the list alive during the search.
  if (const CardList cards = source ? source() : ClubCards()) {
    for (const auto& card : *cards) {
      // Only an Excellence card tied to this player counts, and the first match wins.
      if (card && card->Rarity == Rarity::Excellence && card->PlayerId && *card->PlayerId == playerId) {
        level = card->Level;
        found = true;
        break;
      }
    }
  }
  // A talent card without a level still shows its object, with an empty level.
  SetTalentCard(found ? std::optional<int>(level.value_or(0)) : std::nullopt);
}

engine::Image* PlayerRenderer::TalentStar() {
  // The flag is separate from the handle so that an object without an image is searched only once.
  // It stays false while _talentGo is unset, so a handle assigned later is still looked up.
  if (!talentStarLooked_ && _talentGo) {
    talentStar_ = _talentGo->GetComponent<engine::Image>();
    talentStarLooked_ = true;
  }
  return talentStar_.Get();
}

}  // namespace Tamvire::Game::Views::Renderers
