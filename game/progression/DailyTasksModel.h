#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/types/DateTime.h"
#include "game/progression/DailyTaskItemModel.h"

namespace Tamvire::Game::Models {

// The day's daily tasks. The model is keyed by its reset time: data of the
// same reset time updates the tasks in place, data of another replaces it.
struct DailyTasksModel {
  using DailyTaskType = DailyTaskItemModel::DailyTaskType;
  using Task = std::shared_ptr<DailyTaskItemModel>;

  // The reset time in unix seconds (0 when the data carries none).
  std::int64_t Time = 0;
  // The reset time in universal time, to the server's precision; the key.
  std::optional<engine::DateTime> ResetTime;
  std::vector<Task> Tasks;
  // Nothing fills it; look-ups fall back to it.
  std::vector<Task> TasksActiv;
  bool IsRushActive = false;

  // The first task of the type in Tasks, else in TasksActiv, else null.
  Task GetItem(DailyTaskType id) const {
    for (const auto* list : {&Tasks, &TasksActiv}) {
      for (const Task& task : *list) {
        if (task && task->Id == id) return task;
      }
    }
    return nullptr;
  }
};

}  // namespace Tamvire::Game::Models
