#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace kf {

/// Finds the contacts of one pair of solids. It minds their layers as they are now, and leaves out the contacts with
/// a mesh's inner edges, which would trip up whatever slides over them.
void findContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

} // namespace kf
