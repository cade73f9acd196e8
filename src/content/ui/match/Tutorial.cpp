/*
 * Builds the tutorial, which lays hints over the controls of the display and over the two halves
 * of the screen. The hints use the places from `HudLayout`, so they stay on their controls when
 * the layout changes. The root, its two groups and the single hints all start hidden, so a hint is
 * seen once it and everything above it are switched on.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/HudLayout.h"
#include "content/ui/match/Parts.h"
#include "game/player/controls/FireBtnClickGuide.h"
#include "game/ui/match/GuidePlay.h"

#include <glm/common.hpp>

namespace kf::content {

namespace {

// Keeps the caption at least 10 units inside the screen. The wish is turned into screen
// coordinates, clamped, and turned back. On a screen of 1000 by 500 the limit is (380, 220): for a
// hint at (460, -198) with `at` (0, 63), the wished (460, -135) becomes (380, -135), so the
// caption goes to (-80, 63). This holds while the hint's parents are centred on the screen.
void addCaption(Object& hint, std::string text, Vec2 at)
{
    constexpr Vec2 size{220, 40};
    const Vec2 furthest = (UiRoot::screenSize() - size) / 2.f - 10.f;
    const Vec2 place = glm::clamp(Vec2(hint.localPosition()) + at, -furthest, furthest) - Vec2(hint.localPosition());
    Sprite& plate = kit::panel(hint, "Caption", place, size, kit::Skin::selected);
    kit::label(plate, "Label", std::move(text), {0, 0}, Type::body.within(size.x - 24));
}

/// A button of the same name over a control of the display.
Button& pointAt(Object& group, std::string name, const HudLayout::Place& control, std::string text)
{
    Button& hint = kit::hidden(kit::hotspot(group, std::move(name), control.at(), control.size));
    const Vec2 size = control.size + 12.f;
    // A square control gets a ring and any other a frame: 50 by 50 gives a ring of 62, while the
    // weapon's 112 by 50 gives a frame of 124 by 62.
    Sprite& outline = size.x == size.y ? kit::sprite(hint, "Outline", "ring", {0, 0}, size)
                                       : kit::panel(hint, "Outline", {0, 0}, size, kit::Skin::frame);
    outline.color = Palette::amber;
    kit::pulse(outline);
    addCaption(hint.object(), std::move(text), {0, size.y / 2 + 32});
    return hint;
}

void addButtonHints(Object& group)
{
    Object& controls = kit::group(group, "sfy");
    pointAt(controls, "SwitchBtn", HudLayout::weapon, "Switch back to your gun");
    pointAt(controls, "MedicalBtn", HudLayout::medical, "Use a medical kit");
    pointAt(controls, "Crouch", HudLayout::crouch, "Crouch behind cover");
    pointAt(controls, "ReloadBtn", HudLayout::reload, "Reload");
    pointAt(controls, "GenageBtn", HudLayout::grenade, "Take a grenade in hand");
    // This hint gets a component of its own, as the real fire button does with `FireBtnClick`.
    kit::withoutHub(pointAt(controls, "FireBtn", HudLayout::fire, "Press here to fire"))
        .object()
        .add<FireBtnClickGuide>();
    // Belongs to the outer group, so hiding "sfy" leaves this hint alone.
    pointAt(group, "ClipCount", HudLayout::clips, "Buy spare clips");
}

/// Takes the left (-1) or right (1) half of the screen, and shows a hand `at` that place of the whole.
void addGestureHint(Object& group, std::string name, float side, Vec2 at, std::string text)
{
    const Vec2 half = UiRoot::screenSize() / Vec2(2, 1);
    Button& hint = kit::hidden(kit::hotspot(group, std::move(name), {side * half.x / 2, 0}, half));
    // `at` counts from the centre of the screen, but the children count from the centre of their
    // half. On a screen 1000 wide the right half is centred at 250, so (115, -10) becomes (-135,
    // -10).
    const Vec2 spot = at - Vec2(hint.object().localPosition());
    kit::sprite(hint, "Shade", "disc", spot, HudLayout::joystick.size, faded(Palette::ink, 0.6f));
    kit::sprite(hint, "Ring", "joystick_ring", spot, HudLayout::joystick.size, Palette::amber);
    kit::pulse(kit::icon(hint, "hand", spot + Vec2(4, -14), 48));
    addCaption(hint.object(), std::move(text), spot + Vec2(0, 96));
}

} // namespace

void match::addTutorial(Object& ui)
{
    Object& root = kit::hidden(kit::group(ui, "GuidePlay"));
    kit::raise(root, kit::Depth::dialog);
    kit::dimmer(root, 0.3f);
    addButtonHints(kit::hidden(kit::group(root, "guide1")));
    Object& gestures = kit::hidden(kit::group(root, "guide2"));
    addGestureHint(gestures, "MoveAround", -1, HudLayout::joystick.at(), "Drag here to move");
    addGestureHint(gestures, "RotateAround", 1, {115, -10}, "Drag here to look around");
    // The component gets the root alone, so the groups and hints below have to be found by their
    // names.
    ui.add<GuidePlay>().root = root;
}

} // namespace kf::content
