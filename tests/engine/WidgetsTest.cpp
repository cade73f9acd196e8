/*
 * Feeds fingers, mouse, wheel, keys and text to small trees of widgets and checks how they
 * respond. Tests hang widgets under one root and give positions in its units, counted from the
 * middle of the screen. The down(), move() and up() helpers each run a frame, so that widgets have
 * reacted before the next step. Buttons made by button() also carry a Recorder, which writes
 * presses and clicks in order to the fixture's events. Further tests cover dialogs, text layout,
 * fades and screen shapes.
 */
#include "engine/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextEntry.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/UiRoot.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace kf {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct Recorder : Component {
    explicit Recorder(Events& events)
    {
        listen(WidgetEvents::Press,
               [&, this](bool down) { events.push_back(object().name + (down ? " down" : " up")); });
        // The button is asked for while the click is being handled; once input is over,
        // currentButton() is empty again.
        listen(WidgetEvents::Click, [&] { events.push_back(Widgets::currentButton()->name + " click"); });
    }
};

class WidgetsTest : public EngineTest {
protected:
    // The root is a member with an initializer, so it exists by the time this body runs.
    WidgetsTest() { UiRoot::setUp(root); }

    template <class T>
    static T& widget(Object& parent, std::string name, Vec2 at, Vec2 size)
    {
        Object& object = parent.addChild(std::move(name));
        object.setLocalPosition({at, 0});
        T& made = object.add<T>();
        made.size = size;
        return made;
    }

    Object& button(Object& parent, std::string name, Vec2 at)
    {
        Object& object = widget<Button>(parent, std::move(name), at, {100, 50}).object();
        object.add<Recorder>(events);
        return object;
    }

    // The root's pose turns the test's units into the world positions that the feed is given. The
    // frame at the end keeps each step apart from the next.
    void down(Vec2 at, int finger = 0) { InputFeed::fingerDown(finger, root.pose().point({at, 0})), frames(1); }
    void move(Vec2 to, int finger = 0) { InputFeed::fingerMove(finger, root.pose().point({to, 0})), frames(1); }
    void up(int finger = 0) { InputFeed::fingerUp(finger), frames(1); }
    void tap(Vec2 at) { down(at), up(); }

    static Events reachableNames()
    {
        Events names;
        for (const Widgets::Reachable& each : Widgets::reachable())
            names.push_back(each.object->name);
        return names;
    }

    Object& root = Object::create("UI");
    Events events;
};

TEST_F(WidgetsTest, EachFingerKeepsItsOwnerAndClicksOnlyWhereItWentDown)
{
    button(root, "A", {-100, 0});
    button(root, "B", {100, 0});
    down({-100, 0}, 0);
    down({100, 0}, 1);
    // Finger 0 slides from A onto B and lifts there. A still gets its release but no click, and B
    // hears only from finger 1.
    move({100, 0}, 0);
    up(0);
    up(1);
    EXPECT_THAT(events, ElementsAre("A down", "B down", "A up", "B up", "B click"));
    EXPECT_FALSE(Widgets::currentButton());
}

TEST_F(WidgetsTest, AClickRunsTheButtonsOwnResponseAndThenEachListenerAdded)
{
    Button& both = *button(root, "A", {0, 0}).get<Button>();
    both.onClick = [&] { events.push_back("own"); };
    both.addListener([&] { events.push_back("first"); });
    both.addListener([&] { events.push_back("second"); });
    tap({0, 0});
    // The release is reported first, then the button's own response, then the listeners as added;
    // the click message comes last.
    EXPECT_THAT(events, ElementsAre("A down", "A up", "own", "first", "second", "A click"));
}

TEST_F(WidgetsTest, ReleaseReachesAHiddenButtonAndNeitherThatNorACancelClicks)
{
    Object& fire = button(root, "Fire", {0, 0});
    down({0, 0});
    // A cancelled finger releases the button just as a lifted one does, but without a click.
    InputFeed::fingerCancel(0);
    frames(1);
    down({0, 0});
    // Hidden while held down, the button must still hear the release, or it would stay pressed.
    fire.setActive(false);
    up();
    EXPECT_THAT(events, ElementsAre("Fire down", "Fire up", "Fire down", "Fire up"));
}

