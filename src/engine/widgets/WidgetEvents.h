#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Message.h"

/// Sent to the object that owns a finger. Each finger has one owner from down to up.
namespace kf::WidgetEvents {

/// True when the finger goes down, false when it lifts, even if the widget was hidden meanwhile.
inline constexpr Message<bool> Press{"OnPress"};
/// After `Press(false)`, when the finger lifted over the widget that it went down on.
inline constexpr Message<> Click{"OnClick"};
/// After `Press(false)`, wherever the finger lifted.
inline constexpr Message<> Release{"OnRelease"};
/// The finger's movement in pixels.
inline constexpr Message<Vec2> Drag{"OnDrag"};
inline constexpr Message<> DragEnd{"OnDragEnd"};

} // namespace kf::WidgetEvents
