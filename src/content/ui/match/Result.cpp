/*
 * Builds the screen at the end of a match, and the smaller "MATCH OVER" dialog with its continue
 * button. `addResult` creates `OverUI` first, since the helpers store the emblem, figures and
 * buttons in it. Several states are shown by covering one part with another, so the order in which
 * parts are added matters.
 */
#include "content/ui/Kit.h"
#include "content/ui/dialogs/SharedDialogs.h"
#include "content/ui/match/Parts.h"
#include "engine/widgets/Tween.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/match/OverResultUI.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"

namespace kf::content {

namespace {

constexpr Vec2 panelSize{420, 344};
// The panel ends at -172 and the buttons are 52 high, so the row spans -234 to -182, 10 units
// below the panel.
constexpr float buttonRow = -208;

// The tween is on the gold star and not on its holder, so other parts put into the holder keep
// their size while the star shrinks into place from 1.8. Showing the holder shows all of them.
Object& star(Object& parent, Vec2 at, float side)
{
    Object& holder = kit::hidden(kit::group(parent, "Star", at));
    TweenScale& stamp =
        kit::sprite(holder, "Gold", "star", {0, 0}, Vec2{side}, Palette::amber).object().add<TweenScale>();
    stamp.from = 1.8f;
    stamp.replay();
    return holder;
}

/// A loss shows a skull. A win covers it with a cup, and the first star covers that with the places of all three.
void addEmblem(Object& panel, OverUI& over)
{
    constexpr Vec2 left{-62, -4}, right{62, -4};
    constexpr float small = 48, large = 60;
    Object& emblem = kit::group(panel, "Emblem", {0, 70});
    kit::icon(emblem, "skull", {0, 0}, small, Palette::line);
    // An opaque square in the panel's own colour, so it hides the skull beneath. Switching this
    // one object chooses between cup and skull.
    over.starBg = kit::rectangle(emblem, "StarBg", {0, 0}, {large, large}, Palette::panel).object();
    kit::icon(over.starBg, "trophy", {0, 0}, small, Palette::amber);

    Object& first = star(emblem, left, small);
    // The holder is at `left`, so `-left` leads back to the centre of the emblem: (-62, -4) + (62,
    // 4) = (0, 0). In the same way `right - left` is (124, 0), which lands on the third place.
    kit::rectangle(first, "Cover", -left, {large, large}, Palette::panel);
    kit::sprite(first, "Place", "star", -left, {large, large}, Palette::line);
    kit::sprite(first, "Place", "star", right - left, {small, small}, Palette::line);
    // Filled from left to right, so the second and third stars are added after the grey places and
    // cover them when shown. The first must be shown along with them, as it brings the cover for
    // the cup.
    over.stars = {first, star(emblem, {0, 0}, large), star(emblem, right, small)};
}

void addFigures(Object& panel, OverUI& over)
{
    constexpr float width = 330;
    over.kills = kit::figureRow(panel, "Kills", "Kills", {0, 8}, width);
    over.headShots = kit::figureRow(panel, "HeadShots", "Head shots", {0, -34}, width);
    over.time = kit::figureRow(panel, "Time", "Time", {0, -76}, width);
    over.reward = kit::figureRow(panel, "Reward", "Reward", {0, -118}, width);
    over.reward->color = Palette::amber;

    // Sits in the upper right corner from 136 to 196. The result's text is at most 256 wide and
    // ends at 128, so the two do not meet.
    over.levelObj = kit::panel(panel, "Level", {166, 140}, {60, 34}, kit::Skin::dark).object();
    over.level = kit::label(over.levelObj, "Label", "", {0, 0}, Type::heading.tinted(Palette::amber).within(46));
}

void addWaysOn(Object& panel, OverUI& over)
{
    kit::button(panel, "MenuBtn", "MENU", {-152, buttonRow}, {116, 52});
    Object& restart = kit::button(panel, "RestartBtn", "RESTART", {-28, buttonRow}, {116, 52}).object();
    Object& next = kit::primaryButton(panel, "NextLevelBtn", "NEXT LEVEL", {124, buttonRow}, {172, 52}).object();
    over.nextLevelBtn = next;

    // Without a next level, playing again is the way forward.
    Object& retry =
        kit::hidden(kit::primaryButton(panel, "RestartBtn", "RESTART", {62, buttonRow}, {296, 52})).object();
    // Sits on the panel, which stays active whichever buttons show. `retry` spans -86 to 210,
    // exactly the room of `restart` and `next` together, so it must not show with either. It has
    // the same name as `restart`, so both are found as "RestartBtn".
    Selectable& lastResort = panel.add<Selectable>();
    lastResort.when = [&next] { return !next.activeSelf(); };
    lastResort.dress = [&restart, &retry](bool only) {
        restart.setActive(!only);
        retry.setActive(only);
    };
}

void addExtras(Object& panel, OverUI& over)
{
    struct Extra {
        const char *name, *text, *icon;
    };
    constexpr Extra extras[] = {{"GetFreeCoins", "COINS X5", "video"},
                                {"RankBtn", "RANK", "trophy"},
                                {"ShareBtn", "SHARE", "share"},
                                {"RateBtn", "RATE", "star"},
                                {"MoreBtn", "MORE", "grid"}};
    constexpr Vec2 size{150, 46};
    constexpr float column = 300;
    // Lines up the top of the first button with the top of the panel: (344 - 46) / 2 = 149, plus
    // half a button is 172. The next ones follow at 95, 41, -13 and -67. The column starts at 225,
    // beside a panel that ends at 210.
    float y = (panelSize.y - size.y) / 2;
    for (const Extra& extra : extras) {
        kit::withIcon(kit::button(panel, extra.name, extra.text, {column, y}, size), extra.icon);
        y -= size.y + 8;
    }
    over.wpRecommend2 = addOfferCard(kit::group(panel, "Offer", {-column, panelSize.y / 2 - 65}));
}

// Independent of the `OverUI` dialog: it has its own component and root, and can be shown without
// it.
void addResultGate(Object& ui)
{
    const auto [root, panel] = kit::dialog(ui, "OverResultUI", "MATCH OVER", {340, 160});
    OverResultUI& gate = ui.add<OverResultUI>();
    gate.overResultUIObj = root;
    gate.ctnBtn = kit::primaryButton(panel, "CtnBtn", "CONTINUE", {0, -28}, {220, 52}).object();
}

} // namespace

void match::addResult(Object& ui)
{
    OverUI& over = ui.add<OverUI>();
    const auto [root, panel] = kit::dialog(ui, "OverUI", "", panelSize);
    // The button row hangs 62 units below the panel, so the panel is lifted by 16 to bring the
    // whole nearer to the middle. Its children move along.
    panel.setLocalPosition({0, 16, 0});
    over.qOver = root;
    over.result = kit::label(panel, "Result", "", {0, 132}, Type::banner.within(256));
    over.winColor = Palette::green;
    over.timeUpColor = Palette::red;
    over.failColor = Palette::dim;
    addEmblem(panel, over);
    addFigures(panel, over);
    addWaysOn(panel, over);
    addExtras(panel, over);
    addResultGate(ui);
}

} // namespace kf::content
