/*
 * Turns a drawn weapon and its Handling into a model with two arms and three clips. Construction
 * makes the nodes, has the weapon drawn on them and then fits an arm to each hold; finishing poses
 * the rest stance and samples the acts. A Stance stays in millimetres until apply writes it into a
 * Posture in metres, so the rest pose and the clips go through the same conversion.
 */
#include "Rig.h"

namespace kf::bake {
namespace {

constexpr float ReadyLength = 0.6f;
constexpr float OpenAngle = 40;

/// Where the forearms point, in metres from the eye.
constexpr Vec3 RightElbow{0.33f, -0.36f, 0.1f};
constexpr Vec3 LeftElbow{-0.13f, -0.42f, 0.24f};

Pose inMetres(Pose pose)
{
    // Only the position has a unit; the rotation passes through unchanged.
    pose.position *= Millimetre;
    return pose;
}

} // namespace

// Members are built in the order of their declaration: the nodes exist before `draw` receives pens
// for them, and `weapon` is filled before the arms read its holds. Reordering the fields in the
// class would break this.
Rig::Rig(Handling (*draw)(const Pieces&))
    : weapon(draw({pen(gun), pen(magazine), pen(bolt), pen(cover), pen(rotor)})),
      right(addArm("Right", 1, weapon.right)),
      left(addArm("Left", -1, weapon.left))
{
    drawWatch(pen(left.sleeve));
    model.node("Muzzle", gun, inMetres({weapon.muzzle}));
    model.node("Eject", gun, inMetres({weapon.eject}));
    model.node("Sight", gun, inMetres({weapon.sight}));
}

ModelData Rig::finish(float fireLength, float reloadLength)
{
    std::vector<NodeData>& nodes = model.data.nodes;
    Posture rest(nodes);
    apply(Stance(weapon), rest);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].pose = rest.local(int(i));

    const auto motion = [this](const char* name, Act act, float length) {
        return Motion{name, length,
                      [=, this](Posture& posture, float time) { apply(act(weapon, time, length), posture); }};
    };
    const Motion motions[] = {motion("Fire", Acts::fire, fireLength), motion("Reload", Acts::reload, reloadLength),
                              motion("Ready", Acts::ready, ReadyLength)};
    // The rest poses are written to the nodes first, so the sampler receives them already posed.
    model.data.clips = sampleClips(nodes, motions);
    return model.finish();
}

Pen Rig::pen(int node)
{
    return {model.brush(node), palette};
}

Rig::Arm Rig::addArm(const std::string& name, float side, const Hold& hold)
{
    const int hand = model.node(name + "Hand", arms);
    const Arm arm{side, Hand(hold), hand, model.node(name + "Fingers", hand), model.node(name + "Sleeve", arms)};
    const Vec3 mirror{side, 1, 1};
    arm.shape.drawPalm(pen(hand).scaled(mirror));
    // Shifting the drawing by minus the knuckles puts the node's origin at the knuckles, so
    // turning that node in apply bends the fingers there.
    arm.shape.drawFingers(pen(arm.fingers).scaled(mirror).at(-arm.shape.knuckles()));
    drawSleeve(pen(arm.sleeve).scaled(mirror));
    return arm;
}

void Rig::apply(const Stance& stance, Posture& posture) const
{
    posture.local(gun) = inMetres(Pose{weapon.hip} * stance.gun);
    posture.local(magazine) = inMetres(stance.magazine);
    posture.local(bolt) = inMetres(stance.bolt);
    posture.local(cover) = inMetres(stance.cover);
    posture.local(rotor) = inMetres(stance.rotor);
    apply(right, stance.right, stance.rightOpen, posture);
    apply(left, stance.left, stance.leftOpen, posture);
}

void Rig::apply(const Arm& arm, const Pose& hold, float open, Posture& posture) const
{
    const Vec3 mirror{arm.side, 1, 1};
    posture.local(arm.hand) = inMetres(hold);
    // Both the offset and the angle change sign with the side: half open is 20 degrees on the
    // right and -20 on the left.
    posture.local(arm.fingers) =
        inMetres({arm.shape.knuckles() * mirror, angleAxis(OpenAngle * open * arm.side, Axis::up)});
    posture.local(arm.sleeve) = inMetres({hold.point(arm.shape.wrist() * mirror)});

    // An elbow sinks with a hand that goes below it, so that the forearm never swings up into view.
    const Vec3 wrist = posture.world(arm.sleeve).position;
    Vec3 elbow = arm.side > 0 ? RightElbow : LeftElbow;
    elbow.y = std::min(elbow.y, wrist.y - 0.12f);
    // The world position read above depends on the gun's and the sleeve's local poses, so those
    // have to be set first. The elbow is at least 0.12 below the wrist, so this direction is never
    // zero. For a wrist at y = -0.3 the right elbow drops from -0.36 to -0.42.
    posture.setWorldRotation(arm.sleeve, lookRotation(elbow - wrist));
}

} // namespace kf::bake
