/*
 * Builds the overlays of the menu's guided tour, one for each entry of `GuideMenu::hints`. An
 * overlay darkens the screen around a button of the store, frames that button, and points at it
 * with a moving arrow and a note. The overlays are grouped by guide and start hidden, and
 * `GuideMenu` receives their root at the end. They are measured from the real buttons, so the
 * store has to be built and laid out first.
 */
#include "content/ui/store/StoreLayout.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Tween.h"
#include "game/ui/menu/store/GuideMenu.h"
#include "game/ui/menu/store/Store.h"

#include <fmt/core.h>

namespace kf::content {

using namespace kit;

namespace {

/// In the order of `GuideMenu::hints`.
constexpr const char* texts[] = {"Welcome! Let's gear you up. Open DEFENSE.",
                                 "Take a medical kit. This one is on us.",
                                 "Upgrade your armor to take less damage.",
                                 "Now for your guns. Open WEAPONS.",
                                 "Pick your Deagle.",
                                 "Stock up on clips. These are on us too.",
                                 "You are ready. Open MAPS.",
                                 "Choose your first map.",
                                 "Start the level. Good hunting!"};
// The text is looked up by the hint's index, so a hint added without a text must not compile. The
// order still has to be kept by hand.
static_assert(std::size(texts) == std::size(GuideMenu::hints));

/// Darkens the screen around a hole, without drawing any pixel twice.
void darkenAround(Object& hint, Vec2 low, Vec2 high)
{
    const Vec2 edge = UiRoot::screenSize() / 2.f;
    const auto darken = [&](Vec2 from, Vec2 to) {
        rectangle(hint, "Shade", (from + to) / 2.f, to - from, faded(Palette::ink, 0.66f));
    };
    // Two bands over the full width lie below and above the hole, and the other two fill only its
    // height at the left and right.
    darken(-edge, {edge.x, low.y});
    darken({-edge.x, high.y}, edge);
    darken({-edge.x, low.y}, {low.x, high.y});
    darken({high.x, low.y}, {edge.x, high.y});
}

// Returns the direction from the hole towards the note: left for a button in the footer, down for
// one in the header. In between, it is right for buttons near the left edge and up for the rest.
Vec2 sideWithRoom(Vec2 at)
{
    const StoreFrame frame;
    if (at.y < frame.bottom)
        return {-1, 0};
    if (at.y > frame.top)
        return {0, -1};
    return at.x < frame.left / 2 ? Vec2{1, 0} : Vec2{0, 1};
}

/// An arrow beside the hole, and the text behind the arrow.
void explain(Object& hint, std::size_t number, Vec2 at, Vec2 size)
{
    constexpr Vec2 plate{360, 62};
    constexpr float arrowRoom = 44;
    const Vec2 away = sideWithRoom(at);

    Sprite& arrow = icon(hint, "left", {0, 0}, 32, Palette::amber);
    // The icon points left, which is correct when the note is to the right. Otherwise it turns
    // back towards the hole: by 180 degrees for a note on the left, by 90 for one above, by -90
    // for one below.
    arrow.object().setLocalEuler({0, 0, away.x < 0 ? 180 : 90 * away.y});
    TweenPosition& nudge = arrow.object().add<TweenPosition>();
    nudge.from = at + away * (size / 2.f + 16.f);
    nudge.to = nudge.from + away * 10.f;
    nudge.duration = 0.45f;
    nudge.ease = Tween::Ease::Linear;
    nudge.pingPong = true;
    nudge.replay();

    // Keeps the whole note on the screen, at least 12 units from its edges, even if that moves it
    // out of line with the arrow.
    const Vec2 reach = (UiRoot::screenSize() - plate) / 2.f - 12.f;
    const Vec2 place = glm::clamp(at + away * ((size + plate) / 2.f + arrowRoom), -reach, reach);
    Sprite& note = panel(hint, "Note", place, plate, Skin::selected);
    label(note, "Step", fmt::format("STEP {} OF {}", number + 1, std::size(texts)), {0, 15},
          Type::caption.sized(12).tinted(Palette::amber));
    label(note, "Text", texts[number], {0, -8}, Type::body.sized(17).within(plate.x - 28));
}

void spotlight(Object& hint, std::size_t number, const Object& target)
{
    // Turns the distance between the two world positions into design units around the hint. It is
    // read once, so a button that moves later leaves its hole behind.
    const Vec2 at = Vec2(target.position() - hint.position()) / UiRoot::pixelsPerUnit();
    const Vec2 size = target.get<Button>()->size;
    darkenAround(hint, at - size / 2.f, at + size / 2.f);
    panel(hotspot(hint, target.name, at, size), "Frame", {0, 0}, size + 4.f, "frame");
    explain(hint, number, at, size);
}

} // namespace

void addMenuTutorial(Store& store)
{
    Object& root = hidden(group(store.object(), "GuideMenu"));
    // A reward that arrives meanwhile opens its dialog in front, where it can be closed.
    raise(root, Depth::dialog);
    root.add<Blocker>().size = UiRoot::screenSize();
    for (std::size_t number = 0; number < std::size(texts); ++number) {
        const GuideMenu::Hint& hint = GuideMenu::hints[number];
        const std::string stepName = "guide" + toText(hint.guide);
        // The hint with index 0 creates the group of its guide, and later ones look it up. It must
        // therefore come first in the table, or the lookup finds nothing to dereference.
        Object& step = hint.index == 0 ? hidden(group(root, stepName)) : *root.find(stepName);
        // A hint with a pointer gets its own hidden child, named after its button, so that steps
        // within a guide can be switched one by one. Others draw straight into the guide's group.
        Object& shown = hint.hasPointer() ? hidden(group(step, std::string(hint.button))) : step;
        // The button must already exist below `storeObj` under exactly this name, because the
        // result is dereferenced without a check.
        spotlight(shown, number, *store.storeObj->findBelow(hint.button));
    }
    store.object().add<GuideMenu>().root = root;
}

} // namespace kf::content
