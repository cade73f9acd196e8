/*
 * Refits the minimap and some panel clips to the real screen. The minimap is placed on creation;
 * the panels wait for a timer after the start, then use AdjustGui's scales or their object's own
 * stretch. Clips are multiplied in place, so running a correction twice would stretch them twice.
 */
#include "game/ui/framework/LayoutFixUps.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRoot.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

void AdjustMinMap::onCreate()
{
    minMap = object();
    const Vec2 screen{Screen::width, Screen::height};
    const float h = screen.y / UiRoot::designSize.y;
    // On a 1600x960 screen with h = 2 the corner is (780, 70), measured from the middle of the
    // screen, and the square of 380 is centred at (590, 260). The 20 pixels at the right are not
    // scaled.
    const Vec2 bottomRight = screen / 2.f + Vec2(-20, -205 * h);
    rect->size = Vec2{side * h};
    rect->object().setLocalPosition({bottomRight + Vec2(-side, side) * h / 2.f, 0});
}

void ScrollViewPanel::onStart()
{
    after(1, [this] { AdjustSoftClip(); });
}

void ScrollViewPanel::AdjustSoftClip()
{
    Panel& panel = *object().get<Panel>();
    // The world of the widgets starts at the screen's corner, and a clip offset at its middle.
    const Vec2 position = Vec2(tTran->position()) - Vec2(Screen::width, Screen::height) / 2.f;
    const Vec2 scale = object().pose().scale;
    Log::info("position:({}, {}) scale:({}, {})", position.x, position.y, scale.x, scale.y);
    panel.clipRange *= Vec4(1, 1, AdjustGui::xScale, AdjustGui::yScale);
    // The division turns pixels into the panel's own units: 30 at a scale of 1.5 make 20.
    panel.clipOffset = position / scale;
    Log::info("clip size:({}, {}) offset:({}, {})", panel.clipRange.z, panel.clipRange.w, panel.clipOffset.x,
              panel.clipOffset.y);
}

void SubPanelFixUp::onStart()
{
    after(0.5f, [this] { SetPanel(); });
}

Vec2 SubPanelFixUp::unstretch()
{
    const Vec3 scale = object().pose().scale;
    // A scale of (4, 3, 2) gives a rate of (2, 1.5, 1), and dividing by that leaves 2 on every
    // axis.
    const Vec3 rate = scale / scale.z;
    object().setLocalScale(object().localScale() / rate);
    if (!object().children().empty()) {
        Object& child = *object().children().front();
        // The child takes over, in position and scale, the stretch that its parent just lost.
        child.setLocalPose(Pose{.scale = rate} * child.localPose());
    }
    return rate;
}

void SubPanelFixUp::stretchClip(Vec2 rate)
{
    // Scales the clip's middle as well as its size, unlike AdjustSoftClip.
    object().get<Panel>()->clipRange *= Vec4(rate, rate);
}

void SubPanelPosition3::SetPanel()
{
    stretchClip({AdjustGui::xScale, AdjustGui::yScale});
}

} // namespace kf
