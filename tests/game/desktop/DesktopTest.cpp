/*
 * Drives the game through a keyboard and mouse, through command line flags, through text commands
 * and through taps on its buttons, and checks the state that results. The key and mouse tests send
 * events to a KeysAndMouse object that is updated just before each frame of the game. The other
 * tests use the plain GameTest fixture under two further names and call launch themselves where
 * they need a running game.
 */
#include "desktop/KeysAndMouse.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Slider.h"
#include "game/core/Tags.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "support/GameTest.h"

namespace kf {

namespace {

class KeysAndMousePlay : public GameTest {
protected:
    void SetUp() override
    {
        launch();
        // The controls are built on the game's host, so launch has to come first. Until then the
        // optional is empty, and runFrame must not be called.
        controls.emplace(game->host);
    }

    void runFrame() override
    {
        // The controls go first, so that an event a test has just sent is in place when the game's
        // own frame runs.
        controls->update();
        GameTest::runFrame();
    }

    /// On the prison's yard, with the weapon ready.
    void enterYard()
    {
        // Chosen before enterMatch, so that the match starts with this level selected.
        GangsterManagerS::curSelectLevel = 2;
        enterMatch();
        seconds(2.5f);
    }

    // Holds the key for the given time and lets another 0.1 s pass after the release, so that a
    // second press of the same key is a press of its own and the checks that follow see the
    // result.
    void press(Key key, float duration = 0.1f)
    {
        controls->key(key, true);
        seconds(duration);
        controls->key(key, false);
        seconds(0.1f);
    }

    // Both look their object up by tag at each call and return a copy, so a stored result is a
    // snapshot that later movement does not alter.
    static Vec3 place() { return Object::findWithTag(Tags::Player)->position(); }
    static Vec3 view() { return Object::findWithTag(Tags::FPSCamera)->euler(); }

