/*
 * Gives each test a fresh engine, through a listener registered during static initialisation.
 */
#include "engine/loop/Engine.h"
#include "support/FreshProcess.h"

namespace kf {

void resetProcess()
{
    Engine::reset();
}

namespace {

[[maybe_unused]] const bool registered = FreshProcess::beforeEachTest();

} // namespace

} // namespace kf
