#pragma once

// What the glTF reader and writer agree on.

#include "engine/assets/ModelData.h"

namespace kf::Gltf {

inline constexpr const char* UnlitExtension = "KHR_materials_unlit";
inline constexpr const char* LampsExtension = "KHR_lights_punctual";

/// Indexed by Track::Property.
inline constexpr std::array<std::string_view, 3> TrackPaths{"translation", "rotation", "scale"};

// glTF is right-handed. Mirroring x converts either way, and keeps +z as the way a model faces.
inline Vec3 mirrored(Vec3 v)
{
    return {-v.x, v.y, v.z};
}
inline Quat mirrored(Quat q)
{
    return {q.w, q.x, -q.y, -q.z};
}

inline Mat4 mirrored(const Mat4& matrix)
{
    Mat4 mirror{1};
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

inline Vec4 mirrored(Vec4 key, Track::Property property)
{
    constexpr std::array<Vec4, 3> Signs{Vec4(-1, 1, 1, 1), Vec4(1, -1, -1, 1), Vec4(1)};
    return key * Signs[std::size_t(property)];
}

inline void mirrorWinding(std::vector<std::uint32_t>& indices)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

/// glTF keeps the colours of materials and vertices linear.
inline constexpr float Gamma = 2.2f;

inline Color raised(Color color, float power)
{
    return {std::pow(color.r, power), std::pow(color.g, power), std::pow(color.b, power), color.a};
}

/// Calls `visit(name, field)` for each field of an atmosphere, as the scene's extras name them.
template <class Air, class Visit>
void visitFields(Air& air, Visit visit)
{
    visit("towardSun", air.towardSun);
    visit("sunColor", air.sunColor);
    visit("ambientAbove", air.ambientAbove);
    visit("ambientBelow", air.ambientBelow);
    visit("fogColor", air.fogColor);
    visit("fogStart", air.fogStart);
    visit("fogEnd", air.fogEnd);
    visit("zenith", air.sky.zenith);
    visit("horizon", air.sky.horizon);
    visit("clouds", air.sky.clouds);
}

} // namespace kf::Gltf
