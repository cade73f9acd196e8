#pragma once

#include <vector>

namespace kf {

/// Lists every component of the class `T` that derives from it, oldest first.
template <class T>
class RunningList {
public:
    /// Running or not.
    static std::vector<T*> all()
    {
        std::vector<T*> components;
        for (RunningList* member : members())
            components.push_back(static_cast<T*>(member));
        return components;
    }
    /// Those that are running, or will be once their scene has been created.
    static std::vector<T*> shown()
    {
        std::vector<T*> components = all();
        std::erase_if(components, [](T* component) { return !component->enabled() || !component->object().active(); });
        return components;
    }

protected:
    RunningList() { members().push_back(this); }
    ~RunningList() { std::erase(members(), this); }

private:
    static std::vector<RunningList*>& members()
    {
        // Never freed: objects may outlive other statics at exit.
        static auto& list = *new std::vector<RunningList*>;
        return list;
    }
};

} // namespace kf
