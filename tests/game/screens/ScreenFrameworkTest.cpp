/*
 * Tests what the game's screens share: clicks routed by game state, dialogs that lead back to the
 * earlier state, the toast message, and the components that fit textures and scroll views to the
 * screen. The fixture sets the screen size before it builds the root, and that size decides many
 * of the numbers expected further down. Clicks and dialogs both work through the one state in
 * GameR.
 */
#include "content/ui/Kit.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/WidgetEvents.h"
#include "game/core/GameR.h"
#include "game/core/Tags.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Dialog.h"
#include "game/ui/framework/LayoutFixUps.h"
#include "game/ui/framework/ShowMessage.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace kf {
namespace {

namespace kit = content::kit;
using testing::ElementsAre;

// Makes open and close public, so that a test can call them directly.
struct PlainDialog : Dialog {
    explicit PlainDialog(GameState state) : Dialog(state) { }
    using Dialog::close;
    using Dialog::open;
};

class ScreenFrameworkTest : public EngineTest {
protected:
    /// Twice the design size across, and three times up.
    ScreenFrameworkTest()
    {
        // The design size is 800 by 480, so lengths grow by 2 across and by 3 upwards.
        Screen::width = 1600;
        Screen::height = 1440;
        build([this] { ui = kit::screenRoot(); });
    }

    PlainDialog& dialog(GameState state)
    {
        PlainDialog& made = ui->add<PlainDialog>(state);
        made.root = kit::dialog(ui, "Dialog", "", {100, 100}).root;
        return made;
    }

