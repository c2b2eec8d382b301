#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/records/UserRecords.h"
#include "data/records/older/TournamentPlayerDataModel.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// The client's small view of one team: owner, name, logo, online flag and the
// active line preset. Identity and logo live in the wrapped user record and
// every property reads and writes through it, so a holder that shares the
// record sees each change; Parse with a user record replaces it and so cuts
// that link.
class TeamInfoModel {
 public:
  using UserDataModel = BrelloqDraskel::Data::DataModels::UserDataModel;

  // A new empty user record with the given id.
  explicit TeamInfoModel(const engine::Guid& userId);
  // Wraps the record itself; a null record is replaced by an empty one.
  explicit TeamInfoModel(std::shared_ptr<UserDataModel> player);
  // A participant without a user id gives the empty id and a warning.
  explicit TeamInfoModel(const BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel& player);
  explicit TeamInfoModel(const BrelloqDraskel::Data::DataModels::PrivateChatCompanionDataModel& companion);

  // Copies name, user name and logo of the details; the id stays.
  void Parse(const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel& player);
  // Wraps the given record from now on; a null record is ignored with a warning.
  void Parse(std::shared_ptr<UserDataModel> player);

  bool IsMe() const;
  void UpdateOnline(bool online) { isOnline_ = online; }
  std::string ToString() const;

  const std::shared_ptr<UserDataModel>& UserInfo() const { return viewInfo_; }
  const std::string& Name() const;
  void Name(std::string value);
  const std::string& UserName() const;
  void UserName(std::string value);
  const engine::Guid& UserId() const;
  std::int32_t Logo() const;
  void Logo(std::int32_t value);
  float LogoColor() const;
  void LogoColor(float value);
  float LogoSaturation() const;
  void LogoSaturation(float value);
  std::int32_t ActivePreset() const { return activePreset_; }
  void ActivePreset(std::int32_t value) { activePreset_ = value; }
  bool IsOnline() const { return isOnline_; }

 private:
  std::shared_ptr<UserDataModel> viewInfo_;
  bool isOnline_ = true;
  std::int32_t activePreset_ = 0;
};

}  // namespace Tamvire::Game::Models
