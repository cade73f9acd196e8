#include "game/services/kit/LogsKw.h"

#include "engine/platform/Application.h"
#include "engine/widgets/Gui.h"

#include <algorithm>

namespace kf {

void LogsKw::Log(std::string_view str)
{
    logstr.append(str).append("\r\n");
    for (auto lines = std::ranges::count(logstr, '\n'); lines > keptLines; --lines)
        logstr.erase(0, logstr.find('\n') + 1);
}

void LogsKw::onGui()
{
    Gui::label({0, 0, float(Screen::width), float(Screen::height)}, logstr);
}

} // namespace kf
