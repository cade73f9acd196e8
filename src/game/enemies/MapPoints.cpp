/*
 * Finds a map's named nodes by building paths from the current map and spot, and draws distinct
 * places from a list of them. A missing root or node passes through as null and ends as an empty
 * list.
 */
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
    // On map 2 with spot 1, "HidePoint" becomes "Map2/Pos1/HidePoint".
    return onMap(fmt::format("Pos{}/{}", GameR::mapManager->curSpot().index, name));
}

Points below(Ref<Object> node)
{
    return node ? node->withDescendants() : Points{};
}

void eachDrawn(Points points, int count, const std::function<void(Vec3)>& make)
{
    for (int made = 0; made < count && !points.empty(); ++made) {
        const auto point = points.begin() + Random::integer(0, int(points.size()));
        const Vec3 place = (*point)->position();
        // The position is read first because erasing invalidates the iterator. The list is a copy,
        // so the caller's stays whole.
        points.erase(point);
        make(place);
    }
}

} // namespace kf::MapPoints
