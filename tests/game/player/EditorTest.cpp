/*
 * Launches the game with the editor flag and drives the player with keys, the mouse and the wheel
 * instead of fingers. The tests take the bindings from the player itself, so they follow a change
 * of keys, and then read the weapon holder, the profile or the clock.
 */
#include "engine/widgets/ScreenTexture.h"
#include "game/core/GamePlayR.h"
#include "game/player/Range.h"
#include "game/player/controls/MoveR.h"

namespace kf {
namespace {

/// With `--editor` the player's components answer keys and the mouse themselves.
class EditorTest : public Range {
protected:
    void SetUp() override
    {
        // The launch comes first, so that the range is set up in a game that already has the flag.
        launch({"--editor", "--ads", "off"});
        Range::SetUp();
    }

    static const KeyBindings& keys() { return rig().player->keys; }
};

TEST_F(EditorTest, KeysWalkTheMouseLooksAndAClickPlacesTheStick)
{
    // The pointer is left on stickPixel, which is where the click at the end places the stick.
    InputFeed::mouse(stickPixel, {90 / degreesPerPixel, 0});
    InputFeed::key(Key::W, true);
    seconds(1);
    EXPECT_NEAR(heading(), 90, 0.1f);
    EXPECT_NEAR(walker().body->velocity().x, 4, 0.05f);
    type(Key::MouseLeft);
    EXPECT_LT(glm::distance(GamePlayR::move->joyStickBg->pixels.centre(), stickPixel), 0.01f);
}

TEST_F(EditorTest, KeysChooseAndHolsterWeaponsAndSetTheFireMode)
{
    type(keys().selectPreviousWeapon);
    EXPECT_EQ(gun().kind(), GUNS::WA2000);
    EXPECT_EQ(profile().curSelectedGun, GUNS::WA2000);
    InputFeed::wheel(1);
    seconds(1);
    EXPECT_EQ(gun().kind(), GUNS::deagle);
    type(keys().holsterWeapon);
    EXPECT_TRUE(gun().unarmed);

    const auto switchesOn = [&](Key key) {
        InputFeed::key(key, true);
        frames(3);
        InputFeed::key(key, false);
        // Read while the switch is still under way; the second that follows lets it finish before
        // the next key.
        const bool switching = rig().holder->switching();
        seconds(1);
        return switching;
    };
    EXPECT_TRUE(switchesOn(keys().holsterWeapon)) << "holstering with empty hands";
    EXPECT_TRUE(switchesOn(keys().selectWeapon[0]));
    EXPECT_FALSE(switchesOn(keys().selectWeapon[0])) << "the number of the weapon in hand";
    type(keys().fireMode);
    holdTrigger();
    seconds(1);
    EXPECT_EQ(gun().kind(), GUNS::M16);
    // A trigger held for a second fires once, because the key before it changed the fire mode.
    EXPECT_EQ(profile().shootCount, 1);
}

TEST_F(EditorTest, DroppingTheLastWeaponBringsOutTheBackupWhichStays)
{
    PlayerWeapons& holder = *rig().holder;
    // With only the weapon in hand and the backup left, the first drop has to bring out the
    // backup, and the second tries to drop the backup itself.
    for (int slot = 0; slot < std::ssize(holder.weaponOrder); ++slot)
        holder.weapon(slot).haveWeapon = slot == holder.currentWeapon || slot == holder.backupWeapon;
    for (int drop = 0; drop < 2; ++drop) {
        type(keys().dropWeapon);
        EXPECT_EQ(holder.currentWeapon, holder.backupWeapon);
        EXPECT_TRUE(gun().haveWeapon);
    }
}

TEST_F(EditorTest, KeysSlowAndStopTimeAndRestartTheScene)
{
    // The rows build on each other: leaving the pause returns to the slow 0.35, not to full speed.
    for (const auto& [key, scale] : {std::pair{keys().enterBulletTime, 0.35f},
                                     {keys().pauseGame, 0.f},
                                     {keys().pauseGame, 0.35f},
                                     {keys().enterBulletTime, 1.f}}) {
        type(key);
        EXPECT_FLOAT_EQ(Time::scale(), scale);
    }
    const Ref<FPSPlayer> before = rig().player;
    type(keys().restartScene);
    // The Ref turns false once the old player is destroyed, which shows that the scene was really
    // rebuilt.
    EXPECT_FALSE(before);
    EXPECT_FALSE(rig().player->restarting);
}

} // namespace
} // namespace kf
