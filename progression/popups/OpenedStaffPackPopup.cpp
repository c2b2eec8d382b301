/*
 * Fills a popup with one row per granted record and decides whether the rows appear at once or
 * after a timed reveal. The typed SetData forms wrap their arguments in one OpenedStaffPackData,
 * which UpdateData reads back from _data to choose a layout. FillRows and FillX10 turn records
 * into a text and a deferred drawing function, and AddRow builds the row from them. StartReveal
 * must run after the rows exist, because it hides their container and schedules its return.
 * closable_ ties the paths together: the timed ones clear it first and a timer sets it again,
 * while OnCloseTap obeys it.
 */
#include "progression/popups/OpenedStaffPackPopup.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <tuple>

#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TrainerDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/SlotPlayerView.h"
#include "engine/core/Resources.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using S = ProgressionPopupsStyle;
using Rarity = JQW::Domain::Models::Enums::Rarity;
namespace Parts = Views::Renderers::TemplateParts;

// The value is the single argument put into the localised text that the key names.
std::string RowText(std::string_view key, int value) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, {value});
}

// Consumables carry no static id; their rarity tells them apart.
template <class Record>
int RarityOf(const Record& record) {
  // A missing rarity becomes 0, so the row still gets a text.
  return record.Rarity ? static_cast<int>(*record.Rarity) : 0;
}

// Null entries count too, unlike in Unhidden; a missing list counts as empty.
template <class List>
std::size_t SizeOf(const List& list) {
  return list ? list->size() : 0;
}

// An item carrying IsHidden at all, false included, stays out of the reveal.
template <class List>
std::size_t Unhidden(const List& list) {
  // The filter matches the one in Each with unhiddenOnly set, so this count equals the number of
  // rows drawn. Change both together, or LayoutOf will choose a layout for a different number of
  // rows.
  if (!list) return 0;
  return static_cast<std::size_t>(
      std::count_if(list->begin(), list->end(), [](const auto& item) { return item && !item->IsHidden.has_value(); }));
}

// Hands each record over twice: as a reference for reading its fields and as the shared pointer,
// which a picture function can keep. The record type needs an IsHidden member even when
// unhiddenOnly is false, because the test is compiled either way.
template <class List, class Show>
void Each(const List& list, bool unhiddenOnly, const Show& show) {
  if (!list) return;
  for (const auto& record : *list) {
    if (!record || (unhiddenOnly && record->IsHidden.has_value())) continue;
    show(*record, record);
  }
}

// Skips null entries only and asks nothing of IsHidden, so people are shown whatever the
// consumable filter says.
template <class List, class Show>
void EachPerson(const List& list, const Show& show) {
  if (!list) return;
  for (const auto& record : *list) {
    if (record) show(*record, record);
  }
}

// The closed pack starts over the rectangle it was opened from (screen
// coordinates); without one it starts where the layout put it.
void PlaceAt(engine::RectTransform& pack, const engine::Rect& from) {
  // Both sides must be empty for the rectangle to count as absent; one positive side is enough to
  // use its centre.
  if (from.width <= 0 && from.height <= 0) return;
  auto* parent = engine::RectTransform::Of(pack.gameObject().parent());
  engine::Vector2 local;
  if (!parent || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, from.center(), nullptr, local)) {
    return;
  }
  // The local point counts from the parent's pivot, the anchored position
  // from the pack's anchor.
  const engine::Rect area = parent->rect();
  // Finds the anchor in the parent's local space. With a parent rectangle from x = -540, 1080
  // wide, an anchor of 0.5 lies at 0, so a local x of 120 stays 120; an anchor of 0 lies at -540
  // and gives 660. Only anchorMin is read, so the pack's two anchors are taken to coincide.
  const engine::Vector2 anchor{area.x + pack.anchorMin().x * area.width, area.y + pack.anchorMin().y * area.height};
  pack.anchoredPosition({local.x - anchor.x, local.y - anchor.y});
}

