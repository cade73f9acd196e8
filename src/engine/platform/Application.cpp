/*
 * Copies the listed statics before the program runs and writes the copies back on `reset`,
 * whatever was assigned in between.
 */
#include "engine/platform/Application.h"

#include "engine/platform/InitialValues.h"

namespace kf {

namespace {

// A static missing from this list would keep its value through `reset`.
const InitialValues initial(Screen::width, Screen::height, Application::isEditor, Application::hasKeyboard,
                            Application::persistentDataFolder, Application::openAddress, Application::targetFrameRate,
                            Application::keepScreenAwake, Application::quitRequested);

} // namespace

void Application::reset()
{
    initial.restore();
}

} // namespace kf
