#pragma once

#include "engine/assets/Image.h"

/// Worn pictures of 256 pixels that repeat. They are pale and nearly colourless, so that a tint gives each use its own
/// colour. The size is the tile that each is drawn for.
namespace kf::bake::Textures {

/// Cast panels with tie holes and rain streaks, 4 m.
Image concrete();
/// Blotchy render without joints, 4 m.
Image plaster();
/// Four paving slabs with cracks and stains, 5 m.
Image slabs();
/// 2.4 m.
Image bricks();
/// Rough squared stones, 4 m.
Image masonry();
/// 3 m.
Image cobbles();
/// 8 m.
Image rock();
/// Grit, pebbles and patches: earth, gravel or asphalt by its tint, 5 m.
Image dirt();
/// Soft drifts: sand or snow by its tint, 6 m.
Image drifts();
/// Upright boards with nails, 2 m.
Image planks();
/// One side of a braced wooden crate.
Image crate();
/// Chipped and scratched paint, 2 m on buildings and 0.3 m on things in the hand.
Image paintedMetal();
/// Upright ribs with rust, 2.4 m.
Image corrugated();
/// 2 m.
Image roofTiles();
/// Weave and creases, 1 m.
Image canvas();
/// Wire mesh with see-through gaps, 1 m.
Image chainLink();
/// Ripples, 8 m.
Image water();
/// One window with six panes, in its own colours.
Image window();
/// One dark opening behind bars, in its own colours.
Image barredWindow();
/// A white blot with a ragged, fading edge.
Image stain();
/// A white disc that fades from its centre.
Image halo();

} // namespace kf::bake::Textures
