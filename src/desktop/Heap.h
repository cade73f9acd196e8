#pragma once

namespace kf::desktop {

/// Makes the allocator keep what it has been given, and take it in huge pages. Touching fresh memory page by page is
/// otherwise the larger part of loading a scene.
void tuneHeap();

} // namespace kf::desktop
