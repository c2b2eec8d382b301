/*
 * Runs the upgrade screen of one player's excellence tree, from drawing the tree to sending
 * purchases and taking in the answers. SetData stores the player and tree and redraws the wallet,
 * branches and groups; the panel methods do nothing until it has succeeded. ShowBranch or
 * ShowGroup opens the detail panel and resets the source choice through SetupSlot, then
 * ShowSelector gathers candidate cards, SelectorOkPressed commits one and StudyBranch sends it.
 * Answers from the upgrades controller end in Done, which merges them with the held tree, calls
 * SetData again and announces the new card on the event bus. The selector also drives the static
 * flag PlatinumSelection::CanSelectMore, which outlives the popup.
 */
#include "development/popups/ExcellenceStudyPopup.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/json/EnumTable.h"
#include "development/popups/DevelopmentPools.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "game/city/CareerController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {
std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
}  // namespace

// The enum name of the mask becomes part of the locale key, so renaming an entry in the enum table
// also changes which text is looked up.
void BranchSkillBonusRenderer::Set(JQW::Domain::Models::Enums::Skills mask, double perc) {
  const std::string name = data::json::EnumToString(mask);
  if (_skillText) _skillText->text(Loc(engine::TextFormat::Format("jqw.skills.{0}", name).text));
  if (_bonusText) _bonusText->text(engine::TextFormat::Format("+{0:###0.##}%", perc).text);
}

}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Popups {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Views::DevelopmentPools::PlatinumSelection;
using BranchMeta = Network::Data::DataModels::Career::ExcellenceUpgradeBranchMeta;
using Rarity = JQW::Domain::Models::Enums::Rarity;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view kCloseButton = "game.common.closebutton";

std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
std::string Loc(std::string_view key, std::initializer_list<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}
std::string Fmt(std::string_view format, int a, int b) { return engine::TextFormat::Format(format, a, b).text; }

// This helper and the ones below skip an unset handle, so a template that leaves out a widget
// still works and the callers need no checks of their own.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
template <class T>
void ShowOf(const engine::Handle<T>& component, bool on) {
  if (component) component->gameObject().SetActive(on);
}
void Text(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}
void Enable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable(on);
}
void Tint(const engine::Handle<engine::Image>& image, bool white) {
  if (image) image->color(white ? kWhite : kGrey);
}
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name) {
  if (image) image->sprite(engine::Resources::LoadSprite(name));
}
// Branch numbers here are zero-based: branch 2 gives "Development/ExcBranch2", or
// "Development/ExcBranchGk2" for a goalkeeper. The sprite files must follow the same numbering.
std::string BranchIconName(int branch, bool goalkeeper) {
  return (goalkeeper ? "Development/ExcBranchGk" : "Development/ExcBranch") + std::to_string(branch);
}
std::string TokenSpriteName(int branch) { return "Development/ExcToken" + std::to_string(branch); }
std::string GroupIconName(int branch, int group) {
  return "Development/ExcGroup" + std::to_string(branch) + "_" + std::to_string(group);
}
// An index outside the list reads as 0, which the callers take as "not opened". A short or empty
// percent list therefore shows closed branches and groups instead of reading past its end.
double At(const std::vector<double>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0;
}
std::string RoleName(JQW::Domain::Models::Enums::Role role) { return data::json::EnumToString(role); }

}  // namespace

// Brings branch rules and group rules into one shape, so SetupSlot and ShowSelector need not know
// which they serve. A negative index takes the branch's own source fields. A group index past the
// end of one of the lists falls back for that value alone: with two entries in SrcGroupRoles,
// index 2 gives StudyAny, while its rating is still read if that list has three.
ExcellenceStudyPopup::SlotMeta ExcellenceStudyPopup::SlotMeta::Of(const BranchMeta& branch, int index) {
  if (index < 0) return {branch.SrcBranchRole, branch.SrcBranchStudyLevel, branch.SrcBranchRating};
  const auto pick = [index](const auto& list, auto fallback) {
    return index < static_cast<int>(list.size()) ? list[index] : fallback;
  };
  return {pick(branch.SrcGroupRoles, Role::StudyAny), pick(branch.SrcGroupStudyLevels, 0),
          pick(branch.SrcGroupRatings, 0)};
}

bool ExcellenceStudyPopup::SelectorCanSelectMore() { return PlatinumSelection::CanSelectMore; }

