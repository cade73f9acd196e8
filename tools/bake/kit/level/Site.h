#pragma once

#include "bake/kit/level/Finish.h"
#include "bake/kit/shapes/Brush.h"

namespace kf::bake {

class Level;

/// How a part of a map moves in the game.
enum class Motion {
    /// Its pictures drift, as water does.
    Flow,
    /// Its brightness wavers.
    Flicker,
    /// Its brightness swells and fades, as a beacon's does.
    Pulse,
    /// About z, at a few radians a second.
    SlowFan,
    /// About x and about y, fast.
    SideFan,
    RoofFan,
    /// About z, very slowly.
    Wheel,
};

/// A place in a level to build at, in its own frame. By custom the front of a thing faces -z.
class Site {
public:
    [[nodiscard]] Site at(Vec3 position, float yaw = 0) const { return at(position, {0, yaw, 0}); }
    [[nodiscard]] Site at(Vec3 position, Vec3 angles) const;
    [[nodiscard]] Site scaled(float factor) const;
    /// For scenery out of reach, and for flimsy things overhead: no baked light, no sun shadow and no collision.
    [[nodiscard]] Site distant() const;
    /// For one moving thing, which turns about this site's origin. It never collides.
    [[nodiscard]] Site moving(Motion motion) const;
    /// For a platform that travels to `travel` and back. The box `deck` below this site's origin carries the player.
    [[nodiscard]] Site platform(Vec3 deck, Vec3 travel) const;

    /// Seen, but not felt.
    Brush draw(Finish finish, Color tint = Colors::white) const;
    /// Seen and felt: for large plain shapes.
    Brush solid(Finish finish, Color tint = Colors::white) const;
    /// Felt, but not seen: the simple shape of something detailed.
    Brush collider(Footing footing) const;

    void lamp(Vec3 position, Color color, float intensity, float range) const;
    /// A burning flame, which the game draws.
    void flame(Vec3 position) const;
    /// The player climbs, or swims, within these boxes. The top of a body of water is its surface.
    void climbingZone(Vec3 corner, Vec3 opposite) const { zone("ladder", corner, opposite); }
    void waterZone(Vec3 corner, Vec3 opposite) const { zone("water", corner, opposite); }

    /// From 0 to 1, the same for the same place: for variety.
    float chance(int seed = 0) const;
    Vec3 point(Vec3 local) const { return pose.point(local); }

private:
    friend class Level;
    static constexpr int Scenery = -1;

    explicit Site(Level& level) : level(&level) { }
    Site part(const char* name, const char* note, std::string text) const;
    NodeData& addNode(const char* name, const Pose& local) const;
    void zone(const char* kind, Vec3 corner, Vec3 opposite) const;

    Level* level;
    /// In the frame of `node`.
    Pose pose;
    int node = Scenery;
};

} // namespace kf::bake