// A row's picture sits just before its left edge, clear of the text,
// scaled to the row's height.
void FitLeft(engine::GameObject& picture, engine::Vector2 size) {
  // The pivot on the picture's right edge makes it extend leftwards from the row, whatever its
  // scale. Scaling by height keeps the proportions: a picture twice as tall as the row is drawn at
  // 0.5. size.y must not be zero.
  auto* rect = engine::RectTransform::Of(&picture);
  if (!rect) return;
  const float scale = S::RowHeight / size.y;
  rect->anchorMin({0, 0.5f});
  rect->anchorMax({0, 0.5f});
  rect->pivot({1, 0.5f});
  rect->anchoredPosition({-S::RowPictureGap, 0});
  picture.localScale({scale, scale, 1});
}

// A row's picture is a thumbnail: its own texts would be too small to read,
// and the row's text names the record.
void HideTexts(engine::GameObject& picture) {
  // Searches below the picture only, so the label on the row itself stays visible.
  for (engine::Label* label : picture.GetComponentsInChildren<engine::Label>(true)) label->enabled(false);
}

// The person's card as the team page draws it, off the field.
void ShowPerson(engine::GameObject& row, const Network::Data::Interfaces::ISlotPlayer& person) {
  // If the template yields no card, the row keeps its text and has no picture. Texts are hidden
  // last, so labels that exist only after SetData are caught too.
  auto card = engine::Resources::Instantiate<Views::Renderers::PlayerRenderer>(
      Views::Renderers::TeamRenderersStyle::PlayerRendererTemplate, &row);
  if (!card) return;
  FitLeft(card->gameObject(), Views::Renderers::TeamRenderersStyle::CardSize);
  card->SetData(person, false);
  HideTexts(card->gameObject());
}

// Drawing waits until AddRow has a row to draw into. The captured shared pointer keeps the record
// alive until then, which matters in FillX10, where people are sorted before any row exists.
template <class Record>
std::function<void(engine::GameObject&)> PersonCard(const std::shared_ptr<Record>& record) {
  return [record](engine::GameObject& row) { ShowPerson(row, Network::Data::SlotPlayerView<Record>(record)); };
}

// A consumable's icon as the team page draws it.
template <class Record>
std::function<void(engine::GameObject&)> ItemIcon(const std::shared_ptr<Record>& record) {
  // Captures the shared pointer by value for the same reason as PersonCard; the view made from it
  // is shared as well.
  return [record](engine::GameObject& row) {
    auto icon = engine::Resources::Instantiate<Views::Renderers::ConsumablesIconRenderer>(
        Views::Renderers::TeamRenderersStyle::ConsumablesIconTemplate, &row);
    if (!icon) return;
    FitLeft(icon->gameObject(), Views::Renderers::TeamRenderersStyle::IconSize);
    icon->SetData(std::make_shared<Network::Data::ConsumableItemView<Record>>(record));
    HideTexts(icon->gameObject());
  };
}

}  // namespace

// Maps each rarity to its table index by hand, so the colour table must hold at least six entries
// in this order. Platinum and Excellence share the last one.
engine::Color OpenedStaffPackPopup::RarityColor(Rarity rarity) {
  const auto& colors = UISettings::PlayersEffectColors;
  switch (rarity) {
    case Rarity::Gray: return colors[0];
    case Rarity::Green: return colors[1];
    case Rarity::Blue: return colors[2];
    case Rarity::Yellow: return colors[3];
    case Rarity::Violet: return colors[4];
    case Rarity::Platinum:
    case Rarity::Excellence: return colors[5];
    default:
      // Marker rarities (empty slots, level marks) have no colour of their own.
      return engine::Color::White();
  }
}