TEST_F(WidgetsTest, TheDialogShownLastBlocksAllBeneathIt)
{
    const auto dialog = [this](const std::string& name) -> Object& {
        Object& object = widget<Blocker>(root, name, {0, 0}, UiRoot::screenSize()).object();
        // Both dialogs have the same depth, so only the order in which they were shown decides
        // between them.
        object.add<Panel>().depth = 1;
        button(object, name + "Close", {0, 0});
        return object;
    };
    Object& first = dialog("First");
    dialog("Second");
    button(root, "Beneath", {200, 0});
    EXPECT_THAT(reachableNames(), ElementsAre("SecondClose"));
    first.setActive(false);
    // Showing the first dialog again moves it in front of the second.
    first.setActive(true);
    EXPECT_THAT(reachableNames(), ElementsAre("FirstClose"));
    tap({200, 0});
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndReportsOnlyRealChanges)
{
    Slider& slider = widget<Slider>(root, "Slider", {0, 0}, {200, 8});
    slider.draggable = true;
    std::vector<float> reported;
    slider.onChange = [&] { reported.push_back(slider.value()); };
    // Limited to 0, which is no change, so nothing is reported.
    slider.setValue(-3);
    // The bar runs from -100 to 100, so x = 50 gives 150 / 200 = 0.75. The press lies outside the
    // bar's height of 8 and still counts.
    down({50, 15});
    // Past the right end the value stops at 1, even with the finger far above the bar. The next
    // move and the last setValue() leave it at 1 and add no report.
    move({150, 90});
    move({190, 90});
    up();
    slider.setValue(1);
    EXPECT_THAT(reported, ElementsAre(testing::FloatNear(0.75f, 0.001f), 1));
}

TEST_F(WidgetsTest, DraggingAListScrollsItToItsEndInsteadOfClicking)
{
    ScrollView& view = widget<ScrollView>(root, "List", {0, 0}, {100, 100});
    // The clip range is centred, so y from -50 to 50 is visible. A and part of B lie inside; C
    // starts at -70, below the edge.
    view.object().add<Panel>().clipRange = {0, 0, 100, 100};
    view.content = view.object().addChild("Content");
    button(*view.content, "A", {0, 25});
    button(*view.content, "B", {0, -35});
    button(*view.content, "C", {0, -95});
    EXPECT_THAT(reachableNames(), ElementsAre("A", "B"));

    down({0, -35});
    // Dragging by 30 units turns the press into a scroll, so B gets its release but no click.
    move({0, -5});
    up();
    EXPECT_THAT(events, ElementsAre("B down", "B up"));
    // The wheel acts on what lies under the mouse, so the mouse is placed over the list first.
    InputFeed::mouse(Vec2(view.object().position()), {0, 0});
    InputFeed::wheel(-20);
    frames(1);
    // The buttons reach from 50 down to -120, 170 units in all. With 100 visible, the list can
    // scroll by 70, and the large turn of the wheel stops there.
    EXPECT_NEAR(view.content->localPosition().y, 70, 0.01f);
    EXPECT_THAT(reachableNames(), ElementsAre("B", "C"));
    view.resetPosition();
    EXPECT_THAT(reachableNames(), ElementsAre("A", "B"));
}

TEST_F(WidgetsTest, TextStaysInsideItsBox)
{
    Label& label = widget<Label>(root, "Label", {0, 0}, {0, 0});
    label.text = "one two three";
    const Vec2 oneLine = label.textSize();
    label.text = "one two three\r\nfour";
    // The second line is the shorter one, and the carriage return must add no width.
    EXPECT_EQ(label.textSize().x, oneLine.x);
    EXPECT_GT(label.textSize().y, 2 * oneLine.y);

    for (const bool wrap : {false, true}) {
        label.text = "A sentence that is far too long for the room it has";
        label.size = {150, 40};
        label.wrap = wrap;
        EXPECT_LE(label.textSize().x, 150);
        EXPECT_LE(label.textSize().y, 40);
        // With wrapping the sentence takes several lines; without it, it must fit the width on a
        // single line.
        EXPECT_EQ(label.textSize().y > oneLine.y, wrap);
    }
}

