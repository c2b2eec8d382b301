#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "city/views/CityPopups.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/PlayerDto.h"
#include "engine/types/Guid.h"

namespace engine {
class RecyclingListView;
}

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Renderers {
class PlayerRenderer;
}

namespace Tamvire::Game::Views {

class CareerOlympView;

// One entry of the hall of fame's excellence catalogue: the player, and
// either its get button or the mark that the club owns it (a player of the
// same static id in the collection or the squad). The info button opens the
// player's cards.
class ExcellenceSlot final : public engine::Component {
 public:
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  static constexpr std::string_view ShowPlayerCardsEvent = "ShowPlayerCards";

  engine::Handle<engine::Button> _btnGet;
  engine::Handle<engine::Button> _btnShow;
  engine::Handle<engine::GameObject> _goGet;
  engine::Handle<engine::GameObject> _goReceived;
  engine::Handle<Renderers::PlayerRenderer> _renderer;
  PlayerDto _info;
  std::function<void(const PlayerDto&)> Selected;

  void SetData(const PlayerDto& info, const Controllers::EPSController* squad);
  void Get();
  void ShowInfo();
  // Whether the club holds a player of the entry's static id.
  static bool Owned(const PlayerDto& info, const Controllers::EPSController* squad);

 protected:
  void Awake() override;
};

// The hall of fame: its hourly career currency income and cap (the
// building's own values, which a career match changes), the excellence
// catalogue with the study panel that turns a platinum player of the top
// study level into the chosen excellence player, and the career panel.
class CityPopupHallOfFame final : public CityBasePopup {
 public:
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view HourRateKey = "city.income.hourRate";
  static constexpr std::string_view SelectedFormat = "{0}/{1}";
  static constexpr std::string_view PriceFormat = "### ### ##0";
  static constexpr std::string_view ChooserTitleKey = "game.eps.study.choise.title";
  static constexpr std::string_view SelectPlayerForPlatinumEvent = "SelectPlayerForPlatinum";
  static constexpr float ClickerSeconds = 0.3f;
  // The pack picture of the study's reveal.
  static constexpr int RevealPackKind = 4;

  engine::Handle<CareerOlympView> _careerOlympView;
  engine::Handle<engine::Label> _incomeRate;
  engine::Handle<engine::Label> _incomeMax;
  std::vector<engine::Handle<ExcellenceSlot>> _slots;
  // The study panel.
  engine::Handle<engine::GameObject> _selectorView;
  engine::Handle<Renderers::PlayerRenderer> _newExcellence;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Label> _playerSelected;
  engine::Handle<engine::Label> _playerRole;
  engine::Handle<engine::Image> _playerBackground;
  std::vector<engine::Handle<engine::Image>> _pl1Stars;
  engine::Handle<engine::Button> _chooseButton;
  engine::Handle<engine::Button> _studyButton;
  engine::Handle<engine::Button> _closeButton;
  // The player chooser inside it.
  engine::Handle<engine::GameObject> _selectPopup;
  engine::Handle<engine::RecyclingListView> _selectList;
  engine::Handle<engine::GameObject> _selectNoPlayersText;
  engine::Handle<engine::Button> _selectOk;
  engine::Handle<engine::Button> _selectCancel;
  engine::Handle<engine::Label> _selectorTitle;

  void Close();
  void Open(const PlayerDto& entry);
  void ShowSelector();
  void ShowSelector(int slot, Role role);
  void SelectorOkPressed();
  void SelectorCancelPressed();
  void OnPlayerSelected(engine::Guid id, bool selected);
  void OnStudy();
  int GetItemCount() const { return static_cast<int>(_listSelectToChange.size()); }
  void SetCell(engine::GameObject& cell, int row);

  const std::vector<SlotPlayer>& Candidates() const { return _listSelectToChange; }
  const std::vector<engine::Guid>& Confirmed() const { return _selectedIds[0]; }
  const std::vector<engine::Guid>& InProgress() const { return _selectedIdsTemp; }
  const std::shared_ptr<PlayerDto>& Entry() const { return _model; }

  // The chooser's candidates for a role: the collection's platinum players
  // (no placeholders) at the top study level, of that role; rating, rarity
  // (both descending) and role (ascending), stable.
  static std::vector<SlotPlayer> CandidatesFor(const Controllers::EPSController& squad, Role role, int maxLevel);
  // The stars of a platinum study level: the colour band (0 to 2) and how
  // many show; none below level 1.
  struct Stars {
    int band = 0;
    int shown = 0;
  };
  static Stars StarsOf(int study);
  static void SetStars(const std::vector<engine::Handle<engine::Image>>& stars, int study);

 protected:
  void OnAwake() override;
  void OnShow(BuildingType type) override;
  void OnDestroy() override;

 private:
  void UpdateChooserTitle();

  Controllers::EPSController* _epsController = nullptr;
  std::shared_ptr<PlayerDto> _model;
  std::vector<SlotPlayer> _listSelectToChange;
  std::vector<std::vector<engine::Guid>> _selectedIds;
  std::vector<engine::Guid> _selectedIdsTemp;
  double _clickerTimer = 0;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views
