/*
 * Fills the armory, coin, rank and options pages of the missions store. Each filler starts from a
 * fresh `Frame` and cuts strips off its boxes, so the order of the cuts is the layout. Labels
 * whose text is not known yet are made empty and stored in the page's fields for later use. The
 * buttons get no click handler here: `addMissionsStore` binds them once the pages are filled,
 * while the sliders get their callbacks at once.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/missions/MissionsLayout.h"
#include "content/ui/store/StoreLayout.h"
#include "engine/platform/Text.h"
#include "engine/widgets/TextEntry.h"
#include "game/core/GameR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

// The row's parts are told apart by name: the row itself counts from one, so gun 0 becomes
// `WeaponW1`. In a row of 220 by 62 the picture takes 112 of the inner 204 units, which leaves 84
// for the name and, below it, 76 for the price.
Object& addGunRow(Object& list, GUNS gun, Box box)
{
    auto [face, inside] = choice(list, "WeaponW" + toText(int(gun) + 1), box);
    // Covers the whole row, not just the room inside its margin.
    panel(face, "lock", {0, 0}, box.size(), Skin::selected);
    const Box stand = inside.cutLeft(112);
    offer::gunPicture(face, "Sprite", gun, stand.at(), stand.size()).loadsAhead = true;
    text(face, "Name", "", inside.cutTop(20), Type::heading.sized(20).right());
    priceTag(face, "Price", inside.cutRight(76));
    return face;
}

void addGunList(ArmoryPage& armory, Object& root, Box window)
{
    Object& list = scrollView(root, "List", window.at(), window.size());
    // The rows are children of the list, so they are laid out around its middle and not in the
    // page's coordinates. Each one moves the top down by 70, its height and a gap. The rest may
    // shrink below nothing when the guns outgrow the window, because `cutTop` reads only the top
    // edge.
    Box rest = Box::of(window.size());
    for (int i = 0; i < gunCount; ++i)
        armory.wpList[i] = addGunRow(list, GUNS(i), rest.cutTop(62));
}

// Splits the footer in two. The left half holds the clip purchase and, in the same place, the hint
// that the gun is not owned. The right half holds the buy button, the equip button and the
// equipped mark on top of each other, so only one of these three should be active at a time.
void addGunActions(ArmoryPage& armory, Object& root, Box footer)
{
    const Box clips = footer.column(0, 2), own = footer.column(1, 2);
    const offer::TwoLines buyClips = offer::priceButton(root, "BuyClipBtn", clips.at(), clips.size(), "5 CLIPS");
    armory.buyClipBtn = buyClips.button.object();
    armory.clipPrice = buyClips.detail;
    const offer::TwoLines buy = offer::priceButton(root, "BuyBtn", own.at(), own.size(), "BUY");
    armory.buyBtn = buy.button.object();
    armory.price = buy.detail;
    // The buy button's own active flag decides, so whatever shows or hides that button moves the
    // hint along. The condition keeps a reference to `armory`, which must outlive the hint.
    showWhile(hint(root, "lock", "Not yours yet", clips), [&armory] { return armory.buyBtn->activeSelf(); });
    armory.equipBtn = withIcon(button(root, "EquipBtn", "EQUIP", own.at(), own.size()), "hand").object();
    armory.equip = offer::equippedMark(root, "Equipped", own.at(), own.size());
}

// Puts the caption 16 units above the middle of the box and the slider 16 below. The slider goes
// out through `made`, and the empty caption is returned for the caller to keep.
Label& addSetting(Object& sheet, const char* name, Box box, Ref<Slider>& made, std::function<void()> onChange)
{
    made = slider(sheet, name, box.at() - Vec2{0, 16}, {box.width(), 8});
    made->onChange = std::move(onChange);
    return label(sheet, "Caption", "", box.atLeft() + Vec2{0, 16}, Type::body.left().within(box.width()));
}

void addDefense(OptionsPage& options, Object& root, Box box)
{
    auto [sheet, inside] = card(root, "Defense", box, 20);
    options.defense = text(sheet, "Value", "", inside.cutTop(24), Type::heading.sized(26));
    // The order row is cut first and the paragraph next, so the paragraph ends up above the row,
    // and the glow and the picture take the middle that remains.
    const Box order = inside.cutBottom(48);
    options.input = entry(sheet, "Amount", order.column(0, 2).at(), order.column(0, 2).size()).label;
    // Gives the entry a starting amount, so the field is not empty before the player types.
    options.input->text = "100";
    withIcon(button(sheet, "Upgrade", "BUY", order.column(1, 2).at(), order.column(1, 2).size()), "upgrade");
    paragraph(sheet, "Points cost a coin each. They are for show: they do not protect you in a match.",
              inside.cutBottom(44), Type::caption.sized(14));
    offer::glow(sheet, inside.at(), inside.size());
    picture(sheet, "Armor", "item_armor", inside.at(), {120, 120});
}

} // namespace

void missions::fillArmoryPage(StoreFps1& store, Object& root)
{
    constexpr float listWidth = 220;
    ArmoryPage& armory = store.armory;
    Frame frame;
    Box window = frame.body.cutLeft(listWidth);
    // Stretches the list down over the footer. Cutting the same width off the footer also keeps
    // the buttons in line with the showcase to the right of the list.
    window.bottom = frame.footer.cutLeft(listWidth).bottom;
    addGunList(armory, root, window);
    addGunActions(armory, root, frame.footer);

    auto [sheet, inside] = card(root, "Showcase", frame.body, 16);
    armory.wpName = text(sheet, "Name", "", inside.cutTop(28), Type::title.left());
    // Cut before the gun stand is made, which takes the room left between the name and the
    // figures.
    const Box figures = inside.cutBottom(48);
    // Makes one of three dark tiles and returns its value label. `sheet` is a structured binding,
    // which lambdas could not capture before C++20, so it goes in under a name of its own.
    const auto figure = [&, &face = sheet](int index, const char* caption) -> Label& {
        auto [tile, room] = card(face, caption, figures.column(index, 3), 14, Skin::dark);
        text(tile, "Caption", caption, room, Type::caption.sized(14).left());
        return text(tile, "Value", "", room.cutRight(64), Type::heading.sized(26).right());
    };
    armory.power = figure(0, "Power");
    armory.frate = figure(1, "Fire rate");
    armory.clips = figure(2, "Clips");
    armory.weapon = {gunStand(sheet, "Gun", inside), GunPicture::missionsReference};
}

// Needs nothing from the store and takes it only to fit the signature that the table of tabs
// calls.
void missions::fillCoinPage(StoreFps1&, Object& root)
{
    const Frame frame;
    const Card sheet = card(root, "Offer", frame.body);
    offer::glow(sheet.face, {-160, 0}, {320, 290}, faded(Palette::amber, 0.35f));
    picture(sheet.face, "Coins", "item_coins", {-160, 0}, {200, 200});
    label(sheet.face, "Title", "FREE COINS", {20, 78}, Type::title.left());
    // Built from the constant, so the amount on the page follows a change of the reward.
    label(sheet.face, "Amount", "+" + toText(AdsIds::rewardCount), {20, 22},
          Type::banner.sized(72).left().tinted(Palette::amber));
    withIcon(button(sheet.face, "FreeCoinsBtn", "WATCH A VIDEO", {140, -60}, {240, 56}), "video");
    hint(root, "skull", "Kills pay coins too, in every mode.", frame.footer);
}

void missions::fillRankPage(StoreFps1& store, Object& root)
{
    constexpr const char* headings[] = {"BOMB LEVEL", "HOSTAGE LEVEL", "COMPETITIVE WINS"};
    constexpr float mapWidth = 260;
    Frame frame;
    auto [strip, heading] = card(root, "Headings", frame.body.cutTop(34), 7, Skin::dark);
    // Drops the part above the map names. The rows below use the same margin and the same
    // `mapWidth`, which is what keeps the headings over their columns.
    heading.cutLeft(mapWidth);
    for (int k = 0; k < 3; ++k)
        text(strip, "Heading", headings[k], heading.column(k, 3), Type::heading.sized(18).tinted(Palette::dim));

    for (int i = 0; i < StoreFps1::rankedMaps; ++i) {
        auto [row, inside] = card(root, "Map", frame.body.row(i, StoreFps1::rankedMaps), 7);
        Box name = inside.cutLeft(mapWidth);
        const Box thumb = name.cutLeft(96);
        // The pictures count maps from one, the map manager from zero. `GameR::mapManager` must be
        // set up before this page is built.
        mapPicture(row, "Thumb", i + 1, thumb.at(), thumb.size());
        text(row, "Name", GameR::mapManager->GetMapByIndex(i).name, name, Type::heading.left());
        // Must list the columns in the order of `headings`: bomb, hostage, competitive.
        for (int k = 0; auto* column : {&store.levelModes, &store.hostageModes, &store.customModes})
            (*column)[i] = text(row, "Value", "", inside.column(k++, 3), Type::title.tinted(Palette::amber));
    }
    hint(root, "trophy", "Each map keeps its own levels and wins.", frame.footer);
}

void missions::fillOptionsPage(StoreFps1& store, Object& root)
{
    OptionsPage& options = store.options;
    const Frame frame;
    auto [sheet, inside] = card(root, "Look", frame.body.column(0, 2), 20);
    text(sheet, "Title", "LOOKING AROUND", inside.cutTop(24), Type::heading.sized(26));
    inside = inside.inset(14);
    // The callbacks hold the store by reference, so it has to live as long as the sliders.
    options.sensitivityValue = addSetting(sheet, "Sensitivity", inside.row(0, 2), options.sensitivity,
                                          [&store] { store.SensitivityChange(); });
    options.smoothSpeedLabel = addSetting(sheet, "SmoothSpeed", inside.row(1, 2), options.smoothSpeedSlider,
                                          [&store] { store.SmoothSpeedChange(); });
    addDefense(options, root, frame.body.column(1, 2));
    hint(root, "gear", "The look settings are saved when a match starts.", frame.footer);
}

} // namespace kf::content
