/*
 * Computes the joints of a gloved hand from the radii and grasp of its hold, then turns them into
 * tubes, lofts and pads on a Pen. Palm, thumb and fingers all start from wrist() or knuckles(), so
 * a change to either point moves what hangs on it. drawPalm also draws the thumb, but a complete
 * hand still needs drawFingers. The sleeve and the watch strap share an arm axis along +z and the
 * same squeeze in x.
 */
#include "Hands.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {
namespace {

constexpr Finish Glove{Stuff::Polymer, rgb(0x625f55)};
constexpr Finish Skin{Stuff::Polymer, rgb(0xe6ae8a)};
constexpr Finish Padding{Stuff::Polymer, rgb(0xb09a6e)};
constexpr Finish Sleeve{Stuff::Cloth, Colors::white};

constexpr float FingerRadius = 10;
constexpr float KnuckleAngle = 18;

struct Finger {
    float y, size;
};
// The first entry is the finger that goes to the trigger, so the order matters.
constexpr Finger Fingers[] = {{30, 0.97f}, {10, 1.04f}, {-10, 0.98f}, {-29, 0.84f}};

Shape pad(Vec3 centre, Vec3 along, Vec3 out, Vec3 size)
{
    // Height runs both ways from the centre, so a pad is twice size.z thick and its wider layer
    // sinks into the surface below.
    const auto layer = [&](float share, float height) {
        const Outline edge = Shapes::roundedRectangle(Vec2(size) * share, size.x * 0.3f * share, 1);
        return Shapes::ring(edge, {centre + normalized(out) * height, lookRotation(out, along)});
    };
    return Shapes::loft({layer(1, -size.z), layer(0.75f, size.z)});
}

/// A finger or thumb through its joints. The glove ends in a hem half way along the last bone.
void drawDigit(const Pen& pen, Path joints, const std::vector<float>& thickness, int sides)
{
    // Tip and direction are taken before the hem overwrites the last joint, because the bare
    // fingertip is still built from them. Needs at least two joints.
    const Vec3 tip = joints.back(), joint = joints[joints.size() - 2], along = normalized(tip - joint);
    const float radius = thickness.back();
    const Vec3 hem = joints.back() = blend(joint, tip, 0.3f);
    pen(Glove).add(Shapes::tube(joints, thickness, sides));
    pen(Skin).add(Shapes::tube({hem, tip + along * 2.f, tip + along * radius * 0.75f},
                               {radius * 0.86f, radius * 0.8f, radius * 0.42f}, sides));
}

} // namespace

Vec3 Hand::wrist() const
{
    if (grasp == Grasp::Cradle)
        return {radii.x + 40, -52, -radii.y - 16};
    return {radii.x + 6, -8, -radii.y - 56};
}

Vec3 Hand::knuckles() const
{
    return around(KnuckleAngle, 0) + Vec3(4, 0, 0);
}

// The ellipse lies one finger radius outside the hold, so that the skin of a finger touches it and
// not its middle line. Angles run from +x through +z: radii {15, 22} give a reach of {25, 32}, so
// 90 degrees is at z 32.
Vec3 Hand::around(float angle, float y) const
{
    const Vec2 reach = radii + FingerRadius;
    return {reach.x * std::cos(radians(angle)), y, reach.y * std::sin(radians(angle))};
}

// For each bone the angle grows by 2 degrees until the straight distance from the last joint
// reaches the bone's length, and the next bone goes on from there. The stop at 270 ends the loop
// on a hold too thin for the finger. A cradling finger also climbs, by 6 over its first bone of
// 24.
Path Hand::wrappedFinger(float y, float size) const
{
    const float slant = grasp == Grasp::Cradle ? 0.25f : 0;
    Path joints{knuckles() + Vec3(0, y, -4)};
    float angle = KnuckleAngle;
    for (const float bone : {24.f, 22.f, 24.f, 20.f}) {
        y += bone * slant;
        while (angle < 270 && glm::distance(around(angle, y), joints.back()) < bone * size)
            angle += 2;
        joints.push_back(around(angle, y));
    }
    return joints;
}

// Gives five joints like wrappedFinger, since drawFingers passes five thicknesses for either. The
// last two measure x from the hold's centre, so the fingertip crosses to -8 whatever the radii.
Path Hand::triggerFinger(float y) const
{
    const Vec3 root = knuckles() + Vec3(0, y, -4);
    return {root, root + Vec3(-2, 8, 22), root + Vec3(-6, 14, 42), {6, y + 17, root.z + 52}, {-8, y + 17, root.z + 48}};
}

// Each grasp gives four joints, one for each thickness in drawThumb.
Path Hand::thumb() const
{
    const float side = radii.x, back = -radii.y;
    const Vec3 root = wrist() + Vec3(-2, 10, 8);
    switch (grasp) {
    case Grasp::Cradle:
        return {root, {side * 0.8f + 6, -6, back - 15}, {side * 0.3f, 26, back - 11}, {-2, 56, back - 8}};
    case Grasp::Cup:
        return {root, {side + 6, 34, back - 8}, {side - 2, 48, back + 26}, {side - 6, 50, back + 58}};
    default:
        return {root, {2, 34, back - 16}, {-side - 8, 40, back + 4}, {-side - 10, 36, back + 36}};
    }
}

