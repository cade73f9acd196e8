#pragma once

#include <functional>
#include <vector>

namespace kf {

/// Copies of statics as the program began, to put them back, as a program that runs many games in one process does.
/// Define it at namespace scope in a file that includes the statics' declarations: it is then made after they are
/// initialised and before any of the program runs.
class InitialValues {
public:
    template <class... Static>
    explicit InitialValues(Static&... statics) : restorers{restorer(statics)...}
    {
    }

    void restore() const
    {
        for (const std::function<void()>& restore : restorers)
            restore();
    }

private:
    template <class T>
    static std::function<void()> restorer(T& variable)
    {
        return [&variable, initial = variable] { variable = initial; };
    }

    std::vector<std::function<void()>> restorers;
};

} // namespace kf
