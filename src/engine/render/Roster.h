#pragma once

#include <vector>

namespace kf {

/// Lists every component of the class `T` that derives from it, oldest first.
template <class T>
class Roster {
public:
    /// Running or not.
    static std::vector<T*> all()
    {
        std::vector<T*> components;
        for (Roster* member : members())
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
    Roster() { members().push_back(this); }
    ~Roster() { std::erase(members(), this); }

private:
    static std::vector<Roster*>& members()
    {
        // Never freed: objects may outlive other statics at exit.
        static auto& list = *new std::vector<Roster*>;
        return list;
    }
};

} // namespace kf
