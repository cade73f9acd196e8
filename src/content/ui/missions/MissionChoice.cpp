/*
 * Fills the page on which a player picks a map, a mode and a level or the opposition.
 * `fillMissionPage` cuts the frame into areas, and the helpers build their parts there and store
 * them in `store.missions`. The level grid, the opposition settings and the campaign note share
 * one area of the card. The first two start hidden, and the note shows while no mode is chosen.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/missions/MissionsLayout.h"
#include "content/ui/store/StoreLayout.h"
#include "engine/platform/Text.h"
#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

// Turns channels of 0 to 255 into the range 0 to 1, so 255 becomes 1 and 56 about 0.22.
constexpr Color bytes(float red, float green, float blue, float alpha)
{
    return {red / 255, green / 255, blue / 255, alpha / 255};
}

// Indices count from 0 but names and pictures from 1, so the map with index 0 becomes "mission01"
// with picture 1. The name is cut off the bottom first, and the picture and the lock over it then
// take the same remaining box.
Selectable& addMapChoice(Object& root, const MapR& map, Box box)
{
    auto [face, inside] = choice(root, "mission0" + toText(map.index + 1), box, 7);
    text(face, "Name", map.name, inside.cutBottom(16), Type::heading.sized(18));
    mapPicture(face, "Picture", map.index + 1, inside.at(), inside.size());
    Sprite& lock = rectangle(face, "lock COIN", inside.at(), inside.size(), faded(Palette::ink, 0.75f));
    icon(lock, "lock", {-26, 0}, 22);
    label(lock, "Result", "", {-8, 0}, Type::body.left().tinted(Palette::amber));
    return *face.get<Selectable>();
}

void addModeChoices(MissionPage& page, Object& root, Box column, Box footer)
{
    struct Look {
        const char* title;
        const char* icon;
        const char* about;
    };
    // The order must match `MissionPage::modeButtons`, since the two are paired by index.
    constexpr Look looks[] = {
        {"COMPETITIVE", "target", "Hunt down a squad of gunmen of the size and skill that you set."},
        {"BOMB", "bomb", "Kill the whole gang of bombers before the time runs out."},
        {"HOSTAGE", "person", "Free every hostage and kill the guards before the time runs out."}};
    for (int i = 0; const Look& look : looks) {
        auto [face, inside] = choice(root, std::string(MissionPage::modeButtons[i]), column.row(i, 3));
        icon(face, look.icon, inside.cutLeft(40).at(), 28, Palette::teal);
        text(face, "Title", look.title, inside, Type::heading.left());
        // `i` is raised here, after its last use in the pass, so the name, the row and the slot
        // all belong to the same mode.
        const Ref<Selectable> mode = page.selectModes[i++] = face.get<Selectable>();
        // The three hints share the footer, and each shows while its own mode is selected. The
        // reference is captured by value because the local `mode` ends with the pass.
        showWhile(hint(root, look.icon, look.about, footer), [mode] { return mode->selected(); });
    }
}

void addLevelButton(Object& grid, int number, Box box)
{
    Object& face = hotspot(grid, "Level" + toText(number), box.at(), box.size()).object();
    panel(face, "Background", {0, 0}, box.size(), "panel_tinted");
    // Children are placed from the centre of the button, so the box is rebuilt around that centre
    // instead of using the one in the grid.
    Box inside = Box::of(box.size()).inset(10);
    text(face, "Num1", "", inside.cutLeft(40), Type::heading.sized(28));
    sprite(face, "Lock", "icon_lock", inside.at(), {20, 20}, Palette::line);
    // Places the stars at -22, 0 and 22 from the centre of the remaining box. The middle one
    // shares its place with the lock.
    for (int star = 1; star <= 3; ++star)
        sprite(face, "Stars" + toText(star), "star", inside.at() + Vec2{22 * (star - 2), 0}, {20, 20}, Palette::amber);
}

// The arrows are cut off both sides first, and the grid gets what is left. It counts along the
// rows: `i` = 5 is row 1, column 2, and holds "Level6". Three rows of three have room for nine, so
// a larger `levelCount` needs another division.
void addLevelGrid(MissionPage& page, Object& sheet, Box box)
{
    page.lr = hidden(group(sheet, "Arrows"));
    iconButton(page.lr, "PreBtn", "left", box.cutLeft(44).at(), {44, 64});
    iconButton(page.lr, "NextBtn", "right", box.cutRight(44).at(), {44, 64});
    page.level = hidden(group(sheet, "Grid"));
    for (int i = 0; i < MissionPage::levelCount; ++i)
        addLevelButton(*page.level, i + 1, box.row(i / 3, 3).column(i % 3, 3));
    page.lockedTint = bytes(56, 56, 56, 219);
    page.openTint = bytes(56, 255, 56, 219);
    page.markedTint = bytes(255, 191, 0, 219);
}

// `box` is a copy, so narrowing it leaves the caller's area as it was.
void addOpposition(StoreFps1& store, Object& sheet, Box box)
{
    MissionPage& page = store.missions;
    Object& root = hidden(group(sheet, "Opposition"));
    page.gangsterAndAiSet = root;
    box.left += 30;
    box.right -= 30;
    Box count = box.row(0, 2);
    // The parts are cut from the right, so the order of the lines is the order on screen reversed:
    // plus at the edge, then the number, then minus, with the caption in the rest.
    iconButton(root, "Add", "plus", count.cutRight(52).at(), {52, 48});
    page.eCount = text(root, "Count", "", count.cutRight(70), Type::title);
    iconButton(root, "Reduce", "minus", count.cutRight(52).at(), {52, 48});
    text(root, "Caption", "Enemies", count, Type::caption.sized(16).left());

    const Gauge skill = settingRow(root, "AiSlider", "Enemy skill", box.row(1, 2).at(), box.width());
    page.eAiSlider = skill.bar;
    page.eAiLevel = skill.value;
    // Attached after `eAiSlider` and `eAiLevel` are set, so a change finds both.
    skill.bar.onChange = [&store] { store.AiSliderChange(); };
}

/// Until a mode is chosen.
void addCampaignNote(Object& root, Object& sheet, Box box, Box footer)
{
    // `SniperMode` stands for "no mode chosen". The test reads the manager whenever it is called,
    // so the note and the footer hint both follow a later choice.
    const auto noModeChosen = [] { return GameR::modeManager->curMode == GameMode::SniperMode; };
    Object& note = group(sheet, "Campaign");
    box = box.inset(16);
    picture(note, "Emblem", "sniper", box.cutLeft(130).at(), {116, 116});
    label(note, "Title", "SNIPER CAMPAIGN", box.atLeft() + Vec2{0, 26}, Type::title.left());
    label(note, "Text", "Until you choose a mode on the left, PLAY goes on with the sniper levels of this map.",
          box.atLeft() - Vec2{0, 20}, Type::caption.sized(15).left().within(box.width(), 56));
    showWhile(note, noModeChosen);
    showWhile(hint(root, "flag", "Pick a map and a mode, then press PLAY.", footer), noModeChosen);
}

} // namespace

void missions::fillMissionPage(StoreFps1& store, Object& root)
{
    MissionPage& page = store.missions;
    Frame frame;
    // Each cut takes its strip out of `frame.body`, so the order counts: the maps get the top 31
    // percent, the modes 210 units on the left of the rest, and the card what remains.
    const Box maps = frame.body.cutTop(frame.body.height() * 0.31f);
    // `map.index` picks both the slot and the column, so indices must be unique and below
    // `mapCount`. `GameR::mapManager` has to be set up before this runs.
    for (const MapR& map : GameR::mapManager->maps)
        page.maps[map.index] = addMapChoice(root, map, maps.column(map.index, MapManagerR::mapCount));
    addModeChoices(page, root, frame.body.cutLeft(210), frame.footer);

    auto [sheet, inside] = card(root, "Details", frame.body, 12);
    // Cuts the heading's 20 units off `inside` before the three contents receive it, so none of
    // them runs under the heading.
    page.modeDesc = text(sheet, "ModeDesc", "CHOOSE A MODE", inside.cutTop(20), Type::heading.tinted(Palette::amber));
    addLevelGrid(page, sheet, inside);
    addOpposition(store, sheet, inside);
    addCampaignNote(root, sheet, inside, frame.footer);
}

} // namespace kf::content
