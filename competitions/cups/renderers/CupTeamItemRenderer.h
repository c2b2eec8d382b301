#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "data/records/CupRecords.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Models {
struct TournamentUserModel;
}

namespace Tamvire::Game::Views::Renderers {

// One club (or captains' party) in a cup's standings: place, name, wins,
// losses, shoot-out wins and losses, goals (scored green, conceded orange),
// points and, for the captains' cup, the day's attendance. It draws a live
// cup participant, a weekly cup participant or a captains' cup participant.
// A tap opens another club's information, or raises the captains' party
// popup events for a party; one's own row and history rows stay silent.
class CupTeamItemRenderer : public engine::Component, public engine::IPointerClickHandler {
 public:
  using TournamentParticipant = JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;
  using CaptainPartyCupParticipant = Network::Data::DataModels::Party::CaptainPartyCupParticipant;
  using CaptainPartyCupWeekDto = Network::Data::DataModels::Party::CaptainPartyCupWeekDto;
  // Opens the other-team popup for a user; installed by the composition.
  using ShowEnemy = std::function<void(const engine::Guid&)>;

  static constexpr std::string_view CupTeamItemSelected1ArgEvent = "CupTeamItemRenderer.cupTeamItemSelected";
  // The party id (engine::Guid).
  static constexpr std::string_view PartyPopupEvent = "CApParty.Popup";
  // The party id (engine::Guid) and its entry in the day's cup (CaptainPartyCupParticipant).
  static constexpr std::string_view PartyCupPopupEvent = "CApParty.PopupCup";

  engine::Handle<engine::Label> counterLabel;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _wins;
  engine::Handle<engine::Label> _losses;
  engine::Handle<engine::Label> _winsBullites;
  engine::Handle<engine::Label> _lostBullites;
  engine::Handle<engine::Label> _goals;
  engine::Handle<engine::Label> _points;
  engine::Handle<engine::Label> _attendance;
  engine::Handle<engine::Image> _selection;
  engine::Handle<UI::Components::LogoImage> _logo;

  // A live cup's participant; the numbers shown so far while the cup runs,
  // the final ones after its end. isCup16 hides the points column.
  void SetModel(const TournamentParticipant& model, bool isEndBattle, int position, bool isCup16);
  void SetModel(const RegularCupParticipant& model, int position);
  // A captains' cup party with its week and room, for the attendance of the day.
  void SetModel(const CaptainPartyCupParticipant& model, int position, const CaptainPartyCupWeekDto& week, int roomN);
  // A captains' cup party without its week: no attendance, no logo.
  void SetModel(const CaptainPartyCupParticipant& model, int position);
  // The older player cups' participant: these rows draw nothing for it (the
  // older cups page never holds a cup to show).
  void SetModel(const Models::TournamentUserModel&, bool /*isEndBattle*/, bool /*isCup16*/) {}
  void SetModel(const Models::TournamentUserModel&, bool /*isEndBattle*/) {}
  void InvertSelection(bool) {}
  // History rows show no attendance and ignore taps.
  CupTeamItemRenderer& SetHistoryMode(bool isHistory);
  bool IsHistoryMode() const { return _isHistory; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

  static void SetShowEnemy(ShowEnemy showEnemy);
  // Opens another club's information through the installed callback.
  static void OpenEnemy(const engine::Guid& userId);
  // The shared logo rule: the 128 sprite, a fresh hue-saturation material and
  // the tuner (added when missing) set to the logo's colour and saturation.
  static void ApplyLogo(UI::Components::LogoImage* logo, std::optional<int> logoId, std::optional<float> color,
                        std::optional<float> saturation);
  // The entry of `partyId` in the week's cup of the current day in room `roomN`;
  // two absent ids count as equal.
  static const CaptainPartyCupParticipant* FindDayEntry(const CaptainPartyCupWeekDto& week, int roomN,
                                                        const std::optional<engine::Guid>& partyId);

 private:
  struct Numbers {
    std::optional<int> wins, lost, totalGoals, passedGoals, points, winsBullites, lostBullites;
  };
  template <class T>
  static Numbers NumbersOf(const T& totals) {
    return {totals.Wins, totals.Lost, totals.TotalGoals, totals.PassedGoals,
            totals.Points, totals.WinsBullites, totals.LostBullites};
  }
  void Reset(int position);
  void WriteNumbers(const std::optional<Numbers>& numbers);
  void ShowSelection(bool on);
  void WriteAttendance();

  std::optional<TournamentParticipant> _cupModel;
  std::optional<RegularCupParticipant> _regularModel;
  std::optional<CaptainPartyCupParticipant> _captainsModel;
  std::optional<CaptainPartyCupWeekDto> _week;
  int _roomN = 0;
  bool _isHistory = false;
};

}  // namespace Tamvire::Game::Views::Renderers
