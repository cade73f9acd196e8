/*
 * Describes what weapon parts are made of, as a kind of stuff plus a colour, and names a set of
 * ready combinations. Many finishes share one kind, so a model needs only a few materials and the
 * colour tells the parts apart. The palette looks up the material by kind alone.
 */
#pragma once

#include "bake/kit/shapes/ModelBuilder.h"

namespace kf::bake {

enum class Stuff { Metal, Polymer, Wood, Cloth, Glow };

/// What a part is made of, and its colour.
struct Finish {
    Stuff stuff = Stuff::Metal;
    Color color = Colors::white;
};

namespace Finishes {
inline constexpr Finish Gunmetal{Stuff::Metal, rgb(0x5d636b)};
inline constexpr Finish Blued{Stuff::Metal, rgb(0x42464e)};
inline constexpr Finish Steel{Stuff::Metal, rgb(0xb4b3b0)};
inline constexpr Finish Brass{Stuff::Metal, rgb(0xe2b24e)};
inline constexpr Finish Copper{Stuff::Metal, rgb(0xc9774a)};
inline constexpr Finish Bronze{Stuff::Metal, rgb(0xa48d66)};
// Glass is treated as a dark blue metal, so it needs no kind of its own.
inline constexpr Finish Lens{Stuff::Metal, rgb(0x16406a)};
inline constexpr Finish Black{Stuff::Polymer, rgb(0x414448)};
inline constexpr Finish Rubber{Stuff::Polymer, rgb(0x303236)};
inline constexpr Finish Recess{Stuff::Polymer, rgb(0x17191d)};
inline constexpr Finish Olive{Stuff::Polymer, rgb(0x728452)};
inline constexpr Finish Sand{Stuff::Polymer, rgb(0xbba57a)};
inline constexpr Finish Ivory{Stuff::Polymer, rgb(0xc9cdd0)};
inline constexpr Finish Amber{Stuff::Polymer, rgb(0xf0a828)};
inline constexpr Finish Red{Stuff::Polymer, rgb(0xc93a32)};
inline constexpr Finish Birch{Stuff::Wood, rgb(0xb9743f)};
inline constexpr Finish Walnut{Stuff::Wood, rgb(0x8f5c40)};
inline constexpr Finish GreenDot{Stuff::Glow, rgb(0x8dff70)};
inline constexpr Finish RedDot{Stuff::Glow, rgb(0xff4a30)};
inline constexpr Finish Glint{Stuff::Glow, rgb(0x6fb4dc)};
} // namespace Finishes

/// The materials of one model, each added when it is first asked for.
class Palette {
public:
    // Keeps a reference to the builder, which must outlive the palette. The materials belong to
    // that one model, so each model needs its own palette.
    explicit Palette(ModelBuilder& model) : model(model) { }

    Material operator[](Stuff stuff);

private:
    Material make(Stuff stuff);

    ModelBuilder& model;
    std::map<Stuff, Material> made;
};

} // namespace kf::bake
