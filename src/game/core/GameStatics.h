#pragma once

#include "engine/platform/InitialValues.h"

namespace kf {

/// The statics of the rules, for a program that runs one game after another in one process, as the tests do.
class GameStatics {
public:
    /// Puts each static that holds a value back as the program began, and drops the managers, the profile and the
    /// publisher's settings, which the next start-up reads anew. Handles to objects and components are left alone:
    /// once the world is cleared they read as none, as in a new process. Only with no object in the world.
    static void reset();

private:
    /// Made after the statics, and before any game runs.
    static const InitialValues initial[];
};

} // namespace kf