    Ref<Object> ui;
};

TEST_F(ScreenFrameworkTest, HubHandsAClickToTheLivingScreensOfTheStateItFound)
{
    std::vector<std::string> calls;
    Component& store = Object::create("Store").add<Blocker>();
    // The first click finds MAP. Its first handler changes the state to WEAPON, yet the second MAP
    // handler still runs and the WEAPON one does not. The second click finds WEAPON, whose handler
    // went with the store, so nothing is added.
    BtnClick::route(GameState::MAP, store, [&] {
        calls.push_back("common " + BtnClick::btnname);
        GameR::SetGameState(GameState::WEAPON);
    });
    BtnClick::route(GameState::MAP, store, [&] { calls.push_back("map"); });
    BtnClick::route(GameState::WEAPON, store, [&] { calls.push_back("weapon"); });
    Object& button = kit::button(ui, "Tab", "", {0, 0}).object();

    GameR::SetGameState(GameState::MAP);
    button.send(WidgetEvents::Click);
    store.destroy();
    frames(1);
    button.send(WidgetEvents::Click);
    EXPECT_THAT(calls, ElementsAre("common Tab", "map"));
}

TEST_F(ScreenFrameworkTest, DialogsLeadBackToTheScreenInWhateverOrderTheyOpenAndClose)
{
    PlainDialog& offer = dialog(GameState::WPRECOMMEND);
    PlainDialog& reward = dialog(GameState::GETMSG);
    GameR::SetGameState(GameState::MAP);

    // Opening an open dialog again must not make WPRECOMMEND the state to go back to. Closing
    // offer beneath reward leaves GETMSG in place, and reward then has to lead to MAP, not to the
    // closed offer.
    offer.open();
    offer.open();
    reward.open();
    offer.close();
    EXPECT_EQ(GameR::gameState, GameState::GETMSG);
    reward.close();
    EXPECT_EQ(GameR::gameState, GameState::MAP);

    // Here offer is opened again on top of reward, so closing it shows GETMSG, and closing reward
    // skips offer's first opening.
    offer.open();
    reward.open();
    offer.open();
    offer.close();
    EXPECT_EQ(GameR::gameState, GameState::GETMSG);
    reward.close();
    EXPECT_EQ(GameR::gameState, GameState::MAP);
}

TEST_F(ScreenFrameworkTest, ASecondToastDoesNotPutOffTheFirstFadeOut)
{
    ShowMessage& toast = *ShowMessage::msg;
    const float& opacity = toast.msgPanel->get<Panel>()->alpha;
    // The fade starts 2 seconds after the first message and takes 1 second. The second message,
    // shown at 1 second, changes only the text: at 1.9 the opacity is 1, at 2.5 about a half, at
    // 3.1 zero.
    toast.showMsg("first");
    seconds(1);
    toast.showMsg("second");
    seconds(0.9f);
    EXPECT_EQ(opacity, 1);
    EXPECT_EQ(toast.guiText->text, "second");
    seconds(0.6f);
    EXPECT_NEAR(opacity, 0.5f, 0.05f);
    seconds(0.6f);
    EXPECT_EQ(opacity, 0);

    toast.showMsg("third");
    toast.HideMsg();
    EXPECT_FALSE(toast.guiText->running());
}

TEST_F(ScreenFrameworkTest, TaggedScreenTexturesAreScaledToTheScreen)
{
    // Places grow by 2 and 3. So does Bar's size, but Square takes 2 both ways and stays square.
    // ArmUp takes 2 for its height, and its width of 0.1 ends as 1, not 0.2.
    const struct {
        const char* name;
        Rect designed, scaled;
    } cases[] = {{"Bar", {10, 10, 20, 5}, {20, 30, 40, 15}},
                 {"Square", {10, 10, 20, 20}, {20, 30, 40, 40}},
                 {"ArmUp", {0, 0, 0.1f, 5}, {0, 0, 1, 10}}};
    for (const auto& each : cases) {
        Object& object = Object::create(each.name);
        object.setTag(Tags::GUI);
        ScreenTexture& texture = object.add<ScreenTexture>();
        texture.pixels = each.designed;
        build(kit::screenRoot);
        EXPECT_EQ(texture.pixels, each.scaled) << each.name;
    }
}

TEST_F(ScreenFrameworkTest, FixUpsStretchTheClipButLeaveTheContentInPlace)
{
    const auto clipped = [this]() -> Object& { return *kit::scrollView(ui, "List", {0, 0}, {100, 50}).parent(); };
    Object& stretched = clipped();
    stretched.setLocalScale({2, 4, 1});
    Object& content = *stretched.children().front();
    content.setLocalPosition({5, 5, 0});
    // Taken while the clip is still stretched. The fix-up moves the scale of 2 and 4 into the clip
    // range, 100 by 50 becoming 200 by 200, and the content must not move or change size on the
    // screen by that.
    const Pose before = content.pose();
    stretched.add<SubPanelPosition>();
    Object& unclipped = clipped();
    unclipped.setLocalScale({2, 4, 1});
    unclipped.add<SubPanelPosition2>();

    Object& screenSized = clipped();
    // The screen's own factors apply here, so 100 by 50 becomes 200 by 150.
    screenSized.add<SubPanelPosition3>();
    Object& offset = clipped();
    offset.add<ScrollViewPanel>().tTran = kit::group(ui, "Mark", {30, -20});
    seconds(1.1f);

    EXPECT_EQ(stretched.localScale(), Vec3(1));
    EXPECT_EQ(stretched.get<Panel>()->clipRange, Vec4(0, 0, 200, 200));
    EXPECT_EQ(content.position(), before.position);
    EXPECT_EQ(content.pose().scale, before.scale);
    EXPECT_EQ(unclipped.localScale(), Vec3(1));
    EXPECT_EQ(unclipped.get<Panel>()->clipRange, Vec4(0, 0, 100, 50));
    EXPECT_EQ(screenSized.get<Panel>()->clipRange, Vec4(0, 0, 200, 150));
    EXPECT_EQ(offset.get<Panel>()->clipRange, Vec4(0, 0, 200, 150));
    EXPECT_EQ(offset.get<Panel>()->clipOffset, Vec2(30, -20));
}

} // namespace
} // namespace kf