void ExcellenceStudyPopup::Awake() {
  // The listeners capture a handle instead of a raw pointer and test it on each click, so a click
  // that arrives after the popup is gone does nothing.
  engine::Handle<ExcellenceStudyPopup> self(this);
  const auto bind = [self](const engine::Handle<engine::Button>& button, std::function<void(ExcellenceStudyPopup&)> action) {
    if (!button) return;
    button->onClick().AddListener([self, action] {
      if (self) action(*self);
    });
  };
  for (int b = 0; b < 5; ++b) {
    bind(_branchButtons[b], [b](ExcellenceStudyPopup& p) { p.ShowBranch(b); });
    // Groups lie flat in the button array, three to a branch: branch 2, group 1 is button 7. The
    // loop counters are captured by value, since a reference would dangle once the loop ends.
    for (int g = 0; g < 3; ++g) bind(_groupButtons[b * 3 + g], [b, g](ExcellenceStudyPopup& p) { p.ShowGroup(b, g); });
  }
  bind(_upgradeButton, [](ExcellenceStudyPopup& p) { p.UpgradeRating(); });
  bind(_resetButton, [](ExcellenceStudyPopup& p) { p.Reset(); });
  bind(_studyButton, [](ExcellenceStudyPopup& p) { p.ShowConfirm(); });
  bind(_confirmButton, [](ExcellenceStudyPopup& p) { p.StudyBranch(); });
  bind(_slotButton, [](ExcellenceStudyPopup& p) { p.ShowSelector(0); });
  bind(_selectorOk, [](ExcellenceStudyPopup& p) { p.SelectorOkPressed(); });
  bind(_selectorCancel, [](ExcellenceStudyPopup& p) { p.SelectorCancelPressed(); });
  if (_list) _list->DataSource(this);
  _selectedIds[0].clear();
  // The flag keeps a repeated Awake from subscribing twice, and Dispose clears it when it removes
  // the subscription.
  if (!_listening) {
    Bus::Instance().Add(SelectPlayerForPlatinumEvent, this, &ExcellenceStudyPopup::OnPlayerSelected);
    _listening = true;
  }
}

void ExcellenceStudyPopup::Dispose() {
  // The bus holds a raw pointer to this popup, so the subscription has to go before the popup
  // does. The flag makes a second Dispose skip the removal.
  if (_listening) {
    Bus::Instance().Remove(SelectPlayerForPlatinumEvent, this, &ExcellenceStudyPopup::OnPlayerSelected);
    _listening = false;
  }
  BasePopup::Dispose();
}

// Each call may bring a different controller. A cast that fails leaves the matching pointer as it
// was, so the three can be supplied one at a time and in any order.
void ExcellenceStudyPopup::SetController(Controllers::IGameController* controller) {
  if (auto* upgrades = dynamic_cast<Controllers::ExcellenceUpgradesController*>(controller)) _upgrades = upgrades;
  if (auto* squad = dynamic_cast<Controllers::EPSController*>(controller)) _squad = squad;
  if (auto* career = dynamic_cast<Controllers::CareerController*>(controller)) _career = career;
}

template <class T>
static T* FromRoot() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

Controllers::ExcellenceUpgradesController* ExcellenceStudyPopup::Upgrades() const {
  return _upgrades != nullptr ? _upgrades : FromRoot<Controllers::ExcellenceUpgradesController>();
}
Controllers::EPSController* ExcellenceStudyPopup::Squad() const {
  return _squad != nullptr ? _squad : FromRoot<Controllers::EPSController>();
}
Controllers::CareerController* ExcellenceStudyPopup::Career() const {
  return _career != nullptr ? _career : FromRoot<Controllers::CareerController>();
}

double ExcellenceStudyPopup::RealTime() const {
  return _realTime ? _realTime() : static_cast<double>(engine::Time::realtimeSinceStartup());
}

IPopup& ExcellenceStudyPopup::SetData(std::any data) {
  BasePopup::SetData(data);
  // The pointer form of any_cast returns null on a mismatch instead of throwing, and it matches
  // the exact type. The pair must hold a SlotPlayer and a Data as declared: a pair built with a
  // shared_ptr to a concrete player class matches neither branch and ends in the warning.
  if (auto* pair = std::any_cast<std::pair<SlotPlayer, Data>>(&data)) {
    SetData(pair->first, pair->second);
  } else if (auto* loose = std::any_cast<std::pair<SlotPlayer, std::any>>(&data)) {
    const Data* tree = std::any_cast<Data>(&loose->second);
    if (tree != nullptr) {
      SetData(loose->first, *tree);
    } else {
      engine::Log::Warning("ExcellenceStudyPopup: the tree came in a form it does not read");
    }
  } else {
    engine::Log::Warning("ExcellenceStudyPopup: data without a player and a tree; nothing shown");
  }
  return *this;
}

