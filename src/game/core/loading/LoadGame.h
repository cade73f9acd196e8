#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/core/Tags.h"

namespace kf {

/// Places the gameplay object in a match scene that has none.
class LoadGame : public Component {
public:
    Template game;

private:
    void onStart() override
    {
        // Named before it is created: the minimap looks for its canvas under this name.
        if (!Object::findWithTag(Tags::GamePlay))
            Template{"Game4", game.build}.instantiate();
    }
};

} // namespace kf
