/*
 * Builds the kit's clickable parts in layers: a face, which is a panel, a sprite or a bare group,
 * gets any text or icon as children, and the click hub and the `Button` on its own object. Tabs
 * and rows also get a `Selectable`, whose `dress` function changes their look. `withIcon` and
 * `withoutHub` alter a button that is already built; the first relies on the child "Label" that
 * the text buttons make.
 */
#include "content/ui/Kit.h"

#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Selectable.h"

namespace kf::content::kit {

namespace {

constexpr float textMargin = 12;

Button& makeButton(Node part, Vec2 size)
{
    // The hub goes first, so that a handler that changes the state does not pass its click to the next screen.
    part.object.add<BtnClick>();
    Button& made = part.object.add<Button>();
    made.size = size;
    return made;
}

Button& textButton(const Sprite& face, std::string text, const TextStyle& style)
{
    // Keeps 12 units free on either side: on a button 160 wide, the text has 136.
    label(face, "Label", std::move(text), {0, 0}, style.within(face.size.x - 2 * textMargin));
    return makeButton(face, face.size);
}

// `dress` outlives the call that made the part, so the callers capture `Ref`s or values in it, not
// local references.
Selectable& makeSelectable(Node part, std::function<void(bool)> dress)
{
    Selectable& made = part.object.add<Selectable>();
    made.dress = std::move(dress);
    made.setSelected(false);
    return made;
}

} // namespace

Button& hotspot(Node parent, std::string name, Vec2 at, Vec2 size)
{
    return makeButton(group(parent, std::move(name), at), size);
}

Button& button(Node parent, std::string name, std::string text, Vec2 at, Vec2 size)
{
    return textButton(panel(parent, std::move(name), at, size, Skin::button), std::move(text), Type::heading.sized(20));
}

Button& primaryButton(Node parent, std::string name, std::string text, Vec2 at, Vec2 size)
{
    // The text grows with the button: a height of 48 gives size 26, and 52 gives 28.
    const TextStyle style = Type::heading.sized(std::round(size.y * 0.54f)).tinted(Palette::ink);
    return textButton(panel(parent, std::move(name), at, size, Skin::primary), std::move(text), style);
}

// The name is `iconName` because a parameter `icon` would hide the function of that name, which is
// called here.
Button& iconButton(Node parent, std::string name, const std::string& iconName, Vec2 at, Vec2 size)
{
    Sprite& face = panel(parent, std::move(name), at, size, Skin::button);
    icon(face, iconName, {0, 0});
    return makeButton(face, size);
}

Button& roundButton(Node parent, std::string name, const std::string& iconName, Vec2 at, float diameter)
{
    Sprite& face = sprite(parent, std::move(name), "round", at, Vec2{diameter});
    icon(face, iconName, {0, 0}, diameter * 0.56f);
    return makeButton(face, face.size);
}

Button& closeButton(Node panel, std::string name)
{
    // The corner is found from the `Sprite` on the panel's own object, so there must be one. In a
    // panel of 420 by 240 the button's middle is at (182, 92), 4 units clear of both edges.
    Button& made = hotspot(panel, std::move(name), panel.object.get<Sprite>()->size / 2.f - 28.f, {48, 48});
    icon(made, "close", {0, 0}, 24, Palette::dim);
    return made;
}

Button& withIcon(Button& button, const std::string& iconName)
{
    // On a button 260 wide, the icon spans -116 to -94, and the text gets 207 units from -89 on.
    // Call this once for a button, as each call narrows the label again.
    constexpr float side = 22, room = side + 7;
    Label& text = *button.object().find("Label")->get<Label>();
    text.size.x -= room;
    text.object().setLocalPosition({room / 2, 0, 0});
    icon(button, iconName, {textMargin + 2 + (side - button.size.x) / 2, 0}, side, text.color);
    return button;
}

Button& withoutHub(Button& button)
{
    button.object().get<BtnClick>()->setEnabled(false);
    return button;
}

Selectable& tab(Node parent, std::string name, std::string text, Vec2 at, float width)
{
    Button& face = hotspot(parent, std::move(name), at, {width, 44});
    const Ref<Label> caption = label(face, "Label", std::move(text), {0, 0}, Type::heading.within(width - 6));
    const Ref<Sprite> line = rectangle(face, "Underline", {0, -18}, {width - 8, 3}, Palette::amber);
    return makeSelectable(face, [caption, line](bool selected) {
        caption->color = selected ? Palette::amber : Palette::dim;
        line->object().setActive(selected);
    });
}

Selectable& row(Node parent, std::string name, Vec2 at, Vec2 size)
{
    const Ref<Sprite> face = panel(parent, std::move(name), at, size);
    makeButton(*face, size);
    return makeSelectable(*face, [face](bool selected) { face->spriteName = selected ? Skin::selected : Skin::plain; });
}

} // namespace kf::content::kit
