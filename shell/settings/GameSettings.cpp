/*
 * Loads the game's presentation pictures once and answers look-ups from them. Awake settles which
 * component is the shared instance and then runs LoadAssets, which loads sprites by the names in
 * GameSettingsStyle into the icon, frame, logo, rank and face lists. Lists of tagged records are
 * searched with FirstOf; plain picture lists are read by index, through At with a warning or with
 * a quiet bounds check. The plain lists carry no tags, so their loading order decides which
 * picture a number means.
 */
#include "shell/settings/GameSettings.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "shell/settings/GameSettingsStyle.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Settings {

namespace {

using BrelloqDraskel::Data::Enums::EmployeeTypeEnum;
using BrelloqDraskel::Data::Enums::EquipmentTypeEnum;
using BrelloqDraskel::Data::Enums::RankTypeEnum;
using BrelloqDraskel::Data::Enums::TypePlayerCardEnum;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Skills;
using Models::Area::TypeAreaAction;
using Image = IGameSettings::Image;

Image Sprite(std::string_view name) { return engine::Resources::LoadSprite(name); }

// Entry n of a face layer: the sprite "<layer>_<n>", drawn from the layer's
// one file when no own file exists.
Image LayerEntry(std::string_view layer, int n) {
  // For example, layer "Faces/eyes" and n 4 give "Faces/eyes_4".
  const std::string name = std::string(layer) + "_" + std::to_string(n);
  // A placeholder is not copied for the entry; the load by name below then decides what is
  // returned.
  if (const Image shared = Sprite(layer); shared && !shared->placeholder) {
    // The shared sprite is const, so a copy takes the entry's name. It must be registered before
    // the load below asks for that name.
    engine::Sprite entry = *shared;
    entry.name = name;
    engine::Resources::RegisterSprite(std::move(entry));
  }
  return Sprite(name);
}

// Entry n lands at index n, counting from 0, so a count of 32 gives the suffixes _0 to _31.
std::vector<Image> Layer(std::string_view layer, int count) {
  std::vector<Image> images;
  for (int n = 0; n < count; ++n) images.push_back(LayerEntry(layer, n));
  return images;
}

void LoadFaceData(PlayerFaceData& face) {
  using Style = GameSettingsStyle;
  // Starting from a fresh value keeps the appends below from adding to entries of an earlier load.
  face = PlayerFaceData{};
  // The order here sets the position in both frame lists, while the file suffix is the enum's own
  // number. Player and staff frames are appended together so that one position means the same
  // rarity in both.
  for (Rarity rarity : {Rarity::Gray, Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet, Rarity::Platinum,
                        Rarity::Excellence}) {
    const std::string suffix = std::to_string(static_cast<int>(rarity));
    face._playerFrames.push_back(Sprite(std::string(Style::PlayerBackground) + suffix));
    face._staffFrames.push_back(Sprite(std::string(Style::StaffBackground) + suffix));
  }
  face._roleStateColors.assign(Style::RoleStateColors.begin(), Style::RoleStateColors.end());
  face._faceBase = {Sprite(Style::FaceBasePlayer), Sprite(Style::FaceBaseStaff)};
  // Indexes 0 and 1 hold the player and staff bases set above, so the excellence bases start at 2:
  // with 16 bases, the suffixes _2 to _15 fill indexes 2 to 15.
  for (int n = 2; n < Style::FaceBases; ++n) face._faceBase.push_back(LayerEntry(Style::FaceBaseExcellence, n));
  for (int n = 0; n < Style::HairStyles; ++n) {
    PlayerFaceHairData style{LayerEntry(Style::FaceHair, n), nullptr};
    // With ShortHairEvery at 3, styles 2, 5, 8 and so on up to 29 keep a null HairLong, while 0,
    // 1, 3 and 4 get a long layer.
    if (n % Style::ShortHairEvery != Style::ShortHairEvery - 1) style.HairLong = LayerEntry(Style::FaceHairLong, n);
    face._hairs.push_back(std::move(style));
  }
  face._lips = Layer(Style::FaceLips, Style::PartVariants);
  face._ovals = Layer(Style::FaceOval, Style::Ovals);
  face._eyes = Layer(Style::FaceEyes, Style::PartVariants);
  face._noses = Layer(Style::FaceNose, Style::PartVariants);
  face._beards = Layer(Style::FaceBeard, Style::Beards);
  face._hairColors.assign(Style::HairColors.begin(), Style::HairColors.end());
}

// Returns a pointer into the list itself, so it holds only while the list is alive and unchanged.
// Among duplicates the earliest entry wins; null means no match.
template <class List, class Match>
const typename List::value_type* FirstOf(const List& list, Match match) {
  for (const auto& entry : list) {
    if (match(entry)) return &entry;
  }
  return nullptr;
}

// The image at an index from server data; null with a warning outside the list.
Image At(const std::vector<Image>& images, long long index, std::string_view what) {
  if (index < 0 || static_cast<std::size_t>(index) >= images.size()) {
    engine::Log::Warning("GameSettings: no {} picture at index {}", what, index);
    return nullptr;
  }
  return images[static_cast<std::size_t>(index)];
}

// Gives the position of a rarity's picture in GameSettingsStyle::ConsumableFrames, so the two
// orders must change together. Gray falls to the default, and its -1 makes GetConsumablesFrame
// throw.
int FrameIndex(Rarity rarity) {
  switch (rarity) {
    case Rarity::Green: return 0;
    case Rarity::Blue: return 1;
    case Rarity::Yellow: return 2;
    case Rarity::Violet: return 3;
    case Rarity::Platinum: return 4;
    case Rarity::Excellence: return 5;
    case Rarity::Lvl15: return 6;
    case Rarity::Empty: return 7;
    case Rarity::EmptyEchelone: return 8;
    default: return -1;
  }
}

// Ties a competition's type string to the locale key of its label and to two icons; the caller's
// standard flag picks between them.
struct CompetitionKind {
  std::string_view type;
  std::string_view labelKey;
  IconsEnum standard;
  IconsEnum competition;
};

// Types are compared as whole strings, so "exp" does not match "exp_league". A type and its
// _league form share their icons and differ in the label key.
constexpr CompetitionKind kCompetitionKinds[] = {
    {"exp", "game.main.competitions.moreexp", IconsEnum::Exp, IconsEnum::CompetitionExp},
    {"exp_league", "game.main.leaguemainpage.totalexp", IconsEnum::Exp, IconsEnum::CompetitionExp},
    {"goals", "game.main.competitions.moregoals", IconsEnum::Goals, IconsEnum::CompetitionGoals},
    {"goals_league", "game.main.competitions.sumgoals", IconsEnum::Goals, IconsEnum::CompetitionGoals},
    {"statistic", "game.main.competitions.moreeffective", IconsEnum::Effective, IconsEnum::CompetitionEffective},
    {"statistic_league", "game.main.competitions.avgstatistic", IconsEnum::Effective,
     IconsEnum::CompetitionEffective},
    {"coins", "game.main.competitions.moremoney", IconsEnum::Money, IconsEnum::CompetitionMoney},
};

// Indexed by the number of the RankTypeEnum value, so the order here has to follow the enum.
constexpr std::string_view kRankKeys[] = {"game.main.rank.beginner", "game.main.rank.amateur",
                                          "game.main.rank.professional", "game.main.rank.master",
                                          "game.main.rank.topstar", "game.main.rank.legend"};

// Null when the sprites are marked absent or no entry carries the number searched for.
Image AreaIcon(const std::vector<GameSettings::AreaSprite>& points, bool present, TypeAreaAction type) {
  if (!present) return nullptr;
  int value = static_cast<int>(type);
  // Folds 4 to 7 onto 0 to 3, so both halves share their sprites: an action numbered 6 finds the
  // entry for 2.
  if (value > 3) value -= 4;
  const auto* entry = FirstOf(points, [&](const auto& p) { return static_cast<int>(p.type) == value; });
  return entry != nullptr ? entry->sprite : nullptr;
}

}  // namespace

