#include "engine/loop/Engine.h"
#include "game/core/GameStatics.h"
#include "support/FreshProcess.h"

namespace kf {

void resetProcess()
{
    // The engine first, so that no object is left to use the rules' statics.
    Engine::reset();
    GameStatics::reset();
}

namespace {

[[maybe_unused]] const bool registered = FreshProcess::beforeEachTest();

} // namespace

} // namespace kf
