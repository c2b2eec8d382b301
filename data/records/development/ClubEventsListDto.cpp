/*
 * Works out a training's running state and its display name.
 */
#include "data/records/development/ClubEventsListDto.h"

#include "toolkit/timer/GameTimer.h"
#include "toolkit/locale/LocaleManager.h"

namespace BrelloqDraskel::Data::DataModels {

bool ClubEventDto::IsUpgrading() const {
  if (!EndEventTime) return false;
  // Exactly 0 seconds left already counts as finished.
  return GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*EndEventTime)) > 0;
}

std::string ClubEventDto::GetName() const {
  // StaticId 4 looks up jqw.trainings.title.training4, so each kind needs its own text.
  return ZRTools::Localization::LocaleManager::Instance().GetText("jqw.trainings.title.training" +
                                                                  std::to_string(StaticId));
}

}  // namespace BrelloqDraskel::Data::DataModels