// This sum decides between the Single and ManyCards layouts. Three cards and two contracts without
// IsHidden give 5; if one of them carries IsHidden, even as false, the sum is 4.
std::size_t OpenedStaffPackPopup::ShownConsumables(const PackDto& pack) {
  return Unhidden(pack.Cards) + Unhidden(pack.Contracts) + Unhidden(pack.Equipments);
}

// People are tested first, so two players with seven cards give ManyPlayers. Each list is judged
// alone: one player and one trainer do not make several people, and the consumables then decide.
OpenedStaffPackPopup::Layout OpenedStaffPackPopup::LayoutOf(const PackDto& pack) {
  if (SizeOf(pack.Players) > 1 || SizeOf(pack.Presidents) > 1 || SizeOf(pack.Trainers) > 1) return Layout::ManyPlayers;
  return ShownConsumables(pack) >= 5 ? Layout::ManyCards : Layout::Single;
}

void OpenedStaffPackPopup::Awake() {
  // The listeners hold a handle and test it, so a tap that arrives when the popup is gone does
  // nothing.
  const engine::Handle<OpenedStaffPackPopup> self(this);
  if (auto& no = _basePopupControls.noButton) {
    no->onClick().AddListener([self] {
      if (self) self->OnCloseTap();
    });
  }
  for (const engine::Handle<engine::Button>& closer : _overlayClosers) {
    if (!closer) continue;
    closer->onClick().AddListener([self] {
      if (self) self->OnCloseTap();
    });
  }
}

bool OpenedStaffPackPopup::CanClose() const { return closable_; }

// Keeps the flag and the buttons in step. Go through here rather than setting closable_ directly,
// or the buttons would show a state that OnCloseTap does not follow.
void OpenedStaffPackPopup::SetClosable(bool closable) {
  closable_ = closable;
  for (const engine::Handle<engine::Button>& closer : _overlayClosers) {
    if (closer) closer->interactable(closable);
  }
  if (auto& no = _basePopupControls.noButton) no->interactable(closable);
}

void OpenedStaffPackPopup::FadeIn(float seconds) {
  auto* shade = gameObject().GetComponent<engine::Image>();
  if (!shade) return;
  engine::Color colour = shade->color();
  // The target comes from the style and not from the image, whose alpha may be part way through an
  // earlier fade. Reading it there would make a repeated filling end too faint.
  const float alpha = S::ShadeColor.a;
  colour.a = 0;
  shade->color(colour);
  engine::TweenFade(shade, alpha, seconds)->SetUpdate(true);
}

void OpenedStaffPackPopup::SoftFade() {
  engine::CanvasGroup* group = _softMask.Get();
  if (!group) return;
  // Alpha belongs to the group, so rows added after this call fade in with the rest; FillX10
  // relies on that.
  group->alpha(0);
  engine::TweenFade(group, 1, S::FadeSeconds)->SetUpdate(true);
}

void OpenedStaffPackPopup::AnimateStars(bool fromZero) {
  if (!_content) return;
  // One generator serves all calls and is seeded once, on first use.
  static std::minstd_rand random{std::random_device{}()};
  std::uniform_real_distribution<float> seconds(S::StarMinSeconds, S::StarMaxSeconds);
  for (auto* card : _content->gameObject().GetComponentsInChildren<Views::Renderers::PlayerRenderer>(true)) {
    for (const auto& star : card->_stars) {
      engine::RectTransform* rect = star ? engine::RectTransform::Of(&star->gameObject()) : nullptr;
      if (!rect) continue;
      engine::GameObject* object = &rect->gameObject();
      // Each star draws its own length, which its move and its growth share, so it reaches its
      // place and its full size together.
      const float length = seconds(random);
      if (fromZero) {
        // The home position must be read before the star is moved. A star at (30, 5) starts at (0,
        // 5) and flies back to x = 30.
        const engine::Vector2 home = rect->anchoredPosition();
        rect->anchoredPosition({0, home.y});
        object->localScale({0, 0, 1});
        engine::TweenAnchorPos(rect, home, length)->SetEase(engine::Ease::OutCubic).SetUpdate(true);
      }
      // The pulse starts when the growth ends, by which time ClearRows may have destroyed the
      // star, hence a handle and not the raw pointer.
      engine::Handle<engine::GameObject> handle(object);
      engine::TweenScale(object, {1, 1, 1}, length)
          ->SetEase(engine::Ease::OutCubic)
          .SetUpdate(true)
          .OnComplete([handle] {
            if (handle) engine::TweenPunchScale(handle.Get(), S::StarPulse, S::StarPulseSeconds)->SetUpdate(true);
          });
    }
  }
}

