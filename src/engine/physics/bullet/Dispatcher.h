#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace kf {

/// Finds the contacts of each pair of solids, minding their layers as they are now.
class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration);
};

} // namespace kf
