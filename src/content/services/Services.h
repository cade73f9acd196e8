#pragma once

namespace kf {
class Object;
}

namespace kf::content {

/// The music and the ads, on objects that survive scene loads.
void addLastingServices();
/// The consent dialog and the cross-promotion overlay.
void addMenuServices(Object& uiRoot);

} // namespace kf::content