bool ExcellenceStudyPopup::HasId() const { return _player && !_player->Id().IsEmpty(); }

// Searches by BranchId, not by position. The returned pointer leads into the vector of the held
// tree, so it must not be kept across a SetData call, which may release that tree.
const BranchMeta* ExcellenceStudyPopup::Branch(int branchId) const {
  if (!_model) return nullptr;
  const auto found = std::find_if(_model->Branches.begin(), _model->Branches.end(),
                                  [branchId](const BranchMeta& meta) { return meta.BranchId == branchId; });
  return found != _model->Branches.end() ? &*found : nullptr;
}

void ExcellenceStudyPopup::SetData(SlotPlayer player, Data data) {
  // Refused data leaves the previous player and tree in place. Past this check _player, _model and
  // CurrentState are all set, which Branches, Groups and NeedPrevious rely on when they
  // dereference them unchecked.
  if (!player || !data || !data->CurrentState) {
    engine::Log::Warning("ExcellenceStudyPopup: a tree without its player or state; nothing shown");
    return;
  }
  _player = std::move(player);
  _model = std::move(data);
  const auto& state = *_model->CurrentState;
  Text(_playerName, std::to_string(_player->Number()));
  // The price of the next level grows linearly with the level: at a Stage1Price of 50 and level 3
  // the label shows 50 * (3 + 1) = 200.
  Text(_priceText, std::to_string(_model->Stage1Price * (state.Stage1Level + 1)));
  Text(_levelText, std::to_string(state.Stage1Level));
  Text(_bonusText, Loc("excUpgrd.bonus", {state.Stage1PercSum}));
  Enable(_resetButton, state.Stage1Level > 0);
  // Level 100 is the top. At 99 the button still buys the last level; at 100 it is disabled and
  // hidden and the maximum marker takes its place.
  Enable(_upgradeButton, state.Stage1Level < 100);
  ShowOf(_upgradeButton, state.Stage1Level < 100);
  Show(_maxLevel, state.Stage1Level > 99);
  Wallet();
  Branches();
  Groups();
}

void ExcellenceStudyPopup::Wallet() {
  Controllers::CareerController* career = Career();
  const auto* model = career != nullptr ? career->Model.get() : nullptr;
  // Without a loaded wallet the labels keep their former text, and the rest of the redraw goes on.
  if (model == nullptr) {
    engine::Log::Warning("ExcellenceStudyPopup: the career wallet is not loaded");
    return;
  }
  // The order must match the _wallet labels, because the loop pairs the two arrays by position.
  const int values[7] = {model->Currency,     model->TokenUniversal, model->TokenBranch1, model->TokenBranch2,
                         model->TokenBranch3, model->TokenBranch4,   model->TokenBranch5};
  for (int i = 0; i < 7; ++i) Text(_wallet[i], std::to_string(values[i]));
}

void ExcellenceStudyPopup::Branches() {
  const auto& state = *_model->CurrentState;
  const bool demo = !HasId();
  int opened = 0;
  const bool goalkeeper = _player->Role() == Role::GoalKeeper;
  for (int i = 0; i < 5; ++i) {
    // A demonstration card draws each branch as open, but the counter below looks at the real
    // percentages, so a demonstration tree with nothing bought still reports 0 opened branches.
    const bool open = demo || At(state.BranchPerc, i) > 0;
    if (At(state.BranchPerc, i) > 0) ++opened;
    if (_branchButtons[i]) Tint(engine::Handle<engine::Image>(_branchButtons[i]->gameObject().GetComponent<engine::Image>()), open);
    // The marker is white when the branch is open or can be afforded in levels. Opening takes 20
    // unused stage-1 levels: level 45 with 20 used leaves 25 and lights it, level 39 with 20 used
    // leaves 19 and does not.
    Tint(_branchMarkers[i], state.Stage1Level - state.Stage1LevelUsed > 19 || open);
    // Goalkeepers have their own icons and branch names. For other roles this method leaves both
    // untouched.
    if (goalkeeper) {
      SetSprite(_branchIcons[i], BranchIconName(i, true));
      if (i < static_cast<int>(_model->Branches.size())) {
        Text(_branchNames[i],
             Loc(engine::TextFormat::Format("jqw.skills.{0}", data::json::EnumToString(_model->Branches[i].Skills))
                     .text));
      }
    }
  }
  Text(_openedText, Loc("excUpgrd.openedNbranches", {opened}));
}

