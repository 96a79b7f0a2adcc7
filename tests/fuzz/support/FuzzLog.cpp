/*
 * Turns the engine's shared logger off entirely, errors included.
 */
#include "tests/fuzz/support/FuzzLog.h"

#include "engine/core/Log.h"

namespace testing_support {

void FuzzLog::Silence() { engine::Log::Logger().set_level(spdlog::level::off); }

}  // namespace testing_support
