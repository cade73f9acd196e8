/*
 * Adds one offset, fixed or random for each axis, to all the mesh's texture coordinates on
 * creation.
 */
#include "game/player/decoration/ShiftUV.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace kf {

void ShiftUV::onCreate()
{
    const float u = random_U ? Random::value() : U_Offset;
    const float v = random_V ? Random::value() : V_Offset;
    MeshRenderer& renderer = *object().get<MeshRenderer>();
    if (!renderer.mesh())
        return;
    // The copy keeps the shift from reaching any other renderer that shares the mesh.
    auto ownCopy = std::make_shared<MeshData>(*renderer.mesh());
    for (Surface& surface : ownCopy->surfaces) {
        for (Vertex& vertex : surface.vertices)
            vertex.uv += Vec2(u, v);
    }
    renderer.setMesh(std::move(ownCopy));
}

} // namespace kf
