/*
 * Keeps named recipes by path and builds objects from them. The three ways to instantiate share
 * one path: make the object, run its recipe, then apply the caller's pose, with both steps inside
 * one World::build. Components are therefore created only once the object stands in its final
 * place.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

#include <map>
#include <stdexcept>

namespace kf {

namespace {

std::map<std::string, Template, std::less<>> templatesByPath;

template <class Place>
Object& copyOf(const Template& original, Ref<Object> parent, Place place)
{
    if (!original)
        throw std::logic_error("copied an empty template");
    Object& copy = parent ? parent->addChild(original.name) : Object::create(original.name);
    World::build([&] {
        original.build(copy);
        // After the recipe, so that the caller's pose replaces the one the recipe set.
        place(copy);
    });
    return copy;
}

} // namespace

Object& Template::instantiate(Ref<Object> parent) const
{
    return copyOf(*this, parent, [](Object&) {});
}

Object& Template::instantiate(Vec3 position) const
{
    return copyOf(*this, nullptr, [&](Object& copy) { copy.setPosition(position); });
}

Object& Template::instantiate(Vec3 position, Quat rotation, Ref<Object> parent) const
{
    return copyOf(*this, parent, [&](Object& copy) {
        copy.setPosition(position);
        copy.setRotation(rotation);
    });
}

void Templates::add(std::string path, std::function<void(Object&)> build)
{
    // "UIPrefs/SHOP" gives the name "SHOP". Without a slash, rfind gives npos, and npos + 1 wraps
    // to 0, which keeps the whole path.
    templatesByPath[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

void Templates::reset()
{
    templatesByPath.clear();
}

const Template& Templates::at(std::string_view path)
{
    const auto found = templatesByPath.find(path);
    if (found == templatesByPath.end())
        throw std::logic_error("there is no template " + std::string(path));
    return found->second;
}

} // namespace kf