void ExcellenceStudyPopup::Groups() {
  const auto& state = *_model->CurrentState;
  const bool demo = !HasId();
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 3; ++j) {
      const int index = i * 3 + j;
      if (_groupButtons[index]) {
        Tint(engine::Handle<engine::Image>(_groupButtons[index]->gameObject().GetComponent<engine::Image>()),
             demo || At(state.GroupSkillPerc, index) > 0);
      }
      // The button's tint tells whether the group is open, the marker whether its turn has come. A
      // group's turn comes when its branch is open and, after the first group, when the group
      // before it is open too. In branch 2 with index 6 open and 7 closed, the markers at 6 and 7
      // are white and the one at 8 is grey. NeedPrevious applies the same rule, so change both
      // together.
      const bool grey = !demo && (At(state.BranchPerc, i) <= 0 || (j > 0 && At(state.GroupSkillPerc, index - 1) <= 0));
      Tint(_groupMarkers[index], !grey);
    }
  }
}

// Rebuilds the rows from nothing at each call. The rows share one percentage, because a branch or
// group grants the same gain to each skill in its mask.
void ExcellenceStudyPopup::SkillRows(Skills mask, double perc) {
  if (_skillRows) {
    for (engine::GameObject* child : _skillRows->Children()) engine::DestroyImmediate(child);
  }
  // The bits are handled as unsigned so that a value using the top bit sorts last instead of
  // coming first as a negative number.
  const auto mbits = static_cast<std::uint32_t>(mask);
  std::vector<std::uint32_t> values;
  for (const auto& entry : EnumNames(Skills{})) values.push_back(static_cast<std::uint32_t>(entry.Value));
  std::sort(values.begin(), values.end());
  for (const std::uint32_t value : values) {
    // An entry gets a row when all its bits are in the mask, so a named combination counts as
    // well: mask 6 with entries 2, 4 and 6 gives three rows. Zero is skipped because it would
    // match any mask.
    if (value == 0 || (mbits & value) != value) continue;
    if (!_skillRows || _skillRowTemplate.empty()) continue;
    auto row = engine::Instantiate(_skillRowTemplate, _skillRows.Get());
    if (!row) continue;
    if (auto* renderer = row->GetComponent<Views::Renderers::BranchSkillBonusRenderer>()) {
      renderer->Set(static_cast<Skills>(static_cast<std::int32_t>(value)), perc);
    }
  }
}

// True when a real player must first open the branch, or the group before this one. Demonstration
// cards get false. The caller must make sure that _model is set.
bool ExcellenceStudyPopup::NeedPrevious(int branch, int group) const {
  const auto& state = *_model->CurrentState;
  return HasId() && (At(state.BranchPerc, branch) <= 0 ||
                     (group >= 1 && At(state.GroupSkillPerc, branch * 3 + group - 1) <= 0));
}

void ExcellenceStudyPopup::ShowBranch(int branchId) {
  if (!_model) return;
  const BranchMeta* meta = Branch(branchId);
  // The range is checked besides the lookup because the button and label arrays hold five
  // branches; a sixth one in the tree would index past their end.
  if (meta == nullptr || branchId < 0 || branchId > 4) {
    engine::Log::Warning("ExcellenceStudyPopup: the tree has no branch {}; the detail panel stays closed", branchId);
    return;
  }
  const auto& state = *_model->CurrentState;
  Show(_detail, true);
  ShowOf(_detailGroupIcon, false);
  ShowOf(_detailBranchIcon, true);
  const std::string icon = BranchIconName(branchId, _player->Role() == Role::GoalKeeper);
  SetSprite(_detailBranchIcon, icon);
  SetSprite(_confirmIcon, icon);
  // The title is copied from the label on the tree, so it shows whatever name that label carries
  // now, including the one Branches wrote for a goalkeeper.
  Text(_detailTitle, _branchNames[branchId] ? _branchNames[branchId]->text() : std::string());
  SkillRows(meta->Skills, meta->SkillPerc);
  Show(_confirm, false);
  // A group of -1 records that the panel shows the branch itself. SelectorOkPressed and
  // StudyBranch read it to choose between the branch and the group rules.
  _lastShownGroup = -1;
  _lastShownBranch = branchId;
  const bool opened = At(state.BranchPerc, branchId) > 0;
  Show(_openedMarker, opened);
  Show(_needRating, !opened);
  ShowOf(_slotBackground, !opened);
  Show(_needPrevious, false);
  const bool freeLevels = state.Stage1Level - state.Stage1LevelUsed > 19;
  // Names the total level at which 20 unused levels are reached: with 20 already used the text
  // says 40. It is shown for a real player whose branch is closed and who has too few free levels.
  Text(_needLevelText, Loc("excUpgrd.needLevel", {state.Stage1LevelUsed + 20}));
  ShowOf(_needLevelText, !opened && !freeLevels && HasId());
  SetSprite(_studyTokenIcon, TokenSpriteName(branchId));
  SetSprite(_confirmTokenIcon, TokenSpriteName(branchId));
  if (!opened) {
    // This call empties the committed source and closes the selector, so a card chosen for one
    // branch cannot carry over to another.
    SetupSlot(SlotMeta::Of(*meta, -1));
    Text(_studyPriceText, std::to_string(meta->UnlockPrice));
    PriceConfirm(branchId, meta->UnlockPrice);
  }
  // SetupSlot disables the button until a source is committed.
  ShowOf(_studyButton, !opened);
}