    std::optional<desktop::KeysAndMouse> controls;
};

TEST_F(KeysAndMousePlay, TheMouseIsAFingerInMenusAndCapturedInPlay)
{
    // The pointer has to be over the button before the press, because a key event carries no
    // position. The second argument is the movement, zero here.
    controls->mouseMoved(game->locate("Set").value(), Vec2(0));
    press(Key::MouseLeft);
    EXPECT_EQ(GameR::gameState, GameState::SET);
    EXPECT_FALSE(controls->captured());

    enterYard();
    EXPECT_TRUE(controls->captured());
    press(Key::Escape);
    // After this wait the mouse must be free, yet the state is compared with PAUSE only after the
    // second Escape.
    seconds(4);
    EXPECT_FALSE(controls->captured());
    press(Key::Escape);
    EXPECT_EQ(GameR::gameState, GameState::PAUSE);
    EXPECT_FALSE(controls->captured());
    EXPECT_EQ(GameR::sensitivityValue, 0.5f) << "back from the ad, the looking finger must not land on a slider";
}

TEST_F(KeysAndMousePlay, WalkingLookingAndFiringWorkAtOnceAndNothingDrifts)
{
    enterYard();
    const Vec3 start = place(), startView = view();
    controls->key(Key::W, true);
    controls->key(Key::MouseLeft, true);
    // Thirty frames with a movement of 10 each add up to the 300 in the expected turn below.
    for (int i = 0; i < 30; ++i) {
        controls->mouseMoved({}, {10, 0});
        frames(1);
    }
    // Neither W nor the left button gets a release of its own, so the second half of the test
    // rests on this call dropping both.
    controls->letGo();
    seconds(1);
    EXPECT_GT(horizontalDistance(place(), start), 1);
    // 300 * 0.18 * 0.5 is 27 and 60 * 0.0167 is 1.002, so the view must have turned by about 27.05
    // degrees, give or take 1. The difference goes through deltaAngle because a yaw can wrap
    // round.
    EXPECT_NEAR(deltaAngle(startView.y, view().y), 300 * 0.18f * 0.5f * 60 * 0.0167f, 1);
    EXPECT_GT(profile().shootCount, 0);

    // A second has passed since everything was let go. A change in place, view or shots from here
    // on would mean that some input is still held.
    const Vec3 rest = place(), restView = view();
    const int shots = profile().shootCount;
    seconds(2);
    EXPECT_LT(glm::distance(place(), rest), 0.01f);
    EXPECT_LT(std::abs(deltaAngle(restView.y, view().y)), 0.01f);
    EXPECT_EQ(profile().shootCount, shots);
}

TEST_F(KeysAndMousePlay, KeysPressTheDisplaysButtonsAndTheWheelZoomsTheScope)
{
    // The gun is made active and equipped before the match is entered, so that the player goes in
    // with it.
    GameR::weaponManager->SetGunActive(GUNS::AWP);
    GameR::weaponManager->EquipeGun(GUNS::AWP);
    enterYard();
    press(Key::MouseRight);
    seconds(1);
    const float scoped = Camera::main()->fieldOfView;
    EXPECT_LT(scoped, 45);

    controls->key(Key::W, true);
    frames(5);
    controls->wheel(2);
    frames(5);
    // Taken five frames after the wheel has turned, so the distance below counts only the walking
    // done after that.
    const Vec3 start = place();
    seconds(1);
    // The two steps of the wheel must narrow the view by 37 * 0.25 = 9.25 from whatever the scope
    // gave.
    EXPECT_NEAR(Camera::main()->fieldOfView, scoped - 37 * 0.25f, 1);
    EXPECT_GT(horizontalDistance(place(), start), 1) << "the wheel's finger must not knock the joystick loose";
    controls->key(Key::W, false);

    // Nothing is reset between these presses: Q acts on the AWP equipped above, and G on the gun
    // that Q selected.
    press(Key::Q);
    EXPECT_EQ(profile().curSelectedGun, GUNS::M16);
    press(Key::G);
    EXPECT_EQ(profile().curSelectedGun, GUNS::BOMB);
    press(Key::Tab);
    EXPECT_EQ(GameR::gameState, GameState::WPRECOMMEND);
}

using Programs = GameTest;

TEST_F(Programs, ABadFlagIsRefusedInOneLine)
{
    // The first word of each case is the one that the refusal has to name. The last case gives
    // --seed a plain number and must still be refused for Program::Game.
    const std::vector<std::string> cases[] = {
        {"--bogus"}, {"--menu", "grid"}, {"--size", "12"}, {"--size", "9x9"}, {"--seed", "1"}};
    for (const auto& flags : cases) {
        try {
            desktop::Options::parse(desktop::Program::Game, flags);
            // Reached only when parse returns, since a Refusal leaves the try block at once.
            ADD_FAILURE() << flags[0] << " was accepted";
        } catch (const desktop::Refusal& refusal) {
            const std::string_view line = refusal.what();
            EXPECT_TRUE(line.find(flags[0]) != line.npos && line.find('\n') == line.npos) << line;
        }
    }
}

TEST_F(Programs, ACommandThatCannotBeDoneSaysWhyAndChangesNothing)
{
    launch();
    for (const char* command : {"dance", "step", "step -1", "tap FireBtn", "tap Play#2", "touch 1 poke 1 1",
                                "message Nobody x", "autoplay 5"})
        EXPECT_TRUE(game->answer(command).starts_with(R"({"ok": false, "why": )")) << command;
    // The time is compared to two decimals, so a refused command that had run even one frame would
    // show up here, as would one that had changed the scene, the coins or the health.
    EXPECT_TRUE(game->answer("step 59").starts_with(
        R"({"ok": true, "scene": "UI2", "state": "MENU", "mode": "SniperMode", "time": 1.00, "coins": 3000, "health": 100,)"));
}

using MainRoad = GameTest;

TEST_F(MainRoad, FromAFreshProfileThroughAWinAndAPauseBackToTheMenu)
{
    launch();
    // The order matters, as each tap is made on the screen that the taps before it have led to.
    for (const char* button :
         {"Play", "Defense", "BuyM", "Upgrade", "Weapon", "LW8", "BuyClipsButton", "TabMap", "Map1", "Play"})
        tap(button);
    ASSERT_TRUE(runUntil([&] { return reachable("FireBtn"); }));
    EXPECT_TRUE(shows("L1"));

    game->autoplay(70);
    tap("HostClose");
    ASSERT_TRUE(shows("YOU WIN!"));
    // The saved file is opened instead of asking the running game, so the coins and the level must
    // have been written by the time the win is shown.
    ASSERT_TRUE(Prefs::open(data.path + "/files"));
    EXPECT_GT(Prefs::getInt("P.coins"), 3000);
    EXPECT_EQ(Prefs::getInt("SniperModeLevelSea Fortress"), 2);

    tap("NextLevelBtn");
    EXPECT_TRUE(shows("L2"));
    for (const char* button : {"Pause", "HostClose", "Exit", "Close", "Back"})
        tap(button);
    EXPECT_EQ(game->state().scene, "UI2");
    EXPECT_EQ(game->state().state, "MENU");
}

} // namespace

} // namespace kf
