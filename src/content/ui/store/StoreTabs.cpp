/*
 * Builds the store's pages for maps, weapons, defense and settings. Each public function takes its
 * own StoreFrame, makes its page under store.storeObj, which must be set by then, and fills it
 * through the helpers. Children of a page use the frame's coordinates, but children of a sheet or
 * card count from its middle, so many positions subtract half its size. Controls that Store has to
 * reach are saved in its fields as they are made.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/store/StoreLayout.h"
#include "engine/platform/Text.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/store/Store.h"

namespace kf::content {

using namespace kit;

namespace {

constexpr float gap = StoreFrame::gap;

struct Service {
    const char *name, *text, *icon;
};

/// In the footer, each a quarter of its width.
void addServices(Object& page, const StoreFrame& frame, std::initializer_list<Service> services)
{
    int index = 0;
    for (const Service& service : services) {
        // The width is divided by four whatever the number of services, so two of them keep the
        // usual button size and leave the right half free. A fifth would run past footerEnd() into
        // the PLAY button.
        const auto [x, width] = StoreFrame::column(frame.left, frame.footerEnd(), index++, 4);
        withIcon(button(page, service.name, service.text, {x, frame.footerY}, {width, StoreFrame::footerHeight}),
                 service.icon);
    }
}

void addMapLock(Node card, Vec2 at, Vec2 size)
{
    // The icon and the labels hang below this veil, so hiding it uncovers the whole picture.
    Sprite& veil = rectangle(card, "Unlock", at, size, faded(Palette::ink, 0.78f));
    icon(veil, "lock", {0, 40}, 44, Palette::amber);
    label(veil, "WatchAd", "", {0, -6}, Type::body.sized(15).within(size.x - 12));
    label(veil, "Or", "or", {0, -26}, Type::caption);
    label(veil, "PassedLevel", "", {0, -46}, Type::body.sized(15).within(size.x - 12));
}

/// Returns the label of the level reached.
Label& addMapCard(Object& page, int number, Vec2 at, Vec2 size)
{
    constexpr float inset = 8, plateHeight = 88;
    // Leaves 8 at the top and sides and a plate of 88 below. On a card 440 high the picture is 344
    // high and raised by 40, so it reaches from 212 down to -132 between card edges at 220 and
    // -220.
    const Vec2 half = size / 2.f, pictureAt{0, (plateHeight - inset) / 2};
    const Vec2 pictureSize = size - Vec2{2 * inset, plateHeight + inset};
    Selectable& card = row(page, "Map" + toText(number), at, size);
    // Map numbers start at 1, and curMapIndex is compared with them without a shift.
    card.when = [number] { return GameR::mapManager->curMapIndex == number; };
    mapPicture(card, "Picture", number, pictureAt, pictureSize);
    // The first map gets no lock, so code that looks for "Unlock" can't count on finding it in
    // each card.
    if (number > 1)
        addMapLock(card, pictureAt, pictureSize);
    label(card, "Name", "", {14 - half.x, 68 - half.y}, Type::heading.sized(24).left().within(size.x - 28));
    label(card, "Caption", "LEVEL", {14 - half.x, 28 - half.y}, Type::caption.left());
    // A child of the page, not of the card, hence the card's own place in its position. Moving or
    // hiding the card alone would leave it behind.
    iconButton(page, "Rank" + toText(number), "trophy", at + Vec2{half.x - 32, 31 - half.y});
    // The text starts 62 from the left edge and may run to 60 before the right one, clear of the
    // trophy centred 32 from that edge.
    const TextStyle style = Type::title.sized(30).left().tinted(Palette::amber).within(size.x - 122);
    return label(card, "Level", "", {62 - half.x, 30 - half.y}, style);
}

/// Two columns down the left edge, beside the body and the footer. Returns where they end.
float addGunList(Store& store, const StoreFrame& frame)
{
    // gunCount has to be even. With 13 guns rows would be 6, and i / rows would give 2 for the
    // last one, a third column outside the list.
    constexpr int columns = 2, rows = gunCount / columns;
    const float end = frame.left + (frame.right - frame.left) * 0.26f;
    const float foot = frame.footerY - StoreFrame::footerHeight / 2;
    Vec2 size{0};
    for (int i = 0; i < gunCount; ++i) {
        const auto [x, width] = StoreFrame::column(frame.left, end, i / rows, columns);
        // Guns run down the left column, then down the right one. Since y grows upwards, rows are
        // counted back from the top: with 6 rows, gun 0 takes slot 5, and gun 6 starts the second
        // column at the same height.
        const auto [y, height] = StoreFrame::column(foot, frame.top, rows - 1 - i % rows, rows);
        size = {width, height};
        // Object names count from 1, while GUNS and wps count from 0, so "LW1" is wps[0].
        Button& entry = button(*store.weapon, "LW" + toText(i + 1), "", {x, y}, size);
        Label& name = *entry.object().getInChildren<Label>();
        name.fontSize = 15;
        name.object().setLocalPosition({0, -16, 0});
        picture(entry, "Picture", std::string(nameOf(GUNS(i))) + "_icon", {0, 8}, {76, 28});
        Sprite& lock = panel(entry, "Lock", {0, 0}, size, Skin::dark);
        lock.color.a = 0.5f;
        icon(lock, "lock", {width / 2 - 14, -15}, 13, Palette::dim);
        store.wps[i] = entry.object();
    }
    // All cells are equal, so the size left over from the last one fits the first. As a child of
    // an entry, the highlight takes its place from that entry.
    store.selectWpBg = panel(store.wps[0], "Highlight", {0, 0}, size, "frame").object();
    return end;
}

void addGunSheet(Store& store, const StoreFrame& frame, float from)
{
    constexpr float numbersWidth = 150, padding = 20;
    const Vec2 size{frame.right - from, frame.height()}, half = size / 2.f;
    Sprite& sheet = panel(*store.weapon, "Sheet", {from + half.x, frame.middle()}, size);
    // Three paddings: before the gun, between the gun and the numbers, and after the numbers.
    const float room = size.x - numbersWidth - 3 * padding;
    const Vec2 gunAt{padding + room / 2 - half.x, -14};
    offer::glow(sheet, gunAt, {room + padding, 250}, faded(Palette::dim, 0.6f));
    store.selectedWp = picture(sheet, "Gun", "", gunAt, {room, 190});
    store.wpName = label(sheet, "Name", "", {padding - half.x, half.y - 34}, Type::title.sized(42).left());
    store.numbers =
        offer::gunNumbers(sheet, {half.x - padding - numbersWidth / 2, 0}, {numbersWidth, size.y - 32}, true);
    store.numbers->reload.value->endsInUnit = true;

    const float footer = frame.footerEnd() - from;
    const Vec2 buttonSize{(footer - gap) / 2, StoreFrame::footerHeight};
    // The buttons belong to the page, so these places start from the sheet's left edge in the
    // frame's coordinates, not from the sheet's middle.
    const Vec2 first{from + buttonSize.x / 2, frame.footerY}, second = first + Vec2{buttonSize.x + gap, 0};
    Object& page = *store.weapon;
    // Several controls share a place: "Equipped", "EquipButton" and "Watch" lie on first,
    // "BuyClipsButton" and "UnlockButton" on second. All of them are built here, so whatever
    // switches them must leave one showing per place.
    store.equip = offer::equippedMark(page, "Equipped", first, buttonSize);
    store.equipBtn = withIcon(button(page, "EquipButton", "EQUIP", first, buttonSize), "check").object();
    const offer::TwoLines clips = offer::priceButton(page, "BuyClipsButton", second, buttonSize, "BUY 5 CLIPS");
    store.buyClips = clips.button.object();
    store.clipPrice = clips.detail;
    const offer::TwoLines unlock = offer::priceButton(page, "UnlockButton", second, buttonSize, "UNLOCK");
    store.unlockButton = unlock.button.object();
    store.wpPrice = unlock.detail;
    // Holds both video buttons, so that one switch shows or hides them together.
    store.tryGun = group(page, "Videos");
    offer::videoButton(store.tryGun, "Watch", first, buttonSize, "FREE UNLOCK", "Watch videos");
    // Lies over the sheet's lower left corner, 8 from both edges, above the footer.
    offer::videoButton(store.tryGun, "TryGun", {first.x + 8, frame.bottom + 34}, buttonSize);
}

/// One of the two halves of the defense tab, with its item's picture on the left.
struct SupplyCard {
    SupplyCard(Object& page, const StoreFrame& frame, int index, std::string title, std::string item, Color light)
    {
        const auto [x, width] = StoreFrame::column(frame.left, frame.right, index, 2);
        const Vec2 half{width / 2, frame.height() / 2};
        sheet = panel(page, "Card", {x, frame.middle()}, half * 2.f).object();
        label(sheet, "Title", std::move(title), {20 - half.x, half.y - 44}, Type::title.left());
        pictureAt = {-half.x * 0.52f, 6};
        offer::glow(sheet, pictureAt, {190, 190}, faded(light, 0.35f));
        picture(sheet, "Picture", std::move(item), pictureAt, {132, 132});
        // The order of these three matters, since each uses the one before. In a card 466 wide the
        // buttons are 213 wide with middles at -110.5 and 110.5, which leaves the gap of 8 between
        // them and 16 at the sides and below.
        buttonSize = {half.x - 20, 52};
        freeAt = {-(buttonSize.x + gap) / 2, 42 - half.y};
        buyAt = {-freeAt.x, freeAt.y};
    }

    Ref<Object> sheet;
    Vec2 pictureAt, freeAt, buyAt, buttonSize;
};

void addKits(Store& store, const StoreFrame& frame)
{
    const SupplyCard card(*store.defense, frame, 0, "MEDICAL KITS", "medical", Palette::green);
    // The text, the count and its two buttons are centred over the buy button, in the half that
    // the picture leaves free.
    const float x = card.buyAt.x;
    label(card.sheet, "Text", "Restore your health during a match.", {x, 44}, Type::caption.sized(15).within(164, 44));
    iconButton(card.sheet, "Reduce", "minus", {x - 60, -18});
    store.medicalCount = label(card.sheet, "Count", "", {x, -18}, Type::title.within(64));
    iconButton(card.sheet, "Add", "plus", {x + 60, -18});
    offer::videoButton(card.sheet, "FreeM", card.freeAt, card.buttonSize, "5 FREE KITS", "Watch a video");
    store.medicalPrice = offer::priceButton(card.sheet, "BuyM", card.buyAt, card.buttonSize, "BUY").detail;
}

void addArmor(Store& store, const StoreFrame& frame)
{
    const SupplyCard card(*store.defense, frame, 1, "BODY ARMOR", "item_armor", Palette::teal);
    // The left edge of the "Upgrade" button: its middle lies at (width + gap) / 2, and taking off
    // width / 2 leaves gap / 2. The lines of text start there and keep to its width.
    const float x = gap / 2, width = card.buttonSize.x;
    store.defensePoint = label(card.sheet, "Level", "", {x, 52}, Type::title.sized(30).left().within(width));
    store.avoidAd =
        label(card.sheet, "Avoid", "", {x, 20}, Type::body.sized(17).left().tinted(Palette::teal).within(width));
    store.updateToNeed = label(card.sheet, "Need", "", {x, -26}, Type::caption.sized(15).left().within(width));
    offer::videoButton(card.sheet, "FreeD", card.freeAt, card.buttonSize, "FREE UPGRADE", "Watch a video");
    withIcon(button(card.sheet, "Upgrade", "UPGRADE", card.buyAt, card.buttonSize), "upgrade");
    // An empty group at the middle of the armor's picture, which marks that spot for Store.
    store.effectPos = group(card.sheet, "EffectPos", card.pictureAt);
}

Gauge addSetting(Node sheet, const char* name, const char* caption, const char* hint, float y)
{
    constexpr float width = 520;
    label(sheet, "Hint", hint, {-width / 2, y - 40}, Type::caption.left());
    return settingRow(sheet, name, caption, {0, y}, width);
}

} // namespace

void addMapTab(Store& store)
{
    const StoreFrame frame;
    store.map = group(store.storeObj, "MapTab");
    for (int i = 0; i < Store::mapCount; ++i) {
        const auto [x, width] = StoreFrame::column(frame.left, frame.right, i, Store::mapCount);
        // Entry i belongs to map i + 1.
        store.rankScores[i] = addMapCard(*store.map, i + 1, {x, frame.middle()}, {width, frame.height()});
    }
    addServices(*store.map, frame,
                {{"GetFreeCoins", "FREE COINS", "video"},
                 {"WpGift", "MORE GUNS", "target"},
                 {"DefenseGift", "ARMOR", "shield"},
                 {"ACHV", "AWARDS", "star"}});
}

void addWeaponTab(Store& store)
{
    const StoreFrame frame;
    store.weapon = group(store.storeObj, "WeaponTab");
    // The list has to come first, as the sheet begins one gap after the edge it returns. At the
    // full width of 940 the list takes 244.4 and the sheet gets 687.6.
    addGunSheet(store, frame, addGunList(store, frame) + gap);
}

void addDefenseTab(Store& store)
{
    const StoreFrame frame;
    store.defense = group(store.storeObj, "DefenseTab");
    addKits(store, frame);
    addArmor(store, frame);
    addServices(*store.defense, frame, {{"GetFreeCoins", "FREE COINS", "video"}, {"StartGift", "STARTER KIT", "gift"}});
}

void addSettingsTab(Store& store)
{
    const StoreFrame frame;
    store.set = group(store.storeObj, "SettingsTab");
    Sprite& sheet = panel(store.set, "Sheet", {0, frame.middle()}, {frame.right - frame.left, frame.height()});
    // frame.left also works as the sheet's own left edge, because the frame is symmetric and the
    // sheet is centred at x = 0.
    label(sheet, "Title", "LOOKING AROUND", {frame.left + 20, frame.height() / 2 - 32}, Type::title.left());
    const Gauge sensitivity =
        addSetting(sheet, "Sensitivity", "Sensitivity", "Higher turns the view further for the same movement.", 44);
    const Gauge smoothing = addSetting(sheet, "SmoothSpeed", "Smoothing speed",
                                       "Higher follows your hand more tightly; lower glides.", -62);
    store.sensitivity = sensitivity.bar;
    store.sensitivityV = sensitivity.value;
    store.smoothSpeedSlider = smoothing.bar;
    store.smoothSpeedLabel = smoothing.value;
    // The callbacks hold a reference to store, so it has to outlive both bars.
    sensitivity.bar.onChange = [&store] { store.OnSSliderChange(); };
    smoothing.bar.onChange = [&store] { store.OnSSliderChange2(); };
    addServices(*store.set, frame, {{"Rate", "RATE", "star"}, {"Game1", "FEATURED", "play"}});
}

} // namespace kf::content
