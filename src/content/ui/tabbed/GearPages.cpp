/*
 * Builds three pages of the tabbed menu: gear, bundles and attributes. Each page builder adds its
 * component to `screens`, makes a hidden root under `frame`, lays cards out in the frame's body
 * and keeps references to widgets in the component's fields. A Box is used up as it goes: a cut
 * takes a strip off one side and leaves the rest for the next call, so the order of the cuts is
 * the layout. Buttons are bound at the end of each page builder, once those under the root exist;
 * prop rows bind their own as they are built.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/tabbed/TabbedLayout.h"
#include "engine/platform/Text.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/tabbed/pages/AttributeUI.h"
#include "game/ui/menu/tabbed/pages/EquipUI.h"
#include "game/ui/menu/tabbed/pages/ShopUI.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

// Distance from one prop row to the next. A row is 6 shorter, 94, which leaves the gap between
// them.
constexpr float propPitch = 100;

// `index` is used three ways: for the object's name in slotNames, as the offset from Gloves in
// PropsClassify and as the place in equipProps. All three must keep the same order.
void addSlot(EquipUI& gear, int index, const char* title, Box box)
{
    auto [face, inside] = choice(gear.equipObj, std::string(EquipUI::slotNames[index]), box);
    text(face, "Caption", title, inside.cutBottom(14), Type::heading.sized(16));
    picture(face, "prop", "", inside.at(), inside.size());
    hidden(text(face, "Label", "NONE", inside, Type::caption));
    // The cast is unchecked, so the enumerators have to run on from Gloves in slot order: index 3
    // gives the value three past Gloves, which must be the kind for the GRENADE slot.
    const auto kind = PropsClassify(int(PropsClassify::Gloves) + index);
    face.get<Selectable>()->when = [&gear, kind] { return gear.pc == kind; };
    gear.equipProps[index] = face;
}

// Rows of two, three and two slots. Changing a slot's box only moves it; changing its number
// changes the name and kind that addSlot gives it.
void addSlots(EquipUI& gear, Box box)
{
    addSlot(gear, 0, "GLOVES", box.row(0, 3).column(0, 2));
    addSlot(gear, 1, "ARMOR", box.row(0, 3).column(1, 2));
    addSlot(gear, 2, "MEDKIT", box.row(1, 3).column(0, 3));
    addSlot(gear, 3, "GRENADE", box.row(1, 3).column(1, 3));
    addSlot(gear, 4, "DECOY", box.row(1, 3).column(2, 3));
    addSlot(gear, 5, "MAIN GUN", box.row(2, 3).column(0, 2));
    addSlot(gear, 6, "SUB GUN", box.row(2, 3).column(1, 2));
}

// Builds one row with its texts and picture still empty. The row takes the position, so the box is
// rebuilt around the origin and the children are placed relative to the row.
void buildPropRow(Object& row, Box box)
{
    row.setLocalPosition({box.at(), 0});
    panel(row, "Face", {0, 0}, box.size(), Skin::dark);
    Box inside = Box::of(box.size()).inset(10);
    const Box stand = inside.cutLeft(70);
    offer::glow(row, stand.at(), stand.size() * 1.2f);
    picture(row, "Mine", "", stand.at(), stand.size() - 6.f);

    // Declarators are evaluated from left to right, so buy takes the outer 68 units and equip the
    // 82 to the left of it.
    const Box buy = inside.cutRight(68), equip = inside.cutRight(82);
    Button& buying = button(row, "ButtonBuy", "", buy.at(), {buy.width(), 60});
    label(buying, "buycount", "", {0, 0}, Type::heading.sized(19).tinted(Palette::amber));
    Button& equipping = button(row, "ButtonEquip", "", equip.at(), {equip.width(), 60});
    label(equipping, "equip", "", {0, 0}, Type::heading.sized(19).within(equip.width() - 12));

    text(row, "Title", "", inside.cutTop(16), Type::heading.left());
    Box figures = inside.cutBottom(12);
    sprite(row, "Coin", "coin", figures.cutLeft(14).at(), {15, 15});
    text(row, "price", "", figures.cutLeft(44), Type::body.sized(14).left().tinted(Palette::amber));
    text(row, "Num", "", figures, Type::body.sized(14).left());
    text(row, "desc", "", inside, Type::caption.sized(12).left().within(0, 30));
}

/// Fills the room under a kind that has one row only.
void addPropAdvice(EquipUI& gear, Object& sheet, Box box, PropsClassify kind, const char* iconName, const char* advice)
{
    Object& note = group(sheet, "Advice", box.at());
    offer::glow(note, {0, 34}, {150, 120}, faded(Palette::teal, 0.25f));
    icon(note, iconName, {0, 34}, 44, Palette::teal);
    label(note, "Text", advice, {0, -30}, Type::caption.sized(15).within(340, 60));
    // The advice notes share one box. `pc` matches one kind at a time, so they don't show
    // together.
    showWhile(note, [&gear, kind] { return gear.pc == kind; });
}

// `number` counts from 1: number 4 reads bundles[3] and names its button `buy4`. A 0 would read
// before the start of the table.
void addBundle(Object& root, int number, const char* title, Color accent, Box box)
{
    const ShopUI::Bundle& bundle = ShopUI::bundles[number - 1];
    auto [face, inside] = card(root, "Bundle", box, 12);
    text(face, "Title", title, inside.cutTop(26), Type::heading.sized(26).tinted(accent));
    rectangle(face, "Accent", inside.cutTop(2).at(), {48, 3}, accent);
    const Box buy = inside.cutBottom(50);
    offer::priceButton(face, "buy" + toText(number), buy.at(), buy.size(), "BUY").detail.text = toText(bundle.price);
    const std::vector<Pack::Item> items = bundle.pack.items();
    for (int i = 0; const auto& [prop, count] : items) {
        // Shares the height that is left among the items, so a pack of three gets three rows. An
        // empty pack skips the loop, and row() is not asked to split by zero.
        Box line = inside.row(i++, int(items.size()));
        picture(face, "Prop", prop.spriteName, line.cutLeft(32).at(), {36, 36});
        text(face, "Count", "x" + toText(count), line.cutRight(28), Type::body.sized(15).right());
        paragraph(face, prop.name, line, Type::caption.left());
    }
}

// Returns only the value label, which starts empty. The emblem, title and caption are fixed once
// built.
Label& addRecord(Object& root, const tabbed::ModeLook& look, const char* caption, Box box)
{
    auto [face, inside] = card(root, look.title, box);
    picture(face, "Emblem", look.emblem, inside.cutLeft(76).at(), {72, 72});
    label(face, "Mode", look.title, inside.atLeft() + Vec2{4, 10}, Type::heading.sized(26).left());
    label(face, "Caption", caption, inside.atLeft() + Vec2{4, -14}, Type::caption.left());
    // Moves the value in from the card's edge. This has to come before the cut below, which
    // measures from `right`.
    inside.right -= 8;
    return text(face, "Value", "", inside.cutRight(120), Type::title.right().tinted(Palette::amber));
}

// Strips come off from the outside in: the title at the top, then the button, the text and the bar
// from the bottom. The armor picture and the level number share what is left.
void addDefenseCard(AttributeUI& attributes, Box box)
{
    auto [face, inside] = card(attributes.attributeObj, "Defense", box, 18);
    text(face, "Title", "DEFENSE LEVEL", inside.cutTop(24), Type::heading.sized(26));
    const Box upgrade = inside.cutBottom(50);
    withIcon(button(face, "UpgradeBtn", "UPGRADE", upgrade.at(), upgrade.size()), "upgrade");
    paragraph(face, "Gives you and the crystal extra health against zombies.", inside.cutBottom(40));
    attributes.defense = progressBar(face, inside.cutBottom(8));
    offer::glow(face, inside.at(), inside.size());
    // Centred 50 to the left, the picture covers -106 to 6. The number, centred on 62 and at most
    // 96 wide, begins at 14, so the two stay apart.
    picture(face, "Armor", "item_armor", inside.at() - Vec2{50, 0}, {112, 112});
    attributes.level = label(face, "Level", "", inside.at() + Vec2{62, 0}, Type::banner.sized(72).within(96));
}

} // namespace

void tabbed::addEquipmentPage(Object& screens, Object& frame)
{
    EquipUI& gear = screens.add<EquipUI>();
    gear.equipObj = hidden(group(frame, "EquipUI"));
    Box body = Frame().body;
    addSlots(gear, body.cutLeft(body.width() * 0.34f));

    auto [sheet, inside] = card(gear.equipObj, "Props", body, 13);
    // Lowers the top by half the spare height to centre three rows, which take 3 * 100 - 6 = 294.
    // An inside height of 334 leaves 20 above and 20 below.
    inside.top -= (inside.height() - 3 * propPitch + 6) / 2;
    // The advice goes in the room under this row, so the cut must come before the addPropAdvice
    // calls.
    const Box first = inside.cutTop(propPitch - 6);
    addPropAdvice(gear, sheet, inside, PropsClassify::Medical, "medical",
                  "You carry every kit that you own. Use one when your health runs low.");
    addPropAdvice(gear, sheet, inside, PropsClassify::Decoy, "decoy",
                  "Throw one when zombies close in on you or on the crystal.");
    gear.propItemsArray.parent = sheet;
    gear.propItemsArray.pitch = propPitch;
    // Each row is built at the first row's place, and `pitch` carries the spacing. `first` is
    // copied because it is a local that the stored builder can outlive; `gear` is the component
    // itself.
    gear.propItemsArray.entry = {"Frame", [first, &gear](Object& row) {
                                     buildPropRow(row, first);
                                     bindButtons(row, gear, &EquipUI::EuipeBtnResponse);
                                 }};
    bindButtons(gear.equipObj, gear, &EquipUI::EuipeBtnResponse);
}

void tabbed::addBundlePage(Object& screens, Object& frame)
{
    ShopUI& shop = screens.add<ShopUI>();
    Object& root = hidden(group(frame, "ShopUI"));
    shop.shopObj = root;
    const Box body = Frame().body;
    // Numbers fall from left to right, so the leftmost card reads the last of the four bundles,
    // bundles[3].
    addBundle(root, 4, "SCOUT", Palette::text, body.column(0, 4));
    addBundle(root, 3, "SOLDIER", Palette::green, body.column(1, 4));
    addBundle(root, 2, "VETERAN", Palette::teal, body.column(2, 4));
    addBundle(root, 1, "COMMANDO", Palette::amber, body.column(3, 4));
    bindButtons(root, shop, &ShopUI::ShopBtnResponse);
}

void tabbed::addAttributePage(Object& screens, Object& frame)
{
    AttributeUI& attributes = screens.add<AttributeUI>();
    Object& root = hidden(group(frame, "AttributeUI"));
    attributes.attributeObj = root;
    Box body = Frame().body;
    // Cut first, so the defense card has the full height and the three records divide the
    // remaining width's column into rows.
    addDefenseCard(attributes, body.cutRight(body.width() * 0.42f));
    attributes.cmode = addRecord(root, competitive, "Record", body.row(0, 3));
    attributes.emode = addRecord(root, elite, "Most kills in a match", body.row(1, 3));
    attributes.zmode = addRecord(root, zombie, "Level reached", body.row(2, 3));
    bindButtons(root, attributes, &AttributeUI::AttributeBtnResponse);
}

} // namespace kf::content
