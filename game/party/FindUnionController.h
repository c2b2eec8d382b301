#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/enums/NetworkEnums.h"
#include "data/records/party/GlobalInvite.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The board of players looking for a union: the entries as last loaded and
// changed by the player's own add and cancel answers. Each operation sends
// one foreground request and calls back on success only; a refusal opens the
// alert its error code calls for and changes nothing. Main thread only.
class FindUnionController final : public IGameController, public engine::LifetimeToken {
 public:
  using GlobalInvite = Network::Data::DataModels::GlobalInvite;
  using GlobalInviteTypes = Network::Data::Enums::GlobalInviteTypes;
  using Callback = std::function<void()>;

  FindUnionController() : Invites(std::make_shared<std::vector<GlobalInvite>>()) {}
  FindUnionController(const FindUnionController&) = delete;
  FindUnionController& operator=(const FindUnionController&) = delete;

  void Initialize(IGameRoot*) override {}
  void Reset() override {}

  // The board's entries; never null.
  std::shared_ptr<std::vector<GlobalInvite>> Invites;

  void LoadInvites(Callback callback);
  // Announces the player for a union of this kind. "invite_exists" reloads
  // the board and calls back after the reload.
  void AddMe(GlobalInviteTypes unionType, Callback callback);
  // Withdraws the player's own entry of that kind; a true answer drops it.
  void RemoveMe(const engine::Guid& inviteId, GlobalInviteTypes unionType, Callback callback);
  // Invites the owner of the entry into the player's union, with a private
  // message when sendPM is set; a true answer calls back.
  void Invite(const engine::Guid& inviteId, bool sendPM, Callback callback);

  // The board's alert: the title, the close button, on top.
  static void ShowAlert(std::string_view title);

 private:
  using BaseResult = Network::BaseHttpRequestResult;
  // The penalty countdown of "exit_penalty"; a missing or unreadable end is a
  // network error.
  static void ShowPenalty(const BaseResult& result);
  void OnAddError(const BaseResult& result, Callback callback);
  void OnInviteError(const BaseResult& result, const engine::Guid& inviteId);
};

}  // namespace Tamvire::Game::Controllers