// Checks the flag itself, so a tap is refused even if a button has been left interactable.
void OpenedStaffPackPopup::OnCloseTap() {
  if (closable_) HidePopup();
}

// UpdateData reads this flag while filling, so setting it afterwards does not stop a reveal
// already started. It is never set back to false, so later fillings of the same popup skip the
// reveal as well.
OpenedStaffPackPopup& OpenedStaffPackPopup::DisableConsumablesEffect() {
  _disableEffect = true;
  return *this;
}

// The strip appears at once, but the person's card is hidden only when UpdateData has built its
// row, so this must come before the filling.
OpenedStaffPackPopup& OpenedStaffPackPopup::ShowVoucher() {
  _hidePlayerCard = true;
  if (_cityGo) _cityGo->SetActive(true);
  if (_cityVoucher) _cityVoucher->SetActive(true);
  return *this;
}

// An absent amount differs from zero: 0 is shown as "0", while an absent one leaves its part of
// the strip untouched. With neither given, the strip is not switched on.
OpenedStaffPackPopup& OpenedStaffPackPopup::ShowCityCurrencies(std::optional<int> money, std::optional<int> fans) {
  if (!money && !fans) return *this;
  if (_cityGo) _cityGo->SetActive(true);
  if (money) {
    if (_cityCur) _cityCur->SetActive(true);
    if (_cityCurVal) _cityCurVal->text(std::to_string(*money));
  }
  if (fans) {
    if (_cityFans) _cityFans->SetActive(true);
    if (_cityFansVar) _cityFansVar->text(std::to_string(*fans));
  }
  return *this;
}

void OpenedStaffPackPopup::SetData(int pack, engine::Rect from, std::shared_ptr<PackDto> dto) {
  // Wrapping the data in std::any selects the overload inherited from BasePopup.
  SetData(std::any(OpenedStaffPackData{pack, from, std::move(dto), nullptr}));
}

void OpenedStaffPackPopup::SetDataTalents(engine::Rect from, std::shared_ptr<PackDto> pack) {
  // The fill value sends UpdateData to the talents branch, whatever else the pack contains.
  SetData(std::any(OpenedStaffPackData{2, from, std::move(pack), nullptr, OpenedStaffPackData::Fill::Talents}));
}

void OpenedStaffPackPopup::SetDataX10(std::shared_ptr<PackDto> dto) {
  // The rectangle stays empty because only StartReveal reads it, and a ten-pack never gets there.
  SetData(std::any(OpenedStaffPackData{2, {}, std::move(dto), nullptr, OpenedStaffPackData::Fill::X10}));
}

void OpenedStaffPackPopup::SetDataMVP(std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> mvp) {
  // With a null player the pack is null too, so UpdateData ends in the None layout.
  SetData(std::any(OpenedStaffPackData{0, {}, nullptr, std::move(mvp)}));
}

// The pop orders go even when there is no container, since AddRow records them without one too.
void OpenedStaffPackPopup::ClearRows() {
  popOrder_.clear();
  if (!_content) return;
  for (engine::GameObject* row : _content->gameObject().Children()) engine::Destroy(row);
}

