/*
 * Builds the widgets of the UI from a few small pieces. `group` makes a placed child object,
 * `label` and `sprite` put a component on one, and the larger builders combine these into bars,
 * rows and dialogs. Positions are relative to the parent. Depth, opacity and clipping all live in
 * an object's `Panel`, which is fetched or added through one helper. The references returned point
 * to components owned by the scene objects, so callers can go on adjusting them.
 */
#include "content/ui/Kit.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextEntry.h"
#include "engine/widgets/Tween.h"
#include "game/ui/framework/AdjustGui.h"
#include "game/ui/framework/PanelAll.h"
#include "game/ui/framework/ShowMessage.h"

namespace kf::content::kit {

namespace {

constexpr float panelBorder = 12;
constexpr float sheetBorder = 22;
// Used for the display font only; `label` sets other fonts to 0.
constexpr float displayTracking = 0.03f;

// Keeps one `Panel` to an object, so that raising a part and then fading it changes the same panel
// instead of adding a second.
Panel& panelOf(Node part)
{
    const Ref<Panel> present = part.object.get<Panel>();
    return present ? *present : part.object.add<Panel>();
}

void addToast(Object& root)
{
    Sprite& plate = panel(root, "Toast", UiRoot::anchored(Anchor::bottom, {0, 104}), toastSize, Skin::selected);
    raise(plate, Depth::toast);
    ShowMessage& toast = root.add<ShowMessage>();
    toast.guiText = label(plate, "Label", "", {0, 0}, Type::body.within(toastSize.x - 24));
    // Sets the plate's opacity to 0 at once. The tween has no duration, and `ShowMessage` receives
    // it through this list.
    toast.ta = {fade(plate, 0, 1, 0)};
    toast.msgPanel = hidden(plate).object();
}

// Puts the caption at the bar's left end and the value at its right end. For a bar 200 wide the
// boxes are 130 and 65, which leaves 5 between them, so the texts do not meet.
Gauge gauge(Object& row, Slider& bar, std::string caption, const TextStyle& captionStyle, float textHeight)
{
    const float half = bar.size.x / 2;
    label(row, "Caption", std::move(caption), {-half, textHeight}, captionStyle.left().within(half * 1.3f));
    const TextStyle valueStyle = Type::body.sized(captionStyle.size + 2).right().within(half * 0.65f);
    return {label(row, "Value", "", {half, textHeight}, valueStyle), bar};
}

} // namespace

Object& screenRoot()
{
    Object& root = Object::create("UI Root");
    UiRoot::setUp(root);
    root.add<AdjustGui>();
    root.add<PanelAll>();
    addToast(root);
    return root;
}

// Works only on a root made by `screenRoot`, since the `ShowMessage` is used without a check.
void moveToast(Object& screenRoot, Vec2 at)
{
    screenRoot.get<ShowMessage>()->msgPanel->setLocalPosition({at, 0});
}

Object& group(Node parent, std::string name, Vec2 at)
{
    Object& child = parent.object.addChild(std::move(name));
    child.setLocalPosition({at, 0});
    return child;
}

Object& anchor(Node parent, std::string name, Vec2 anchor)
{
    return group(parent, std::move(name), UiRoot::anchored(anchor));
}

void raise(Node part, int depth)
{
    panelOf(part).depth = depth;
}

// Applies `from` immediately, so the part already has its first opacity before the tween runs.
// Unlike `pulse`, it does not call `playForward`; the caller gets the tween to use.
TweenAlpha& fade(Node part, float from, float to, float seconds)
{
    panelOf(part).alpha = from;
    TweenAlpha& tween = part.object.add<TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    tween.ease = Tween::Ease::Linear;
    return tween;
}

// Starts by itself: the part grows by a tenth in half a second and, through `pingPong`, shrinks
// back.
void pulse(Node part)
{
    TweenScale& tween = part.object.add<TweenScale>();
    tween.from = 1;
    tween.to = 1.1f;
    tween.duration = 0.5f;
    tween.ease = Tween::Ease::Linear;
    tween.pingPong = true;
    tween.playForward();
}

Label& label(Node parent, std::string name, std::string text, Vec2 at, const TextStyle& style)
{
    Label& label = group(parent, std::move(name), at).add<Label>();
    label.text = std::move(text);
    label.font = style.font;
    label.fontSize = style.size;
    label.tracking = label.font == Type::displayFont ? displayTracking : 0;
    label.color = style.color;
    label.align = style.align;
    label.size = style.box;
    // A style with a box height wraps its text, as the consent question does at 440 by 96; a
    // height of 0 turns wrapping off.
    label.wrap = style.box.y > 0;
    label.shadow = style.shadow;
    return label;
}

Sprite& sprite(Node parent, std::string name, std::string sprite, Vec2 at, Vec2 size, Color tint)
{
    Sprite& made = group(parent, std::move(name), at).add<Sprite>();
    made.spriteName = std::move(sprite);
    made.size = size;
    made.color = tint;
    return made;
}

Sprite& picture(Node parent, std::string name, std::string spriteName, Vec2 at, Vec2 size)
{
    Sprite& made = sprite(parent, std::move(name), std::move(spriteName), at, size);
    made.keepAspect = true;
    return made;
}

Sprite& icon(Node parent, const std::string& icon, Vec2 at, float side, Color tint)
{
    return sprite(parent, "Icon", "icon_" + icon, at, {side, side}, tint);
}

Sprite& rectangle(Node parent, std::string name, Vec2 at, Vec2 size, Color color)
{
    return sprite(parent, std::move(name), Sprite::solid, at, size, color);
}

Sprite& panel(Node parent, std::string name, Vec2 at, Vec2 size, const char* skin)
{
    Sprite& made = sprite(parent, std::move(name), skin, at, size);
    made.border = panelBorder;
    return made;
}

// Sits at the parent's origin with the size of the screen, so it covers the whole view only under
// a parent in the middle.
Sprite& dimmer(Node parent, float opacity)
{
    Sprite& veil = rectangle(parent, "Dimmer", {0, 0}, UiRoot::screenSize(), faded(Palette::ink, opacity));
    veil.object().add<Blocker>().size = veil.size;
    return veil;
}

Slider& bar(Node parent, std::string name, Vec2 at, Vec2 size, Color color)
{
    Sprite& track = rectangle(parent, std::move(name), at, size, faded(Palette::ink, 0.85f));
    Sprite& filled = rectangle(track, "Foreground", {0, 0}, size, color);
    // The shape decides the direction: a bar higher than it is wide fills from below, any other, a
    // square included, from the left.
    filled.fill = size.y > size.x ? Sprite::Fill::FromBottom : Sprite::Fill::FromLeft;
    Slider& made = track.object().add<Slider>();
    made.size = size;
    made.foreground = filled;
    return made;
}

Slider& slider(Node parent, std::string name, Vec2 at, Vec2 size)
{
    Slider& made = bar(parent, std::move(name), at, size);
    // `bar` has put the track's sprite on the slider's own object, so this recolours the track and
    // leaves the foreground alone.
    made.object().get<Sprite>()->color = Palette::line;
    made.draggable = true;
    made.thumb = sprite(made, "Thumb", "thumb", {0, 0}, {26, 26}).object();
    return made;
}

TextEntry& entry(Node parent, std::string name, Vec2 at, Vec2 size)
{
    Sprite& field = panel(parent, std::move(name), at, size, Skin::dark);
    TextEntry& made = field.object().add<TextEntry>();
    made.size = size;
    // The text starts 14 from the left edge and ends 16 before the right one: in a field 300 wide
    // it runs from -136 to 134.
    made.label = label(field, "Label", "", {14 - size.x / 2, 0}, Type::body.sized(18).left().within(size.x - 30));
    return made;
}

// Returns the content, not the window: children added to it are clipped by the window's panel and
// belong to the part that the `ScrollView` moves.
Object& scrollView(Node parent, std::string name, Vec2 at, Vec2 size, bool horizontal)
{
    Object& window = group(parent, std::move(name), at);
    panelOf(window).clipRange = {0, 0, size};
    Object& content = group(window, "Content");
    ScrollView& view = window.add<ScrollView>();
    view.size = size;
    view.horizontal = horizontal;
    view.content = content;
    return content;
}

Gauge statRow(Node parent, std::string name, std::string caption, Vec2 at, float width)
{
    Object& row = group(parent, std::move(name), at);
    return gauge(row, bar(row, "Bar", {0, -10}, {width, 5}), std::move(caption), Type::caption, 7);
}

Gauge settingRow(Node parent, std::string name, std::string caption, Vec2 at, float width)
{
    // The row takes a longer name and leaves the plain one to the slider. `name` is copied here,
    // because the next line moves it away.
    Object& row = group(parent, name + "Row", at);
    Slider& made = slider(row, std::move(name), {0, -13}, {width, 8});
    return gauge(row, made, std::move(caption), Type::caption.sized(16), 14);
}

Label& figureRow(Node parent, std::string name, std::string caption, Vec2 at, float width)
{
    Object& row = group(parent, std::move(name), at);
    rectangle(row, "Line", {0, -16}, {width, 1}, Palette::line);
    // Caption and value take 55 and 42 percent of the width, so 3 percent stays free between them.
    label(row, "Caption", std::move(caption), {-width / 2, 0}, Type::caption.sized(16).left().within(width * 0.55f));
    return label(row, "Value", "", {width / 2, 0}, Type::heading.sized(26).right().within(width * 0.42f));
}

Label& coinBar(Node parent, Vec2 at, std::string plusButton, float width)
{
    const float half = width / 2;
    // Read before `plusButton` is moved into the hotspot, since the text width below still depends
    // on it. At a width of 160 the amount starts at -40 and ends at 42, just short of the plus
    // icon at 48; without a button it may run to 68.
    const bool hasPlus = !plusButton.empty();
    Sprite& plate = panel(parent, "CoinBar", at, {width, 44}, Skin::dark);
    sprite(plate, "Coin", "coin", {24 - half, 0}, {20, 20});
    if (hasPlus)
        icon(hotspot(plate, std::move(plusButton), {half - 22, 0}, {44, 44}), "plus", {0, 0}, 20, Palette::amber);
    const TextStyle style = Type::body.left().tinted(Palette::amber).within(width - (hasPlus ? 78.f : 52.f));
    return label(plate, "Amount", "0", {40 - half, 0}, style);
}

// Gives back both parts: the root, for showing and hiding the whole dialog, and the sheet, as the
// parent for its contents.
DialogParts dialog(Node parent, std::string name, std::string title, Vec2 size)
{
    Object& root = group(parent, std::move(name));
    return {root, makeDialog(root, std::move(title), size)};
}

Object& makeDialog(Object& root, std::string title, Vec2 size)
{
    // A dialog starts hidden, and the veil and the sheet are both children of `root`, so they
    // appear and vanish together.
    raise(hidden(root), Depth::dialog);
    dimmer(root);
    Sprite& sheet = sprite(root, "Panel", "sheet", {0, -bannerHeight / 2}, size);
    sheet.border = sheetBorder;
    TweenScale& opening = sheet.object().add<TweenScale>();
    opening.from = 0.88f;
    opening.duration = 0.2f;
    opening.ease = Tween::Ease::Overshoot;
    // Tests the title before the next statement moves it. An empty title drops the accent line,
    // but the label is still made.
    if (!title.empty())
        rectangle(sheet, "Accent", {0, size.y / 2 - 53}, {56, 3}, Palette::amber);
    label(sheet, "Title", std::move(title), {0, size.y / 2 - 31}, Type::title.within(size.x - 112));
    return sheet.object();
}

// Puts the `Slider` on the cover itself, not on the track as `bar` does. The object of the
// returned slider is thus the whole loading screen, which starts hidden and is shown through it.
Slider& loadingBar(Node parent, std::string name)
{
    constexpr Vec2 size{360, 8};
    Object& cover = hidden(group(parent, std::move(name)));
    raise(cover, Depth::loading);
    // Full opacity, so nothing of the screen behind shows through.
    dimmer(cover, 1);
    sprite(cover, "Glow", "glow", {0, 0}, UiRoot::designSize, faded(Palette::line, 0.5f));
    label(cover, "Label", "LOADING", {0, 24}, Type::title);
    rectangle(cover, "Track", {0, -12}, size, Palette::line);
    Slider& made = cover.add<Slider>();
    made.foreground = rectangle(cover, "Foreground", {0, -12}, size, Palette::amber);
    return made;
}

} // namespace kf::content::kit
