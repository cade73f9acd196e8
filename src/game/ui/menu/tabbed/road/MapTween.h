#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace kf {

class Sprite;

/// Changes a picture by wiping it out, faster and faster, and the new one in, slower and slower.
struct PictureWipe {
    static constexpr float acceleration = 0.01f;

    /// The old picture is on its way out.
    bool bChange = false;
    /// The new one is on its way in.
    bool bOpen = false;
    /// The share of the picture that the next step wipes.
    float a = acceleration;
    std::string mapName;

    bool running() const { return bChange || bOpen; }
    void changeTo(int mapNumber);
    /// The picture is swapped once less than `closed` of it is left.
    void step(Sprite& map, float closed);
};

/// A map's picture that changes by a wipe, a step to a frame.
class MapTween : public Component {
public:
    Ref<Sprite> map;

    /// Ignored while a change runs.
    void MapChange1() { change(1); }
    void MapChange2() { change(2); }
    void MapChange3() { change(3); }
    void MapChange4() { change(4); }
    void MapChange5() { change(5); }

private:
    void onFrame() override;
    void change(int mapNumber);

    PictureWipe wipe;
};

} // namespace kf