// Branches in a fixed order: MVP player, missing pack, fill kind, then the layout of the contents.
// Each branch must leave the popup closable, now or through a timer.
void OpenedStaffPackPopup::UpdateData() {
  // The pointer form of any_cast gives null for empty or foreign data instead of throwing.
  // Returning here, before ClearRows, leaves the earlier rows in place.
  const auto* data = std::any_cast<OpenedStaffPackData>(&_data);
  if (data == nullptr) {
    engine::Log::Warning("OpenedStaffPackPopup: the data is no opened pack");
    return;
  }
  ClearRows();
  steps_.clear();
  if (data->disableEffect) _disableEffect = true;
  if (_panel) _panel->color(data->style == 1 ? S::BluePackColor : data->style == 2 ? S::RedPackColor : S::PanelColor);
  if (data->mvp) {
    layout_ = Layout::MVP;
    SetClosable(true);
    FadeIn(S::FadeSeconds);
    // The lambda copies the shared pointer, so it does not depend on the data object staying in
    // _data.
    AddRow(RowText(S::PlayerRowKey, data->mvp->StaticId()), 1, [mvp = data->mvp](engine::GameObject& row) {
      ShowPerson(row, *mvp);
    });
    AnimateStars(false);
    return;
  }
  if (!data->pack) {
    layout_ = Layout::None;
    SetClosable(true);
    return;
  }
  const PackDto& pack = *data->pack;
  switch (data->fill) {
    case OpenedStaffPackData::Fill::Talents:
      layout_ = Layout::Talents;
      _isManyCards = true;
      // A single talent card sits beside an empty cell.
      if (Unhidden(pack.Cards) == 1) AddRow({}, 0);
      // The order is worked out before AddRow appends to popOrder_: three cards get 1, 2 and 3. A
      // lone card gets 2, since the empty cell before it already takes an entry, with order 0.
      Each(pack.Cards, true, [&](const auto& r, const auto& p) { AddRow(RowText(S::CardRowKey, RarityOf(r)), static_cast<int>(popOrder_.size()) + 1, ItemIcon(p)); });
      SetClosable(true);
      FadeIn(S::FadeSeconds);
      return;
    case OpenedStaffPackData::Fill::X10:
      FillX10(pack);
      return;
    case OpenedStaffPackData::Fill::Pack:
      break;
  }
  layout_ = LayoutOf(pack);
  if (layout_ == Layout::ManyPlayers) {
    // Several people: only they are shown, at once.
    FillRows(pack, true, false, false);
    SetClosable(true);
    FadeIn(S::FadeSeconds);
    SoftFade();
    return;
  }
  // Only Single and ManyCards reach this point. The rows are filled alike for both, and
  // _disableEffect alone decides how they appear.
  _isManyCards = layout_ == Layout::ManyCards;
  FillRows(pack, true, true, true);
  // The person's row is found by its card and switched off, not removed, so its entry stays in
  // popOrder_. With one player and two cards the visible rows keep the orders 2 and 3.
  if (_hidePlayerCard && _content) {
    for (engine::GameObject* row : _content->gameObject().Children()) {
      if (row->GetComponentInChildren<Views::Renderers::PlayerRenderer>(true)) row->SetActive(false);
    }
  }
  // The flag skips only the timed sequence; the consumables' rows are still shown.
  if (_disableEffect) {
    SetClosable(true);
    FadeIn(S::FadeSeconds);
    SoftFade();
    return;
  }
  StartReveal(*data);
}