void ExcellenceStudyPopup::ShowGroup(int branchId, int groupId) {
  if (!_model) return;
  const BranchMeta* meta = Branch(branchId);
  if (meta == nullptr || branchId < 0 || branchId > 4 || groupId < 0 || groupId > 2) {
    engine::Log::Warning("ExcellenceStudyPopup: the tree has no group {} of branch {}; the detail panel stays closed",
                         groupId, branchId);
    return;
  }
  const auto& state = *_model->CurrentState;
  Show(_detail, true);
  ShowOf(_detailBranchIcon, false);
  ShowOf(_detailGroupIcon, true);
  SetSprite(_detailGroupIcon, GroupIconName(branchId, groupId));
  SetSprite(_confirmIcon, GroupIconName(branchId, groupId));
  Text(_detailTitle, _branchNames[branchId] ? _branchNames[branchId]->text() : std::string());
  // The model keeps the three group masks in separate fields; the array makes them addressable by
  // groupId, whose range was checked above.
  const Skills skills[3] = {meta->Group1Skills, meta->Group2Skills, meta->Group3Skills};
  SkillRows(skills[groupId], meta->GetGroupSkillPerc(groupId));
  Show(_confirm, false);
  _lastShownGroup = groupId;
  _lastShownBranch = branchId;
  const bool opened = At(state.GroupSkillPerc, branchId * 3 + groupId) > 0;
  Show(_openedMarker, opened);
  Show(_needRating, !opened);
  ShowOf(_slotBackground, !opened);
  const bool needPrevious = NeedPrevious(branchId, groupId);
  Show(_needPrevious, needPrevious);
  // The level requirement belongs to opening a branch. A group depends on its predecessor instead,
  // which the _needPrevious marker reports.
  ShowOf(_needLevelText, false);
  SetSprite(_studyTokenIcon, TokenSpriteName(branchId));
  SetSprite(_confirmTokenIcon, TokenSpriteName(branchId));
  if (!opened) {
    SetupSlot(SlotMeta::Of(*meta, groupId));
    Text(_studyPriceText, std::to_string(meta->GetGroupUnlockPrice(groupId)));
    PriceConfirm(branchId, meta->GetGroupUnlockPrice(groupId));
  }
  ShowOf(_studyButton, !opened);
}

// Splits the price between the branch's own tokens and universal ones, own tokens first. At price
// 10 with 4 own and 8 universal, the labels show 4 and 6 and the button is enabled; with 3
// universal the total of 7 falls short and the button is disabled. Without a loaded wallet both
// balances count as 0.
void ExcellenceStudyPopup::PriceConfirm(int branch, int price) {
  Controllers::CareerController* career = Career();
  const auto* model = career != nullptr ? career->Model.get() : nullptr;
  int own = 0;
  int universal = 0;
  if (model != nullptr) {
    const int tokens[5] = {model->TokenBranch1, model->TokenBranch2, model->TokenBranch3, model->TokenBranch4,
                           model->TokenBranch5};
    // Both callers have already limited the branch to 0 to 4. The throw keeps a new caller from
    // reading outside the array.
    if (branch < 0 || branch > 4) throw std::out_of_range("branch index");
    own = tokens[branch];
    universal = model->TokenUniversal;
  }
  if (own >= price) {
    Show(_uniTokens, false);
    Show(_noColourTokens, false);
    Show(_noTokens, false);
    Text(_ownPriceText, std::to_string(price));
    Enable(_confirmButton, true);
  } else if (own + universal < price) {
    Show(_uniTokens, false);
    Show(_noColourTokens, false);
    Show(_noTokens, true);
    Text(_ownPriceText, std::to_string(price));
    Enable(_confirmButton, false);
  } else {
    Show(_uniTokens, true);
    Show(_noColourTokens, true);
    Show(_noTokens, false);
    Text(_ownPriceText, std::to_string(own));
    Text(_uniPriceText, std::to_string(price - own));
    Enable(_confirmButton, true);
  }
}

