/*
 * Builds the dialogs of the tabbed menu, from settings and help to upgrades, offers and gifts.
 * Each one makes a Sheet with the handler for its buttons, adds the content, stores the controls
 * its screen needs, if any, and ends with bind(). Space is shared out by cutting strips off a Box:
 * a cut returns the strip and leaves the rest, so the order of the cuts is the layout. Helpers
 * take their Box by value, so their cuts don't reach the caller's.
 */
#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/tabbed/TabbedLayout.h"
#include "engine/platform/Text.h"
#include "game/core/catalog/PropR.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/tabbed/GiftUI.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"
#include "game/ui/menu/tabbed/SmallPanels.h"
#include "game/ui/menu/tabbed/TJWpUI.h"
#include "game/ui/menu/tabbed/road/LevelInfoUI.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeTjUI.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeUI.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

void addPoints(Object& face, Box box, std::initializer_list<std::pair<const char*, const char*>> points)
{
    // The box is split by the number of points, so a longer list gets lower rows instead of
    // running out of the box.
    for (int i = 0; const auto& [iconName, words] : points)
        hint(face, iconName, words, box.row(i++, int(points.size())));
}

void addSettings(Object& screens)
{
    Sheet sheet(screens, "SettingUI", "SETTINGS", {440, 300}, &SettingUI::SettingBtnResponse);
    sheet.confirm("OK", "OK");
    Box sound = sheet.inside.inset(12).row(0, 2);
    // Cutting off the toggle's 120 here keeps the caption, which gets the rest of the row, clear
    // of the buttons.
    const Box look = sheet.inside.inset(12).row(1, 2), toggle = sound.cutRight(120);
    text(sheet.face, "Caption", "Sound effects", sound, Type::caption.sized(16).left());
    // The two buttons lie on the same spot and stand for the two states, so one of them has to be
    // hidden at a time.
    sheet.screen.soundOn = withIcon(button(sheet.face, "MOn", "ON", toggle.at(), {120, 44}), "sound_on").object();
    sheet.screen.soundOff = withIcon(button(sheet.face, "MOff", "OFF", toggle.at(), {120, 44}), "sound_off").object();
    sheet.screen.sensitivity = settingRow(sheet.face, "Sensitivity", "Look sensitivity", look.at(), look.width()).bar;
    sheet.bind();
}

void addHelp(Object& screens)
{
    Sheet sheet(screens, "KeFuUI", "HELP", {560, 370}, &KeFu::KeFuBtnResponse);
    sheet.confirm("OK", "OK");
    addPoints(sheet.face, sheet.inside,
              {{"flag", "Choose a mode at the bottom left."},
               {"hand", "Equip a main gun and a sub gun, and stock up on clips and gear."},
               {"play", "NEXT leads past your loadout to the maps, and into the match."},
               {"check", "Your progress is saved as you play."}});
    sheet.bind();
}

void addGiftCodes(Object& screens)
{
    Sheet sheet(screens, "ExchangeUI", "GIFT CODES", {420, 280}, &Exchange::ExchangeBtnResponse);
    sheet.confirm("OK", "OK");
    // The note takes its strip off the bottom first, so the glow and the ticket are centred in
    // what remains.
    paragraph(sheet.face, "There are no codes to redeem at the moment.", sheet.inside.cutBottom(40));
    offer::glow(sheet.face, sheet.inside.at(), {180, 100});
    icon(sheet.face, "ticket", sheet.inside.at(), 56, Palette::teal);
    sheet.bind();
}

void addCoinShop(Object& screens)
{
    Sheet sheet(screens, "ShopCoinsUI", "EARN COINS", {560, 320}, &ShopCoinsUI::ShopCoinsBtnResponse);
    sheet.confirm("Close", "OK");
    // Cut off before the points are laid out, so they get only the width to the right of the
    // coins.
    const Box pile = sheet.inside.cutLeft(150);
    offer::glow(sheet.face, pile.at(), {180, 180}, faded(Palette::amber, 0.35f));
    picture(sheet.face, "Coins", "item_coins", pile.at(), {128, 128});
    addPoints(sheet.face, sheet.inside,
              {{"skull", "Kills pay coins in every mode."},
               {"gift", "The gifts come with coins."},
               {"video", "When you run short, you are offered a video that pays coins."}});
    sheet.bind();
}

