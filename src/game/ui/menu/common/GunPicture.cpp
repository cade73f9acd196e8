/*
 * Scales gun pictures by one factor per axis, fixed at construction, so that they keep their
 * relative sizes.
 */
#include "game/ui/menu/common/GunPicture.h"

#include "engine/widgets/Sprite.h"
#include "game/core/catalog/WeaponR.h"

namespace kf {

// A 300 by 100 sprite and a 150 by 50 reference give a scale of 2; an 80 by 40 gun then shows at
// 160 by 80.
GunPicture::GunPicture(Sprite& sprite, const std::string& reference)
    : sprite(sprite), wpScale(sprite.size / Sprite::naturalSize(reference))
{
}

void GunPicture::show(const WeaponR& gun) const
{
    sprite->spriteName = gun.spriteName;
    sprite->size = Sprite::naturalSize(gun.spriteName) * wpScale;
}

const std::string& GunPicture::spriteName() const
{
    return sprite->spriteName;
}

} // namespace kf