void ExcellenceStudyPopup::SetupSlot(const SlotMeta& rule) {
  // All slots are emptied and the slot index goes back to -1, so selection events that arrive
  // later are ignored until the selector opens again.
  for (auto& list : _selectedIds) list.clear();
  _listSelectToChange.clear();
  _selectedSlot = -1;
  Show(_selector, false);
  gameObject().SetActive(true);
  Enable(_studyButton, false);
  // Kept for ShowSelector, which filters the candidates by this rule. The rule may come from a
  // group in spite of the SrcBranch names of its fields.
  _platinumStudyMetaModel = rule;
  Text(_counterText, Fmt(SelectedFormat, 0, 1));
  Show(_needRating, true);
  Text(_needRatingText, Loc("excUpgrd.needPlatinum"));
  std::string role;
  switch (rule.SrcBranchRole) {
    case Role::StudyPlayer: role = Loc("game.eps.study.role.player"); break;
    case Role::StudyStaff: role = Loc("game.eps.study.role.staff"); break;
    case Role::StudyAny: role = Loc("game.eps.study.role.any"); break;
    // This rule asks for the role of the player being upgraded, so the text names that player's
    // role instead of the rule's value.
    case Role::StudyAsPlayer:
      role = Loc("jqw.players.ampluaOnly") + Loc("jqw.players.state." + RoleName(_player->Role()));
      break;
    default: role = Loc("jqw.players.ampluaOnly") + Loc("jqw.players.state." + RoleName(rule.SrcBranchRole)); break;
  }
  Text(_roleText, role + Loc("excUpgrd.needRating", {rule.SrcBranchRating}));
  SetStars(rule.SrcBranchStudyLevel);
}

void ExcellenceStudyPopup::SetStars(int study) {
  // Study levels fall into bands of five, each with its own colour, and the stars count the
  // position within the band. Level 7 is in the second band with base 6, so stars 0 and 1 light up
  // in colour 1; level 5 shows five stars in colour 0. Levels below 1 hide them all.
  const int k = study <= 5 ? 0 : study <= 10 ? 1 : 2;
  const int base = k == 0 ? 1 : k == 1 ? 6 : 11;
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
    if (!_stars[i]) continue;
    if (study < 1) {
      _stars[i]->gameObject().SetActive(false);
      continue;
    }
    _stars[i]->color(UISettings::PlatinumStudyColors[k]);
    _stars[i]->gameObject().SetActive(i <= study - base);
  }
}

void ExcellenceStudyPopup::ShowConfirm() {
  Show(_confirm, true);
}

void ExcellenceStudyPopup::UpdateSelectorTitle() {
  Text(_selectorTitle, Loc("game.eps.study.choise.title", {static_cast<int>(_selectedIdsTemp.size()), 1}));
}

void ExcellenceStudyPopup::ShowSelector(int slot) {
  if (!HasId()) {
    DemoAlert();
    return;
  }
  if (slot < 0 || slot >= static_cast<int>(_selectedIds.size())) return;
  if (_list) _list->gameObject().SetActive(false);
  Show(_selector, true);
  // The selector edits a copy, so cancelling leaves the committed choice unchanged.
  _selectedIdsTemp = _selectedIds[slot];
  _selectedSlot = slot;
  PlatinumSelection::CanSelectMore = _selectedIdsTemp.size() < 1;
  UpdateSelectorTitle();
  // OK starts disabled even when a committed choice was copied in. It becomes available once a
  // selection event leaves at least one card marked.
  Enable(_selectorOk, false);
  _listSelectToChange.clear();
  if (Controllers::EPSController* squad = Squad()) {
    const auto& rule = _platinumStudyMetaModel;
    for (auto& card : Views::DevelopmentPools::CollectionAndFreeStaff(*squad)) {
      if (card->Rarity() != Rarity::Platinum) continue;
      // A card committed in slot 0 is not offered for another slot, so one card cannot fill two.
      if (slot != 0 && std::find(_selectedIds[0].begin(), _selectedIds[0].end(), card->Id()) != _selectedIds[0].end()) {
        continue;
      }
      // The study level must match exactly, while the rating is a minimum. Cards lacking either
      // value are left out, and a further check below excludes the player being upgraded.
      if (!card->PlatinumStudy() || *card->PlatinumStudy() != rule.SrcBranchStudyLevel) continue;
      if (!card->Rating() || *card->Rating() < rule.SrcBranchRating) continue;
      if (!Views::DevelopmentPools::FitsRole(rule.SrcBranchRole, card->Role(), _player->Role())) continue;
      if (card->Id() == _player->Id()) continue;
      _listSelectToChange.push_back(std::move(card));
    }
  }
  Views::DevelopmentPools::SortByRatingRarityRole(_listSelectToChange);
  Show(_emptyList, _listSelectToChange.empty());
  if (_list) {
    _list->Refresh();
    // The viewport comes back after two end-of-frame waits, once the rows are placed.
    engine::Handle<ExcellenceStudyPopup> self(this);
    // The callback tests the popup and its list again, because either may be gone after two
    // frames.
    engine::Timers::NextFrame(
        2, [self] { if (self && self->_list) self->_list->gameObject().SetActive(true); },
        engine::FramePoint::EndOfFrame, gameObject().Id());
  }
}

