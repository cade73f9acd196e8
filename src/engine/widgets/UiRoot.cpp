/*
 * Keeps the list of enabled roots and derives the one scale that turns design units into screen
 * pixels.
 */
#include "engine/widgets/UiRoot.h"

#include "engine/platform/Application.h"

namespace kf {

namespace {

std::vector<Ref<UiRoot>> roots;

Vec2 screenPixels()
{
    return {float(Screen::width), float(Screen::height)};
}

} // namespace

float UiRoot::pixelsPerUnit()
{
    const Vec2 ratio = screenPixels() / designSize;
    // The smaller ratio keeps the whole design on the screen: 1600 by 720 gives 2 and 1.5, so 1.5
    // is used and the screen measures about 1067 by 480 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 UiRoot::screenSize()
{
    return screenPixels() / pixelsPerUnit();
}

void UiRoot::setUp(Object& object, float unit)
{
    object.setPosition({screenPixels() / 2.f, 0});
    object.setRotation({1, 0, 0, 0});
    object.setLocalScale(Vec3{unit});
    object.add<UiRoot>();
}

const std::vector<Ref<UiRoot>>& UiRoot::all()
{
    return roots;
}

void UiRoot::onEnable()
{
    roots.emplace_back(this);
}

void UiRoot::onDisable()
{
    std::erase(roots, Ref<UiRoot>(this));
}

} // namespace kf
