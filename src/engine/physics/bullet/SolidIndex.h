#pragma once

#include "engine/physics/bullet/Solid.h"

#include <span>

namespace kf {

/// Finds solids without working out where every joint of every figure is. Movable solids under one top object make a
/// figure, bounded by a ball about that object which holds however the joints between them turn.
class SolidIndex {
public:
    void add(Solid& solid);
    void remove(Solid& solid);
    /// Has the figures and their layers surveyed again when they are next needed.
    void expire() { surveyed = false; }
    /// Sorts the solids added since the last call into static and movable. It waits until they are needed, so that
    /// values set just after a collider was added count.
    void settle();

    template <class Visit>
    void forEachStatic(LayerMask mask, Visit visit)
    {
        settle();
        for (Solid* solid : statics) {
            if (solid->layerBit() & mask)
                visit(*solid);
        }
    }

    /// Visits the movable solids, brought up to date, of each figure for which `reaches(center, radius)` holds.
    template <class Reaches, class Visit>
    void forEachMovable(LayerMask mask, Reaches reaches, Visit visit)
    {
        survey();
        if (!(movableLayers & mask))
            return;
        for (const Figure& figure : figures) {
            if (!(figure.layers & mask) || (figure.anchor && !reaches(figure.anchor->position(), figure.radius)))
                continue;
            for (Solid* solid : std::span(movables).subspan(figure.first, figure.count)) {
                if (solid->layerBit() & mask) {
                    solid->follow();
                    visit(*solid);
                }
            }
        }
    }

private:
    struct Figure {
        /// None for a lone solid, which is as quick to look at as its bound.
        Ref<Object> anchor;
        float radius = 0;
        LayerMask layers = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void survey();

    std::vector<Solid*> newcomers;
    std::vector<Solid*> statics;
    std::vector<Solid*> movables;
    std::vector<Figure> figures;
    LayerMask movableLayers = 0;
    bool surveyed = false;
};

} // namespace kf