void addDefenseBar(UpgradeDialog& dialog, Object& face, Box inside)
{
    // Strips come off from the bottom up: 54 for the button, 20 for the cost, 10 for the bar. Then
    // 18 go to the advice at the top and 90 to the armor at the left. The levels share what
    // remains, so a new strip must be cut before they are placed.
    const Box hold = inside.cutBottom(54);
    const offer::TwoLines holding = offer::priceButton(face, "UpgradeHold", hold.at(), hold.size(), "HOLD TO UPGRADE");
    holding.button.object().add<UpgradeBtnClick>();
    dialog.needCoins = holding.detail;
    dialog.nd = text(face, "Cost", "", inside.cutBottom(20), Type::caption.sized(14));
    dialog.defenseSlider = progressBar(face, inside.cutBottom(10));
    dialog.tjUpgradeTo = text(face, "Advice", "", inside.cutTop(18), Type::body.sized(15).tinted(Palette::amber));
    picture(face, "Armor", "item_armor", inside.cutLeft(90).at(), {84, 84});
    const TextStyle figure = Type::banner.within(70);
    // Each figure may be 70 wide. Centred 54 from the middle it ends 19 short of it, which clears
    // the arrow, 26 wide, between the two.
    dialog.leftDefenseV = label(face, "Level", "", inside.at() - Vec2{54, 0}, figure);
    icon(face, "right", inside.at(), 26, Palette::dim);
    dialog.rightDefenseV = label(face, "Next", "", inside.at() + Vec2{54, 0}, figure.tinted(Palette::green));
}

GunCard gunCard(Object& face, Box inside)
{
    Box heading = inside.cutTop(28);
    // Made before the name, although it comes second in the result: the name then gets a heading
    // that is already shorter by 110.
    Label& price = text(face, "Price", "", heading.cutRight(110), Type::body.right().tinted(Palette::amber));
    return {text(face, "Name", "", heading, Type::title.left()),
            price,
            {gunStand(face, "Gun", inside), GunPicture::tabbedReference}};
}

void addDefenseUpgrade(Object& screens)
{
    Sheet sheet(screens, "UpgradeUI", "DEFENSE", {400, 400}, &UpgradeUI::QUpgradeDefenseBtnResponse);
    sheet.confirm("OK", "OK");
    const auto [face, inside] = card(sheet.face, "Upgrade", sheet.inside, 14, Skin::dark);
    addDefenseBar(sheet.screen, face, inside);
    sheet.bind();
}

void addPreLevelAdvice(Object& screens)
{
    constexpr Vec2 narrow{380, 400}, wide{728, 400};
    Sheet sheet(screens, "UpgradeTjUI", "BEFORE YOU GO", narrow, &UpgradeTjUI::UpgradeDefenseTjBtnResponse);
    UpgradeTjUI& advice = sheet.screen;
    sheet.confirm("OK", "START");
    const Card defense = card(sheet.face, "Upgrade", sheet.inside, 14, Skin::dark);
    addDefenseBar(advice, defense.face, defense.inside);
    advice.upgradeObj = defense.face;
    // Made over the same box as the defense card, so the two overlap until they are moved apart
    // below. Not const, because the paragraph cuts its strip off this card's own box.
    Card gun = card(sheet.face, "Recommended", sheet.inside, 14, Skin::dark);
    paragraph(gun.face, "Recommended. You can unlock it on the loadout screen.", gun.inside.cutBottom(38));
    advice.card = gunCard(gun.face, gun.inside);
    advice.tjObj = gun.face;

    Selectable& spread = sheet.face.add<Selectable>();
    // Tells whether both cards are shown, and dress gets the answer as both. The layout thus
    // depends only on which cards are active, not on who switched them.
    spread.when = [&advice] { return advice.upgradeObj->activeSelf() && advice.tjObj->activeSelf(); };
    // The Sheet is a local that ends with this function, so the face and y are copied into the
    // lambda. The screen is held by reference and has to outlive it.
    spread.dress = [=, &advice, face = sheet.face.get<Sprite>(), y = sheet.inside.at().y](bool both) {
        face->size = both ? wide : narrow;
        // Has to follow the change of size. With both cards the face is 728 wide and x is 174, so
        // they lie at -174 and 174. With one card the face is 380 wide, x is 0 and the card is
        // centred.
        const float x = (face->size.x - narrow.x) / 2;
        advice.upgradeObj->setLocalPosition({-x, y, 0});
        advice.tjObj->setLocalPosition({x, y, 0});
    };
    sheet.bind();
}

