#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string>

namespace kf {

class Sprite;
class WeaponR;

/// Shows every gun at one scale: that at which a reference picture fills the sprite as it was laid out.
class GunPicture {
public:
    static constexpr const char* tabbedReference = "ak47_gold";
    static constexpr const char* missionsReference = "1AK47";

    GunPicture() = default;
    GunPicture(Sprite& sprite, const std::string& reference);

    void show(const WeaponR& gun) const;
    const std::string& spriteName() const;

private:
    Ref<Sprite> sprite;
    Vec2 wpScale{1};
};

} // namespace kf
