/*
 * Decides from three flags whether a zone may start its event; the two that forbid it are asked
 * first.
 */
#include "game/event/EventTrigger.h"

namespace App::scripts::Event {

bool EventTrigger::IsArmed(const std::function<bool(Define::Flag)>& isOn) const {
  using Define::Flag;
  if (isOn(EventFlag)) return false;
  if (IgnoreFlag != Flag::None && isOn(IgnoreFlag)) return false;
  return TriggerFlag == Flag::None || isOn(TriggerFlag);
}

}  // namespace App::scripts::Event
