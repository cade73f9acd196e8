#pragma once

#include "Acts.h"
#include "Hands.h"
#include "bake/kit/rig/Motion.h"

namespace kf::bake {

/// One weapon in both hands, as the nodes of a model.
class Rig {
public:
    /// The node that both arms hang from.
    static constexpr const char* Arms = "Arms";

    explicit Rig(Handling (*draw)(const Pieces&));

    /// The model at rest, with its clips.
    ModelData finish(float fireLength, float reloadLength);

private:
    struct Arm {
        /// 1 for the right arm and -1 for the left.
        float side;
        Hand shape;
        int hand, fingers, sleeve;
    };

    Pen pen(int node);
    Arm addArm(const std::string& name, float side, const Hold& hold);
    void apply(const Stance& stance, Posture& posture) const;
    void apply(const Arm& arm, const Pose& hold, float open, Posture& posture) const;

    ModelBuilder model;
    Palette palette{model};
    int gun = model.node("Gun");
    int magazine = model.node("Magazine", gun);
    int bolt = model.node("Bolt", gun);
    int cover = model.node("Cover", gun);
    int rotor = model.node("Rotor", gun);
    int arms = model.node(Arms, gun);
    Handling weapon;
    Arm right, left;
};

} // namespace kf::bake
