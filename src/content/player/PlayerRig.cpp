/*
 * Builds the player of a match as two object trees, a body that walks and a head that carries the
 * cameras, and ties them together. `addPlayer` runs the helpers in an order that matters: the
 * cameras come first, because the weapon holder hangs under the main camera and the sights look up
 * the weapon camera. A local `PlayerRig` collects what the helpers make. Only when it is full is
 * it handed to the player parts found under the body and the main camera. Last, the match's shared
 * resources are filled, with the weapon list taken from the finished holder.
 */
#include "content/player/PlayerRig.h"

#include "content/effects/Effects.h"
#include "content/player/Arsenal.h"
#include "content/player/Projectiles.h"
#include "content/player/Sways.h"
#include "content/player/TouchControls.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/GameResR.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/body/Reticle.h"
#include "game/player/body/ScreenFade.h"
#include "game/player/body/TimeControl.h"
#include "game/player/body/UseRay.h"
#include "game/player/camera/Bob.h"
#include "game/player/camera/BobGait.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/movement/Footsteps.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace kf::content {

namespace {

// Applies only when `Application::isEditor` is true; `addHealth` takes a default `KeyBindings`
// otherwise. Digit 0 holsters, so the direct weapon choices start at digit 1.
constexpr KeyBindings editorKeys{
    .sprint = Key::LeftShift,
    .reload = Key::R,
    .fireMode = Key::V,
    .holsterWeapon = Key::Digit0,
    .selectNextWeapon = Key::X,
    .selectPreviousWeapon = Key::Z,
    .selectWeapon = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6},
    .wheelSelectsWeapon = true,
    .dropWeapon = Key::K,
    .use = Key::F,
    .enterBulletTime = Key::T,
    .restartScene = Key::Backspace,
    .pauseGame = Key::P,
};

// Makes the head as an object of its own, not as a child of the body, and leaves its look, camera,
// kick and clip player in `rig` for the later helpers.
void addCameras(PlayerRig& rig)
{
    Object& head = Object::create("FPSCamera");
    head.setTag(Tags::FPSCamera);
    rig.look = head.add<SmoothMouseLook>();

    rig.camera = head.addChild("MainCamera");
    // The two masks complement each other: this camera leaves out the `HeldWeapon` layer and the
    // overlay camera below draws nothing else. An object on that layer therefore appears once,
    // with the weapon camera's field of view.
    rig.camera->add<Camera>().mask = ~maskOf(Layers::HeldWeapon);
    rig.camera->add<AudioListener>();
    rig.kick = rig.camera->add<CameraKick>();
    // Must stand between its neighbours: it dereferences the `CameraKick` added above, and it adds
    // the `ClipPlayer` that the next line fetches.
    addCameraClips(*rig.camera);
    rig.cameraClips = rig.camera->get<ClipPlayer>();

    // `addSights` finds this object by its name, so the name has to stay the same in both places.
    auto& weaponCamera = rig.camera->addChild("WeaponCamera").add<Camera>();
    weaponCamera.overlay = true;
    weaponCamera.mask = maskOf(Layers::HeldWeapon);
    weaponCamera.fieldOfView = 40;
    weaponCamera.nearClip = 0.02f;
    weaponCamera.farClip = 20;
}

// Gives the body its rigid body and capsule and hands both to the walker, so neither may already
// have been added elsewhere.
FPSRigidBodyWalker& addWalker(Object& body)
{
    auto& walker = body.add<FPSRigidBodyWalker>();
    walker.body = body.add<RigidBody>();
    walker.capsule = body.add<CapsuleCollider>();
    walker.clipMask = Layers::Solid;
    walker.climbSpeed = 2;
    walker.air.jumpfx = sound("jump");
    walker.water.gasp = sound("gasp");
    walker.sprint.catchBreath = sound("catch_breath");
    return walker;
}

Footsteps& addFootsteps(Object& body)
{
    // Builds the sound names for one ground: "dirt" gives the takes `step_dirt1` to `step_dirt4`
    // and the single `land_dirt`. A new ground needs files that follow this pattern.
    const auto on = [](const std::string& ground) {
        return Footsteps::Sounds{sounds("step_" + ground, 4), sound("land_" + ground)};
    };
    auto& feet = body.add<Footsteps>();
    feet.dirt = on("dirt");
    feet.wood = on("wood");
    feet.metal = on("metal");
    feet.water = on("water");
    feet.climb.steps = sounds("step_climb", 4);
    return feet;
}

ScreenFade& addFade()
{
    Object& fade = Object::create("LevelLoadFade");
    auto& black = fade.add<ScreenTexture>();
    black.spriteName = "blank";
    // The rectangle is taken from the screen's size at the moment of the call.
    black.pixels = {0, 0, float(Screen::width), float(Screen::height)};
    black.color = Colors::black;
    return fade.add<ScreenFade>();
}