IGameSettings* GameSettings::Instance() { return instance_.Get(); }

void GameSettings::Awake() {
  if (instance_ && instance_.Get() != this) {
    // Marked before the destroy, so that OnDestroy knows this copy never became the instance. The
    // early return also keeps the copy from loading any pictures.
    duplicate_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = engine::Handle<GameSettings>(this);
  engine::DontDestroyOnLoad(&gameObject());
  LoadAssets();
}

void GameSettings::OnDestroy() {
  // Only the component that instance_ points to may clear it; otherwise a discarded copy would cut
  // views off from the surviving one.
  if (!duplicate_ && instance_.Get() == this) instance_ = engine::Handle<GameSettings>();
}

// Awake calls this once. The icon, frame, logo and rank lists are appended to without being
// cleared, so a second call would double them; only the face data starts afresh.
void GameSettings::LoadAssets() {
  using Style = GameSettingsStyle;
  eqpCaptionPrefab_ = Style::EqpCaptionPrefab;
  eqpCaptionPrefabPopup_ = Style::EqpCaptionPrefabPopup;
  playerRendererPrefab_ = Style::PlayerRendererPrefab;
  hsvShader_ = Style::HsvShader;
  buildingUpgradeMaterial_ = Style::BuildingUpgradeMaterial;
  blurMaterial_ = Style::BlurMaterial;

  // A kind without a pair here gets no icon record from this load, and GetIcon answers null for a
  // kind without a record.
  const std::pair<IconsEnum, std::string_view> icons[] = {
      {IconsEnum::Gold, Style::GoldIcon},
      {IconsEnum::Money, Style::MoneyIcon},
      {IconsEnum::Exp, Style::ExpIcon},
      {IconsEnum::Goals, Style::GoalsIcon},
      {IconsEnum::Effective, Style::EffectiveIcon},
      {IconsEnum::CompetitionExp, Style::CompetitionExpIcon},
      {IconsEnum::CompetitionGoals, Style::CompetitionGoalsIcon},
      {IconsEnum::CompetitionEffective, Style::CompetitionEffectiveIcon},
      {IconsEnum::CompetitionMoney, Style::CompetitionMoneyIcon},
      {IconsEnum::Energy, Style::EnergyIcon},
      {IconsEnum::Fans, Style::FansIcon},
  };
  for (const auto& [type, name] : icons) _gameIconsList.icons.push_back({type, Sprite(name)});
  // From here on the order of the style arrays matters: frames are read by FrameIndex, rooms and
  // logos by a number from 0, ranks and club events by a number from 1.
  for (auto name : Style::ConsumableFrames) _gameIconsList.consumablesFrames.push_back(Sprite(name));
  for (auto name : Style::RoomIcons) _gameIconsList.roomsIcons.push_back(Sprite(name));
  for (auto name : Style::ClubEventIcons) _gameIconsList.clubEventIcons.push_back(Sprite(name));
  for (auto name : Style::Logos) _logosList._logos256.push_back(Sprite(name));
  for (auto name : Style::EquipmentRanks) _equipmentSettings.Ranks.push_back(Sprite(name));
  LoadFaceData(_playerFaceData);
}

// The record stays owned by this component's list, so callers must not delete it.
const EquipmentSettingsInfo* GameSettings::GetEquipmentData(EquipmentTypeEnum type) const {
  return FirstOf(_equipmentSettings.equipments, [&](const auto& e) { return e.type == type; });
}

const EmployeeSettingsInfo* GameSettings::GetEmployeeData(EmployeeTypeEnum type) const {
  return FirstOf(_personalSettings.employees, [&](const auto& e) { return e._type == type; });
}

Image GameSettings::GetIcon(IconsEnum type) const {
  // The currency and competition look-ups go through this overload, so the flag turns their icons
  // off too.
  if (!hasIconsList) return nullptr;
  const auto* entry = FirstOf(_gameIconsList.icons, [&](const auto& i) { return i.type == type; });
  return entry != nullptr ? entry->icon : nullptr;
}

Image GameSettings::GetIcon(int currencyType) const {
  if (currencyType == 1) return GetIcon(IconsEnum::Gold);
  if (currencyType == 2) return GetIcon(IconsEnum::Money);
  return nullptr;
}

Image GameSettings::GetIconCard(TypePlayerCardEnum type) const {
  const auto* entry = FirstOf(_gameIconsList.cardsIcons, [&](const auto& i) { return i.type == type; });
  return entry != nullptr ? entry->icon : nullptr;
}

Image GameSettings::GetIconCardLow(TypePlayerCardEnum type) const {
  const auto* entry = FirstOf(_gameIconsList.cardsIconsLow, [&](const auto& i) { return i.type == type; });
  return entry != nullptr ? entry->icon : nullptr;
}

Image GameSettings::GetIconPackCards(int idPack) const {
  const auto* entry = FirstOf(_gameIconsList.packsIcons, [&](const auto& i) { return i.id == idPack; });
  return entry != nullptr ? entry->icon : nullptr;
}

Image GameSettings::GetIconPackCards(std::string_view code) const {
  const auto* entry = FirstOf(_gameIconsList.packsIcons, [&](const auto& i) { return i.code == code; });
  return entry != nullptr ? entry->icon : nullptr;
}

Image GameSettings::GetIconSkill(Skills type, bool small) const {
  const auto* entry = FirstOf(_gameIconsList.skillIcons, [&](const auto& i) { return i.type == type; });
  if (entry == nullptr) return nullptr;
  return small ? entry->iconSmall : entry->icon;
}

Image GameSettings::GetConsumablesFrame(Rarity rarity) const {
  const int index = FrameIndex(rarity);
  // This covers a rarity that has no frame by design. A rarity with an index past the loaded list
  // gets null and a warning from At instead.
  if (index < 0) throw std::out_of_range("rarity");
  return At(_gameIconsList.consumablesFrames, index, "consumable frame");
}

Image GameSettings::GetAreaMyPointIcon(TypeAreaAction type) const { return AreaIcon(mainPoints, hasAreaSprites, type); }

Image GameSettings::GetAreaEnemyPointIcon(TypeAreaAction type) const {
  return AreaIcon(enemyPoints, hasAreaSprites, type);
}

// The unnamed flag has no effect on the result. Ids count from 0: with the four logos loaded here,
// 3 is the last and 4 gives null, without a warning.
Image GameSettings::GetLogo256(int id, bool) const {
  const auto& logos = _logosList.Logos256();
  if (id < 0 || static_cast<std::size_t>(id) >= logos.size()) return nullptr;
  return logos[static_cast<std::size_t>(id)];
}

Image GameSettings::GetIconTextCompetitionType(std::string_view type, std::string& label, bool standard) const {
  for (const CompetitionKind& kind : kCompetitionKinds) {
    if (kind.type != type) continue;
    // The label is filled before the icon is looked up, so a known type gets its text even when
    // GetIcon answers null.
    label = engine::TextCase::ToUpper(ZRTools::Localization::LocaleManager::Instance().GetText(kind.labelKey));
    return GetIcon(standard ? kind.standard : kind.competition);
  }
  // Clears what the caller passed in, so a label from an earlier call cannot stay beside a null
  // icon.
  label.clear();
  return nullptr;
}

std::string GameSettings::GetRankLocaleKey(RankTypeEnum rank) const {
  const int index = static_cast<int>(rank);
  // Number 0 gives the beginner key and 5 the legend key; 6 or -1 gives the empty text.
  if (index < 0 || index >= static_cast<int>(std::size(kRankKeys))) return {};
  return std::string(kRankKeys[index]);
}

Image GameSettings::GetEquipmentRankIcon(int rank) const {
  // Rank 1 reads index 0 and rank 0 becomes -1, which At rejects. The subtraction is done in long
  // long so that the lowest int cannot overflow.
  return At(_equipmentSettings.Ranks, static_cast<long long>(rank) - 1, "equipment rank");
}

Image GameSettings::GetBackground(Rarity rarity, bool isStaff) const {
  return _playerFaceData.GetBackground(rarity, isStaff);
}

engine::Color GameSettings::GetRoleStateColor(PlayerFaceData::State state) const {
  return _playerFaceData.GetRoleStateColor(state);
}

Image GameSettings::GetRoomIcon(int num) const { return At(_gameIconsList.roomsIcons, num, "room"); }

Image GameSettings::GetClubEventIcon(int id) const {
  // Ids are shifted as ranks are: 1 reads the attack icon at index 0 and 4 the gather icon at
  // index 3.
  return At(_gameIconsList.clubEventIcons, static_cast<long long>(id) - 1, "club event");
}

}  // namespace Tamvire::Game::Settings
