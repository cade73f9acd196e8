/*
 * Sets the orientation or position of objects anew each frame, and lets clicks and touches steer a
 * turning figure.
 */
#include "game/player/world/Orientation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kf {

void BBFull::onStart()
{
    if (Camera_)
        return;
    // The loop does not stop at a match, so with several cameras of that name the last one found
    // is used.
    for (const Ref<Camera>& camera : Object::findAll<Camera>()) {
        if (camera->object().name == "MainCamera")
            Camera_ = camera;
    }
}

void BBFull::onFrame()
{
    if (!Camera_)
        return;
    // `Rot_` accumulates the whole roll because `lookAt` sets the orientation afresh each frame;
    // the roll must therefore be applied after it.
    Rot_ += RotSpeed_ * Time::delta();
    object().lookAt(Camera_->object().position());
    object().rotate(angleAxis(Rot_, Axis::forward));
}

void KeepPos::onFrame()
{
    object().setLocalPosition(Vec3(0));
}

void AutoRotateObject::onStart()
{
    ClipPlayer& clips = *object().get<ClipPlayer>();
    clips.state("idle1").wrapMode = WrapMode::Loop;
    clips.play("idle1");
    rotating = true;
}

void AutoRotateObject::onFrame()
{
    constexpr float degreesPerSecond = 60;
    if (clicked()) {
        rotating = !rotating;
        // The direction flips on resuming only: from 1, the first tap stops the figure and the
        // second starts it with -1.
        if (rotating)
            dir = -dir;
    }
    if (rotating)
        object().setRotation(angleAxis(degreesPerSecond * float(dir) * Time::delta(), Axis::up) * object().rotation());
}

bool AutoRotateObject::clicked() const
{
    const Ref<Camera> camera = Camera::main();
    const auto isUnder = [&](Vec2 pixel) {
        // The ray must strike this very object; a hit on another one, even a child with its own
        // collider, does not count.
        const auto hit = Physics::raycast(camera->screenPointToRay(pixel), camera->farClip);
        return hit && &hit->object() == &object();
    };
    if (Input::pressed(Key::MouseLeft) && isUnder(Input::mousePosition()))
        return true;
    // Only the frame in which a touch begins counts, so a resting finger does not toggle again.
    return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && isUnder(touch.position);
    });
}

} // namespace kf
