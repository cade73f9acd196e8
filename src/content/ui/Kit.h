#pragma once

#include "content/ui/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"

namespace kf {
class Selectable;
class TextEntry;
class TweenAlpha;
} // namespace kf

/// The parts that every screen is made of. Each function adds one child to `parent`, with its middle `at` that many
/// design units from the parent's, y up. What is added later is drawn in front. The sprites are in assets/sprites/.
///
///     const auto [root, panel] = kit::dialog(ui, "NoCoinsDlg", "NOT ENOUGH COINS", {420, 240});
///     kit::primaryButton(panel, "Watch", "WATCH A VIDEO", {0, 0}, {260, 52});
///     kit::button(panel, "OpenShop", "SHOP", {0, -64}, {260, 48});
///     kit::closeButton(panel, "Close");
///     screens.add<NoCoins>().root = root;
namespace kf::content::kit {

/// The banner covers this much of the top of the screen.
inline constexpr float bannerHeight = 32;
inline constexpr Vec2 buttonSize{160, 48};

namespace Depth {
inline constexpr int dialog = 10;
/// Over any dialog, whichever opened last.
inline constexpr int consent = 20;
inline constexpr int loading = 30;
inline constexpr int toast = 40;
} // namespace Depth

/// Panels with two cut corners. All stretch alike, so a sprite can change from one to another.
namespace Skin {
inline constexpr const char* plain = "panel";
inline constexpr const char* dark = "panel_dark";
inline constexpr const char* selected = "panel_selected";
inline constexpr const char* button = "panel_button";
inline constexpr const char* primary = "panel_primary";
/// A white outline, to tint.
inline constexpr const char* frame = "panel_frame";
/// See-through, over the world.
inline constexpr const char* glass = "panel_glass";
} // namespace Skin

/// An object, or any part made here.
struct Node {
    Node(Object& object) : object(object) { }
    Node(const Ref<Object>& object) : object(*object) { }
    Node(const Component& part) : object(part.object()) { }

    Object& object;
};

/// A scene's one root for its screens, with `PanelAll`, `AdjustGui` and the toast.
Object& screenRoot();
inline constexpr Vec2 toastSize{344, 30};
/// For a scene that has buttons where the toast starts out, low in the middle.
void moveToast(Object& screenRoot, Vec2 at);

Object& group(Node parent, std::string name, Vec2 at = {0, 0});
/// A group at a point of the screen such as `Anchor::topLeft`, for a parent in the middle of the screen.
Object& anchor(Node parent, std::string name, Vec2 anchor);
/// Switches the part's object off, and returns the part.
template <class Part>
Part& hidden(Part& part)
{
    Node(part).object.setActive(false);
    return part;
}
/// Draws the part, and all below it, at a `Depth`.
void raise(Node part, int depth);
/// A resting tween that fades the part, and all below it.
TweenAlpha& fade(Node part, float from, float to, float seconds);
/// Swells and shrinks for ever, to draw the eye.
void pulse(Node part);

Label& label(Node parent, std::string name, std::string text, Vec2 at, const TextStyle& style = Type::body);
/// Stretched to `size`.
Sprite& sprite(Node parent, std::string name, std::string sprite, Vec2 at, Vec2 size, Color tint = Colors::white);
/// As large as fits in `size`.
Sprite& picture(Node parent, std::string name, std::string sprite, Vec2 at, Vec2 size);
/// The sprite "icon_" + `icon`.
Sprite& icon(Node parent, const std::string& icon, Vec2 at, float side = 24, Color tint = Palette::text);
Sprite& rectangle(Node parent, std::string name, Vec2 at, Vec2 size, Color color);
Sprite& panel(Node parent, std::string name, Vec2 at, Vec2 size, const char* skin = Skin::plain);
/// Covers the whole screen and keeps fingers from what is beneath.
Sprite& dimmer(Node parent, float opacity = 0.72f);

// Every button carries the `BtnClick` hub; set its `onClick` to bind a handler too, which runs after the hub. Its text
// is its child "Label", and its background the `Sprite` on its own object.

/// A place that takes clicks and shows only the children it is given.
Button& hotspot(Node parent, std::string name, Vec2 at, Vec2 size);
Button& button(Node parent, std::string name, std::string text, Vec2 at, Vec2 size = buttonSize);
/// The amber one: a screen's way forward.
Button& primaryButton(Node parent, std::string name, std::string text, Vec2 at, Vec2 size = buttonSize);
Button& iconButton(Node parent, std::string name, const std::string& icon, Vec2 at, Vec2 size = {44, 44});
Button& roundButton(Node parent, std::string name, const std::string& icon, Vec2 at, float diameter = 50);
/// In the top right corner of a panel.
Button& closeButton(Node panel, std::string name);
/// Puts an icon before the text of a button.
Button& withIcon(Button& button, const std::string& icon);
/// Its clicks sound, and reach `onClick`, but never the screen that owns the state.
Button& withoutHub(Button& button);

/// Buttons that turn amber while they are selected. A row is an empty panel, for a list.
Selectable& tab(Node parent, std::string name, std::string text, Vec2 at, float width = 100);
Selectable& row(Node parent, std::string name, Vec2 at, Vec2 size);

/// Upright if it is taller than wide.
Slider& bar(Node parent, std::string name, Vec2 at, Vec2 size, Color color = Palette::teal);
Slider& slider(Node parent, std::string name, Vec2 at, Vec2 size = {240, 8});
TextEntry& entry(Node parent, std::string name, Vec2 at, Vec2 size);
/// Returns the content to fill, whose origin is the middle of the window. Its parent has the `ScrollView`.
Object& scrollView(Node parent, std::string name, Vec2 at, Vec2 size, bool horizontal = false);

struct Gauge {
    Label& value;
    Slider& bar;
};
/// A caption and a value above a bar, 36 units high in all; a setting's bar can be dragged.
Gauge statRow(Node parent, std::string name, std::string caption, Vec2 at, float width);
Gauge settingRow(Node parent, std::string name, std::string caption, Vec2 at, float width);
/// A caption and a value above a line. Returns the value.
Label& figureRow(Node parent, std::string name, std::string caption, Vec2 at, float width);
/// A coin and the returned amount on a dark panel, with a plus button if that is given a name.
Label& coinBar(Node parent, Vec2 at, std::string plusButton = {}, float width = 150);

struct DialogParts {
    /// Hidden, with the dimmer; for `Dialog::root`.
    Object& root;
    /// "Panel": the parent of the contents, with the opening tween and the label "Title" in its top 56 units.
    Object& panel;
};
DialogParts dialog(Node parent, std::string name, std::string title, Vec2 size);
/// Makes `root` itself the dialog, as a template must. Returns the panel.
Object& makeDialog(Object& root, std::string title, Vec2 size);
/// A hidden bar that covers the screen, and says "LOADING", while its own object is active.
Slider& loadingBar(Node parent, std::string name);

} // namespace kf::content::kit
