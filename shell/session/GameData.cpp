/*
 * Keeps the signed-in player's state in static members and answers questions about it. SetUserID
 * fills in the identity, and IsMyUserId throws until that has happened. The device check does not
 * use that state but asks the game root each time. The price, clock and name helpers work without
 * a sign-in.
 */
#include "shell/session/GameData.h"

#include <stdexcept>

#include "data/models/SignedInUser.h"
#include "engine/platform/PlatformServices.h"
#include "shell/root/GameRoot.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game {

namespace {

constexpr const char* kUserNotSet = "GameData::IsMyTeam - userID not setted!";

}  // namespace

using JQW::Domain::Models::Enums::Role;

const engine::DateTime GameData::Jan1St1970 = engine::DateTime::UnixEpoch();

const std::map<Role, int> GameData::CityOlympRoleToIdx = {
    {Role::LeftAttacker, 0}, {Role::CentralAttacker, 1}, {Role::RightAttacker, 2},
    {Role::LeftDefender, 3}, {Role::RightDefender, 4},
};

// The id is stored here and in SignedInUser, so both must change together. Analytics receives the
// id before the registration or login event, so the event follows a known user.
void GameData::SetUserID(const engine::Guid& userId, bool isNew) {
  isNewTeam_ = isNew;
  userID_ = userId;
  Models::SignedInUser::Id(userId);
  engine::IAnalyticsService& analytics = engine::PlatformServices::Analytics();
  analytics.SetUserId(userId.ToString());
  if (isNew) {
    analytics.TrackRegistration();
  } else {
    analytics.TrackLogin();
  }
}

GS_Constants& GameData::GSConstData() {
  // The returned reference stays valid until ResetForTests destroys the object; the next call then
  // builds a new one.
  if (!gsConstData_) gsConstData_ = std::make_unique<GS_Constants>();
  return *gsConstData_;
}

bool GameData::IsTutorialPassed() {
  isTutorialPassed_ = true;
  return true;
}

void GameData::IsTutorialPassed(bool value) {
  if (!isTutorialPassed_) isTutorialPassed_ = value;
}

bool GameData::IsMyUserId(const engine::Guid& userId) {
  if (userID_ == engine::Guid::Empty()) throw std::logic_error(kUserNotSet);
  return userId == userID_;
}

bool GameData::IsMyDeviceId(std::string_view deviceId) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  // A missing root is treated like an empty identifier, so both cases end in the exception below.
  const std::string own = root != nullptr ? root->DeviceId() : std::string();
  if (own.empty()) throw std::logic_error(kUserNotSet);
  return deviceId == own;
}

int GameData::GetTimerGoldPrice(std::int64_t endSecondsTime) {
  // A time already past gives no whole minute, whichever way it is rounded.
  const std::int64_t minutes = GameTimer::TimeLeftSeconds(endSecondsTime) / 60;
  // With 150 seconds left, the division gives 2 minutes and a price of 6. With 59 seconds it gives
  // 0, and the minimum of 3 applies.
  return minutes > 0 ? static_cast<int>(3 * minutes) : 3;
}

std::int64_t GameData::Seconds() {
  return (engine::DateTime::UtcNow() - Jan1St1970).Ticks() / engine::TimeSpan::TicksPerSecond;
}

std::string GameData::GetFullName(const Network::Data::Interfaces::ISlotPlayer&) { return {}; }

std::string GameData::GetFullName(std::string_view firstName, std::string_view nickName,
                                  std::string_view lastName) {
  // A name of size one counts as absent: "Ann", "x", "Lee" gives "Ann Lee", and "A", "", "Lee"
  // gives "Lee".
  if (nickName.size() > 1) {
    return std::string(firstName) + " [" + std::string(nickName) + "] " + std::string(lastName);
  }
  if (firstName.size() > 1) return std::string(firstName) + " " + std::string(lastName);
  return std::string(lastName);
}

void GameData::ResetForTests() {
  isTutorialPassed_ = false;
  gsConstData_.reset();
  isAttachLoginPass_ = false;
  loginPlayer_.clear();
  userID_ = engine::Guid::Empty();
  isNewTeam_ = false;
  Models::SignedInUser::Id(engine::Guid::Empty());
}

}  // namespace Tamvire::Game