void showGift(Object& face, Box inside, std::initializer_list<GUNS> guns, const Pack& pack)
{
    // The coins come first and get a tile even when their count is 0. A pack with two kinds of
    // items makes three tiles, each with a third of the band.
    std::vector<std::pair<std::string, int>> tiles{{"item_coins", pack.coins}};
    for (const auto& [prop, count] : pack.items())
        tiles.emplace_back(prop.spriteName, count);
    const Box band = inside.cutBottom(88);
    for (int i = 0; const auto& [spriteName, count] : tiles) {
        // Copies, so that the room can be cut: the count takes the lowest 12, and the picture is
        // sized to the rest.
        auto [tile, room] = card(face, "Item", band.column(i++, int(tiles.size())), 8, Skin::dark);
        text(tile, "Count", "x" + toText(count), room.cutBottom(12), Type::body.tinted(Palette::amber));
        picture(tile, "Picture", spriteName, room.at(), room.size());
    }
    for (int i = 0; const GUNS gun : guns) {
        const auto [tile, room] = card(face, "Gun", inside.column(i++, int(guns.size())), 8, Skin::dark);
        offer::glow(tile, room.at(), room.size(), faded(Palette::amber, 0.3f));
        // Drawn 10 below the middle to make room for the name at the top left.
        offer::gunPicture(tile, "Picture", gun, room.at() - Vec2{0, 10}, room.size());
        label(tile, "Name", std::string(nameOf(gun)), {room.left + 6, room.top - 10}, Type::heading.left());
    }
    closeButton(face, "Close");
}

constexpr Vec2 giftSize{580, 390};

} // namespace

void tabbed::addSmallPanels(Object& screens)
{
    addSettings(screens);
    addHelp(screens);
    addGiftCodes(screens);
    addCoinShop(screens);
}

void tabbed::addBriefing(Object& screens)
{
    Sheet sheet(screens, "LevelInfoUI", "BRIEFING", {520, 320}, &LevelInfoUI::LevelSelectedBtnResponse);
    sheet.confirm("Start", "START");
    closeButton(sheet.face, "Close");
    // The Sheet has made this label with the text "BRIEFING". The screen gets hold of it by name,
    // so that it can put another title there.
    sheet.screen.title = sheet.face.find("Title")->get<Label>();
    // The emblem's 140 come off the left first, so the three tasks divide only the rest.
    picture(sheet.face, "Emblem", zombie.emblem, sheet.inside.cutLeft(140).at(), {124, 124});
    sheet.screen.task1 = task(sheet.face, "person", sheet.inside.row(0, 3));
    sheet.screen.task2 = task(sheet.face, "warning", sheet.inside.row(1, 3));
    sheet.screen.task3 = task(sheet.face, "skull", sheet.inside.row(2, 3));
    sheet.bind();
}

void tabbed::addUpgradeDialogs(Object& screens)
{
    addDefenseUpgrade(screens);
    addPreLevelAdvice(screens);
}

void tabbed::addGunOffer(Object& screens)
{
    Sheet sheet(screens, "TJWpUI", "MORE FIREPOWER", {460, 330}, &TJWpUI::TJWpBtnResponse);
    // Stands in for confirm(), which gives the other dialogs a single button: here two share the
    // band equally. The one named "OK" is the one that declines, so the handler can't take that
    // name for consent.
    const Box band = sheet.inside.cutBottom(52);
    button(sheet.face, "OK", "NOT NOW", band.column(0, 2).at(), band.column(0, 2).size());
    primaryButton(sheet.face, "Unlock", "UNLOCK", band.column(1, 2).at(), band.column(1, 2).size());
    const auto [face, inside] = card(sheet.face, "Offer", sheet.inside, 14, Skin::dark);
    sheet.screen.card = gunCard(face, inside);
    sheet.bind();
}

void tabbed::addLuxuryGift(Object& screens, Ref<Object> opener)
{
    Sheet sheet(screens, "GiftUI", "LUXURY GIFT", giftSize, &GiftUI::GiftBtnResponse);
    sheet.screen.liBaoObj = opener;
    sheet.confirm("Get", "GET");
    // The guns are read while the dialog is built, so the screen must hold them by now. Changing
    // those fields later wouldn't change the pictures.
    showGift(sheet.face, sheet.inside, {sheet.screen.gift3_gun1, sheet.screen.gift3_gun2}, GiftUI::pack);
    sheet.bind();
}

void tabbed::addNewPlayerGift(Object& screens, Ref<Object> opener)
{
    Sheet sheet(screens, "NewPGiftUI", "STARTER GIFT", giftSize, &NewPGiftUI::NewPGiftBtnResponse);
    sheet.screen.libaoObj = opener;
    sheet.confirm("Get", "GET");
    // Gun and pack both belong to the class here, so neither depends on the state of this screen.
    showGift(sheet.face, sheet.inside, {NewPGiftUI::gun}, NewPGiftUI::pack);
    sheet.bind();
}

} // namespace kf::content
