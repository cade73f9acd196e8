/*
 * Keeps a pointer to the host's bridge and one to its ads service. Constructing either registers
 * it and destroying it clears the pointer, so `get` throws std::logic_error while none is
 * registered.
 */
#include "engine/platform/Bridge.h"
#include "engine/platform/MobileAds.h"

#include <stdexcept>

namespace kf {

namespace {

Bridge* bridge = nullptr;
MobileAds* mobileAds = nullptr;

template <class Service>
Service& required(Service* service)
{
    if (!service)
        throw std::logic_error("the host has no phone's side");
    return *service;
}

} // namespace

// clang-format off
Bridge::Bridge() { bridge = this; }
Bridge::~Bridge() { bridge = nullptr; }
Bridge& Bridge::get() { return required(bridge); }

MobileAds::MobileAds() { mobileAds = this; }
MobileAds::~MobileAds() { mobileAds = nullptr; }
MobileAds& MobileAds::get() { return required(mobileAds); }
// clang-format on

} // namespace kf
