#include "game/enemies/MapPoints.h"

#include "engine/math/Random.h"
#include "game/core/GameR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/MapManagerR.h"

#include <fmt/core.h>

namespace kf::MapPoints {

Ref<Object> onMap(std::string_view name)
{
    const Ref<Object> root = Object::findWithTag(Tags::GenerateGangstersPoints);
    return root ? root->find(fmt::format("Map{}/{}", GameR::mapManager->GetCurMapIndex(), name)) : nullptr;
}

Ref<Object> inArea(std::string_view name)
{
    return onMap(fmt::format("Pos{}/{}", GameR::mapManager->curSpot().index, name));
}

Points below(Ref<Object> node)
{
    return node ? node->withDescendants() : Points{};
}

std::vector<Vec3> draw(Points points, int count)
{
    std::vector<Vec3> places;
    while (std::ssize(places) < count && !points.empty()) {
        const auto point = points.begin() + Random::integer(0, int(points.size()));
        places.push_back((*point)->position());
        points.erase(point);
    }
    return places;
}

} // namespace kf::MapPoints
