/*
 * Builds the weapon page: filters along the top, a scrolling list on the left, actions along the
 * bottom and the chosen gun in the remaining space. addWeaponPage sets weaponObj first, because
 * the helpers build under it, then hands each helper a strip cut from the body. The helpers store
 * the widgets in WeaponUI's fields. List entries and the page's own buttons are bound to the same
 * response method.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/tabbed/TabbedLayout.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/tabbed/pages/WeaponUI.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

// Distance from one entry to the next. An entry is 6 shorter, 70.
constexpr float entryPitch = 76;

void addFilters(WeaponUI& weapons, Box band)
{
    // The order here is only the order on screen. The numeric value of each type picks the name in
    // filterNames and the place in wpTypeSprites, so a new type needs room in both arrays.
    constexpr std::pair<QWPType, const char*> filters[] = {
        {QWPType::ALLWP, "ALL"},       {QWPType::MAINGUN, "MAIN"},          {QWPType::SUBGUN, "SUB"},
        {QWPType::SNIPERWP, "SNIPER"}, {QWPType::HeavyMachineGun, "HEAVY"}, {QWPType::RIFLEWP, "FIELD"},
        {QWPType::SHOTGUN, "SHOTGUN"}, {QWPType::HANDGUN, "SUPPORT"}};
    const auto [strip, inside] = card(weapons.weaponObj, "Filters", band, 0, Skin::dark);
    for (int i = 0; const auto& [type, title] : filters) {
        const Box cell = inside.column(i++, int(std::size(filters)));
        Object& face = hotspot(strip, std::string(WeaponUI::filterNames[int(type)]), cell.at(), cell.size()).object();
        const Ref<Label> caption = label(face, "Label", title, {0, 0}, Type::heading.sized(18));
        Selectable& filter = face.add<Selectable>();
        // Holds its own copy of the reference, because the local `caption` ends with each pass of
        // the loop.
        filter.dress = [caption](bool selected) { caption->color = selected ? Palette::green : Colors::white; };
        weapons.wpTypeSprites[int(type)] = filter;
    }
}

void buildEntry(Object& entry, Box box)
{
    entry.setLocalPosition({box.at(), 0});
    entry.add<BtnClick>();
    // The entry itself is the button, at full size, so a click on the picture or the name counts
    // as a click on the entry.
    entry.add<Button>().size = box.size();
    Box inside = Box::of(box.size());
    panel(entry, "Face", {0, 0}, box.size());
    const Ref<Object> mark = outline(entry, "Mark", inside, Palette::green).object();
    // Selection only switches the green outline on and off; the rest of the entry looks the same
    // either way.
    entry.add<Selectable>().dress = [mark](bool selected) { mark->setActive(selected); };
    picture(entry, "GunSprite", "", {0, 8}, {132, 48});
    // Replaces the full box with the strip for the lock and the name. In an entry 70 high it runs
    // from -25 to -13. The lock is cut off first, so a long name has to keep to the left of it.
    inside = inside.inset(10).cutBottom(12);
    sprite(entry, "Lock", "icon_lock", inside.cutRight(16).at(), {16, 16}, Palette::dim);
    text(entry, "GunName", "", inside, Type::heading.sized(18).left());
}

void addList(WeaponUI& weapons, Box window)
{
    Object& content = scrollView(weapons.weaponObj, "List", window.at(), window.size());
    weapons.uiScrollView = content.parent()->get<ScrollView>();
    // Measured from the window's centre and not the page's, because entries are children of the
    // content.
    const Box first = Box::of(window.size()).cutTop(entryPitch - 6);
    weapons.wpInsArray.parent = content;
    weapons.wpInsArray.pitch = entryPitch;
    // Each entry is built at the first one's place, spaced by `pitch`, and bound on its own.
    // `first` is copied because the stored builder can outlive this call.
    weapons.wpInsArray.entry = {"Weapon", [first, &weapons](Object& entry) {
                                    buildEntry(entry, first);
                                    bindButtons(entry, weapons, &WeaponUI::WeaponBtnResponse);
                                }};
}

// Damage has the first of five rows and comes as a value with a bar. The other four are a caption
// with a value label that starts empty.
void addFigures(WeaponUI& weapons, Object& sheet, Box column)
{
    constexpr int rows = 5;
    const Gauge damage = statRow(sheet, "Damage", "Damage", column.row(0, rows).at(), column.width());
    weapons.damage = damage.value;
    weapons.attackSlider = damage.bar;
    // The explicit return type matters: without it the lambda would return a Label by value, and
    // the fields below would not refer to the label on screen.
    const auto figure = [&](int index, const char* caption) -> Label& {
        const Box line = column.row(index, rows);
        text(sheet, "Caption", caption, line, Type::caption.left());
        rectangle(sheet, "Line", line.at() - Vec2{0, 13}, {line.width(), 1}, Palette::line);
        return text(sheet, caption, "", line, Type::body.sized(15).right());
    };
    weapons.fRate = figure(1, "Fire rate");
    weapons.reload = figure(2, "Reload");
    weapons.clipCapacity = figure(3, "Capacity");
    weapons.clipSize = figure(4, "Clips");
}

void addShowcase(WeaponUI& weapons, Box box)
{
    auto [sheet, inside] = card(weapons.weaponObj, "Showcase", box, 16);
    addFigures(weapons, sheet, inside.cutRight(170));
    inside.right -= 12;
    Box heading = inside.cutTop(28);
    // Counts down because the sockets are cut from the right: the highest level lands furthest
    // right and lvs[0] furthest left. The name then gets the width that the stars leave.
    for (int k = WeaponUI::highestLevel - 1; k >= 0; --k) {
        Sprite& socket = sprite(sheet, "Socket", "star", heading.cutRight(12).at(), {18, 18}, Palette::line);
        // The pip is a child of its dim socket, so switching a pip off still leaves the socket in
        // view.
        weapons.lvs[k] = sprite(socket, "Pip", "star", {0, 0}, socket.size, Palette::amber).object();
    }
    weapons.wpName = text(sheet, "Name", "", heading, Type::title.left());
    weapons.selectedWp = {gunStand(sheet, "Gun", inside), GunPicture::tabbedReference};
}

void addActions(WeaponUI& weapons, Box band)
{
    Object& root = *weapons.weaponObj;
    const Box clips = band.column(0, 3), upgrade = band.column(1, 3), equip = band.column(2, 3);
    weapons.clipPrice = offer::priceButton(root, "ClipSprite", clips.at(), clips.size(), "5 CLIPS").detail;

    // The heading is left empty here and kept next to the price, as both lines have to change with
    // the gun's level.
    const offer::TwoLines upgrading = offer::priceButton(root, "Upgrade", upgrade.at(), upgrade.size(), "");
    weapons.upgradeTo = upgrading.heading;
    weapons.upgradePrice = upgrading.detail;
    // Centred on the upgrade button itself, where the two lines also stand, so it has to replace
    // them and not join them.
    weapons.maxedLv = label(upgrading.button, "Maxed", std::string(GameStringR::LvMax), {0, 0}, Type::heading).object();
    weapons.equipBtn = withIcon(button(root, "Equip", "EQUIP", equip.at(), equip.size()), "hand").object();
    // Takes exactly the place of the Equip button, so the two would cover each other if both were
    // shown.
    weapons.equip = offer::equippedMark(root, "Equipped", equip.at(), equip.size());

    // Spans the places of Upgrade and Equip but not that of the clips. The box is given as left,
    // right, bottom, top.
    auto [lock, inside] = card(root, "Locked", {upgrade.left, band.right, band.bottom, band.top}, 6, Skin::dark);
    icon(lock, "lock", inside.cutLeft(34).at(), 22, Palette::dim);
    const Box price = inside.cutRight(84);
    sprite(lock, "Coin", "coin", price.atLeft() + Vec2{9, 0}, {18, 18});
    weapons.unlockPrice =
        label(lock, "Price", "", price.atLeft() + Vec2{24, 0}, Type::body.left().tinted(Palette::amber));
    paragraph(lock, "Locked. Watch for it among the offers.", inside, Type::caption.left());
}

} // namespace

void tabbed::addWeaponPage(Object& screens, Object& frame)
{
    WeaponUI& weapons = screens.add<WeaponUI>();
    weapons.weaponObj = hidden(group(frame, "WeaponUI"));
    weapons.upgradeEf = Templates::at("Effects/Emitted_PF_05");
    Box body = Frame().body;
    // The order of the cuts shapes the page: the filters get the full width, the list the full
    // height below them, and the actions and the showcase only the width beside the list.
    addFilters(weapons, body.cutTop(36));
    addList(weapons, body.cutLeft(188));
    addActions(weapons, body.cutBottom(50));
    addShowcase(weapons, body);
    bindButtons(weapons.weaponObj, weapons, &WeaponUI::WeaponBtnResponse);
}

} // namespace kf::content