void ExcellenceStudyPopup::SetCell(engine::GameObject& cell, int row) {
  if (row < 0 || row >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Views::Renderers::PlayerInCollectionRenderer>();
  if (renderer == nullptr) return;
  const SlotPlayer& card = _listSelectToChange[row];
  renderer->SetData(card);
  const bool marked = _selectedSlot != -1 &&
                      std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), card->Id()) != _selectedIdsTemp.end();
  renderer->SetMark(marked);
  Controllers::EPSController* squad = Squad();
  renderer->SetCameStatus(card->IsStuff() || (squad != nullptr && Views::DevelopmentPools::HasContract(*squad, card->Id())));
  if (renderer->_collectionClicker) {
    engine::Handle<Views::Renderers::PlayerInCollectionRenderer> cellHandle(renderer);
    // The list reuses its cells. Without clearing the old listeners, a cell drawn several times
    // would answer one tap several times.
    renderer->_collectionClicker->onClick().RemoveAllListeners();
    renderer->_collectionClicker->onClick().AddListener([cellHandle] {
      if (cellHandle) cellHandle->OnSelectForStudy();
    });
  }
}

void ExcellenceStudyPopup::OnPlayerSelected(engine::Guid id, bool selected) {
  // The event is a broadcast, so it can arrive while this selector is closed; the slot index of -1
  // filters those out.
  if (_selectedSlot == -1) return;
  if (selected) {
    // A repeated selection of the same card is stored once, which keeps the count in the title
    // right.
    if (std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), id) == _selectedIdsTemp.end()) {
      _selectedIdsTemp.push_back(id);
    }
  } else {
    std::erase(_selectedIdsTemp, id);
  }
  UpdateSelectorTitle();
  // One source is the limit: marking a card turns the shared flag off and enables OK, unmarking it
  // does the reverse. The cells consult the flag, so it must follow each change of the working
  // selection.
  PlatinumSelection::CanSelectMore = _selectedIdsTemp.size() < 1;
  Enable(_selectorOk, !PlatinumSelection::CanSelectMore);
}

void ExcellenceStudyPopup::SelectorOkPressed() {
  if (_selectedSlot < 0) return;
  _selectedIds[_selectedSlot] = _selectedIdsTemp;
  _selectedIdsTemp.clear();
  Text(_counterText, Fmt(SelectedFormat, static_cast<int>(_selectedIds[0].size()), 1));
  _selectedSlot = -1;
  Show(_selector, false);
  // A chosen card alone is not enough. A branch also needs 20 unused levels, and a group needs its
  // branch and the preceding group open.
  bool enabled = _selectedIds[0].size() == 1;
  if (enabled && _model && _model->CurrentState) {
    const auto& state = *_model->CurrentState;
    enabled = _lastShownGroup == -1 ? state.Stage1Level - state.Stage1LevelUsed > 19
                                    : !NeedPrevious(_lastShownBranch, _lastShownGroup);
  }
  Enable(_studyButton, enabled);
}

void ExcellenceStudyPopup::SelectorCancelPressed() {
  // Emptying the list before the refresh makes it drop its rows. The committed ids stay, so an
  // earlier choice survives a cancel.
  _listSelectToChange.clear();
  if (_list) _list->Refresh();
  Show(_selector, false);
  _selectedIdsTemp.clear();
  _selectedSlot = -1;
}

// Tells whether a tap comes too soon after the last accepted one, and starts a new wait if it does
// not. Refused taps do not extend the wait: after one accepted at 10.0 s, a tap at 10.2 is refused
// and one at 10.4 passes. Upgrading, studying and resetting share the timer, so a tap on one also
// holds back the others.
bool ExcellenceStudyPopup::Guarded() {
  const double now = RealTime();
  if (now < _clickerTimer) return true;
  _clickerTimer = now + ClickGuardSeconds;
  return false;
}

