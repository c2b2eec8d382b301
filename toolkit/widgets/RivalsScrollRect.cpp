/*
 * Ties a scroll view to the hold state in two ways: the event handler stops the motion once, while
 * the overrides ask IsHold on every call, so no copy of the state is kept here.
 */
#include "toolkit/widgets/RivalsScrollRect.h"

#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/AnticheatHold.h"

using ZRTools::EventsSystem::EventsManager;

void RivalsScrollRect::OnHoldAnticheatButton(bool isHold) {
  if (isHold) StopMovement();
}

void RivalsScrollRect::OnEnable() {
  ScrollRect::OnEnable();
  EventsManager::Instance().Add(AnticheatHold::kIsHoldEvent, this, &RivalsScrollRect::OnHoldAnticheatButton);
}

void RivalsScrollRect::OnDisable() {
  // Mirrors the Add in OnEnable, so a disabled view gets no hold events.
  EventsManager::Instance().Remove(AnticheatHold::kIsHoldEvent, this, &RivalsScrollRect::OnHoldAnticheatButton);
  ScrollRect::OnDisable();
}

void RivalsScrollRect::SetContentAnchoredPosition(engine::Vector2 position) {
  if (AnticheatHold::IsHold()) return;
  ScrollRect::SetContentAnchoredPosition(position);
}

bool RivalsScrollRect::AcceptsPointerInput() const { return !AnticheatHold::IsHold(); }
