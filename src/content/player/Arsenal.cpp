/*
 * Fills the player's hands: one slot for bare hands and one for each weapon in the `handlings`
 * table. `addWeapon` gives a slot its cheap settings at once, while `furnish` adds the model, the
 * sounds and the effects. Weapons equipped at the start are furnished right away, and the others
 * keep a callback that does it when they are taken. The order of the table decides the numbers of
 * the weapons.
 */
#include "content/player/Arsenal.h"

#include "content/effects/Effects.h"
#include "content/player/Projectiles.h"
#include "content/player/Sways.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameR.h"
#include "game/core/Layers.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/player/weapons/WeaponEffects.h"
#include "game/player/weapons/WeaponKeys.h"

#include <limits>

namespace kf::content {

namespace {

// `Automatic` sets neither of the weapon's two fire mode flags, `Single` makes it semi-automatic,
// and `Selectable` starts it automatic but lets the mode be changed.
enum class Trigger { Automatic, Single, Selectable };

/// What the catalog does not say about a weapon.
struct Handling {
    GUNS gun;
    Trigger trigger;
    float kickUp, kickSide;
    /// Of the flash and of the spent case; 1 is a rifle's.
    float flashSize, shellSize;
    /// Seconds from the shot to the spent case, for a bolt that is worked by hand.
    float shellDelay = 0;
};

// clang-format off
constexpr Handling handlings[] = {
    // gun          trigger              up    side  flash shell
    {GUNS::M16,     Trigger::Selectable, 2.0f, 0.7f, 1.0f, 1.0f},
    {GUNS::AWP,     Trigger::Single,     8.0f, 1.2f, 1.4f, 1.3f, 0.7f},
    {GUNS::AK47,    Trigger::Selectable, 2.8f, 1.0f, 1.2f, 1.0f},
    {GUNS::SL8G,    Trigger::Single,     4.0f, 0.8f, 1.1f, 1.0f},
    {GUNS::AS50,    Trigger::Single,     9.0f, 1.8f, 1.8f, 1.6f},
    {GUNS::M400,    Trigger::Single,     3.6f, 0.8f, 1.1f, 1.0f},
    {GUNS::WA2000,  Trigger::Single,     6.0f, 1.0f, 1.3f, 1.3f},
    {GUNS::deagle,  Trigger::Single,     5.5f, 1.0f, 0.9f, 0.7f},
    {GUNS::P90,     Trigger::Selectable, 1.3f, 0.7f, 0.8f, 0.7f},
    {GUNS::M249,    Trigger::Automatic,  2.2f, 1.1f, 1.3f, 1.0f},
    {GUNS::MG3,     Trigger::Automatic,  2.0f, 1.3f, 1.4f, 1.1f},
    {GUNS::Gatling, Trigger::Automatic,  1.5f, 1.4f, 1.6f, 1.1f},
    {GUNS::BOMB,    Trigger::Single,     0.0f, 0.0f, 0.0f, 0.0f},
};
// clang-format on

void addMuzzle(Muzzle& muzzle, float flashSize)
{
    // The flash has an object of its own, so scaling it leaves the muzzle point and the smoke at
    // their size.
    Object& flash = muzzle.point->addChild("Flash");
    flash.setLocalScale(Vec3(flashSize));
    muzzle.muzzleFlash = addMuzzleFlash(flash);
    muzzle.muzzleSmokeParticles = addMuzzleSmoke(muzzle.point->addChild("MuzzleSmoke"));
    muzzle.barrelSmokeParticles = addBarrelSmoke(muzzle.point->addChild("BarrelSmoke"));
    muzzle.barrelSmokeShots = 6;

    auto& light = muzzle.point->add<PointLight>();
    light.color = {0.13f, 0.09f, 0.04f};
    light.range = 6;
    muzzle.muzzleLightObj = light;
    muzzle.muzzleLightDelay = 0.01f;
    muzzle.muzzleLightReduction = 200;
    muzzle.putOut();
}

// `port` is where the spent case appears. The delay is 0 for all but the AWP, whose case follows
// the shot after 0.7 seconds.
void addEjector(Ejector& ejector, Ref<Object> port, const Handling& handling)
{
    ejector.shellPrefabRB = shellBody();
    ejector.shellPrefabMesh = shellModel();
    ejector.shellEjectPosition = port;
    ejector.shellScale = Vec3(handling.shellSize);
    ejector.shellEjectDelay = handling.shellDelay;
    ejector.shellForce = 0.16f;
    ejector.shellUp = 1.1f;
    ejector.shellForward = 0.5f;
    ejector.shellRotateUp = 0.06f;
    ejector.shellRotateSide = 0.25f;
    ejector.shellDuration = 3;
}

/// The slow part of a weapon: its model and its sounds.
void furnish(WeaponBehavior& weapon, const Handling& handling)
{
    // The weapon's name is the key to its files: it gives the two sounds and the model below
    // "weapons/", so all of them have to be named alike.
    const std::string name(nameOf(handling.gun));
    weapon.fireSnd = sound(name + "_fire");
    weapon.magazine.reloadSnd = sound(name + "_reload");

    Object& mesh = *weapon.weaponMesh;
    const auto model = loadModel("weapons/" + name);
    addModel(mesh, model);
    mesh.add<ClipPlayer>().addClips(model);
    // Set before the grenade leaves the function, because a grenade has a muzzle point too.
    weapon.muzzle.point = mesh.findBelow("Muzzle");
    // A grenade has no use for a sight, a flash or an ejector, so its model can do without the
    // "Sight" and "Eject" nodes that are read below. The zeros for flash and shell in its row are
    // not used.
    if (weapon.isGrenade())
        return;
    // A scoped rifle shows only between two shots, and must not hide the target then.
    const float raised = WeaponManagerR::isSniper(handling.gun) ? 0.25f : 1;
    // Moves the weapon by the opposite of the sight's place in the mesh, which brings the sight to
    // the middle of the view. A sight at (0.02, 0.16) gives (-0.02, -0.16), and on a sniper rifle
    // a quarter of that, (-0.005, -0.04).
    weapon.carry.weaponZoomPosition = -raised * Vec2(mesh.pose().localPoint(mesh.findBelow("Sight")->position()));
    addMuzzle(weapon.muzzle, handling.flashSize);
    addEjector(weapon.ejector, mesh.findBelow("Eject"), handling);
}

WeaponBehavior& addSlot(PlayerWeapons& holder, std::string_view name)
{
    Object& slot = holder.object().addChild(std::string(name));
    slot.setActive(false);
    auto& weapon = slot.add<WeaponBehavior>();
    // Has to be read before the slot is appended, so that the number equals the slot's index in
    // `weaponOrder`: 0 for the first slot, 1 for the next.
    weapon.weaponNumber = int(holder.weaponOrder.size());
    weapon.weaponMesh = slot.addChild("Mesh");
    holder.weaponOrder.emplace_back(slot);
    return weapon;
}

bool isEquipped(GUNS gun)
{
    // Grenades count as equipped whatever the profile says, so they are furnished from the start.
    return gun == GUNS::BOMB || gun == profile().curSelectedMainGun || gun == profile().curSelectedSubGun;
}

void addWeapon(PlayerWeapons& holder, const Handling& handling)
{
    // The slot carries the catalog's name for the gun, the same name that `furnish` uses for the
    // files.
    WeaponBehavior& weapon = addSlot(holder, nameOf(handling.gun));
    weapon.haveWeapon = true;
    weapon.canZoom = !weapon.isGrenade();
    // Every spare clip was paid for.
    weapon.maxAmmo = std::numeric_limits<int>::max();
    weapon.semiAuto = handling.trigger == Trigger::Single;
    weapon.fireModeSelectable = handling.trigger == Trigger::Selectable;
    weapon.noammoSnd = sound("gun_dry");
    weapon.readySnd = sound("gun_ready");
    weapon.ballistics.bulletMask = Layers::Shootable;
    // The reload time comes from the catalog, not from the table above, which holds what the
    // catalog lacks.
    weapon.magazine.reloadTime = weapon.weapon().RELOAD;
    weapon.magazine.reloadAnimSpeed = 1;
    weapon.recoil.kickUp = handling.kickUp;
    weapon.recoil.kickSide = handling.kickSide;

    // Must come before the next line, which picks up the slot's `ClipPlayer`. That player moves
    // the whole slot; the one that `furnish` adds to the mesh plays the model's own clips.
    addSprintClips(weapon.object());
    weapon.carry.clips = weapon.object().get<ClipPlayer>();
    // The deagle and the grenade share the pistol's way of being carried in a sprint.
    weapon.carry.PistolSprintAnim = handling.gun == GUNS::deagle || weapon.isGrenade();
    weapon.carry.weaponUnzoomPosition = Vec2(0);

    // Loading every model up front would slow the start for guns that may never be drawn. The
    // callback captures `handling` by reference, which holds because it refers to a row of the
    // constant table; a temporary passed here would dangle.
    if (isEquipped(handling.gun))
        furnish(weapon, handling);
    else
        weapon.furnish = [&handling](WeaponBehavior& taken) { furnish(taken, handling); };
}

} // namespace

void addArsenal(Object& holder)
{
    holder.layer = Layers::HeldWeapon;
    auto& weapons = holder.add<PlayerWeapons>();
    weapons.waterMuzzleFlashColor = rgb(0x8fd0e0);
    weapons.changesnd = sound("gun_change");
    weapons.firefx = holder.add<AudioSource>();
    weapons.otherfx = holder.add<AudioSource>();
    holder.add<WeaponKeys>();

    auto& effects = holder.add<WeaponEffects>();
    effects.hitEffect = wallImpact(Facing::AlongTheNormal);
    effects.bloodEffect = redBlood(Facing::AlongTheNormal);
    effects.defaultImpactSounds = sounds("impact", 4);

    // Comes first so that bare hands get number 0 and the table's weapons 1 to 13. It gets none of
    // the settings of `addWeapon`, as there is nothing to fire or to furnish.
    addSlot(weapons, "Unarmed").unarmed = true;
    for (const Handling& handling : handlings)
        addWeapon(weapons, handling);
}

} // namespace kf::content