void ExcellenceStudyPopup::DemoAlert() const {
  auto* manager = PopupsManager::Instance();
  if (manager == nullptr) return;
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->SetTitle(DemoKey).HideButtons(true, false).SetButtonLabels({}, kCloseButton);
  }
}

void ExcellenceStudyPopup::UpgradeRating() {
  if (!_player || Guarded()) return;
  if (!HasId()) {
    DemoAlert();
    return;
  }
  auto* upgrades = Upgrades();
  if (upgrades == nullptr) return;
  // A player without a slot counts as outside the team, as does one with a negative slot.
  const bool inTeam = _player->Slot().value_or(-1) >= 0;
  engine::Handle<ExcellenceStudyPopup> self(this);
  upgrades->UpgradeRating(_player->Id(), inTeam, [self](Data data) {
    if (self) self->Done(Action::Upgrade, std::move(data));
  });
}

void ExcellenceStudyPopup::StudyBranch() {
  if (!_player || Guarded()) return;
  if (!HasId()) {
    DemoAlert();
    return;
  }
  auto* upgrades = Upgrades();
  if (upgrades == nullptr || _lastShownBranch < 0) return;
  Controllers::ExcellenceUpgradesController::ExcellenceOpenBranchRequest request;
  request.PlayerId = _player->Id();
  request.BranchId = _lastShownBranch;
  // The request carries the ids of slot 0, the one that the slot button opens and that
  // SelectorOkPressed checks.
  request.ListIds = _selectedIds[0];
  const bool inTeam = _player->Slot().value_or(-1) >= 0;
  engine::Handle<ExcellenceStudyPopup> self(this);
  auto done = [self](Data data) {
    if (self) self->Done(Action::Study, std::move(data));
  };
  // GroupId is filled in for a group request alone; the branch request leaves it at its default.
  if (_lastShownGroup == -1) {
    upgrades->OpenBranch(request, inTeam, done);
  } else {
    request.GroupId = _lastShownGroup;
    upgrades->OpenGroup(request, inTeam, done);
  }
}

void ExcellenceStudyPopup::Reset() {
  if (!_player || !_model || Guarded()) return;
  if (!HasId()) {
    DemoAlert();
    return;
  }
  auto* manager = PopupsManager::Instance();
  if (manager == nullptr) return;
  IPopup* confirm = manager->AddPopup(PopupType::ConfirmExcellenceResetPopup, true, true, true);
  if (confirm == nullptr) return;
  engine::Handle<ExcellenceStudyPopup> self(this);
  // The id is copied now, so the confirmation resets the player it was opened for even if this
  // popup has been given another one meanwhile.
  const engine::Guid id = _player->Id();
  confirm->SetTitle(std::to_string(_model->ResetPrice), false).HideButtons(false, false).SetCallbacks([self, id] {
    if (!self) return;
    if (auto* upgrades = self->Upgrades()) {
      upgrades->ResetTree(id, [self](Data data) {
        if (self) self->Done(Action::Reset, std::move(data));
      });
    }
  });
}

void ExcellenceStudyPopup::Done(Action action, Data data) {
  if (!data) return;
  if (_model) {
    // Prices and branch definitions are carried over from the held tree, replacing whatever the
    // answer has in these fields. This must come before SetData, which replaces _model and draws
    // from the new object.
    data->Stage1Price = _model->Stage1Price;
    data->Stage1SkillPerc = _model->Stage1SkillPerc;
    data->ResetPrice = _model->ResetPrice;
    data->Branches = _model->Branches;
  }
  // The detail panel closes before the player check, so it also closes when the tree is not
  // redrawn.
  if (action == Action::Study) Show(_detail, false);
  if (!data->PlayerDto) {
    engine::Log::Warning("ExcellenceStudyPopup: an answer without the player; the tree is not redrawn");
    return;
  }
  auto model = std::make_shared<Models::EPS::PlayerTeamModel>(data->PlayerDto);
  SetData(model, data);
  // Listeners hear of a reset through a different event than of an upgrade or a study, and they
  // get the rebuilt player. The call comes after SetData, so this popup already holds the new
  // state when they run.
  if (action == Action::Reset) {
    Bus::Instance().Call(ShowPlayerCardsEvent, SlotPlayer(model));
  } else {
    Bus::Instance().Call(UpdPlayerCardsEvent, SlotPlayer(model));
  }
}

}  // namespace Tamvire::Game::Popups
