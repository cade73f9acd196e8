#pragma once

#include "engine/scene/Component.h"

namespace kf {

class Label;
class Sprite;

/// Names the map and the level that a loading screen leads to.
class MatchPreview : public Component {
public:
    Ref<Sprite> picture;
    Ref<Label> mapName, level;

private:
    void onEnable() override;
};

} // namespace kf
