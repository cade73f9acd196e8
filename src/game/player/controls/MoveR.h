#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

class ArmR;
class Joystick;
class ScreenTexture;

/// The floating joystick: wherever a finger lands in the lower left of the screen becomes the stick's centre. The rest
/// of the screen turns the view.
class MoveR : public Component {
public:
    Ref<Joystick> leftJoystick;
    /// The ring and the knob.
    Ref<ScreenTexture> joyStickBg;
    Ref<ScreenTexture> joyStick;

    /// The right and top edges of the joystick's zone: design pixels until the start, then real ones. Where the player
    /// may not walk the zone shrinks to a strip `xBJ` wide.
    float xLeftJoyStick = 280;
    float xBJ = 65;
    float yBtn = 300;
    bool bLookDownMap = false;
    bool bMoveMap = true;

    bool mayWalk() const { return !bLookDownMap && bMoveMap; }
    /// The stick's dominant direction. In the editor each reads its key instead, and sets the stick's axis by it.
    bool bForward();
    bool bBack();
    bool bLeft();
    bool bRight();
    /// The pixels by which all the fingers that turn the view have moved in this frame; in the editor, the mouse's
    /// movement in its own units.
    Vec2 lookDrag() const;
    /// The pixels by which this finger turns the view in this frame: none for one that is not on the look's side.
    Vec2 lookDrag(const Touch& touch) const;

private:
    int order() const override { return Order::MoveR; }
    void onStart() override;
    void onFrame() override;

    bool inZone(Vec2 pixel) const;
    void followTouches();
    void placeAt(Vec2 pixel);
    void show(bool shown);
    bool pushed(Key key, int axis, float sign);

    Ref<ArmR> arm;
    /// The zoom slider lies left of this, whether or not the player may walk.
    float sliderEdge = 0;
};

} // namespace kf
