#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace kf {

/// A bomb: it goes off when the match is lost, unless it was defused.
class BreakBomb : public Component {
public:
    Template explosionEffect;
    bool bBreaked = false;

    BreakBomb();

    /// The defuse bar is full.
    void Breaked();

private:
    void onFrame() override;

    bool bDestroy = false;
};

} // namespace kf
