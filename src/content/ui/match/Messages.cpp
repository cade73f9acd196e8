/*
 * Builds the short messages that appear over a match: banners, the rising coin label, enemy health
 * and the progress of a task. `addMessages` puts one `QDT` on `ui` and fills its fields from the
 * helpers. The parts start hidden in an overlay below it, so the component stays outside what is
 * shown and hidden.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "engine/widgets/Tween.h"
#include "game/ui/match/QDT.h"

namespace kf::content {

namespace {

Sprite& ribbon(Object& parent, std::string name, Vec2 at, Vec2 size, Color color)
{
    return kit::hidden(kit::sprite(parent, std::move(name), "streak", at, size, color));
}

// Sets just the starting scale, 1.6, and leaves the end and the duration at the defaults of
// `TweenScale`.
Tween& popIn(kit::Node part)
{
    TweenScale& tween = part.object.add<TweenScale>();
    tween.from = 1.6f;
    return tween;
}

Slider& enemyBar(Object& parent, std::string name, Vec2 at)
{
    return kit::hidden(kit::bar(parent, std::move(name), at, {110, 6}, Palette::red));
}

// Both task bars take the same place, so they would cover each other if shown together.
Slider& taskBar(Object& parent, std::string name, std::string caption)
{
    Slider& bar = kit::hidden(kit::bar(parent, std::move(name), {0, -122}, {180, 8}));
    // The plate is a child of the bar and would cover it, so it is lowered by a step. It reaches
    // from 16 below the bar's centre to 38 above, which takes in the caption at 21.
    kit::raise(kit::panel(bar, "Plate", {0, 11}, {208, 54}, kit::Skin::glass), -1);
    kit::label(bar, "Label", std::move(caption), {0, 21}, Type::heading);
    return bar;
}

void addBanners(Object& overlay, QDT& messages)
{
    Sprite& level = ribbon(overlay, "Level", {0, 76}, {340, 46}, faded(Palette::ink, 0.6f));
    messages.level = kit::label(level, "Label", "", {0, 0}, Type::title.sized(40));
    messages.levelTween = popIn(level);

    Sprite& warning = ribbon(overlay, "Warning", {0, 76}, {460, 50}, faded(Palette::red, 0.9f));
    kit::label(warning, "Label", "WARNING", {0, 0}, Type::title.sized(40).shadowed());
    for (const float x : {-108.f, 108.f})
        kit::icon(warning, "warning", {x, 0}, 30);
    messages.warning = kit::fade(warning, 0.35f, 1, 0.35f);
    // Without this the fade would stop at full after 0.35 seconds. Going back and forth keeps the
    // warning pulsing.
    messages.warning->pingPong = true;

    Sprite& headShot = ribbon(overlay, "HeadShot", {0, -62}, {230, 30}, faded(Palette::ink, 0.75f));
    kit::icon(headShot, "skull", {-57, 0}, 20, Palette::amber);
    kit::label(headShot, "Label", "HEAD SHOT", {14, 0}, Type::heading.tinted(Palette::amber));
    messages.headShot = kit::fade(headShot, 0, 1, 0.15f);
}

void addWaveBanners(Object& overlay, QDT& messages)
{
    Sprite& rounds = kit::hidden(kit::panel(overlay, "Rounds", {0, 0}, {136, 32}, kit::Skin::selected));
    kit::label(rounds, "Caption", "WAVE", {-57, 0}, Type::heading.left().tinted(Palette::amber));
    messages.roundCount = kit::label(rounds, "Label", "", {57, 0}, Type::heading.right().within(56));
    // The plate is created at the centre, but the tween decides where it is seen. It starts at -80
    // from the left edge, where its 136 units span -148 to -12, out of sight, and ends at 78,
    // spanning 10 to 146, right below the task's plate.
    TweenPosition& slide = rounds.object().add<TweenPosition>();
    slide.from = UiRoot::anchored(Anchor::topLeft, {-80, -122});
    slide.to = UiRoot::anchored(Anchor::topLeft, {78, -122});
    slide.duration = 0.4f;
    messages.rounds = slide;

    // Shares its place with the level and warning banners, so one of the three should show at a
    // time.
    messages.wave = kit::hidden(kit::label(overlay, "Wave", "", {0, 76}, Type::title.within(440).shadowed()));
    popIn(*messages.wave);
}

// The two scales cancel out, so the text keeps its normal size, but the label's local position now
// counts in pixels. At 2 pixels per unit, moving it by 100 shifts it by 50 units.
Label& risingLabel(Object& overlay)
{
    Object& inPixels = kit::group(overlay, "Rising", {120, -60});
    inPixels.setLocalScale(Vec3{1 / UiRoot::pixelsPerUnit()});
    Label& label = kit::hidden(
        kit::label(inPixels, "Coins", "", {0, 0}, Type::heading.sized(26).tinted(Palette::amber).shadowed()));
    label.object().setLocalScale(Vec3{UiRoot::pixelsPerUnit()});
    kit::raise(kit::sprite(label, "Shade", "streak", {0, 0}, {170, 28}, faded(Palette::ink, 0.7f)), -1);
    return label;
}

} // namespace

void match::addMessages(Object& ui)
{
    QDT& messages = ui.add<QDT>();
    Object& overlay = kit::group(ui, "QDT");
    addBanners(overlay, messages);
    addWaveBanners(overlay, messages);
    messages.coinsLabel = risingLabel(overlay);
    messages.enemyBlood = enemyBar(overlay, "EnemyBlood", {0, 46});
    messages.enemyBloodS = enemyBar(overlay, "EnemyBloodS", {0, 100});
    messages.breakBombSlider = taskBar(overlay, "BreakBomb", "DEFUSING");
    messages.rescueHostageSlider = taskBar(overlay, "RescueHostage", "RESCUING");
}

} // namespace kf::content
