#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Flies its object straight ahead, with the whine of a ricochet about a second later.
class Move : public Component {
public:
    float moveSpeed = 10;

    void PlayRicochet();

private:
    void onStart() override;
    void onFrame() override;
};

} // namespace kf
