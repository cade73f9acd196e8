#pragma once

namespace kf {

class FPSRigidBodyWalker;

/// One concern of the walker, which owns it and calls it in the right order.
class WalkerPart {
public:
    explicit WalkerPart(FPSRigidBodyWalker& walker) : walker(walker) { }

protected:
    FPSRigidBodyWalker& walker;
};

} // namespace kf
