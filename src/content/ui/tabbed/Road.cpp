/*
 * Builds the screens passed on the way to a match: the mode picker, the loadout, the map picker
 * and the level grid. Each builder adds a component to `screens`, makes a hidden root, gives the
 * component references to widgets and binds the buttons under the root last. Loadout, maps and
 * levels go under `pages` and share addStep, while the mode picker hangs directly on `screens`
 * behind its own dimmer. Numbers in object names count from 1, whereas arrays count from 0, so
 * most loops here pass `i + 1`.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/store/StoreLayout.h"
#include "content/ui/tabbed/TabbedLayout.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/tabbed/road/LevelUI.h"
#include "game/ui/menu/tabbed/road/MapUI.h"
#include "game/ui/menu/tabbed/road/ModeUI.h"
#include "game/ui/menu/tabbed/road/RecommandEquiped.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

/// A hidden screen with a title and a way back.
Object& addStep(Object& pages, const char* name, const char* back, const char* title)
{
    Object& root = hidden(group(pages, name));
    Box header = Frame().header;
    backButton(root, back, header);
    label(root, "Title", title, header.atLeft() + Vec2{10, 0}, Type::title.left());
    return root;
}

// `map` only chooses the background picture. The mode that the card stands for comes from `look`.
void addModeCard(ModeUI& picker, const tabbed::ModeLook& look, const char* name, int map, const char* about, Box box)
{
    auto [face, inside] = choice(picker.modeUI, name, box, 10);
    paragraph(face, about, inside.cutBottom(50));
    text(face, "Title", look.title, inside.cutBottom(26), Type::title);
    // The box is given as left, right, bottom, top. The picture starts 40 above the remaining
    // area's lower edge, and the emblem, 100 high and centred 10 above the picture's lower edge,
    // covers 60 of the picture and ends exactly at that lower edge of the area.
    const Box view{inside.left, inside.right, inside.bottom + 40, inside.top};
    mapPicture(face, "Picture", map, view.at(), view.size());
    picture(face, "Emblem", look.emblem, {0, view.bottom + 10}, {100, 100});
    // Filed under the mode's numeric value, so the order of the cards on screen doesn't matter,
    // but selecteds must have a place for that value.
    picker.selecteds[int(look.mode)] = face.get<Selectable>();
}

// `replace` is the object name of the button, not its text, and differs between the two slots. The
// gun's stand gets the room that the title and the button leave.
GunPicture addGunSlot(Object& root, const char* title, const char* replace, Box box)
{
    auto [face, inside] = card(root, title, box, 12);
    text(face, "Title", title, inside.cutTop(18), Type::heading.left());
    const Box action = inside.cutBottom(44);
    withIcon(button(face, replace, "REPLACE", action.at(), {150, action.height()}), "switch");
    return {gunStand(face, "Gun", inside), GunPicture::tabbedReference};
}

// Returns the group, not the button inside it. The group carries the position, which is why the
// button sits at the origin. Number 1 gives `Item1` with `Add1` in it.
Object& addPropSlot(Object& root, int number, const char* title, Box box)
{
    Object& slot = group(root, "Item" + toText(number), box.at());
    Button& face = button(slot, "Add" + toText(number), "", {0, 0}, box.size());
    Box inside = Box::of(box.size()).inset(9);
    text(face, "Caption", title, inside.cutBottom(14), Type::heading.sized(16));
    picture(face, "prop", "", inside.at(), inside.size() - 6.f);
    sprite(face, "no", "icon_plus", inside.at(), {30, 30}, Palette::dim);
    label(face, "Num", "", {inside.right, inside.top - 6}, Type::body.right().tinted(Palette::amber).shadowed());
    return slot;
}

// Lays two cards over the same box. The ready card shows while rWpIndex is negative, which stands
// for having nothing to recommend.
void addRecommendation(RecommandEquiped& loadout, Box box)
{
    const auto [ready, room] = card(loadout.recommandEquipedObj, "Ready", box, 18);
    offer::glow(ready, {0, 50}, {190, 190}, faded(Palette::green, 0.25f));
    icon(ready, "check", {0, 50}, 64, Palette::green);
    label(ready, "Title", "READY FOR ACTION", {0, -20}, Type::heading.sized(26).within(room.width()));
    label(ready, "Text", "Check your guns and gear, then choose a map.", {0, -64},
          Type::caption.sized(15).within(room.width(), 56));
    showWhile(ready, [&loadout] { return loadout.rWpIndex < 0; });

    auto [face, inside] = card(loadout.recommandEquipedObj, "Recommended", box, 14, Skin::selected);
    text(face, "Caption", "RECOMMENDED", inside.cutTop(20), Type::heading.tinted(Palette::amber));
    // From the bottom up, the price button takes 52 and the name 44. The gun is placed last, in
    // whatever height remains.
    const Box buy = inside.cutBottom(52);
    loadout.recommandGunPrice = offer::priceButton(face, "UnlockGold", buy.at(), buy.size(), "UNLOCK").detail;
    loadout.recommandGunName = text(face, "Name", "", inside.cutBottom(44), Type::title);
    loadout.recommandGun = {gunStand(face, "Gun", inside), GunPicture::tabbedReference};
}

// `number` counts from 1 for the object name, the thumbnail and the comparison with
// MapUI::mapIndex, but GetMapByIndex is given a count from 0: map 3 is looked up as 2.
void addMapButton(Object& root, int number, Box box)
{
    auto [face, inside] = choice(root, toText(number) + "Map", box, 7);
    const Box thumb = inside.cutLeft(80);
    mapPicture(face, "Thumb", number, thumb.at(), thumb.size());
    // The name is read while the screen is being built, so GameR::mapManager must already be set
    // by then.
    text(face, "Name", GameR::mapManager->GetMapByIndex(number - 1).name, inside, Type::heading.sized(20).left());
    face.get<Selectable>()->when = [number] { return MapUI::mapIndex == number; };
}

// The panel starts hidden with the lock's text and button inside it, so they come and go with it.
// The line about zombie levels belongs to the sheet and can be switched separately.
void addMapLock(MapUI& picker, Object& sheet)
{
    Sprite& lock = hidden(panel(sheet, "Lock", {0, 20}, {300, 150}, Skin::dark));
    icon(lock, "lock", {0, 44}, 32);
    picker.unLockDesc = label(lock, "Text", "This map is locked.", {0, 8});
    picker.unlockOneMap = button(lock, "UnlockMapOne", "UNLOCK", {0, -38}).object();
    const TextStyle style = Type::body.shadowed();
    // The panel is 150 high around 20 and ends at -55, so a line at -76 stays below it.
    picker.unlockAllMap = label(sheet, "UnlockAll", "Zombie levels unlock more maps.", {0, -76}, style).object();
}

void addLevelSlot(Object& levels, int number, Vec2 at)
{
    constexpr Vec2 size{64, 64};
    Object& slot = group(levels, "Level" + toText(number), at);
    // The hit area and its sprite must have the same size, or clicks would not match what is seen.
    hotspot(slot, "LevelSprite", {0, 0}, size).object().add<Sprite>().size = size;
    label(slot, "LevelNum", "", {0, 0}, Type::title.within(size.x - 14));
    sprite(slot, "Lock", "icon_lock", {20, 20}, {15, 15}, Palette::dim);
    Object& stars = group(slot, "StarTrough", {0, -44});
    // std::exchange returns the old x and then advances it, which puts the stars at -20, 0 and 20.
    for (float x = -20; const char* name : {"StarLeft", "StarMid", "StarRight"})
        sprite(stars, name, "star", {std::exchange(x, x + 20), 0}, {18, 18}, Palette::amber);
}

/// A trail of seven stops across a picture of the map.
void buildLevelCard(Object& levels, Vec2 size)
{
    // Height of each stop as a share of the card's height, positive upwards. Raising levelsPerCard
    // without adding values would compile and leave the extra stops at 0; lowering it would not
    // compile.
    constexpr float rises[LevelUI::levelsPerCard] = {-0.22f, 0.14f, -0.1f, 0.26f, -0.2f, 0.04f, 0.24f};
    panel(levels, "Face", {0, 0}, size);
    mapPicture(levels, "Picture", 1, {0, 0}, size - 20.f).color = {0.45f, 0.5f, 0.56f, 1};
    // Stops stand 0.135 of the width apart with k = 3 in the middle. On a card 1000 wide, k = 0
    // lies at -405 and k = 6 at 405.
    const auto stop = [&](int k) { return size * Vec2{float(k - 3) * 0.135f, rises[k]}; };
    // Starts at 1 because each pass joins stop k - 1 to stop k. The four dots keep to the middle
    // of the gap, from 35 to 65 percent of the way, leaving the ends to the slots.
    for (int k = 1; k < LevelUI::levelsPerCard; ++k) {
        for (const float share : {0.35f, 0.45f, 0.55f, 0.65f})
            sprite(levels, "Trail", "disc", glm::mix(stop(k - 1), stop(k), share), {6, 6}, Palette::text);
    }
    // Slots are made after the trail. Each card reuses the names `Level1` onwards, so a name alone
    // doesn't tell which card a slot is on.
    for (int k = 0; k < LevelUI::levelsPerCard; ++k)
        addLevelSlot(levels, k + 1, stop(k));
}

} // namespace

Object& tabbed::addModePicker(Object& screens)
{
    const Frame frame;
    ModeUI& picker = screens.add<ModeUI>();
    Object& root = hidden(group(screens, "ModeUI"));
    picker.modeUI = root;
    // It opens over whatever page it was called from, which stays open beneath.
    dimmer(root, 0.85f);
    label(root, "Title", "CHOOSE A MODE", frame.header.atLeft() + Vec2{4, 0}, Type::title.left());
    addModeCard(picker, competitive, "competivebtn", 1, "Hunt down a squad of gunmen before they get you.",
                frame.body.column(0, 3));
    addModeCard(picker, elite, "elitebtn", 4, "The waves never end. How long can you hold out?",
                frame.body.column(1, 3));
    addModeCard(picker, zombie, "zombiebtn", 3, "Defend the crystal against the horde and its bosses.",
                frame.body.column(2, 3));

    // No card stands for the sniper mode. The root carries its Selectable instead, and being
    // selected changes the footer's wording.
    Selectable& campaign = root.add<Selectable>();
    // The hint is created inside the capture list, so its label is looked up once, when the
    // callback is made, and not on each call.
    campaign.dress = [note = hint(root, "flag", "", frame.footer).getInChildren<Label>()](bool selected) {
        note->text =
            selected ? "Until you choose a mode, you play the sniper campaign." : "Next: your weapons and gear.";
    };
    // Fills the sniper's place in selecteds, which the three cards don't touch.
    picker.selecteds[int(sniper.mode)] = campaign;
    primaryButton(root, "BeginButtom", "NEXT", frame.forward.at(), frame.forward.size());
    bindButtons(root, picker, &ModeUI::ModeBtnResponse);
    return root;
}

void tabbed::addLoadout(Object& screens, Object& pages)
{
    // The order fixes the place in loadout.props and the object names: GRENADE is props[2],
    // `Item3` and `Add3`. It is not the order of the slots on the gear page.
    constexpr const char* titles[] = {"MEDKIT", "DECOY", "GRENADE", "GLOVES", "ARMOR"};
    RecommandEquiped& loadout = screens.add<RecommandEquiped>();
    Object& root = addStep(pages, "RecommandEquiped", "BackBottom", "YOUR LOADOUT");
    loadout.recommandEquipedObj = root;
    Box body = Frame().body;
    addRecommendation(loadout, body.cutRight(body.width() * 0.31f));
    // Taken after the recommendation, so the props run only under the two guns, which then share
    // the rest of the body.
    const Box props = body.cutBottom(body.height() * 0.32f);
    loadout.mainGun = addGunSlot(root, "MAIN GUN", "Replace1", body.column(0, 2));
    loadout.subGun = addGunSlot(root, "SUB GUN", "Replace2", body.column(1, 2));
    for (int i = 0; i < std::ssize(titles); ++i)
        loadout.props[i] = addPropSlot(root, i + 1, titles[i], props.column(i, int(std::size(titles))));
    bindButtons(root, loadout, &RecommandEquiped::RecommandEquipedResponse);
}

void tabbed::addMapPicker(Object& screens, Object& pages)
{
    MapUI& picker = screens.add<MapUI>();
    Object& root = addStep(pages, "MapUI", "BackBtn", "CHOOSE A MAP");
    picker.mapUI = root;
    Box body = Frame().body;
    const Box list = body.cutLeft(236);
    for (int i = 0; i < MapManagerR::mapCount; ++i)
        addMapButton(root, i + 1, list.row(i, MapManagerR::mapCount));

    auto [sheet, inside] = card(root, "Preview", body, 10);
    // Shows the map that is chosen at build time. The reference is kept so that the picture can
    // follow a later choice.
    picker.map = mapPicture(sheet, "Picture", MapUI::mapIndex, inside.at(), inside.size());
    // Cut only after the picture has used the full area, so the shade and the name lie over its
    // lower part and not beneath it.
    const Box caption = inside.cutBottom(52);
    sprite(sheet, "Shade", "fade", caption.at(), caption.size(), Palette::ink);
    picker.title = text(sheet, "Name", "", caption.inset(14), Type::title.left().shadowed());
    addMapLock(picker, sheet);
    bindButtons(root, picker, &MapUI::MapBtnResponse);
}

void tabbed::addLevelGrid(Object& screens, Object& pages)
{
    LevelUI& grid = screens.add<LevelUI>();
    Object& root = addStep(pages, "LevelUI", "BackSprite", "ZOMBIE CAMPAIGN");
    grid.levelUI = root;
    const Box body = Frame().body;
    Object& content = scrollView(root, "Cards", body.at(), body.size(), true);
    // scrollView returns the content that moves; the ScrollView component sits on that object's
    // parent.
    grid.sv = content.parent()->get<ScrollView>();
    grid.uiGrid = content.add<Grid>();
    // A card is as large as the window, so a cell of the window's width plus the gap sets
    // neighbouring cards one gap apart.
    grid.uiGrid->cellWidth = body.width() + Box::gap;
    grid.mapsArray.parent = content;
    // `size` is copied because `body` is a local. Each card binds its own buttons as it is built.
    grid.mapsArray.entry = {"MapSprite", [size = body.size(), &grid](Object& levels) {
                                buildLevelCard(levels, size);
                                bindButtons(levels, grid, &LevelUI::LevelBtnResponse);
                            }};
    // The coin bar takes the last 140 units of the header, as coinsWidth in TabbedScreens.cpp
    // sets. 156 leaves 16 between it and the text, and has to follow that width.
    const Vec2 besideCoins = Frame().header.atRight() - Vec2{156, 0};
    // With a single card there is nothing to drag to, so the hint waits for a second one.
    showWhile(label(root, "Hint", "Drag for the other levels", besideCoins, Type::caption.sized(14).right()),
              [&grid] { return grid.mapsArray.all().size() > 1; });
    // One marker serves the whole grid. Its face is 68 wide against a slot's 64, which leaves a
    // rim of 2 on each side when it is centred on a slot.
    grid.selected = hidden(group(root, "Selected"));
    pulse(offer::glow(grid.selected, {0, 0}, {130, 130}, Palette::amber));
    panel(grid.selected, "Face", {0, 0}, {68, 68}, Skin::selected);
    bindButtons(root, grid, &LevelUI::LevelBtnResponse);
}

} // namespace kf::content