// unhiddenOnly concerns the consumables alone. Numbering runs on across the kinds: one player and
// three cards get 1 to 4.
void OpenedStaffPackPopup::FillRows(const PackDto& pack, bool staff, bool consumables, bool unhiddenOnly) {
  // Must be evaluated before AddRow appends its entry; as an argument of that call it is.
  const auto next = [this] { return static_cast<int>(popOrder_.size()) + 1; };
  if (staff) {
    EachPerson(pack.Players, [&](const auto& r, const auto& p) { AddRow(RowText(S::PlayerRowKey, r.StaticId), next(), PersonCard(p)); });
    EachPerson(pack.Presidents, [&](const auto& r, const auto& p) { AddRow(RowText(S::PresidentRowKey, r.StaticId), next(), PersonCard(p)); });
    EachPerson(pack.Trainers, [&](const auto& r, const auto& p) { AddRow(RowText(S::TrainerRowKey, r.StaticId), next(), PersonCard(p)); });
  }
  if (consumables) {
    Each(pack.Cards, unhiddenOnly, [&](const auto& r, const auto& p) { AddRow(RowText(S::CardRowKey, RarityOf(r)), next(), ItemIcon(p)); });
    Each(pack.Contracts, unhiddenOnly, [&](const auto& r, const auto& p) { AddRow(RowText(S::ContractRowKey, RarityOf(r)), next(), ItemIcon(p)); });
    Each(pack.Equipments, unhiddenOnly, [&](const auto& r, const auto& p) { AddRow(RowText(S::EquipmentRowKey, RarityOf(r)), next(), ItemIcon(p)); });
  }
}

void OpenedStaffPackPopup::FillX10(const PackDto& pack) {
  layout_ = Layout::X10;
  SetClosable(false);
  FadeIn(S::FadeSeconds);
  SoftFade();
  const engine::Handle<OpenedStaffPackPopup> self(this);
  // Closing is allowed by the clock alone, however many rows follow. Unscaled time keeps the wait
  // the same when the game's time scale changes.
  engine::Timers::After(X10CloseSeconds, [self] {
    if (self) self->SetClosable(true);
  }, engine::TimeKind::Unscaled);
  // People first, highest rarity first (equal rarities keep their order).
  struct Person {
    int rarity;
    std::string text;
    Picture picture;
  };
  // Players, presidents and trainers share one list because the order by rarity runs across all
  // three kinds. Text and picture are made here, while the record's type is still known.
  std::vector<Person> people;
  EachPerson(pack.Players, [&](const auto& r, const auto& p) { people.push_back({static_cast<int>(r.Rarity), RowText(S::PlayerRowKey, r.StaticId), PersonCard(p)}); });
  EachPerson(pack.Presidents, [&](const auto& r, const auto& p) { people.push_back({static_cast<int>(r.Rarity), RowText(S::PresidentRowKey, r.StaticId), PersonCard(p)}); });
  EachPerson(pack.Trainers, [&](const auto& r, const auto& p) { people.push_back({static_cast<int>(r.Rarity), RowText(S::TrainerRowKey, r.StaticId), PersonCard(p)}); });
  // Compares the enum's numeric values. Rarities 2, 4, 2 become 4, 2, 2, with the first 2 still
  // ahead of the second.
  std::stable_sort(people.begin(), people.end(), [](const Person& a, const Person& b) { return a.rarity > b.rarity; });
  engine::Log::Info("OpenedStaffPackPopup.SetDataX10 {}", people.size());
  for (Person& person : people) AddRow(std::move(person.text), static_cast<int>(popOrder_.size()) + 1, person.picture);
  // Then every consumable, hidden or not, numbered on from the people.
  const auto next = [this] { return static_cast<int>(popOrder_.size()) + 1; };
  // Here cards come last, after contracts and equipment, whereas FillRows puts them first.
  Each(pack.Contracts, false, [&](const auto& r, const auto& p) { AddRow(RowText(S::ContractRowKey, RarityOf(r)), next(), ItemIcon(p)); });
  Each(pack.Equipments, false, [&](const auto& r, const auto& p) { AddRow(RowText(S::EquipmentRowKey, RarityOf(r)), next(), ItemIcon(p)); });
  Each(pack.Cards, false, [&](const auto& r, const auto& p) { AddRow(RowText(S::CardRowKey, RarityOf(r)), next(), ItemIcon(p)); });
}

// Only records the step for Steps(); the caller carries out the work.
void OpenedStaffPackPopup::RunStep(std::string name, float at) { steps_.push_back({std::move(name), at}); }