FPSPlayer& addHealth(Object& body)
{
    auto& player = body.add<FPSPlayer>();
    player.levelLoadFade = addFade();
    player.useAxisInput = true;
    // The choice is made once, when the player is built.
    player.keys = Application::isEditor ? editorKeys : KeyBindings{};
    player.painScreenKickAmt = 30;
    player.painLittle = sound("pain_little");
    player.painBig = sound("pain_big");
    player.painDrown = sound("pain_drown");
    player.die = sound("player_die");
    player.dieDrown = sound("player_drown");

    auto& clock = body.add<TimeControl>();
    clock.enterBulletTimeFx = sound("slow_in");
    clock.exitBulletTimeFx = sound("slow_out");
    return player;
}

// `dot` is shared: the reticle keeps the texture itself and also copies its present sprite name as
// the aiming picture. The dot must therefore have its sprite before this call, as the one from
// `addCrosshair` does.
void addUseRay(Object& body, ScreenTexture& dot)
{
    auto& reticle = body.add<Reticle>();
    reticle.CrosshairGuiObjInstance = dot;
    reticle.aimingReticle = dot.spriteName;
    reticle.pickupReticle = "icon_hand";

    auto& ray = body.add<UseRay>();
    ray.rayMask = Layers::Scenery;
    ray.reticle = reticle;
}

// Expects `addCameras` to have run, since the result of the search for "WeaponCamera" is used
// without a check. The gait and the sights work on the same two bob components.
Ironsights& addSights(Object& body, const Object& camera)
{
    auto& gait = body.add<BobGait>();
    gait.horizontal = body.add<HorizontalBob>();
    gait.vertical = body.add<VerticalBob>();
    // Sprinting has the largest swing on each axis and the highest speed. Crouching is the
    // slowest, yet sways wider than walking (0.05 against 0.045) while it rises less (0.025
    // against 0.04).
    gait.walk = {.horizontal = 0.045f, .vertical = 0.04f, .pitch = 0.005f, .roll = 0.008f, .speed = 13};
    gait.crouch = {.horizontal = 0.05f, .vertical = 0.025f, .pitch = 0.005f, .roll = 0.015f, .speed = 8};
    gait.sprint = {.horizontal = 0.08f, .vertical = 0.09f, .pitch = 0.04f, .roll = 0.04f, .speed = 19};

    auto& sights = body.add<Ironsights>();
    sights.WeapCameraObj = camera.find("WeaponCamera")->get<Camera>();
    sights.horizontalBob = gait.horizontal;
    sights.verticalBob = gait.vertical;
    sights.sprintFov = 70;
    sights.sightsUpSnd = sound("sights_up");
    sights.sightsDownSnd = sound("sights_down");
    return sights;
}

void addResources(Object& gameplay, const PlayerWeapons& holder)
{
    GameResR& resources = *gameplay.get<GameResR>();
    // Leaves out the first slot, so `weapons[0]` is `weaponOrder[1]`: seven slots give six
    // weapons. The order must hold at least one slot, or `begin() + 1` would run past the end.
    resources.weapons.assign(holder.weaponOrder.begin() + 1, holder.weaponOrder.end());
    resources.bombalone = thrownGrenade();
    resources.hitWallEffect = wallImpact(Facing::AsTheCamera);
    resources.bloodOutEffectRed = redBlood(Facing::AsTheCamera);
    resources.bloodOutEffectGreen = greenBlood();
    resources.playerbloodOutEffect = playerBlood();
    resources.zombieDieExplosion = zombieExplosion();
    resources.fireEffect = {"FireEffect", [](Object& muzzle) { addMuzzleFire(muzzle); }};
    gameplay.add<EffectsManagerR>();
}

} // namespace

Object& addPlayer(Object& gameplay)
{
    Object& body = Object::create("Player");
    body.setTag(Tags::Player);
    body.layer = Layers::Player;
    // A tagged point half a unit above the body's origin, which moves with the body.
    Object& chest = body.addChild("TowardTo");
    chest.setTag(Tags::TowardTo);
    chest.setLocalPosition({0, 0.5f, 0});

    PlayerRig rig;
    addCameras(rig);
    addJoystick(gameplay);
    Object& holder = rig.camera->addChild("Weapons");
    addArsenal(holder);
    // `addArsenal` has put the `PlayerWeapons` on the holder, so this lookup has to follow it.
    rig.holder = holder.get<PlayerWeapons>();
    rig.walker = addWalker(body);
    rig.footsteps = addFootsteps(body);
    rig.player = addHealth(body);
    addUseRay(body, addCrosshair(gameplay));
    rig.sights = addSights(body, *rig.camera);
    rig.player->children = {holder};
    rig.kick->playerObj = body;
    rig.kick->weaponObj = holder;
    // Two roots are searched because the camera is not below the body. Each part receives the rig
    // as it stands now, so a field set after this loop, or a part added after it, would miss out.
    for (const Ref<Object>& root : {Ref(body), rig.camera}) {
        for (const Ref<PlayerPart>& part : root->getAllInChildren<PlayerPart>())
            part->rig = rig;
    }

    addResources(gameplay, *rig.holder);
    return body;
}

} // namespace kf::content
