#include "content/player/Projectiles.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/player/Range.h"
#include "game/player/older/PlayerRManager.h"
#include "game/player/older/WeaponAnimR.h"
#include "game/player/older/sounds/GunSoundControllers.h"
#include "game/player/weapons/Bomb.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using testing::ElementsAre;

/// The older controller, in the place of the first-person player.
class OlderControllerTest : public Range {
protected:
    void takeOver(GUNS gun, const char* modelName = "v_rifle")
    {
        GameR::weaponManager->EquipeGun(gun);
        record().bullets = record().bulletsPerClip;
        walker().object().setActive(false);
        rig().look->object().setActive(false);
        build([&] { addController(modelName); });
        runFrame();
        older->InitPlayer(Quat(1, 0, 0, 0));
        ASSERT_FALSE(older->enableShoot);
        seconds(1);
    }

    void addController(const char* modelName)
    {
        legs = Object::create("Legs");
        legs->setTag(Tags::PlayerObj);
        legs->setPosition(origin + Axis::up * 1.05f);
        legs->add<CharacterController>().setSize(0.4f, 2);
        Object::create("Scope").setTag(Tags::Sight);

        Object& body = legs->addChild("Body");
        body.setLocalPosition(Axis::up);
        body.addChild("CameraMain");
        body.addChild("CameraSight");
        Object& camera = body.addChild("Camera");
        camera.add<Camera>();
        camera.addChild("shootPos").setLocalPosition(Axis::forward);
        Object& model = camera.addChild(modelName);
        auto& clips = model.add<ClipPlayer>();
        for (const char* clip : {"draw", "shoot1", "deploy", "pullpin", "throw"})
            clips.addClip(clip, 0.5f, {});
        clips.addClip("reload", 2, {});
        model.add<SniperAnim>();
        body.add<Spas12ex2SoundController>();

        older = body.add<PlayerRManager>();
        older->gunObject = model;
        older->playerController = body;
        older->layerMask = Layers::Shootable;
        older->bomb = content::thrownGrenade();
    }

    void shootFor(int frameCount)
    {
        for (int frame = 0; frame < frameCount; ++frame, runFrame())
            older->shoot();
    }

    static WeaponR& record() { return GameR::weaponManager->GetCurSelectWeapon(); }

    Ref<PlayerRManager> older;
    Ref<Object> legs;
};

TEST_F(OlderControllerTest, WalksCrouchesAndJumps)
{
    takeOver(GUNS::M16);
    steer({0, 1});
    seconds(1);
    for (const float speed : {6.f, 2.5f}) {
        const float before = legs->position().z;
        seconds(1);
        EXPECT_NEAR(legs->position().z - before, speed, 0.05f);
        older->DoHide();
    }
    letGo();
    EXPECT_EQ(profile().moveSpeed, 0);
    EXPECT_NEAR(older->gunObject->localPosition().z, 0, 0.001f);

    older->DoNoHide();
    older->Jump();
    seconds(0.3f);
    EXPECT_GT(legs->position().y - origin.y, 1.7f);
    seconds(1);
    EXPECT_NEAR(legs->position().y - origin.y, 1, 0.06f);
}

TEST_F(OlderControllerTest, ShootsAtItsModelsRateAndWaitsOutAReload)
{
    takeOver(GUNS::M16, "v_m249_gold");
    Dummy& dummy = addDummy({0, 0, 20});
    const int clips = record().clips;
    record().bullets = 3;
    shootFor(11);
    EXPECT_THAT(dummy.headShots, ElementsAre(true, true, true));

    GameR::propManager->getCurSelectedGrenades().count = 5;
    shootFor(60);
    EXPECT_TRUE(older->ReloadGun(true));
    EXPECT_EQ(record().bullets, 0);
    seconds(2);
    EXPECT_EQ(std::pair(record().bullets, record().clips), std::pair(30, clips - 1));
}

TEST_F(OlderControllerTest, TheScopeDropsForAShotAndAReloadAndComesBack)
{
    takeOver(GUNS::AWP);
    older->DoSniper();
    EXPECT_EQ(Camera::main()->fieldOfView, GameR::fov);
    shootFor(20);
    EXPECT_EQ(record().bullets, 4);
    EXPECT_FALSE(older->bSight);
    seconds(0.5f);
    EXPECT_TRUE(older->bSight);

    EXPECT_TRUE(older->ReloadGun(true));
    seconds(1.9f);
    EXPECT_FALSE(older->bSight);
    seconds(0.3f);
    EXPECT_TRUE(older->bSight);
    EXPECT_EQ(record().bullets, 5);
}

TEST_F(OlderControllerTest, ThrowsOneGrenadeAndThenCools)
{
    takeOver(GUNS::BOMB);
    PropR& grenades = GameR::propManager->getCurSelectedGrenades();
    grenades.count = 3;
    shootFor(65);
    EXPECT_EQ(Object::findAll<Bomb>().size(), 1u);
    shootFor(60);
    EXPECT_TRUE(older->enableShoot);
    EXPECT_EQ(grenades.count, 2);
    EXPECT_EQ(profile().shootCount, 1);
}

} // namespace

} // namespace kf
