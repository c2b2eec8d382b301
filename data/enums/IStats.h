/*
 * Declares a getter and setter pair for each skill counter, so code can read or fill the counts
 * without knowing the class that stores them. There is no total here: a sum has to call the
 * getters one by one. The accessors are pure virtual, so a skill added here has to be implemented
 * by a class before it can be instantiated.
 */
#pragma once

#include <cstdint>

namespace BrelloqDraskel::Data::Interfaces {

// One counter for each skill of a player.
class IStats {
 public:
  // Virtual, so deleting through an IStats pointer runs the implementing class's destructor.
  virtual ~IStats() = default;
  virtual std::int32_t FaceOffCount() const = 0;
  // The type is signed, so it does not by itself keep out a negative count.
  virtual void FaceOffCount(std::int32_t value) = 0;
  virtual std::int32_t SpeedCount() const = 0;
  virtual void SpeedCount(std::int32_t value) = 0;
  virtual std::int32_t DribblingCount() const = 0;
  virtual void DribblingCount(std::int32_t value) = 0;
  virtual std::int32_t ThrowCount() const = 0;
  virtual void ThrowCount(std::int32_t value) = 0;
  virtual std::int32_t StaminaCount() const = 0;
  virtual void StaminaCount(std::int32_t value) = 0;
  virtual std::int32_t StealCount() const = 0;
  virtual void StealCount(std::int32_t value) = 0;
  virtual std::int32_t PowerReceptionCount() const = 0;
  virtual void PowerReceptionCount(std::int32_t value) = 0;
  virtual std::int32_t DisciplineCount() const = 0;
  virtual void DisciplineCount(std::int32_t value) = 0;
  virtual std::int32_t ReactionCount() const = 0;
  virtual void ReactionCount(std::int32_t value) = 0;
  virtual std::int32_t ReliabilityCount() const = 0;
  virtual void ReliabilityCount(std::int32_t value) = 0;
  virtual std::int32_t CatcherCount() const = 0;
  virtual void CatcherCount(std::int32_t value) = 0;
  virtual std::int32_t PuckControlCount() const = 0;
  virtual void PuckControlCount(std::int32_t value) = 0;
};

}  // namespace BrelloqDraskel::Data::Interfaces
