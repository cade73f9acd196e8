#include "engine/widgets/Grid.h"

#include "engine/scene/Object.h"

namespace kf {

void Grid::reposition()
{
    layOut();
    framesToRedo = 2;
}

void Grid::onFrame()
{
    if (framesToRedo > 0) {
        --framesToRedo;
        layOut();
    }
}

void Grid::layOut()
{
    int index = 0;
    for (Object* child : object().children()) {
        if (!child->activeSelf())
            continue;
        const int row = columns > 0 ? index / columns : 0;
        const int column = index++ - row * columns;
        child->setLocalPosition({float(column) * cell.x, float(-row) * cell.y, 0});
    }
}

} // namespace kf
