/*
 * Translates the motion notes of a map's nodes into components. Fans, wheels and platforms get a
 * behaviour of their own, while flowing, flickering and pulsing parts get layers of material
 * motion, spread over all their materials by `animateAllMaterials`. A part must already be in
 * place, since flicker and platforms read its position.
 */
#include "content/maps/MapMotion.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/player/decoration/Fans.h"
#include "game/player/decoration/MaterialMotion.h"
#include "game/player/decoration/MovingPlatform.h"
#include "game/player/decoration/ShiftUV.h"

namespace kf::content {

namespace {

constexpr Color brightness(float value)
{
    return {value, value, value, 1};
}

// Each material gets its own copy of each layer: two layers on three materials make six entries.
// The part needs a `MeshRenderer`, which is used unchecked.
void animateAllMaterials(Object& part, std::initializer_list<MotionLayer> layers)
{
    auto& motion = part.add<MaterialMotion>();
    for (int material = 0; material < std::ssize(part.get<MeshRenderer>()->materials); ++material) {
        for (const MotionLayer& layer : layers)
            motion.mLayers.emplace_back(layer).mMaterialID = material;
    }
}

/// A steady drift, and a swell that rocks to and fro across it.
void addFlow(Object& part)
{
    const MotionLayer drift{
        .mShaderProperty = ShaderProperty::texture, .mMotionProperty = MotionPropertyType::TexEnv, .mSpeed = 0.02f};
    MotionLayer swell = drift;
    // The swell copies the drift's settings and runs ten times as fast. Its X curve is emptied,
    // and the Y curve climbs to 0.03 at the middle and returns to 0, so a cycle ends where it
    // began.
    swell.mSpeed = 0.2f;
    swell.mAnimCurveX = {};
    swell.mAnimCurveY = {
        {{0, 0}, {0.1f, 0.003f}, {0.4f, 0.027f}, {0.5f, 0.03f}, {0.6f, 0.027f}, {0.9f, 0.003f}, {1, 0}}, true};
    animateAllMaterials(part, {drift, swell});
    part.add<ShiftUV>().random_U = true;
}

/// Two wavering rhythms, whose speeds depend on the place so that no two lights keep time.
void addFlicker(Object& part)
{
    // Always from 0 up to but not including 1, also for negative coordinates. At (10, 2, 5) the
    // dot product is 5.07, so the detune is 0.07 and the slow speed 0.728. Lights at the same
    // point would flicker alike.
    const float detune = glm::fract(glm::dot(part.position(), Vec3(0.37f, 0.11f, 0.23f)));
    const MotionLayer slow{.mShaderProperty = ShaderProperty::color,
                           .mSpeed = 0.7f + 0.4f * detune,
                           .mGradient = {{{0, brightness(1)},
                                          {0.2f, brightness(0.6f)},
                                          {0.35f, brightness(0.95f)},
                                          {0.6f, brightness(0.45f)},
                                          {0.7f, brightness(0.85f)},
                                          {1, brightness(1)}}}};
    MotionLayer quick = slow;
    // At this ratio 27 quick cycles fit into 10 slow ones, so the two take that long to line up
    // again and the flicker does not look regular. The colours start and end at full brightness,
    // which avoids a jump between cycles.
    quick.mSpeed *= 2.7f;
    animateAllMaterials(part, {slow, quick});
}

void addPulse(Object& part)
{
    // A quick rise up to 0.2, a slower fall until 0.6, then a dim rest; the last key equals the
    // first, so the next beat starts smoothly.
    const Gradient beat{{{0, brightness(0.15f)}, {0.2f, brightness(1)}, {0.6f, brightness(0.15f)}}};
    animateAllMaterials(part, {{.mShaderProperty = ShaderProperty::color, .mSpeed = 0.5f, .mGradient = beat}});
}

} // namespace

void addMotion(Object& part, std::string_view motion)
{
    // A platform's travel is the offset from its own position to that of the "End" node, which
    // must exist for this note.
    if (motion == "flow")
        addFlow(part);
    else if (motion == "flicker")
        addFlicker(part);
    else if (motion == "pulse")
        addPulse(part);
    else if (motion == "slowFan")
        part.add<FanRotate1>();
    else if (motion == "sideFan")
        part.add<FanRotate2>();
    else if (motion == "roofFan")
        part.add<FanRotate3>();
    else if (motion == "wheel")
        part.add<Rotate>();
    else if (motion == "platform")
        part.add<MovingPlatform>().travel = part.find("End")->position() - part.position();
}

} // namespace kf::content
