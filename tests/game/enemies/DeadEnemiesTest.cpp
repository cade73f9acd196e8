/*
 * Checks for three kinds of enemy that a shot into a corpse draws blood and spends a round, but
 * pays nothing, counts as no kill and hurts no one else. SetUp brings on two enemies, kills one
 * and waits for him to lie still. The test then turns the player's view until the crosshair's ray
 * meets the body, takes a tally, presses the fire button with a finger and compares a second tally
 * with the first.
 */
#include "Arena.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/enemies/roles/Role.h"
#include "game/enemies/sniper/GangsterS.h"
#include "game/enemies/zombie/ZombieQ.h"
#include "game/player/camera/SmoothMouseLook.h"

namespace kf {
namespace {

enum class Kind { Gangster, Gunman, Zombie };

/// One enemy lies dead in front of the player, and another of his kind still lives.
class DeadEnemies : public Arena, public testing::WithParamInterface<Kind> {
protected:
    // Holds what a hit on a living enemy could change. The defaulted comparison takes in each
    // field, and tally fills them by position, so a new field has to be added in the same place
    // there.
    struct Tally {
        int coins, matchCoins, kills, headShots, hits;
        float othersHealth;
        bool operator==(const Tally&) const = default;
    };

    void SetUp() override
    {
        Arena::SetUp();
        switch (GetParam()) {
        case Kind::Gangster:
            GangsterManagerS::curSelectLevel = 1;
            startMode(GameMode::SniperMode);
            seconds(3.1f);
            break;
        case Kind::Gunman:
            // CreateModeRoles is not called here, so the two gunmen made by hand are the only
            // ones.
            GameR::modeManager->curMode = GameMode::CompetitiveMode;
            for (const Vec3& place : {Vec3(-3, 0, 12), Vec3(8, 0, 14)})
                GangsterQModeManager::gangsterQModeManager->MakeGangsters(place);
            break;
        case Kind::Zombie:
            // Only a boss leaves a body.
            startMode(GameMode::ZombieMode);
            ZombieQModeManager::zombieQModeManager->ddd();
            break;
        }
        frames(2);
        ASSERT_EQ(enemies().size(), 2u);
        // Either zombie may be the boss, and the boss has to be the body: if the last one is not,
        // the first is taken. For the other kinds the second enemy is the body and the first one
        // lives on.
        const bool lastIsTheBody = GetParam() != Kind::Zombie || enemies().back()->get<ZombieQ>()->zmb == ZMB::Boss;
        // Both are picked before the kill, because enemies() finds the living by their tag and
        // would no longer return the body.
        body = enemies()[lastIsTheBody ? 1 : 0];
        living = enemies()[lastIsTheBody ? 0 : 1];
        kill(*body);
        seconds(2.5f);
    }

    Tally tally() const
    {
        // Each mode keeps its own static counters, so the lambda picks the pair that belongs to
        // the kind under test. The zombie case breaks out to the last return, which leaves no path
        // without a value.
        const auto [kills, headShots] = [] {
            switch (GetParam()) {
            case Kind::Gangster:
                return std::pair(GangsterManagerS::gCountKilled_DefaultMode, GangsterManagerS::headshots);
            case Kind::Gunman:
                return std::pair(GangsterQModeManager::killedCount, GangsterQModeManager::headshots);
            case Kind::Zombie:
                break;
            }
            return std::pair(ZombieQModeManager::killedCount, ZombieQModeManager::headshots);
        }();
        // A GangsterS has its health in gBlood, while the other two kinds are read through Role.
        const float health =
            GetParam() == Kind::Gangster ? living->get<GangsterS>()->gBlood : living->get<Role>()->blood;
        return {profile().getCoins(), GameManagerR::rewardCoins, kills, headShots, profile().shoothited, health};
    }

    /// The crosshair's line, as the gun casts it.
    static std::optional<Hit> underTheCrosshair()
    {
        const Object& camera = Camera::main()->object();
        // The ray ends at 100 and tests the Shootable layers alone; a miss gives an empty result.
        return Physics::raycast({camera.position(), camera.forward()}, 100, Layers::Shootable);
    }

    bool onTheBody() const
    {
        const auto hit = underTheCrosshair();
        // The collider that was hit may sit on a limb, so the search climbs through the parents
        // until it meets the body. After a miss the part is null and the loop does not run.
        for (Ref<Object> part = hit ? &hit->collider->object() : nullptr; part; part = part->parent()) {
            if (part == body)
                return true;
        }
        return false;
    }

    /// Turns the view until the crosshair rests on one of the body's hit boxes.
    bool aimAtTheBody()
    {
        SmoothMouseLook& look = *SmoothMouseLook::smoothMouseLook;
        // Each box gets up to 30 frames, and then the next one is tried, since something else may
        // cover the first.
        for (const Ref<Collider>& box : body->getAllInChildren<Collider>()) {
            for (int frame = 0; frame < 30 && !onTheBody(); ++frame) {
                const Vec3 way = box->object().pose().point(box->center) - Camera::main()->object().position();
                // Yaw is changed by the turn still missing, while pitch is set outright from the
                // height over the level distance. For a way of (3, -5, 4) the heading is atan2(3,
                // 4), about 36.9 degrees, and the pitch is atan2(-5, 5), or -45.
                look.rotationX += deltaAngle(look.object().euler().y, degrees(std::atan2(way.x, way.z)));
                look.rotationY = degrees(std::atan2(way.y, glm::length(Vec2(way.x, way.z))));
                runFrame();
            }
            if (onTheBody())
                return true;
        }
        return false;
    }

    /// Tells whether the shot drew blood.
    bool pullTrigger()
    {
        constexpr int finger = 3;
        InputFeed::fingerDown(finger, game->locate("FireBtn").value());
        const bool bled = runUntil([] { return bool(Object::findNamed("RedBlood")); }, 0.5f);
        InputFeed::fingerUp(finger);
        // Leaves time for a late reward or count to reach the tally before the test compares it.
        seconds(1);
        return bled;
    }

    Ref<Object> body;
    Ref<Object> living;
};

TEST_P(DeadEnemies, AShotIntoABodyShowsItsHitAndChangesNothing)
{
    ASSERT_EQ(body->tag(), Tags::GangstersDeath);
    ASSERT_TRUE(aimAtTheBody()) << "the body keeps its hit boxes where it lies";
    // A point this low shows that the crosshair is on a body lying down and not on one still
    // upright.
    EXPECT_LT(underTheCrosshair()->point.y, 0.8f);
    const Tally before = tally();
    // Kept out of the tally because it has to change, by exactly one.
    const int shots = profile().shootCount;
    // Blood left over from the kill would be found by pullTrigger and taken for that of the new
    // shot.
    ASSERT_FALSE(Object::findNamed("RedBlood"));

    EXPECT_TRUE(pullTrigger());
    EXPECT_EQ(profile().shootCount, shots + 1);
    EXPECT_EQ(tally(), before);
    EXPECT_EQ(body->tag(), Tags::GangstersDeath);
    EXPECT_EQ(living->tag(), Tags::Gangsters);
}

std::string nameOf(const testing::TestParamInfo<Kind>& kind)
{
    // In the order of Kind, whose value is the index.
    constexpr std::string_view names[] = {"Gangster", "Gunman", "Zombie"};
    return std::string(names[int(kind.param)]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeadEnemies, testing::Values(Kind::Gangster, Kind::Gunman, Kind::Zombie), nameOf);

} // namespace
} // namespace kf
