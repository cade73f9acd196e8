/*
 * Edits the text of a child label while it has focus. A click gives focus; each frame then applies
 * Backspace before the typed characters and tests for loss of focus last, so what is typed in the
 * same frame as Return still lands. The caret is placed from the label's measured text.
 */
#include "engine/widgets/TextEntry.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetEvents.h"

#include <algorithm>

namespace kf {

TextEntry::TextEntry()
{
    listen(WidgetEvents::Click, [this] { focused = true; });
}

bool TextEntry::losesFocus() const
{
    return Input::pressed(Key::Return) || std::ranges::any_of(Input::touches(), [this](const Touch& touch) {
               return touch.phase == TouchPhase::Began && !covers(touch.position);
           });
}

void TextEntry::onFrame()
{
    if (!focused)
        return;
    std::string& text = label->text;
    // The text is plain ASCII, so removing one byte removes one whole character.
    if (Input::pressed(Key::Backspace) && !text.empty())
        text.pop_back();
    for (const char typed : Input::typedText()) {
        if (typed >= ' ' && typed <= '~' && text.size() < maxLength)
            text += typed;
    }
    focused = !losesFocus();
}

void TextEntry::draw(const Backdrop& backdrop)
{
    constexpr float caretWidth = 2;
    // The caret blinks in real time: in each second it shows for the first 0.6 and is hidden for
    // the other 0.4.
    if (!focused || std::fmod(Time::real(), 1.f) > 0.6f)
        return;
    const Vec2 end = Vec2(label->object().localPosition()) + Vec2(label->textSize().x + caretWidth, 0);
    const Vec2 low = drawnAt(end - Vec2(0, label->fontSize / 2), backdrop);
    const Vec2 high = drawnAt(end + Vec2(caretWidth, label->fontSize / 2), backdrop);
    Canvas::rectangle(nullptr, {low.x, low.y, high.x - low.x, high.y - low.y}, label->color * backdrop.tint);
}

} // namespace kf
