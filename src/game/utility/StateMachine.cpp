/*
 * The parts of the state machine that need no knowledge of its state type: debug lines stamped
 * with the frame number, and the one way misuse is reported.
 */
#include "game/utility/StateMachine.h"

#include <stdexcept>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"

namespace Brindle::Utility::state_machine_detail {

void LogSetup(const std::string& owner, const std::string& first) {
  engine::Log::Debugf("[F{}][StateMachine][Setup][{}][_ -> {}]", engine::Time::frameCount(), owner, first);
}

void LogChange(const std::string& owner, const std::string& prev, const std::string& next) {
  engine::Log::Debugf("[F{}][StateMachine][Change][{}][{} -> {}]", engine::Time::frameCount(), owner, prev, next);
}

void Fail(const std::string& owner, std::string_view operation, const std::string& problem) {
  // One text serves both the log entry and the exception, so the two can be matched.
  const std::string message = fmt::format("[StateMachine][{}][{}] {}", operation, owner, problem);
  engine::Log::Error(message);
  throw std::logic_error(message);
}

}  // namespace Brindle::Utility::state_machine_detail
