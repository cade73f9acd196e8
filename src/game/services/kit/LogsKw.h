#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace kf {

/// A log of the ads and consent code, drawn over the screen in a scene that carries the component.
class LogsKw : public Component {
public:
    static inline std::string logstr;

    static void Log(std::string_view str);
    /// The label followed by "True" or "False".
    static void Log(const std::string& label, bool value) { Log(label + (value ? "True" : "False")); }

private:
    void onGui() override;
};

} // namespace kf