TEST_F(WidgetsTest, FadesRunWhileTimeStandsStillAndHideWhatIsBelow)
{
    Panel& panel = widget<Panel>(root, "Toast", {0, 0}, {0, 0});
    widget<Label>(panel.object(), "Label", {0, 0}, {0, 0}).text = "Hello";
    TweenAlpha& fade = panel.object().add<TweenAlpha>();
    fade.duration = 1;
    fade.ease = Tween::Ease::Linear;
    Time::setScale(0);
    fade.replay();
    seconds(0.5f);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f);
    EXPECT_THAT(Widgets::visibleTexts(), ElementsAre("Hello"));
    fade.playReverse();
    // The fade stands halfway, so going back takes 0.5 seconds; 0.6 leaves a margin. At zero alpha
    // the panel's child label no longer counts as visible.
    seconds(0.6f);
    EXPECT_TRUE(Widgets::visibleTexts().empty());
}

TEST_F(WidgetsTest, EntryTakesTextOnlyWhileItHasTheFocus)
{
    TextEntry& entry = widget<TextEntry>(root, "Entry", {0, 0}, {100, 44});
    entry.label = widget<Label>(entry.object(), "Label", {0, 0}, {0, 0});
    entry.maxLength = 3;
    const auto type = [this](std::string_view text) { InputFeed::text(text), frames(1); };
    type("9");
    tap({0, 0});
    // Cut to "123" by the maximum length; Backspace then leaves "12".
    type("1234");
    // No frame runs here, so the key is handled in the same frame in which the next tap lands
    // outside the entry, and must still take effect.
    InputFeed::key(Key::Backspace, true);
    tap({300, 0});
    type("5");
    EXPECT_EQ(entry.label->text, "12");
}

TEST_F(WidgetsTest, EventTriggerHearsDragsInPixels)
{
    EventTrigger& trigger = widget<Blocker>(root, "Pad", {0, 0}, {100, 100}).object().add<EventTrigger>();
    Vec2 moved{0};
    int ends = 0;
    trigger.add(EventTrigger::Type::Drag, [&](Vec2 delta) { moved += delta; });
    trigger.add(EventTrigger::Type::EndDrag, [&](Vec2) { ++ends; });
    // A tap without movement is no drag, so the single EndDrag counted below comes from the second
    // touch.
    tap({0, 0});
    down({0, 0});
    move({200, 0});
    up();
    EXPECT_EQ(moved, Vec2(200 * UiRoot::pixelsPerUnit(), 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, ImmediateButtonCountsFromTheTopAndCoversWidgets)
{
    struct Overlay : Component {
        int clicks = 0;
        // Here y counts down from the top of the screen, whereas widgets count up from the middle.
        // The tap at 200 therefore hits this band and the tap at -200 misses it.
        void onGui() override { clicks += Gui::button({0, 0, float(Screen::width), 200}, nullptr); }
    };
    const Overlay& overlay = root.add<Overlay>();
    button(root, "Beneath", {0, 200});
    frames(1);
    tap({0, 200});
    tap({0, -200});
    EXPECT_EQ(overlay.clicks, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetsTest, TheDesignAreaFitsScreensOfEveryShape)
{
    // The area of 800 by 480 units has to fit whole. At 1024 by 768 the width decides: 1.28 pixels
    // per unit, so 600 units high. At 2520 by 1080 the height decides: 2.25 pixels per unit, so
    // 1120 units wide.
    for (const auto& [pixels, units] : {std::pair<Vec2, Vec2>{{1024, 768}, {800, 600}}, {{2520, 1080}, {1120, 480}}}) {
        Screen::width = int(pixels.x);
        Screen::height = int(pixels.y);
        EXPECT_NEAR(glm::distance(UiRoot::anchored(Anchor::topRight), units / 2.f), 0, 0.01f);
    }
}

TEST_F(WidgetsTest, AMissingSpriteDrawsNothing)
{
    widget<Sprite>(root, "Sprite", {0, 0}, {10, 10}).spriteName = "NULL";
    EXPECT_EQ(Sprite::naturalSize("NULL"), Vec2(0));
    // Has no check of its own: the test passes if drawing gets through with a sprite name that
    // matches nothing.
    Widgets::draw();
}

} // namespace
} // namespace kf