// Needs a pack that is not null and rows already filled. The three timers all count from this call
// and are not chained, so changing one time does not shift the others.
void OpenedStaffPackPopup::StartReveal(const OpenedStaffPackData& data) {
  SetClosable(false);
  const PackDto& pack = *data.pack;
  // The burst takes the single person's rarity; a season player is platinum.
  effectColor_ = engine::Color::White();
  // Only the first entry of each list is looked at, players before presidents before trainers. A
  // null first entry falls through to the next kind, and a pack of consumables alone keeps white.
  if (pack.Players && !pack.Players->empty() && pack.Players->front()) {
    const auto& player = *pack.Players->front();
    effectColor_ = player.Tour || player.TourNumber ? RarityColor(Rarity::Platinum) : RarityColor(player.Rarity);
  } else if (pack.Presidents && !pack.Presidents->empty() && pack.Presidents->front()) {
    effectColor_ = RarityColor(pack.Presidents->front()->Rarity);
  } else if (pack.Trainers && !pack.Trainers->empty() && pack.Trainers->front()) {
    effectColor_ = RarityColor(pack.Trainers->front()->Rarity);
  }
  if (_content) _content->gameObject().SetActive(false);
  FadeIn(S::RevealFadeSeconds);
  // Taken before the timers are set, so each recorded step is a time since the start and not an
  // absolute one.
  revealStart_ = engine::Time::unscaledTime();
  const engine::Handle<OpenedStaffPackPopup> self(this);
  // The raw pointer is used only within this call; the timers fetch it again through the handle,
  // as the icon may be gone by then.
  engine::RectTransform* closed = _closedIconTransform.Get();
  if (closed) {
    closed->gameObject().SetActive(true);
    PlaceAt(*closed, data.from);
    // Starts at half size, 200 by 297.5, and grows for a full second. The growth therefore
    // outlasts the 0.6 s move and runs on into the shake.
    closed->sizeDelta({OpenedPackSize.x / 2, OpenedPackSize.y / 2});
    engine::TweenSizeDelta(closed, OpenedPackSize, 1.0f);
  }
  RunStep("start", 0);
  if (closed) engine::TweenAnchorPos(closed, {0, 0}, MoveInSeconds);
  engine::Timers::After(MoveInSeconds, [self] {
    if (!self) return;
    self->RunStep("shake", engine::Time::unscaledTime() - self->revealStart_);
    if (engine::RectTransform* pack = self->_closedIconTransform.Get()) {
      // The shake lasts 1.8 - 0.6 = 1.2 s, so it ends as the pack opens. Both lengths derive from
      // the constants and follow them when they change.
      engine::TweenShakePosition(&pack->gameObject(), OpenSeconds - MoveInSeconds, {70, 70, 0}, 10);
      engine::TweenShakeRotation(&pack->gameObject(), OpenSeconds - MoveInSeconds, {0, 0, 10}, 20, 90, false);
    }
  }, engine::TimeKind::Unscaled);
  engine::Timers::After(BurstSeconds, [self] {
    if (!self) return;
    self->RunStep("burst", engine::Time::unscaledTime() - self->revealStart_);
    if (engine::GameObject* effect = self->_effect.Get()) {
      effect->SetActive(true);
      effect->localScale({2, 2, 1});
      // A see-through glow behind the sparks, in the same colour.
      if (auto* image = effect->GetComponent<engine::Image>()) {
        engine::Color glow = self->effectColor_;
        glow.a = S::BurstGlowAlpha;
        image->color(glow);
      }
      // The sparks burn in the rarity colour for three times their length.
      for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Tagged systems keep their own length and colour. The others are stopped and cleared
        // first, so that no particle of the old colour remains.
        if (system->gameObject().CompareTag(S::NonEffectsTag)) continue;
        system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->duration(system->duration() * S::BurstStretch);
        system->startColor(self->effectColor_);
      }
      // A second pass starts all systems together once each is prepared, including the tagged ones
      // that the first pass skipped.
      for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Play(false);
      }
    }
  }, engine::TimeKind::Unscaled);
  engine::Timers::After(OpenSeconds, [self] {
    if (!self) return;
    self->RunStep("open", engine::Time::unscaledTime() - self->revealStart_);
    engine::Haptics::Pulse();
    // The burst plays on over the opened layout, under the popup itself.
    if (engine::GameObject* effect = self->_effect.Get()) {
      effect->SetParent(&self->gameObject(), true);
      effect->localScale({4, 4, 1});
      // Over the opened layout only the particles stay; the glow goes.
      if (auto* image = effect->GetComponent<engine::Image>()) engine::TweenFade(image, 0, S::FadeSeconds)->SetUpdate(true);
      // The opening flash: every system once more at its own length.
      for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        // Undoes the stretch made at the burst: a 2 s system ran as 6 s and returns to 2 s. The
        // tag test must match the one there, or a system that was never stretched would be cut to
        // a third.
        if (!system->gameObject().CompareTag(S::NonEffectsTag)) {
          system->duration(system->duration() / S::BurstStretch);
        }
        system->Play(false);
      }
    }
    if (engine::RectTransform* content = self->_content.Get()) {
      // Scaled to nothing before it is activated, so the rows are not seen at full size before
      // they grow.
      content->gameObject().localScale({0, 0, 1});
      content->gameObject().SetActive(true);
      engine::TweenScale(&content->gameObject(), {1, 1, 1}, 0.1f);
    }
    // Comes after the container is active again, so the stars fly while their cards can be seen.
    self->AnimateStars(true);
    if (engine::RectTransform* pack = self->_closedIconTransform.Get()) {
      engine::Handle<engine::GameObject> packObject(&pack->gameObject());
      // The pack is switched off only when it has shrunk away; doing so at once would cut the
      // shrinking short. The handle covers the popup being destroyed in between.
      engine::TweenScale(&pack->gameObject(), {0, 0, 1}, 0.1f)->OnComplete([packObject] {
        if (packObject) packObject->SetActive(false);
      });
    }
    self->SetClosable(true);
  }, engine::TimeKind::Unscaled);
}

