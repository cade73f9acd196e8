/*
 * Draws the full-screen cards that wait in a queue and the strip at the top of the screen, and
 * turns touches into button actions. The front of the queue is the overlay in view: its clock
 * alone runs, its buttons alone can be hit, and closing it brings up the next. Layout is worked
 * out in design units and turned into pixels just before use. `advance` and `draw` cope with an
 * empty queue, but `press`, `close`, `buttonArea` and `texts` need an overlay to be up.
 */
#include "desktop/phone/Overlays.h"

#include "content/ui/Kit.h"
#include "engine/platform/Application.h"
#include "engine/render/Canvas.h"

#include <fmt/core.h>

namespace kf::desktop {

namespace {

using namespace content;

// In design units from the middle of the screen.
constexpr Vec2 cardSize{640, 380};
constexpr float titleY = 140;
constexpr Vec2 bodySize{560, 170};
constexpr float statusY = -84;
constexpr Vec2 buttonSize{184, 52};
constexpr float buttonY = -144;
constexpr float gap = 12;
constexpr float cutCorner = 12;

// On a 1280 by 720 screen with one pixel per unit, {0, 140} becomes {640, 500}.
Vec2 toPixel(Vec2 at)
{
    return Vec2(Screen::width, Screen::height) / 2.f + at * UiRoot::pixelsPerUnit();
}

// `at` is the middle of the box, while the result starts from its lower left corner: {184, 52} at
// {0, -144} starts at {-92, -170} before the change to pixels.
Rect area(Vec2 at, Vec2 size)
{
    const Vec2 corner = toPixel(at - size / 2.f);
    return {corner.x, corner.y, size.x * UiRoot::pixelsPerUnit(), size.y * UiRoot::pixelsPerUnit()};
}

void drawPanel(Rect box, Color color)
{
    const float cut = cutCorner * UiRoot::pixelsPerUnit();
    const float left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
    // The bottom right and top left corners are cut. The outline has to stay convex, as the
    // triangles below share its first corner; six corners give four triangles.
    const Vec2 outline[] = {{left, bottom}, {right - cut, bottom}, {right, bottom + cut},
                            {right, top},   {left + cut, top},     {left, top - cut}};
    std::vector<CanvasVertex> fan;
    for (std::size_t i = 2; i < std::size(outline); ++i) {
        for (const Vec2& corner : {outline[0], outline[i - 1], outline[i]})
            fan.push_back({corner, {}, color});
    }
    Canvas::triangles(nullptr, fan);
}

void drawText(const std::string& text, Vec2 pixel, const TextStyle& style)
{
    const float scale = UiRoot::pixelsPerUnit();
    TextBlock block;
    block.set(text, {style.font, int(style.size * scale), style.box * scale, style.box.y > 0});
    block.draw(pixel, style.align, 1, style.color);
}

std::string status(const Overlay& overlay)
{
    // Rounded up, so the count doesn't show 0 while the video plays: at 4.2 s, the 0.8 s left read
    // as 1.
    if (overlay.stillPlaying())
        return fmt::format("Reward in {} s", int(std::ceil(Overlay::videoSeconds - overlay.secondsShown)));
    if (overlay.kind == Overlay::Kind::Rewarded)
        return "Reward earned";
    return overlay.kind == Overlay::Kind::Page ? "A stand-in for the phone's own page"
                                               : "Start the game with --ads off to play without ads";
}

void drawProgress(const Overlay& video)
{
    Rect bar = area({0, statusY + 26}, {bodySize.x, 8});
    Canvas::rectangle(nullptr, bar, Palette::ink);
    // The clamp is needed because the clock runs on after the video's end. At 2 s the bar has 2 /
    // 5 of its 560 units, which is 224.
    bar.width *= clamp01(video.secondsShown / Overlay::videoSeconds);
    Canvas::rectangle(nullptr, bar, video.stillPlaying() ? Palette::teal : Palette::green);
}

void drawCard(const Overlay& overlay)
{
    Canvas::rectangle(nullptr, {0, 0, float(Screen::width), float(Screen::height)}, Palette::ink);
    drawPanel(area({0, 0}, cardSize + 3.f), Palette::line);
    drawPanel(area({0, 0}, cardSize), Palette::panel);
    drawText(overlay.title, toPixel({0, titleY}), Type::title.sized(42).within(bodySize.x));
    Canvas::rectangle(nullptr, area({0, titleY - 30}, {96, 4}), Palette::amber);

    std::string body;
    for (const std::string& line : overlay.lines)
        body += (body.empty() ? "" : "\n") + line;
    drawText(body, toPixel({0, 22}), Type::body.sized(20).within(bodySize.x, bodySize.y - 30));
    if (overlay.kind == Overlay::Kind::Rewarded)
        drawProgress(overlay);
    drawText(status(overlay), toPixel({0, statusY}), Type::caption.sized(15));
}

void drawStrip(const std::string& text, const TextStyle& style)
{
    const float height = kit::bannerHeight * UiRoot::pixelsPerUnit();
    const Rect strip{0, float(Screen::height) - height, float(Screen::width), height};
    Canvas::rectangle(nullptr, strip, Palette::ink);
    drawText(text, strip.centre(), style);
}

} // namespace

void Overlays::show(Overlay overlay)
{
    // It goes last, which `draw` relies on to pick out the button that leads on.
    overlay.buttons.push_back({"HostClose", "CLOSE"});
    queue.push_back(std::move(overlay));
}

void Overlays::advance(float seconds)
{
    if (queue.empty())
        return;
    Overlay& overlay = queue.front();
    const bool wasPlaying = overlay.stillPlaying();
    overlay.secondsShown += seconds;
    // True on the one step that crosses the video's length, so the reward is given once. A
    // rewarded overlay must have `onWatched` set, as it is called without a check.
    if (wasPlaying && !overlay.stillPlaying())
        overlay.onWatched();
}

void Overlays::close()
{
    // The callback runs with its overlay still at the front, so an overlay that it shows lines up
    // behind and survives the pop.
    if (queue.front().onClosed)
        queue.front().onClosed();
    queue.pop_front();
    // A press left over would point into the next overlay's buttons.
    pressed = noButton;
}

void Overlays::press(Vec2 pixel)
{
    pressed = buttonAt(pixel);
}

void Overlays::release(Vec2 pixel)
{
    // Cleared first, so a press serves one release at most. A finger that has slid off its button
    // does nothing.
    const std::size_t index = std::exchange(pressed, noButton);
    if (index == noButton || index != buttonAt(pixel))
        return;
    // An action may show another overlay, since adding to the end of a deque leaves references to
    // its elements valid. It must not close this one, because `close` follows.
    if (const auto& action = queue.front().buttons[index].action)
        action();
    close();
}

Rect Overlays::buttonArea(std::size_t index) const
{
    // Centres the row: three buttons sit at -196, 0 and 196 units, two at -98 and 98.
    const float middle = float(queue.front().buttons.size() - 1) / 2;
    return area({(float(index) - middle) * (buttonSize.x + gap), buttonY}, buttonSize);
}

std::size_t Overlays::buttonAt(Vec2 pixel) const
{
    for (std::size_t i = 0; i < queue.front().buttons.size(); ++i) {
        if (buttonArea(i).contains(pixel))
            return i;
    }
    return noButton;
}

std::vector<std::string> Overlays::texts() const
{
    const Overlay& overlay = queue.front();
    std::vector<std::string> all{overlay.title};
    all.insert(all.end(), overlay.lines.begin(), overlay.lines.end());
    all.push_back(status(overlay));
    for (const Overlay::Button& button : overlay.buttons)
        all.push_back(button.text);
    return all;
}

void Overlays::draw() const
{
    const Overlay* overlay = current();
    if (!overlay) {
        if (!notice.empty())
            drawStrip(notice, Type::body.tinted(Palette::amber));
        else if (bannerShown)
            drawStrip("PLACEHOLDER AD", Type::caption);
        return;
    }
    drawCard(*overlay);
    for (std::size_t i = 0; i < overlay->buttons.size(); ++i) {
        // CLOSE turns amber once no video is playing, which for pages and interstitials is from
        // the start.
        const bool wayForward = i + 1 == overlay->buttons.size() && !overlay->stillPlaying();
        const Color shade(Vec3(i == pressed ? 0.75f : 1), 1);
        drawPanel(buttonArea(i), (wayForward ? Palette::amber : Palette::line) * shade);
        drawText(overlay->buttons[i].text, buttonArea(i).centre(),
                 Type::heading.tinted(wayForward ? Palette::ink : Palette::text).within(buttonSize.x - 2 * gap));
    }
}

} // namespace kf::desktop
