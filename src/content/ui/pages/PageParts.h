#pragma once

#include "content/ui/Kit.h"
#include "content/ui/pages/Box.h"

/// What the pages of the tabbed and the missions set are made of, beyond the kit.
namespace kf::content::page {

/// The three bands of a page, which lie where the store's do.
struct Frame {
    Frame();

    Box header, body, footer;
    /// The end of the footer, which `footer` leaves free, for the amber button.
    Box forward;
};

/// A panel, and the room inside it.
struct Card {
    Object& face;
    Box inside;
};
Card card(kit::Node parent, std::string name, Box box, float margin = 14, const char* skin = kit::Skin::plain);
/// The same on the face of a button that turns amber while it is selected.
Card choice(kit::Node parent, std::string name, Box box, float margin = 8);

/// Text that fits in `box`, and begins or ends at its edge as the style's alignment says.
Label& text(kit::Node parent, std::string name, std::string words, Box box, const TextStyle& style);
/// The same over several lines.
Label& paragraph(kit::Node parent, std::string words, Box box, const TextStyle& style = Type::caption.sized(15));
/// A line of advice on a dark strip.
Object& hint(kit::Node parent, const std::string& icon, std::string words, Box box);
/// The same for a line of a briefing. Returns its text.
Label& task(kit::Node parent, const std::string& icon, Box box);
/// A bar whose empty part shows on a dark panel.
Slider& progressBar(kit::Node parent, Box box);
/// A coin and the returned amount, around the middle of `box`.
Label& priceTag(kit::Node parent, std::string name, Box box);
/// A lit stand with a sprite on it in the shape of the gun pictures.
Sprite& gunStand(kit::Node parent, std::string name, Box box);
/// A panel frame without a face.
Sprite& outline(kit::Node parent, std::string name, Box box, Color color);
Button& backButton(kit::Node parent, std::string name, Box& header);

/// Keeps the part shown exactly while `condition` holds.
void showWhile(kit::Node part, std::function<bool()> condition);

/// Binds the buttons below `root` that have no handler yet.
void bindButtons(kit::Node root, const std::function<void()>& response);
template <class Screen>
void bindButtons(kit::Node root, Screen& screen, void (Screen::*response)())
{
    bindButtons(root, [&screen, response] { (screen.*response)(); });
}

/// A dialog with its component, and the room under its title.
template <class Screen>
struct Sheet {
    Sheet(Object& screens, const char* name, const char* title, Vec2 size, void (Screen::*response)())
        : screen(screens.add<Screen>()),
          face(kit::makeDialog(kit::group(screens, name), title, size)),
          inside(Box::of(size).inset(20)),
          response(response)
    {
        screen.root = face.parent();
        inside.top -= 48;
    }

    /// Adds the amber button along the bottom.
    void confirm(const char* name, const char* words)
    {
        kit::primaryButton(face, name, words, inside.cutBottom(52).at(), {200, 52});
        inside.bottom += 6;
    }

    void bind() const { bindButtons(face, screen, response); }

    Screen& screen;
    Object& face;
    Box inside;
    void (Screen::*response)();
};

} // namespace kf::content::page
