/*
 * Builds three parts of the store: the level grid with its map card, the loadout page with two gun
 * slots and a recommendation, and the dialog that unlocks a map. The two pages hang below
 * `store.storeObj` and start hidden, while their components and loading bars belong to the store's
 * own object. The builders place things from `StoreFrame`'s edges and store references to the
 * parts in the component; the map dialog gets only its root.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/store/StoreLayout.h"
#include "engine/platform/Text.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/MapDlg.h"
#include "game/ui/menu/store/RecommendUI.h"
#include "game/ui/menu/store/Store.h"

namespace kf::content {

using namespace kit;

namespace {

constexpr float gap = StoreFrame::gap;

// Makes a button whose look follows its own sprite: as long as that is `LevelS::lockedSprite` the
// number is faint and the lock shows. No separate flag is kept, so changing the sprite is enough
// to change the state.
void addLevelButton(Object& grid, int number, Vec2 at, Vec2 size)
{
    Button& face = button(grid, "Level" + toText(number), "", at, size);
    // The callbacks below outlive this function, so they copy these handles instead of referring
    // to local variables.
    const Ref<Sprite> skin = face.object().get<Sprite>();
    const Ref<Label> caption = face.object().getInChildren<Label>();
    const Ref<Sprite> lock = icon(face, "lock", {size.x / 2 - 17, size.y / 2 - 16}, 15, Palette::line);
    caption->fontSize = 40;

    Selectable& look = face.object().add<Selectable>();
    look.when = [skin] { return skin->spriteName != LevelS::lockedSprite; };
    look.dress = [caption, lock](bool reached) {
        caption->color = reached ? Palette::text : faded(Palette::dim, 0.5f);
        lock->object().setActive(!reached);
    };
    // Starts with the locked look, until the condition says otherwise.
    look.setSelected(false);
}

Object& addLevelButtons(Object& page, const StoreFrame& frame, float from)
{
    // Needs a level count that divides by four. With a remainder, the last levels would get a row
    // index of -1 and land outside the frame.
    constexpr int columns = 4, rows = LevelS::levelCount / columns;
    Object& grid = group(page, "Levels");
    for (int i = 0; i < LevelS::levelCount; ++i) {
        const auto [x, width] = StoreFrame::column(from, frame.right, i % columns, columns);
        // Columns count from the low edge and y points up, so the row is flipped to start at the
        // top. Level 6 has i = 5: column 1, and row 1 from the top.
        const auto [y, height] = StoreFrame::column(frame.bottom, frame.top, rows - 1 - i / columns, rows);
        addLevelButton(grid, i + 1, {x, y}, {width, height});
    }
    return grid;
}

// Stacks one hidden picture for each gun at the same spot, named after the gun. Showing a gun then
// means activating its picture, and the one before it has to be hidden again.
Object& addLoadoutPictures(Node parent, Vec2 at, Vec2 size)
{
    offer::glow(parent, at, size * Vec2{1.05f, 1.3f});
    Object& pictures = group(parent, "Guns", at);
    for (int i = 0; i < gunCount; ++i)
        hidden(offer::gunPicture(pictures, std::string(nameOf(GUNS(i))), GUNS(i), {0, 0}, size));
    return pictures;
}

/// Returns the slot's pictures and the label of its gun.
std::pair<Ref<Object>, Ref<Label>> addSlot(Object& page, const StoreFrame& frame, int number, std::string caption)
{
    const auto [x, width] = StoreFrame::column(frame.left, frame.right, 0, 3);
    // Slot 1 gets index 1, the upper half, and slot 2 gets index 0, the lower half.
    const auto [y, height] = StoreFrame::column(frame.bottom, frame.top, 2 - number, 2);
    Sprite& sheet = panel(page, "Wp" + toText(number), {x, y}, {width, height});
    label(sheet, "Caption", std::move(caption), {16 - width / 2, height / 2 - 22}, Type::caption.left());
    Object& pictures = addLoadoutPictures(sheet, {0, -14}, {width - 32, 90});
    label(sheet, "none", "NONE", {0, -14}, Type::heading.tinted(Palette::dim));
    return {pictures, label(sheet, "Name", "", {width / 2 - 16, height / 2 - 22}, Type::heading.right())};
}

void addRecommendation(RecommendUI& screen, const StoreFrame& frame)
{
    const float slotWidth = StoreFrame::column(frame.left, frame.right, 0, 3).second;
    // Begins one gap to the right of the slots, whose width comes from the same call as in
    // `addSlot`. Changing the column count in one place only would make them overlap or drift
    // apart.
    const float from = frame.left + slotWidth + gap;
    const Vec2 size{frame.right - from, frame.height()}, half = size / 2.f;
    Sprite& sheet = panel(screen.root, "Recommended", {from + half.x, frame.middle()}, size);
    screen.recommand = sheet.object();
    screen.recommandWpName = label(sheet, "Name", "", {20 - half.x, half.y - 34}, Type::title.sized(42).left());
    label(sheet, "Caption", "RECOMMENDED", {half.x - 20, half.y - 30}, Type::caption.right().tinted(Palette::amber));
    screen.recommandWp = addLoadoutPictures(sheet, {-80, 4}, {size.x - 200, 140});
    screen.numbers = offer::gunNumbers(sheet, {half.x - 90, 10}, {140, size.y - 136});

    // The video button takes what the buy button leaves: the width of the sheet less two margins
    // of 16, the gap and 170.
    const Vec2 buySize{170, 52}, watchSize{size.x - 32 - gap - buySize.x, 52};
    const offer::TwoLines watch =
        offer::videoButton(sheet, "Watch", {16 + watchSize.x / 2 - half.x, 42 - half.y}, watchSize);
    screen.watchVideo = watch.heading;
    screen.watchedVideo = watch.detail;
    // Only the detail line is kept, as it holds the price; the heading stays BUY.
    screen.price = offer::priceButton(sheet, "Buy", {half.x - 16 - buySize.x / 2, 42 - half.y}, buySize, "BUY").detail;
}

} // namespace

void addLevelGrid(Store& store)
{
    constexpr float inset = 8, plateHeight = 68;
    const StoreFrame frame;
    LevelS& screen = store.object().add<LevelS>();
    Object& page = hidden(group(store.storeObj, "LevelGrid"));
    screen.levelObj = page;
    // Hangs beside the page and not in it, so the bar can show while the page is hidden.
    screen.loading = loadingBar(store.object(), "LevelLoading").object();

    const Vec2 size{(frame.right - frame.left) * 0.44f, frame.height()}, half = size / 2.f;
    Sprite& card = panel(page, "Card", {frame.left + half.x, frame.middle()}, size);
    // Smaller than the card by 16 across and 76 down, and raised by 30. That leaves a border of 8
    // at the sides and the top, and a plate of 68 below for the name and the hint.
    screen.map =
        mapPicture(card, "Picture", 1, {0, (plateHeight - inset) / 2}, size - Vec2{2 * inset, plateHeight + inset});
    screen.mapName = label(card, "Name", "", {16 - half.x, 44 - half.y}, Type::title.sized(30).left());
    label(card, "Hint", "Win a level to open the next one.", {16 - half.x, 19 - half.y}, Type::caption.left());

    const float from = frame.left + size.x + gap;
    screen.level = addLevelButtons(page, frame, from);
    // Uses the same start and the same four columns as the grid, so the two arrows line up with
    // its first two columns.
    const auto addPager = [&](const char* name, const char* arrow, int index) {
        const auto [x, width] = StoreFrame::column(from, frame.right, index, 4);
        iconButton(page, name, arrow, {x, frame.footerY}, {width, StoreFrame::footerHeight});
    };
    addPager("Pre", "left", 0);
    addPager("Next", "right", 1);
}

void addLoadout(Store& store)
{
    const StoreFrame frame;
    RecommendUI& screen = store.object().add<RecommendUI>();
    screen.root = hidden(group(store.storeObj, "Loadout"));
    screen.loading = loadingBar(store.object(), "LoadoutLoading").object();
    // The root has to be set before this line, since the slots are built inside it. `std::tie`
    // spreads the returned pair over the two fields.
    std::tie(screen.mainWp, screen.mainWpName) = addSlot(*screen.root, frame, 1, "MAIN GUN");
    std::tie(screen.subWp, screen.subWpName) = addSlot(*screen.root, frame, 2, "SUB GUN");
    addRecommendation(screen, frame);
}

void addMapDialog(Object& screens)
{
    const auto [root, sheet] = dialog(screens, "MapDlg", "UNLOCK MAP", {600, 290});
    // The parts of this dialog are not stored in fields, so their names are the only handles set
    // here. Renaming one means checking `MapDlg` as well.
    sheet.name = "Unlock";
    mapPicture(sheet, "MapBg", 1, {-128, -26}, {296, 186});
    label(sheet, "PassedLevel", "", {158, 42}, Type::body.sized(17).within(236));
    label(sheet, "Or", "or", {158, 4}, Type::caption.sized(15));
    Button& watch = withIcon(primaryButton(sheet, "Watch", "WATCH", {158, -93}, {236, 52}), "video");
    // A child of the button, so it is placed from the button's middle: 70 above it is y = -93 + 70
    // = -23 on the sheet. Moving the button moves both lines along.
    label(watch, "Need", "", {0, 70}, Type::body.sized(17).within(236));
    label(watch, "Watched", "", {0, 47}, Type::caption.sized(15).tinted(Palette::teal));
    closeButton(sheet, "Close");
    screens.add<MapDlg>().root = root;
}

} // namespace kf::content