// The order is recorded even without a container, so PopOrder() still describes the filling when
// no row can be drawn.
void OpenedStaffPackPopup::AddRow(std::string text, int popOrder, const Picture& picture) {
  popOrder_.push_back(popOrder);
  if (!_content) return;
  // An empty text marks an empty cell, which gets its own object name. This reads the text, so it
  // must come before the move into the label below.
  engine::RectTransform* rect = Parts::Place(_content->gameObject(), std::string(text.empty() ? "placeholder" : S::RowName),
                                             {0.5f, 1}, {0, 0}, {S::RevealPanelSize.x - 80, S::RowHeight});
  engine::Label* label = Parts::Text(rect, S::TextFontSize, engine::TextAnchor::MiddleCenter);
  label->color(S::TextColor);
  label->text(std::move(text));
  // Drawn last, into a finished row; an empty function, the default, means a row without a
  // picture.
  if (picture) picture(rect->gameObject());
}

std::vector<std::string> OpenedStaffPackPopup::RowTexts() const {
  std::vector<std::string> texts;
  if (!_content) return texts;
  for (engine::GameObject* row : _content->gameObject().Children()) {
    // activeSelf looks at the row's own switch, so rows are listed even while StartReveal keeps
    // their container hidden. A card hidden for the voucher is left out.
    if (row->IsDestroyed() || !row->activeSelf()) continue;
    // Reads the label on the row object itself, so texts inside the picture are not taken for the
    // row's. An empty cell adds an empty string.
    if (auto* label = row->GetComponent<engine::Label>()) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace Tamvire::Game::Popups
