#include "game/core/GamePlayR.h"
#include "game/core/GameResR.h"
#include "game/core/Tags.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/player/Range.h"
#include "game/player/body/HealthPickup.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/player/world/Furniture.h"
#include "game/player/world/TargetCamera.h"
#include "game/player/world/Timers.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using WorldObjectsTest = Range;

TEST_F(WorldObjectsTest, BloodIsRationedButExplosionsAreNot)
{
    int placed = 0;
    GamePlayR::gameRes->bloodOutEffectRed =
        GamePlayR::gameRes->zombieDieExplosion = {"Effect", [&](Object&) { ++placed; }};
    for (const auto& [wait, total] : {std::pair{0.f, 2}, {0.1f, 3}, {0.15f, 5}}) {
        seconds(wait);
        GamePlayR::effectsManager->PlayBloodOutEffect(origin);
        GamePlayR::effectsManager->PlayZombieDieExplosion(origin);
        EXPECT_EQ(placed, total);
    }
}

TEST_F(WorldObjectsTest, AFallenCrystalEndsOnlyAZombieMatch)
{
    Object::create("Crystal").add<TargetCamera>();
    struct Case {
        GameMode mode;
        float crystal;
        bool ended;
    };
    for (const Case& each : {Case{GameMode::MixedMode, -1, false},
                             {GameMode::ZombieMode, 0, false},
                             {GameMode::ZombieMode, -0.1f, true}}) {
        GameR::modeManager->curMode = each.mode;
        ZombieQModeManager::crystalBlood = each.crystal;
        frames(2);
        EXPECT_EQ(OverUI::matchEnded(), each.ended);
    }
}

TEST_F(WorldObjectsTest, TimersShowAndRemoveTheirObjects)
{
    Ref<Object> late, blast, smoke;
    build([&] {
        late = Object::create("Late");
        late->add<Delay>();
        blast = Object::create("Blast");
        smoke = blast->addChild("Smoke");
        blast->add<TimedObjectDestructor>().detachChildren = true;
        smoke->add<DestroyEffect>().duration = 2;
    });
    seconds(0.9f);
    EXPECT_TRUE(blast && !late->active());
    seconds(0.2f);
    EXPECT_TRUE(!blast && smoke && late->active());
    seconds(1);
    EXPECT_FALSE(smoke);
}

TEST_F(WorldObjectsTest, TheUseKeyTakesAPickupAndALiftCrushes)
{
    const Ref<Object> box = addBox({0, 2, 1.5f}, Vec3(0.5f), Layers::World);
    box->setTag(Tags::Usable);
    box->add<HealthPickup>();
    rig().player->keys.use = Key::F;
    InputFeed::key(Key::F, true);
    frames(4);
    EXPECT_FALSE(box);

    addZone({0, 1, 0}, Vec3(2)).add<ElevatorCrushCollider>();
    frames(4);
    EXPECT_EQ(profile().blood, 0);
}

} // namespace

} // namespace kf