void Hand::drawPalm(const Pen& pen) const
{
    const Vec3 front = knuckles(), along = normalized(front - wrist());
    const Vec3 middle = blend(wrist(), front, 0.5f) + Vec3(5, 2, 0);
    const auto ring = [&](Vec3 centre, Vec2 size, Vec3 facing) {
        return Shapes::ring(Shapes::roundedRectangle(size, size.x * 0.45f), {centre, lookRotation(facing)});
    };
    const Vec3 square = flattened(along);
    pen(Glove).add(
        Shapes::loft({ring(wrist() - along * 8.f, {42, 54}, along), ring(middle, {35, 80}, along + square),
                      ring(front - square * 6.f, {27, 86}, square), ring(front + square * 6.f, {14, 76}, square)},
                     true, 70));
    drawThumb(pen);

    const Vec3 out = glm::cross(Axis::up, square);
    pen(Padding).add(pad(middle + out * 17.f, along, out, {50, 34, 2.5f}));
    for (const Finger& finger : Fingers)
        pen(Padding).add(pad(front + Vec3(0, finger.y, -8) + out * 12.f, square, out, {18, 22, 4}));
}

void Hand::drawThumb(const Pen& pen) const
{
    const Path joints = thumb();
    const std::vector<float> thickness{20, 16.5f, 12.5f, 12};
    drawDigit(pen, joints, thickness, 10);
    for (const std::size_t bone : {0, 1}) {
        const Vec3 span = joints[bone + 1] - joints[bone], along = normalized(span);
        const Vec3 back = grasp == Grasp::Cradle ? -Axis::forward : Vec3(0, 1, -0.5f);
        // Taking away the part that lies along the bone leaves a direction square to it, so the
        // pad lies flat.
        const Vec3 out = normalized(back - along * glm::dot(back, along));
        const float radius = (thickness[bone] + thickness[bone + 1]) / 2;
        // On the first bone the radius is 18.25 and the centre 16.75 out, so a pad reaching 2.6
        // further stands 1.1 above the glove.
        const Vec3 centre = joints[bone] + span * 0.55f + out * (radius - 1.5f);
        pen(Padding).add(pad(centre, along, out, {radius * 1.15f, glm::length(span) * 0.62f, 2.6f}));
    }
}

void Hand::drawFingers(const Pen& pen) const
{
    for (const Finger& finger : Fingers) {
        // The address picks out the first finger, which works only while the loop takes references
        // into Fingers.
        const bool onTrigger = grasp == Grasp::Trigger && &finger == Fingers;
        const Path joints = onTrigger ? triggerFinger(finger.y) : wrappedFinger(finger.y, finger.size);
        const float radius = FingerRadius * std::sqrt(finger.size);
        drawDigit(pen, joints, {radius * 1.1f, radius, radius * 1.06f, radius * 0.95f, radius}, 6);
    }
}

void drawSleeve(const Pen& pen)
{
    const Pen arm = pen.scaled({0.88f, 1, 1});
    arm(Glove).turned({{-18, 14}, {-8, 25}, {4, 28}, {22, 29}});
    arm(Skin).turned({{20, 26}, {56, 30}});
    arm(Padding).turned({{5, 28}, {7, 30.5f}, {17, 31}});

    constexpr int Sides = 10;
    constexpr float PictureLength = 240;
    // The first ring has radius 28, inside the skin's 29.8 at that z, so the cuff leaves no gap
    // around the arm.
    const Outline profile{{54, 28},  {48, 36},  {64, 39},  {68, 36},  {84, 43}, {102, 40},
                          {124, 47}, {150, 45}, {185, 51}, {260, 54}, {620, 62}};
    std::vector<Path> rings;
    for (const Vec2& cut : profile) {
        Path& ring = rings.emplace_back(Shapes::ring(Shapes::ellipse(Vec2(cut.y), Sides), {{0, 0, cut.x}}));
        for (int side = 0; side < Sides && cut.x > 70; ++side)
            ring[std::size_t(side)].z += 16 * (Noise::hash(side / 2, int(cut.x), 1) - 0.5f);
    }
    Shape cloth = Shapes::loft(rings, false, 60);
    for (Vertex& vertex : cloth.vertices) {
        vertex.uv.y = vertex.position.z / PictureLength;
        const float crease = 1 - 0.7f * std::abs(vertex.normal.z);
        vertex.color = toBytes(shaded(Colors::white, crease));
    }
    arm(Sleeve).add(cloth);
}

void drawWatch(const Pen& pen)
{
    pen(Finishes::Rubber).scaled({0.88f, 1, 1}).turned({{26, 29.5f}, {40, 31}});
    // The last turn points the face's +z into the arm, so details at negative z lie on its outer
    // side.
    const Pen face = pen.at({0, 0, 33}, {0, 0, 25}).at({0, 34, 0}, {90, 0, 0});
    face(Finishes::Steel).turned({{0, 11}, {2, 13}, {8, 13}});
    face(Finishes::Recess).dot({0, 0, -0.3f}, 9.5f, 10);
    face(Finishes::GreenDot).wire({{-5, 3, -0.6f}, {0, 0, -0.6f}, {4, 6, -0.6f}}, 0.7f, 3);
}

} // namespace kf::bake
