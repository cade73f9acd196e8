#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/player/Range.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/ShellEjection.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using WeaponTest = Range;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WeaponTest, AShotHitsWhatIsUnderTheCrosshairOncePerPress)
{
    Dummy& dummy = addDummy({0, 0, 30});
    holdTrigger();
    seconds(2);
    releaseTrigger();
    lookBy({0, -1.5f});
    pullTrigger();
    seconds(1);
    lookBy({2, 0});
    pullTrigger();
    EXPECT_THAT(dummy.headShots, ElementsAre(true, false));
    EXPECT_EQ(gun().bulletsLeft(), 4);
    seconds(4);
    EXPECT_THAT(Object::findAll<ShellEjection>(), IsEmpty());
}

TEST_F(WeaponTest, AShotMedicalKitHeals)
{
    const Ref<Object> kit = addBox({0, 2, 10}, Vec3(1), Layers::HitBox);
    kit->setTag(Tags::Medical);
    profile().setBlood(30);
    pullTrigger();
    EXPECT_EQ(profile().blood, 100);
    EXPECT_FALSE(kit);
}

TEST_F(WeaponTest, AReloadSpendsOneWholeClipUnlessASwitchEndsIt)
{
    const WeaponR& deagle = gun().weapon();
    const WeaponR& rifle = GameR::weaponManager->weapon(GUNS::M16);
    const int clips = deagle.clips, rifleClips = rifle.clips;
    press("ReloadBtn");
    seconds(3);
    EXPECT_EQ(deagle.clips, clips);
    pullTrigger();
    seconds(0.4f + deagle.RELOAD);
    EXPECT_EQ(std::pair(deagle.bullets, deagle.clips), std::pair(7, clips - 1));

    pullTrigger();
    press("ReloadBtn");
    seconds(0.2f + deagle.RELOAD);
    press("SwitchBtn");
    seconds(3);
    EXPECT_EQ(std::pair(deagle.bullets, deagle.clips), std::pair(6, clips - 1));
    EXPECT_EQ(std::pair(rifle.bullets, rifle.clips), std::pair(30, rifleClips));
}

TEST_F(WeaponTest, AnEmptyGunReloadsItselfUntilTheClipsRunOut)
{
    arm(GUNS::M16);
    gun().setAmmo(1);
    holdTrigger();
    seconds(12);
    EXPECT_EQ(profile().shootCount, 60);
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(0, 0));
}

TEST_F(WeaponTest, EveryGunAimsFiresAndReloads)
{
    for (int index = 0; index < gunCount; ++index) {
        SCOPED_TRACE(nameOf(GUNS(index)));
        arm(GUNS(index));
        press("Zoom");
        seconds(1);
        const Vec3 sight = rig().camera->pose().localPoint(gun().weaponMesh->findBelow("Sight")->position());
        EXPECT_EQ(glm::length(Vec2(sight)) < 0.001f, !WeaponManagerR::isSniper(GUNS(index)));
        EXPECT_NEAR(Camera::main()->fieldOfView, gun().zoomFOV, 0.1f);
        EXPECT_GT(rig().sights->WeapCameraObj->fieldOfView, 0);
        pullTrigger();
        EXPECT_EQ(profile().shootCount, index + 1);
        press("ReloadBtn");
        seconds(6);
        EXPECT_EQ(gun().bulletsLeft(), gun().weapon().bulletsPerClip);
        EXPECT_NEAR(Camera::main()->fieldOfView, 60, 0.1f);
    }
}

TEST_F(WeaponTest, AGrenadeHurtsAllWithinItsRadiusAndIsRestocked)
{
    const float radius = float(GameR::propManager->getCurSelectedGrenades().power);
    addScenery(Ground().block({-1, 0, 6}, {2, 4, 0.1f}));
    Dummy& near = addDummy({0, 0, 5 + radius});
    Dummy& far = addDummy({3, 0, 6 + radius});
    press("GenageBtn");
    seconds(1);
    const int stock = gun().ammo();
    pullTrigger();
    seconds(2);
    EXPECT_THAT(near.headShots, ElementsAre(false));
    EXPECT_THAT(far.headShots, IsEmpty());
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(1, stock - 1));
}

TEST_F(WeaponTest, DamageGoesByTheDefenseAndDeathEndsTheMatch)
{
    Object& body = walker().object();
    profile().setDefLevel(50);
    body.send(Messages::ApplyDamage, 20);
    EXPECT_EQ(profile().blood, 90);
    GameR::SetGameState(GameState::PAUSE);
    body.send(Messages::ApplyDamage, 20);
    GameR::SetGameState(GameState::GAMEPLAY);
    EXPECT_EQ(profile().blood, 90);

    body.send(Messages::ApplyDamage, 180);
    EXPECT_TRUE(OverUI::matchEnded());
    EXPECT_FALSE(GameR::gameManager->bWin);
    seconds(3);
    EXPECT_TRUE(gun().unarmed);
    EXPECT_NEAR(rig().look->object().euler().z, 270, 0.1f);
    EXPECT_NEAR(eye().y, 1, 0.3f);
}

TEST_F(WeaponTest, KeysChooseWeaponsAndSlowTime)
{
    KeyBindings& keys = rig().player->keys;
    keys = {.holsterWeapon = Key::Digit0, .selectPreviousWeapon = Key::Z, .enterBulletTime = Key::T};
    const auto type = [&](Key key) {
        InputFeed::key(key, true);
        InputFeed::key(key, false);
        seconds(1);
    };
    type(Key::Z);
    EXPECT_EQ(gun().kind(), GUNS::WA2000);
    EXPECT_EQ(profile().curSelectedGun, GUNS::WA2000);
    type(Key::Digit0);
    EXPECT_TRUE(gun().unarmed);
    type(Key::T);
    EXPECT_FLOAT_EQ(Time::scale(), 0.35f);
    type(Key::T);
    EXPECT_EQ(Time::scale(), 1);
}

} // namespace

} // namespace kf
