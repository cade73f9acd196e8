/*
 * Sets the active children at multiples of `cellWidth`, at once and again in the next two calls of
 * `onFrame`.
 */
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
        // Inactive children take no cell: with a width of 50, the third active one is at x = 100.
        if (child->activeSelf())
            child->setLocalPosition({float(index++) * cellWidth, 0, 0});
    }
}

} // namespace kf
