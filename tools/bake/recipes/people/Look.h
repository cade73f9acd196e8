#pragma once

#include "Figure.h"

namespace kf::bake {

/// Factors on an ordinary man.
struct Build {
    /// Of the whole model.
    float size = 1;
    float shoulders = 1;
    float waist = 1;
    /// Metres that the belly sticks out.
    float belly = 0;
    float arms = 1;
    float legs = 1;
    float hands = 1;
};

enum class Weave { Plain, Denim, Camouflage, Plaid, Track };

struct Cloth {
    Vec3 color{0.5f};
    Weave weave = Weave::Plain;
    /// The second colour of a pattern.
    Vec3 trim{0.1f};
};

enum class Top { None, Jacket, Uniform, Convict, ShirtAndTie, Overalls, Apron };
enum class Face { Bare, Bearded, Bandana, Balaclava, WarMask, Goggles, Rotten, IronMask };
enum class Crown { Hair, Beanie, Headband };

/// What is modelled on top of the body.
enum class Gear {
    Cap,
    Collar,
    Vest,
    Pouches,
    Mane,
    HardHat,
    Helmet,
    Respirator,
    Pads,
    Pack,
    Rope,
    Horns,
    Spines,
    Boils,
    Shackles
};

/// Everything that tells one person from another.
struct Look {
    Build build;
    std::vector<Gear> gear;

    Vec3 skin{rgb(0xd9a07a)};
    Vec3 hair{rgb(0x33241b)};
    Vec3 eyes{rgb(0x3a2a1c)};
    Face face = Face::Bare;
    Crown crown = Crown::Hair;

    Top top = Top::Jacket;
    Cloth shirt;
    /// The heights at which the sleeves and the trousers end.
    float cuff = 0.91f;
    float hem = 0.24f;
    Cloth trousers;
    std::optional<Vec3> boots = Vec3{rgb(0x3b2f28)};
    std::optional<Vec3> gloves;

    /// Of the vest and the pouches.
    Vec3 webbing{rgb(0x33373d)};
    /// The colour that carries across a map: masks, armour, spines.
    Vec3 accent{rgb(0xe5383b)};
    /// From 0 for the living to 1: tears, wounds and claws.
    float decay = 0;
    /// The skin is split by cracks that glow like the eyes.
    bool cracked = false;
    bool tattooed = false;
};

/// The lofts refer to `look`.
std::vector<Loft> bodyOf(const Look& look);
std::vector<Loft> gearOf(const Look& look);

/// Where the parts of a body are placed; gear that is worn on one is modelled in the same space.
Pose headSpace();
Pose trunkSpace(const Build& build);
Pose armSpace(const Build& build, Side side);
Pose legSpace(const Build& build, Side side);
/// The cross-section of the trunk at a height, grown by `slack`.
Ring trunkRing(const Build& build, float height, float slack = 0);
inline constexpr float TrunkRoundness = 0.78f;

} // namespace kf::bake
