/*
 * Builds the heads-up display of a match and wires its parts into one `PlayUI`. `addHud` puts that
 * component on `ui`, then hands it, or just its `counters`, to a run of helpers that create
 * controls and store references to the ones whose look changes during play. Controls get their
 * places from `HudLayout`, which the tutorial shares, so moving one there moves its hint too. Much
 * of what is built starts hidden and waits for a mode, a hit or an offer to show it. Positions
 * count from the centre of the parent, with y pointing up.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/HudLayout.h"
#include "content/ui/match/Parts.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Tween.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/player/controls/CameraSliderClick.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"
#include "game/ui/menu/tabbed/TJWpUI.h"

namespace kf::content {

namespace {

using HudLayout::Place;

// The chips use this style at its own size, and the clip count enlarges it to 28.
const TextStyle figure = Type::heading.sized(26);

// Takes the diameter from the width of `place` and ignores its height, so a place passed here has
// to be square, as `HudLayout::round` is.
Button& roundControl(Object& hud, std::string name, const std::string& icon, const Place& place)
{
    return kit::roundButton(hud, std::move(name), icon, place.at(), place.size.x);
}

// The hotspot takes the presses, and the glass panel is a child that gives it a face of the same
// size.
Button& glassButton(kit::Node parent, std::string name, Vec2 at, Vec2 size)
{
    Button& button = kit::hotspot(parent, std::move(name), at, size);
    kit::panel(button, "Face", {0, 0}, size, kit::Skin::glass);
    return button;
}

/// The icon of a supply's button, which blinks when none is left.
Sprite& blinker(const Button& button)
{
    // The button must have a child named "Icon" that carries a `Sprite`, because both lookups are
    // dereferenced at once. Buttons from `roundControl` are what it is meant for.
    Sprite& icon = *button.object().find("Icon")->get<Sprite>();
    icon.color = Colors::white;
    return icon;
}

// On a round button of 50 units the badge hangs over the lower right edge: it spans 0 to 30 across
// and -29 to -13 down, while the button ends at 25 and -25. The text is limited to 24 units to
// stay inside the badge.
Label& supplyCount(const Button& button)
{
    Sprite& badge = kit::panel(button, "Badge", {15, -21}, {30, 16}, kit::Skin::dark);
    return kit::label(badge, "Count", "", {0, 0}, Type::body.sized(12).tinted(Palette::amber).within(24));
}

// The lens is a square as high as the design, and black masks fill whatever the screen has beyond
// it. With a side of 500 on a screen of 1000 by 600, `margin` is (251, 51): a side mask is centred
// at 374.5 and spans 249 to 500, over a lens that ends at 250.
void addScope(Object& hud, PlayUI& display)
{
    constexpr float side = UiRoot::designSize.y, reticle = 220;
    constexpr Vec2 post{120, 4};
    const Vec2 screen = UiRoot::screenSize();
    Object& scope = kit::hidden(kit::group(hud, "Scope"));
    // The masks reach over the sides of the screen, where the controls are, so the scope goes a
    // step below them in depth.
    kit::raise(scope, -1);
    kit::sprite(scope, "Lens", "scope", {0, 0}, {side, side});
    kit::sprite(scope, "Reticle", "scope_reticle", {0, 0}, {reticle, reticle});
    // The masks overlap the lens by a unit, so that no seam shows.
    const Vec2 margin = (screen - side) / 2.f + 1.f;
    for (const float sign : {-1.f, 1.f}) {
        kit::rectangle(scope, "Mask", {sign * (screen.x - margin.x) / 2, 0}, {margin.x, screen.y}, Colors::black);
        kit::rectangle(scope, "Mask", {0, sign * (screen.y - margin.y) / 2}, {side, margin.y}, Colors::black);
        // A post starts where the reticle ends: its centre is at (220 + 120) / 2 = 170, so it
        // spans 110 to 230.
        kit::rectangle(scope, "Post", {sign * (reticle + post.x) / 2, 0}, post, Colors::black);
        kit::rectangle(scope, "Post", {0, sign * (reticle + post.x) / 2}, {post.y, post.x}, Colors::black);
    }
    display.slight = scope;

    // The slider stands just left of the lens and belongs to `hud`, not to `scope`, so the two
    // have to be shown and hidden separately.
    Slider& zoom = kit::hidden(kit::slider(hud, "CameraFovS", {-side / 2 - 44, -40}, {8, 170}));
    kit::icon(zoom, "minus", {0, 110}, 16);
    kit::icon(zoom, "plus", {0, -110}, 16);
    zoom.object().add<CameraSliderClick>();
    // The starting value is set before the handler is attached, so it cannot reach `DoCameraFovS`
    // while `display.cameraFovS` is still unbound.
    zoom.setValue(0.35f);
    zoom.onChange = [&display] { display.DoCameraFovS(); };
    display.cameraFovS = zoom;
}

// The flash hangs from `ui` and not from the display's own group, so hiding that group does not
// hide it. The fade runs from full to nothing in 1.1 seconds.
void addDamageFlash(Object& ui, PlayUI& display)
{
    Object& flash = kit::hidden(kit::group(ui, "Blood"));
    kit::raise(flash, -1);
    kit::sprite(flash, "Splat", "screen_blood", {-220, 60}, {290, 290});
    // The negative width here, and the negative height below, mirror the picture, so that one
    // image gives three different splats.
    kit::sprite(flash, "Splat", "screen_blood", {235, 95}, {-200, 200});
    kit::sprite(flash, "Splat", "screen_blood", {120, -185}, {170, -170});
    display.bloodTweenAlpha = kit::fade(flash, 1, 0, 1.1f);
}

// Health fills the upper row of the plate and coins the lower. The bar is centred at -18 and 98
// long, so it starts at -67, where the coin count starts too. The health label is right-aligned at
// 94 and at most 58 wide, which leaves 5 units after the bar's end at 31.
void addVitals(Object& hud, HudCounters& counters)
{
    Sprite& plate =
        kit::panel(hud, "Vitals", UiRoot::anchored(Anchor::topLeft, {112, -37}), {204, 54}, kit::Skin::glass);
    kit::icon(plate, "medical", {-82, 10}, 20, Palette::green);
    counters.bloodSlider = kit::bar(plate, "Health", {-18, 10}, {98, 10}, Palette::green);
    counters.bloodLabel = kit::label(plate, "HealthLabel", "", {94, 10}, Type::body.sized(14).right().within(58));
    kit::sprite(plate, "Coin", "coin", {-82, -12}, {16, 16});
    counters.coinsCount =
        kit::label(plate, "Coins", "", {-67, -12}, Type::body.sized(14).left().tinted(Palette::amber));
}

// Icon and label keep their distance from the plate's edges at any width. For a width of 100 the
// icon is centred at -29, and the label may take 56 units, from -16 to 40, which leaves 10 on the
// right. The width has to be well above 44 for the label to have any room.
Label& chip(Object& hud, std::string name, const std::string& icon, float x, float width)
{
    Sprite& plate =
        kit::panel(hud, std::move(name), UiRoot::anchored(Anchor::top, {x, -30}), {width, 40}, kit::Skin::glass);
    kit::icon(plate, icon, {21 - width / 2, 0}, 18, Palette::dim);
    return kit::label(plate, "Label", "", {12, 0}, figure.within(width - 44));
}

void addProgress(Object& hud, HudCounters& counters)
{
    // The three chips sit side by side with gaps of 4: -132 to -54, -50 to 50, and 54 to 140.
    // Changing one width means moving its neighbours.
    counters.curLevel = chip(hud, "Level", "flag", -93, 78);
    counters.curLevel->color = Palette::amber;
    counters.killCount = chip(hud, "Kills", "skull", 0, 100);
    // The chip returns its label, whose parent is the plate. Hiding that parent takes away the
    // icon and the plate along with the text.
    counters.leftTime = chip(hud, "Time", "clock", 97, 86);
    // Like the task, it waits for a mode that shows it.
    kit::hidden(*counters.leftTime->object().parent());

    // The count stands beside its caption's plate rather than on it: the bomb mode shows the count alone.
    constexpr Vec2 taskAt{78, -85};
    Sprite& task = kit::panel(hud, "Task", UiRoot::anchored(Anchor::topLeft, taskAt), {136, 32}, kit::Skin::glass);
    // The caption is a child of the hidden plate, so it appears once the plate is shown, without
    // being switched on itself.
    counters.taskname = kit::label(kit::hidden(task), "Name", "", {-57, 0}, Type::body.sized(14).left().within(74));
    // Placed from the same `taskAt` as the plate, so it looks like part of it: the caption may run
    // to 95 and the count takes 99 to 135, on a plate that ends at 146.
    counters.task = kit::label(hud, "TaskCount", "", UiRoot::anchored(Anchor::topLeft, taskAt + Vec2(57, 0)),
                               Type::heading.right().tinted(Palette::teal).within(36));
}

// The references to reload, jump, crouch and pause are dropped, which leaves their object names as
// the way to reach them. Renaming one therefore needs a search for other uses of the name.
void addActions(Object& hud, HudCounters& counters)
{
    Button& fire = kit::hotspot(hud, "FireBtn", HudLayout::fire.at(), HudLayout::fire.size);
    kit::sprite(fire, "Face", "round_fire", {0, 0}, fire.size);
    fire.object().add<FireBtnClick>();

    roundControl(hud, "ReloadBtn", "reload", HudLayout::reload);
    roundControl(hud, "Jump", "jump", HudLayout::jump);
    roundControl(hud, "Crouch", "crouch", HudLayout::crouch);
    const Button& zoom = roundControl(hud, "Zoom", "zoom", HudLayout::zoom);
    // The ring is 52 across, a unit wider on each side than the button it surrounds. It is kept as
    // an object, so it can be switched on and off as a whole.
    counters.sniperShot = kit::sprite(zoom, "Sniper", "ring", {0, 0}, zoom.size + 2.f, Palette::teal).object();
    kit::roundButton(hud, "Pause", "pause", UiRoot::anchored(Anchor::topRight, {-176, -32}), 44);
}

// Takes the whole display and not just its counters, because `eggCool` is a field of `PlayUI`
// itself.
void addSupplies(Object& hud, PlayUI& display)
{
    HudCounters& counters = display.counters;
    const Button& decoy = roundControl(hud, "Decoy", "decoy", HudLayout::decoy);
    display.eggCool = kit::sprite(decoy, "Cooling", "disc", {0, 0}, decoy.size - 3.f, faded(Palette::ink, 0.8f));
    // A clockwise fill lets the dark disc be drawn as a shrinking or growing sector. It is added
    // before the badge, so the count lies on top of it.
    display.eggCool->fill = Sprite::Fill::Clockwise;
    counters.eggSS = blinker(decoy);
    counters.eggCount = supplyCount(decoy);

    const Button& medical = roundControl(hud, "MedicalBtn", "medical", HudLayout::medical);
    counters.medicalSS = blinker(medical);
    counters.medicalCount = supplyCount(medical);

    // The tutorial gives its grenade hint this same name, spelling included, so the two have to
    // change together.
    const Button& grenade = roundControl(hud, "GenageBtn", "grenade", HudLayout::grenade);
    counters.gSS = blinker(grenade);
    counters.gCount = supplyCount(grenade);
}

// The clip label is centred at 12 and at most 72 wide, so it starts at -24, just clear of the
// icon, which ends at -27.
void addWeapon(Object& hud, HudCounters& counters)
{
    const Button& weapon = glassButton(hud, "SwitchBtn", HudLayout::weapon.at(), HudLayout::weapon.size);
    kit::icon(weapon, "switch", {0, 0}, 28);
    counters.snperIcon = kit::icon(weapon, "target", {46, 16}, 12, Palette::teal).object();

    const Button& clips = glassButton(hud, "ClipCount", HudLayout::clips.at(), HudLayout::clips.size);
    counters.clipSS = kit::icon(clips, "clips", {-37, 0}, 20, Colors::white);
    counters.gunClip = kit::label(clips, "Label", "", {12, 0}, figure.sized(28).within(72));
}

/// The button is there only while `offered` holds. The hints leave its `key` out, so it shows that itself.
void addGiftButton(Object& parent, std::string name, const std::string& icon, const char* key, float x,
                   std::function<bool()> offered)
{
    // `name` is still needed for the button, so the holder's name is composed from a copy before
    // the next line moves it away.
    Object& holder = kit::group(parent, name + "Holder", UiRoot::anchored(Anchor::topLeft, {x, -166}));
    Object& button = kit::hidden(kit::roundButton(holder, std::move(name), icon, {0, 0}, 44)).object();
    if (Application::hasKeyboard) {
        Sprite& badge = kit::panel(button, "Badge", {14, -18}, {20, 17}, kit::Skin::dark);
        kit::label(badge, "Key", key, {0, 0}, Type::body.sized(12).tinted(Palette::amber));
    }
    // The check sits on the holder, while `dress` switches the button inside. The object that asks
    // `offered` thus stays active when the button is hidden, and can bring it back.
    Selectable& presence = holder.add<Selectable>();
    presence.when = std::move(offered);
    presence.dress = [&button](bool present) { button.setActive(present); };
}

void addOffers(Object& hud, PlayUI& display)
{
    Object& corner = kit::group(hud, "rightbottom");
    const Button& offer = glassButton(corner, "WpBtn", UiRoot::anchored(Anchor::topRight, {-64, -168}), {100, 46});
    kit::sprite(offer, "Glow", "glow", {0, 5}, {96, 34}, faded(Palette::text, 0.55f));
    // Makes a hidden picture for each gun, with the gun's name as both object name and picture
    // name, so that one can be picked by name later. `loadsAhead` is off because few of the many
    // are likely to be seen. The values of `GUNS` have to run from 0 to `gunCount` - 1 without a
    // gap.
    for (int i = 0; i < gunCount; ++i) {
        const std::string gun(nameOf(GUNS(i)));
        kit::hidden(kit::picture(offer, gun, gun, {0, 5}, {88, 32})).loadsAhead = false;
    }
    kit::label(offer, "Label", "NEW GUN", {0, -15}, Type::caption.sized(10).tinted(Palette::amber));

    display.curTjWeapon = GUNS::AK47;
    // Each shows while its scene carries the screen that it opens.
    addGiftButton(hud, "RecommandWP", "cart", "U", 32, [] { return bool(TJWpUI::tJWpUIScript); });
    // The lambda reads the static whenever it is called, so a screen created after the display
    // still counts. At 32 and 84, buttons of 44 units leave a gap of 8.
    addGiftButton(hud, "NewGift", "gift", "N", 84, [] { return bool(NewPGiftUI::newpGiftUIScript); });
}

} // namespace

// `PlayUI` goes on `ui` and the visible parts into a group below it, so the component stays active
// while the group is hidden. The minimap must exist already, since the display keeps it in `rader`
// to show and hide it too.
void match::addHud(Object& ui, Object& minimap)
{
    PlayUI& display = ui.add<PlayUI>();
    Object& hud = kit::group(ui, "PlayUI");
    display.playUI = hud;
    display.rader = minimap;
    addScope(hud, display);
    addDamageFlash(ui, display);
    addVitals(hud, display.counters);
    addProgress(hud, display.counters);
    addActions(hud, display.counters);
    addSupplies(hud, display);
    addWeapon(hud, display.counters);
    addOffers(hud, display);
    display.ydPanel = addControlHints(hud);
}

} // namespace kf::content
