#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/PlayerDto.h"
#include "data/records/development/ExcellenceRecords.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class EPSController;

// The excellence tree of a player of the highest rarity. It keeps no tree:
// every operation asks the server and hands the answer to its callback, after
// merging the answer into the squad, the collection, the club's contracts and
// the career wallet. A refused answer shows its alert and neither changes
// anything nor calls back. Main thread only.
class ExcellenceUpgradesController final : public IGameController, public engine::LifetimeToken {
 public:
  using ExcellencePlayerUpgradeData = Network::Data::DataModels::Career::ExcellencePlayerUpgradeData;
  using ExcellenceOpenBranchRequest = Network::Data::ResultModels::Dtos::ExcellenceOpenBranchRequest;
  using CareerDto = Network::Data::DataModels::Career::CareerDto;
  using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
  using Data = std::shared_ptr<ExcellencePlayerUpgradeData>;
  using Callback = std::function<void(Data)>;
  // Replaces the career wallet of the root's career controller. The career
  // controller lives in a layer above this one, so the development screens
  // install the writer at start-up; without one the wallet is not replaced
  // and a warning is logged.
  using CareerWriter = std::function<void(IGameRoot* root, std::shared_ptr<CareerDto> career)>;

  static constexpr std::string_view NetworkErrorTitle = "jqw.popups.rooms.networkError";
  static constexpr std::string_view ErrorTitlePrefix = "excUpgrd.err.";
  static constexpr std::string_view NotEnoughGoldTitle = "game.main.popup.title.notenoughgold";
  static constexpr std::string_view CloseButtonLabel = "game.common.closebutton";

  ExcellenceUpgradesController() = default;
  ExcellenceUpgradesController(const ExcellenceUpgradesController&) = delete;
  ExcellenceUpgradesController& operator=(const ExcellenceUpgradesController&) = delete;

  static void SetCareerWriter(CareerWriter writer);

  void Initialize(IGameRoot* root) override;
  // The controllers' short-pause reset: nothing is kept, so nothing to do.
  void Reset() override {}

  // The tree of an owned player, or of a demonstration card (the empty id)
  // by its static id. Changes nothing.
  void GetData(const engine::Guid& playerId, int staticId, Callback callback);
  // Buys the next stage-1 level.
  void UpgradeRating(const engine::Guid& playerId, bool inTeam, Callback callback);
  // Opens a branch or a group, consuming the players of `ListIds`.
  void OpenBranch(const ExcellenceOpenBranchRequest& data, bool inTeam, Callback callback);
  void OpenGroup(const ExcellenceOpenBranchRequest& data, bool inTeam, Callback callback);
  // Resets the tree for gold; the answer gives back players and contracts.
  void ResetTree(const engine::Guid& playerId, Callback callback);
  // Re-parses the first model with the record's Id, from the squad when
  // `inTeam`, else from the collection. No match changes nothing.
  void UpdatePlayer(bool inTeam, const std::shared_ptr<PlayerDto>& playerDto);

 private:
  enum class Operation { Read, UpgradeRating, OpenBranch, OpenGroup, Reset };
  using Result = Network::HttpRequestResult<Data>;

  // The success check shared by every answer: a refusal shows its alert.
  bool Accepted(Operation operation, const Result& result) const;
  void OnOpened(const ExcellenceOpenBranchRequest& request, bool inTeam, const Data& data);
  void WriteCareer(const Data& data);

  IGameRoot* root_ = nullptr;
  EPSController* eps_ = nullptr;
};

}  // namespace Tamvire::Game::Controllers
