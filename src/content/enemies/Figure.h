#pragma once

#include "engine/assets/ModelData.h"
#include "engine/scene/Object.h"

namespace kf::content {

/// The body that every person has: the model on a child of its own, an agent, and a shadow.
struct Figure {
    /// `modelName` as for `loadModel`.
    Figure(Object& person, std::string_view modelName);

    Object& part(std::string_view name) const { return *body.findBelow(name); }
    /// Makes the person an enemy: his tag, hit boxes on his joints, and a marker on the radar.
    void makeEnemy() const;

    Object& person;
    std::shared_ptr<const ModelData> model;
    Object& body;
};

} // namespace kf::content
