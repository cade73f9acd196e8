/*
 * Wipes a picture out and a new one in, one step a frame, with `a` as both the speed and the link
 * between the two halves. `change` starts a wipe only when none is running.
 */
#include "game/ui/menu/tabbed/road/MapTween.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Sprite.h"

namespace kf {

void PictureWipe::changeTo(int mapNumber)
{
    mapName = "map" + toText(mapNumber);
    bChange = true;
    bOpen = false;
}

void PictureWipe::step(Sprite& map, float closed)
{
    if (bChange) {
        map.setFillAmount(map.fillAmount() - a);
        a += acceleration;
        // From a full picture, the shares 0.01, 0.02 and so on add up to 0.91 after 13 steps and
        // pass 1 at the 14th, where the swap happens.
        if (map.fillAmount() < closed) {
            map.spriteName = mapName;
            bChange = false;
            bOpen = true;
        }
    }
    // Not an `else`: the new picture starts to open in the same step as the swap, at the speed
    // reached by then.
    if (bOpen) {
        map.setFillAmount(map.fillAmount() + a);
        a -= acceleration;
        bOpen = map.fillAmount() < 1;
    }
}

void MapTween::onFrame()
{
    constexpr float closed = 0.01f;
    wipe.step(*map, closed);
}

void MapTween::change(int mapNumber)
{
    if (wipe.running())
        return;
    // `changeTo` leaves `a` alone, so without this a second change would start at the speed where
    // the last one ended.
    wipe.a = PictureWipe::acceleration;
    wipe.changeTo(mapNumber);
}

} // namespace kf
