#include "playtest/bot/Eyes.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

#include <algorithm>

namespace kf::playtest {

namespace {

constexpr float gunRange = 100;
/// The enemy being shot at counts as this much nearer than he is.
constexpr float loyalty = 0.6f;
/// Where on a hit box to look when its middle is covered: above it, and to either side.
constexpr Vec2 glances[] = {{0, 0}, {0, 0.11f}, {-0.11f, 0}, {0.11f, 0}};

std::optional<Hit> shotAlong(Vec3 direction)
{
    return Physics::raycast({Eyes::position(), normalized(direction)}, gunRange, Layers::Shootable);
}

/// A shot that would strike the living or a kit. The dead keep their hit boxes, and a shot into them is wasted.
bool strikes(const std::optional<Hit>& hit)
{
    if (!hit || hit->object().layer != Layers::HitBox)
        return false;
    for (Ref<Object> part = &hit->object(); part; part = part->parent()) {
        if (part->tag() == Tags::GangstersDeath)
            return false;
    }
    return true;
}

std::optional<Sighting> sight(Object& target)
{
    auto boxes = target.getAllInChildren<Collider>();
    std::ranges::stable_partition(boxes,
                                  [](const Ref<Collider>& box) { return box->object().tag() == Tags::GangsterHead; });
    const Vec3 sideways = normalized(glm::cross(Axis::up, target.position() - Eyes::position()));
    for (const Vec2& glance : glances) {
        for (const Ref<Collider>& box : boxes) {
            const Vec3 point = box->object().pose().point(box->center) + sideways * glance.x + Axis::up * glance.y;
            if (strikes(shotAlong(point - Eyes::position())))
                return Sighting{box, point};
        }
    }
    return std::nullopt;
}

} // namespace

Vec3 Eyes::position()
{
    return Camera::main()->object().position();
}

bool Eyes::onTarget()
{
    return strikes(shotAlong(Camera::main()->object().forward()));
}

std::optional<Sighting> Eyes::findTarget(bool wantsMedical)
{
    auto targets = Object::findAllWithTag(Tags::Gangsters);
    std::ranges::stable_sort(targets, {}, [this](const Ref<Object>& target) {
        return glm::distance(target->position(), position()) * (target == enemy ? loyalty : 1);
    });
    if (const Ref<Object> kit = Object::findWithTag(Tags::Medical); kit && wantsMedical)
        targets.insert(targets.begin(), kit);

    for (const Ref<Object>& target : targets) {
        if (const std::optional<Sighting> sighting = sight(*target)) {
            enemy = target;
            return sighting;
        }
    }
    return std::nullopt;
}

} // namespace kf::playtest
