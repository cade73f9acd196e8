/*
 * Gathers lines in one static string, which the component draws whole on each GUI pass.
 */
#include "game/services/kit/LogsKw.h"

#include "engine/platform/Application.h"
#include "engine/widgets/Gui.h"

namespace kf {

void LogsKw::Log(std::string_view str)
{
    logstr.append(str).append("\r\n");
}

void LogsKw::onGui()
{
    Gui::label({0, 0, float(Screen::width), float(Screen::height)}, logstr);
}

} // namespace kf
