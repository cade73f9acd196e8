#pragma once

#include "bake/kit/level/Lightmap.h"
#include "bake/kit/level/Site.h"
#include "bake/kit/level/Survey.h"
#include "bake/kit/preview/Photograph.h"
#include "bake/kit/shapes/ModelBuilder.h"

namespace kf::bake {

/// One map in the making. A recipe builds on `site()`, then `bake` lights it, finds its points and writes its files.
class Level {
public:
    Level(int number, const Atmosphere& atmosphere);

    Site site() { return Site(*this); }

    /// Writes the model, the navigation mesh and the picture seen from `postcard`, which also becomes the node
    /// "Postcard". Throws, saying why, if the map cannot be played as planned.
    void bake(const Output& output, const Plan& plan, const Viewpoint& postcard);

private:
    friend class Site;

    Material material(Finish finish, bool isScenery);
    void addSolidsToColliders();
    void addColliderNodes();
    std::vector<Face> gatherFaces() const;
    std::vector<Lamp> gatherLamps() const;
    Survey survey(const Bytes& navigation, const Plan& plan, const std::vector<Face>& faces) const;
    void addChunks(const std::vector<Face>& faces);

    int number;
    ModelBuilder model;
    MeshData decoration, solids, discarded;
    /// Its surfaces are numbered by Footing.
    MeshData colliders;
    /// The finish of each of the model's materials.
    std::vector<Finish> finishes;
    std::map<Finish, int> pictures;
};

} // namespace kf::bake
