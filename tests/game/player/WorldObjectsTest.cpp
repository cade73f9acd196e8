/*
 * Puts objects from the game world into the Range scene and checks what they do as simulated time
 * passes: effects are placed, a match ends, decals fade, furniture breaks. A test builds its
 * objects, moves time on with seconds() or frames(), then reads state back. A Ref that has turned
 * false is how a test sees that an object was destroyed. GamePlayR, ZombieQModeManager and OverUI
 * keep static state shared with the game code, so a test sets the values it relies on before it
 * lets time run.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameResR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/player/Range.h"
#include "game/player/body/HealthPickup.h"
#include "game/player/body/Reticle.h"
#include "game/player/effects/EffectAdapte.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/player/world/Furniture.h"
#include "game/player/world/Orientation.h"
#include "game/player/world/TargetCamera.h"
#include "game/player/world/Timers.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using WorldObjectsTest = Range;

TEST_F(WorldObjectsTest, BloodIsRationedButExplosionsAreNot)
{
    int placed = 0;
    GamePlayR::gameRes->bloodOutEffectRed = GamePlayR::gameRes->hitWallEffect =
        GamePlayR::gameRes->zombieDieExplosion = {"Effect", [&](Object&) { ++placed; }};
    // The waits add up. At 0 s all three effects are placed (3), 0.1 s later one more (4), and
    // 0.25 s after the start all three again (7). The ration on blood and wall hits therefore ends
    // somewhere between 0.1 and 0.25 s.
    for (const auto& [wait, total] : {std::pair{0.f, 3}, {0.1f, 4}, {0.15f, 7}}) {
        seconds(wait);
        GamePlayR::effectsManager->PlayBloodOutEffect(origin);
        GamePlayR::effectsManager->PlayHitWallEffect(origin);
        GamePlayR::effectsManager->PlayZombieDieExplosion(origin);
        EXPECT_EQ(placed, total);
    }
}

TEST_F(WorldObjectsTest, ACrystalEndsTheMatchOnceWhenItFallsBelowNothing)
{
    Object::create("Crystal").add<TargetCamera>();
    ZombieQModeManager::crystalBlood = 0;
    // Zero is the boundary: the match goes on with the crystal at exactly 0 and ends at -0.1, so
    // the comparison has to be strict.
    frames(2);
    EXPECT_FALSE(OverUI::matchEnded()) << "at exactly 0";
    ZombieQModeManager::crystalBlood = -0.1f;
    frames(2);
    EXPECT_TRUE(OverUI::matchEnded());
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(profile().blood, 0);

    profile().blood = 100;
    OverUI::overUIScript->reopenMatch();
    // The crystal drops further after the match was reopened. Its fall has already been reported
    // once, so going from -0.1 to -5 must not end the match again.
    ZombieQModeManager::crystalBlood = -5;
    frames(2);
    EXPECT_FALSE(OverUI::matchEnded()) << "after a revive";
}

TEST_F(WorldObjectsTest, ACrystalThatFallsAfterADeathLetsTheRevivedPlayerPlayOn)
{
    GameR::modeManager->curMode = GameMode::ZombieMode;
    Object::create("Crystal").add<TargetCamera>();
    rig().player->ApplyDamage(1000);
    // The crystal falls while the match is already over through the player's death. The two frames
    // before the revive let that fall be noticed; the value stays at -1 afterwards, and the
    // reopened match must still go on.
    ZombieQModeManager::crystalBlood = -1;
    frames(2);
    profile().blood = 100;
    OverUI::overUIScript->reopenMatch();
    frames(2);
    EXPECT_FALSE(OverUI::matchEnded());
}

TEST_F(WorldObjectsTest, TimersShowAndRemoveTheirObjects)
{
    Ref<Object> late, blast, smoke, wreck;
    build([&] {
        late = Object::create("Late");
        late->add<Delay>();
        wreck = Object::create("Wreck");
        wreck->add<DelayedDestroyController>().destroyDelay = 2;
        blast = Object::create("Blast");
        smoke = blast->addChild("Smoke");
        blast->add<TimedObjectDestructor>().detachChildren = true;
        smoke->add<DestroyEffect>().duration = 2;
    });
    // Checking at 0.9 s and again at 1.1 s puts the untouched default delays of Delay and
    // TimedObjectDestructor at about one second. Smoke outlives its parent because detachChildren
    // is set, and at 2.1 s both it and the wreck are past their own 2 s.
    seconds(0.9f);
    EXPECT_TRUE(blast && !late->active());
    seconds(0.2f);
    EXPECT_TRUE(!blast && smoke && wreck && late->active());
    seconds(1);
    EXPECT_FALSE(smoke || wreck);
}

TEST_F(WorldObjectsTest, TheUseKeyTakesAPickupAndALiftCrushes)
{
    const Ref<Object> box = addBox({0, 2, 1.5f}, Vec3(0.5f), Layers::World);
    box->setTag(Tags::Usable);
    box->add<HealthPickup>().healthPickupReticle = "icon_medical";
    const ScreenTexture& mark = *walker().object().get<Reticle>()->CrosshairGuiObjInstance;
    frames(4);
    EXPECT_EQ(mark.spriteName, "icon_medical");
    // The pickup takes its key from the player's bindings, so F is bound to use before it is
    // pressed. Once the box is consumed the reticle has to fall back to the dot, not keep the
    // pickup's icon.
    rig().player->keys.use = Key::F;
    InputFeed::key(Key::F, true);
    frames(4);
    EXPECT_FALSE(box);
    EXPECT_EQ(mark.spriteName, "crosshair_dot");

    Object& shaft = Object::create("Shaft");
    shaft.setPosition(origin + Axis::up);
    build([&] { shaft.add<ElevatorCrushCollider>().Reset(); });
    // No damage figure is given here: health has to go straight to 0 within four frames.
    frames(4);
    EXPECT_EQ(profile().blood, 0);
}

TEST_F(WorldObjectsTest, ADecalFadesAndGoesWithItsSurface)
{
    const Ref<Object> holder = Object::create("Holder");
    auto& wall = Object::create("Wall").add<MeshRenderer>();
    auto& mark = holder->addChild("Mark").add<MeshRenderer>();
    mark.setMesh(quadMesh());
    auto& fade = mark.object().add<FadeOutDecals>();
    fade.markDuration = 1;
    fade.hitMesh = wall;
    // With markDuration at 1, an alpha near 0.5 after 1.5 s fits a mark that stays opaque for one
    // second and then loses one unit a second: 1 - (1.5 - 1) = 0.5.
    seconds(1.5f);
    EXPECT_NEAR(mark.materials[0].color.a, 0.5f, 0.04f);
    // Disabling the renderer of the surface is enough to remove the decal. The check is on the
    // holder, the mark's parent, so nothing empty is left behind in the scene.
    wall.setEnabled(false);
    frames(1);
    EXPECT_FALSE(holder);
}

TEST_F(WorldObjectsTest, ABillboardStaysOnItsParentFacingTheCameraAndSpins)
{
    Object& post = Object::create("Post");
    post.setPosition(origin + Vec3(0, 2, 10));
    Object& sign = post.addChild("Sign");
    sign.setLocalPosition({3, 0, 0});
    sign.add<KeepPos>();
    sign.add<BBFull>().RotSpeed_ = 90;
    seconds(0.5f);
    EXPECT_LT(angleBetween(sign.forward(), -Axis::forward), 0.5f);
    // Half a second at 90 degrees a second gives 45 degrees of roll. It is measured on the up
    // axis, because a roll about the viewing direction leaves forward unchanged.
    EXPECT_NEAR(angleBetween(sign.up(), Axis::up), 45, 2);
}

TEST_F(WorldObjectsTest, AShowpieceStopsAtATapAndTurnsBackAtTheNext)
{
    Object& figure = addBox({0, 2, 5}, Vec3(2), Layers::World);
    figure.add<ClipPlayer>().addClip("idle1", 0.2f, {});
    figure.add<AutoRotateObject>();
    // The tap at the end of a pass decides what the next pass measures: turning at 60 degrees a
    // second, standing still, then turning the other way. deltaAngle keeps the result right when
    // the yaw wraps.
    for (const float turn : {60.f, 0.f, -60.f}) {
        const float before = figure.euler().y;
        seconds(1);
        EXPECT_NEAR(deltaAngle(before, figure.euler().y), turn, 1.1f);
        InputFeed::fingerDown(lookFinger, {640, 360});
        InputFeed::fingerUp(lookFinger);
        frames(2);
    }
    // The clip lasts 0.2 s, so finding it still playing after three seconds means it repeats,
    // whether or not the figure turns.
    EXPECT_TRUE(figure.get<ClipPlayer>()->playing("idle1"));
}

TEST_F(WorldObjectsTest, FurnitureUnpacksArmsATriggerAndBreaks)
{
    Ref<Object> crate, vase;
    build([&] {
        crate = Object::create("Crate");
        vase = crate->addChild("Vase");
        // The crate is only a wrapper. It goes away once the scene runs, while the child listed
        // here must survive without it.
        crate->add<RemoveTemplateRoot>().children = {vase};
        vase->add<ParticleSystem>().lifetime = 1;
        vase->add<BreakableObject>();
    });
    const Ref<BoxCollider> ledge = addZone({0, 9, 0}, Vec3(1)).get<BoxCollider>();
    ledge->setEnabled(false);
    addZone({0, 1, 0}, Vec3(2)).add<EdgeClimbTriggerActivate>().triggerToActivate = ledge;
    frames(4);
    EXPECT_TRUE(!crate && vase && ledge->enabled());

    vase->get<ParticleSystem>()->emit(5);
    // A broken vase stays until its particles are gone. They live for 1 s, so it is still there
    // after four frames and destroyed 1.1 s later.
    vase->get<BreakableObject>()->broken = true;
    frames(4);
    EXPECT_TRUE(vase);
    seconds(1.1f);
    EXPECT_FALSE(vase);
}

TEST_F(WorldObjectsTest, ThereIsOneMuzzleFireAndItCanBeScaledToTheScreen)
{
    std::vector<Ref<ParticleSystem>> made;
    GamePlayR::gameRes->fireEffect = {"Fire", [&](Object& fire) {
                                          made.emplace_back(fire.add<ParticleSystem>())->startSpeed = 0.01f;
                                          fire.add<EffectAdapte>();
                                      }};
    GamePlayR::effectsManager->PlayFireEffect(walker().object());
    frames(1);
    GamePlayR::effectsManager->PlayFireEffect(*rig().camera);
    // Every system the factory makes is recorded, so a size of 1 after two calls shows that the
    // second call moved the existing fire to the camera instead of making another.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->object().position(), rig().camera->position());
    // 0.01 * 800 * 1.5 = 12. The expected value starts from the original speed, so a scale that
    // piled up from one play to the next would fail here.
    EXPECT_FLOAT_EQ(made[0]->startSpeed, 0.01f * 800 * 1.5f);
}

} // namespace

} // namespace kf
