/*
 * Assembles the tabbed menu from the builders declared in TabbedLayout.h, and adds the tab frame
 * and the bar with coins, mode, gifts and the forward button. Components go on the `screens`
 * group, while the frame, the steps and the bar hang under its `Pages` child. The mode titles and
 * the forward button's wording come from conditions that read the current mode and the open step,
 * so they need no call when either changes. A match scene gets a smaller set, with only the gun
 * offer and the starter gift.
 */
#include "content/ui/tabbed/TabbedScreens.h"

#include "content/ui/match/MatchScreens.h"
#include "content/ui/store/StoreLayout.h"
#include "content/ui/tabbed/TabbedLayout.h"
#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/tabbed/AESWComm.h"
#include "game/ui/menu/tabbed/CommonUI.h"
#include "game/ui/menu/tabbed/road/LevelUI.h"
#include "game/ui/menu/tabbed/road/MapUI.h"

namespace kf::content {

using namespace kit;
using namespace page;
using namespace tabbed;

namespace {

// Used twice: addFrame keeps this much of the header free, and addBar puts the coin bar there.
// Both must use the same width, or the tools would run under the coins.
constexpr float coinsWidth = 140;

void addFrame(Object& screens, Object& pages)
{
    // Titles and widths follow the order of AESWComm::tabNames and frame.tabs, because the loop
    // below uses one index for all three.
    constexpr std::pair<const char*, float> tabs[] = {{"WEAPONS", 108}, {"GEAR", 68}, {"SHOP", 68}, {"PROFILE", 96}};
    constexpr std::pair<const char*, const char*> tools[] = {{"Set", "gear"}, {"KeFu", "help"}, {"Exchange", "ticket"}};
    AESWComm& frame = screens.add<AESWComm>();
    Object& root = hidden(group(pages, "AESWComm"));
    frame.aeswObj = root;
    addWeaponPage(screens, root);
    addEquipmentPage(screens, root);
    addBundlePage(screens, root);
    addAttributePage(screens, root);

    Box header = Frame().header;
    backButton(root, "BackButton", header);
    header.cutRight(coinsWidth);
    // Cut from the right, so the first tool stands furthest right and the row reads in reverse of
    // the table.
    for (const auto& [name, iconName] : tools)
        iconButton(root, name, iconName, header.cutRight(44).at());
    for (int i = 0; const auto& [title, width] : tabs) {
        // Each tab takes 3 less of the header than it is wide: the WEAPONS tab is 108 wide and
        // takes 105.
        frame.tabs[i] = tab(root, std::string(AESWComm::tabNames[i]), title, header.cutLeft(width - 3).at(), width);
        ++i;
    }
    frame.tabEf = group(root, "TabEffect");
    sprite(frame.tabEf, "Glow", "glow", {0, -16}, {110, 22}, faded(Palette::amber, 0.3f));
    bindButtons(root, frame, &AESWComm::AESWCommBtnResponse);
}

Sprite& addModeButton(Object& bar, Box box)
{
    const Object& face = button(bar, "SwitchMode", "", box.at(), box.size()).object();
    // The emblem and the texts hang under the button's `Label` child. The result is dereferenced
    // at once, so button() has to make that child even for an empty title.
    Object& contents = *face.find("Label");
    Box inside = Box::of(box.size()).inset(5);
    Sprite& emblem = picture(contents, "Emblem", sniper.emblem, inside.cutLeft(46).at(), {42, 42});
    text(contents, "Caption", "CHANGE MODE", inside.cutBottom(16), Type::caption.sized(12).left());
    inside.bottom -= Box::gap;
    // Four titles share one box, and the one whose mode equals curMode shows. The mode is copied
    // into the condition because `look` refers to a temporary list that is gone after the loop.
    for (const ModeLook& look : {competitive, elite, zombie, sniper}) {
        showWhile(text(contents, look.title, look.title, inside, Type::heading.left()),
                  [mode = look.mode] { return GameR::modeManager->curMode == mode; });
    }
    return emblem;
}

Object& addGiftButton(Object& bar, const char* name, const char* title, Box box, Color tint)
{
    Button& face = withIcon(button(bar, name, title, box.at(), box.size()), "gift");
    // Looked up after withIcon, since the `Icon` child has to exist here. Only the icon is tinted
    // and pulses; the returned object is the whole button, which serves as the gift's opener.
    Object& gift = *face.object().find("Icon");
    gift.get<Sprite>()->color = tint;
    pulse(gift);
    return face.object();
}

// The step before a match depends on the mode: the level grid for zombies, the map picker for the
// others.
bool atLastStep(const MapUI& maps, const LevelUI& levels)
{
    const bool zombies = GameR::modeManager->curMode == GameMode::ZombieMode;
    return (zombies ? levels.levelUI : maps.mapUI)->activeSelf();
}

void addBar(Object& screens, Object& pages)
{
    Frame frame;
    CommonUI& common = screens.add<CommonUI>();
    Object& bar = group(pages, "CommonUI");
    common.coins = coinBar(bar, frame.header.cutRight(coinsWidth).at(), "CoinsBtn", coinsWidth);
    // The footer is used up from the left: the mode button, then the starter gift, then the luxury
    // gift.
    common.modeSprite = addModeButton(bar, frame.footer.cutLeft(196));
    addNewPlayerGift(screens,
                     addGiftButton(bar, "NewPLiBao", "STARTER GIFT", frame.footer.cutLeft(180), Palette::teal));
    addLuxuryGift(screens, addGiftButton(bar, "LiBao", "LUXURY GIFT", frame.footer.cutLeft(180), Palette::amber));

    Object& forward = primaryButton(bar, "BeginButtom", "NEXT", frame.forward.at(), frame.forward.size()).object();
    Selectable& wording = forward.add<Selectable>();
    // Both components are looked up and dereferenced whenever the condition runs, so MapUI and
    // LevelUI must be on `screens` before its first run.
    wording.when = [&screens] { return atLastStep(*screens.get<MapUI>(), *screens.get<LevelUI>()); };
    wording.dress = [caption = forward.getInChildren<Label>()](bool last) { caption->text = last ? "PLAY" : "NEXT"; };
    bindButtons(bar, common, &CommonUI::CommonBtnResponse);
}

} // namespace

void addTabbedScreens(Object& uiRoot)
{
    Object& screens = group(uiRoot, "TabbedScreens");
    dimmer(screens, StoreFrame::veil);
    Object& pages = group(screens, "Pages");
    addFrame(screens, pages);
    addLoadout(screens, pages);
    addMapPicker(screens, pages);
    addLevelGrid(screens, pages);
    // Comes after addMapPicker and addLevelGrid, which add the components that the forward
    // button's condition looks up.
    addBar(screens, pages);
    addModePicker(screens);
    addSmallPanels(screens);
    addBriefing(screens);
    addUpgradeDialogs(screens);
    addProgressScreen(uiRoot);
    moveToast(uiRoot, StoreFrame().toastPlace());
}

void addTabbedMatchOffers(Object& uiRoot)
{
    Object& screens = group(uiRoot, "TabbedOffers");
    addGunOffer(screens);
    // This scene has no bar and so no gift button to hide, hence the null opener.
    addNewPlayerGift(screens, nullptr);
}

} // namespace kf::content
