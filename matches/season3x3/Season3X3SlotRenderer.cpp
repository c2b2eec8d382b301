/*
 * Draws a 3x3 team slot and runs its upgrade from the press to the redraw. Awake fetches the
 * controllers and wires the buttons; SetSlotData and SetPlayerData fill the two halves of the slot
 * and remember the slot's id, role and player. OnUpgradeSlot needs those remembered values: when
 * the reply comes it reads the new level and bonus from the controller's model by slot id, works
 * out the next price and passes all of it through SetSlotData again.
 */
#include "matches/season3x3/Season3X3SlotRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/matches/SeasonController.h"
#include "matches/season3x3/Season3X3Style.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/views/EPSPage.h"
#include "team/views/EchelonsFieldHost.h"
#include "toolkit/locale/LocaleManager.h"

using Tamvire::Game::Views::Pages::Season3X3Style;

namespace {

void SetActive(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void Write(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

void Season3X3SlotRenderer::Awake() {
  // Without a game root the controllers stay null; the slot can still be drawn, but OnUpgradeSlot
  // returns at once.
  if (Tamvire::Game::Controllers::IGameRoot* root = Tamvire::Game::GameRoot::Instance()) {
    _controller = root->GetController<Tamvire::Game::Controllers::SeasonController>();
    _teamController = root->GetController<Tamvire::Game::Controllers::TeamController>();
  }
  if (_upgradeSlotBtn) _upgradeSlotBtn->onClick().AddListener([this] { OnUpgradeSlot(); });
  if (_playerRenderer) _playerRenderer->Is3X3(true);
  // The slot card opens the 3x3 field menu, not the team page's own one.
  if (_fieldPlayer && _fieldPlayer->GetButton()) {
    _fieldPlayer->GetButton()->onClick().RemoveAllListeners();
    _fieldPlayer->GetButton()->onClick().AddListener([this] { OnCardTap(); });
  }
}

void Season3X3SlotRenderer::OnCardTap() {
  // During castling a tap opens no menu, yet the control panel below is enabled in both cases.
  if (!Tamvire::Game::Views::EchelonsFieldHost::IsCastling() && _playerRenderer) _playerRenderer->ShowMenu3X3();
  if (_fieldPlayer) _fieldPlayer->EnableControlPanel();
}

// The row is found by its Level value, not by position, so the table need not be sorted or start
// at a given level. At level 3 the search is for the row with Level 4; if there is none, the
// result is empty, which SetSlotData draws as the maximum.
std::optional<int> Season3X3SlotRenderer::NextPrice(const SlotTable& table, std::optional<int> level) {
  if (!level || !table) return std::nullopt;
  const auto row = std::find_if(table->begin(), table->end(), [next = *level + 1](const auto& info) {
    return info.Level == next;
  });
  return row != table->end() ? std::optional<int>(row->Price) : std::nullopt;
}

void Season3X3SlotRenderer::SetSlotData(int id, std::optional<double> bonus, std::optional<int> level,
                                        std::optional<int> price, std::optional<Role> slotRole) {
  _id = id;
  _slotRole = slotRole;
  _priceVal = price;
  if (bonus) {
    const auto text = engine::TextFormat::Format(Season3X3Style::BonusFormat, *bonus);
    // A bonus that fails to format leaves the label empty, while a level that fails to format
    // below shows the localized text as it is.
    Write(_bonus, text.ok() ? text.text : std::string());
  } else {
    Write(_bonus, {});
  }
  if (level) {
    const std::string format =
        ZRTools::Localization::LocaleManager::Instance().GetText(std::string(Season3X3Style::LevelKey));
    const auto text = engine::TextFormat::Format(format, *level);
    Write(_level, text.ok() ? text.text : format);
  } else {
    Write(_level, {});
  }
  // Having a price is what makes a slot upgradable, so a price of 0 still shows the button. The
  // maximum mark needs a known level and no price.
  const bool upgradable = price.has_value();
  if (_upgradeSlotBtn) {
    _upgradeSlotBtn->gameObject().SetActive(upgradable);
    // A redraw that comes while an upgrade is pending must not unlock the button, so the flag is
    // applied again here.
    _upgradeSlotBtn->interactable(!_upgrading);
  }
  SetActive(_goBtn, upgradable);
  SetActive(_goMax, !upgradable && level.has_value());
  Write(_price, upgradable ? std::to_string(*price) : std::string());
  if (_playerRenderer && slotRole) _playerRenderer->SetSlot3X3(*slotRole);
}

void Season3X3SlotRenderer::SetPlayerData(const std::shared_ptr<PlayerTeamModel>& player) {
  if (!player) return;
  // The id is kept for the upgrade reply, which uses it to tell the team page whose data to
  // refresh.
  _playerId = player->Id();
  if (_playerRenderer) {
    _playerRenderer->SetData(player);
    _playerRenderer->SetSlotState(player->PlayerFormationStateS3x3());
  }
}

void Season3X3SlotRenderer::SetUpgrading(bool upgrading) {
  _upgrading = upgrading;
  if (_upgradeSlotBtn) _upgradeSlotBtn->interactable(!upgrading);
}

void Season3X3SlotRenderer::OnUpgradeSlot() {
  // The press guard is asked last, so a press already refused for a missing controller or a
  // pending upgrade does not reach it.
  if (!_controller || _upgrading || !_pressGuard.Allow()) return;
  // The request shows no preloader: the button stays locked until its reply,
  // so a second tap never pays for a second upgrade.
  SetUpgrading(true);
  // The reply may arrive after this slot is destroyed. Both callbacks hold a handle instead of a
  // bare this and check it before touching the slot.
  engine::Handle<Season3X3SlotRenderer> self(this);
  // The server checks the price: it answers "not_enough_money" when the club cannot pay.
  _controller->Upgrade3X3Slot(_id, [self] {
    if (!self) return;
    // The lock is released before the checks below, so the button does not stay locked when the
    // model is missing. It also comes before SetSlotData, which sets the button from the same
    // flag.
    self->SetUpgrading(false);
    if (!self->_controller) return;
    const auto& model = self->_controller->Model3X3();
    if (!model) return;
    // Reads this slot's entry from a per-slot list, using the slot id as the index. A missing list
    // or an id outside it gives an empty value, so the matching label is cleared instead of memory
    // past the end being read.
    const auto at = [id = self->_id](const auto& list) {
      using Value = typename std::decay_t<decltype(*list)>::value_type;
      return list && id >= 0 && static_cast<std::size_t>(id) < list->size()
                 ? std::optional<Value>((*list)[static_cast<std::size_t>(id)])
                 : std::nullopt;
    };
    const std::optional<int> level = at(model->SlotLevels);
    const std::optional<int> price = NextPrice(self->_controller->SlotsMeta, level);
    self->SetSlotData(self->_id, at(model->SlotBonuses), level, price, self->_slotRole);
    if (auto* team = Tamvire::Game::Views::Pages::EPSPage::Instance()) team->Update3x3Player(self->_playerId);
  }, [self] {
    // A failed request just unlocks the button; the level, bonus and price on show stay as they
    // were, and the player can try again.
    if (self) self->SetUpgrading(false);
  });
}
