/*
 * Assembles the human characters: the sniper mode's gangster, the gunmen and the hostage. Each
 * template keeps a build function that first makes a `Figure`, which brings the model and the
 * agent, and then adds animation, sound and behaviour that refer to its joints. The gangster plays
 * clips directly, while gunmen and hostages run an `Animator` on a graph described here. Those
 * graphs are built once and shared, since they are const.
 */
#include "content/enemies/People.h"

#include "content/effects/Effects.h"
#include "content/enemies/Figure.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/enemies/gunman/GangsterSoundControllerNew.h"
#include "game/enemies/gunman/TerroristForBreakBomb.h"
#include "game/enemies/gunman/TerroristForResuedHostage.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/enemies/roles/Strafe.h"
#include "game/enemies/sniper/GangsterAnimS.h"
#include "game/enemies/sniper/GangsterS.h"
#include "game/enemies/sniper/GangsterSoundControllerS.h"
#include "game/ui/match/minimap/MapMarker.h"

namespace kf::content {

namespace {

using State = AnimatorGraph::State;

/// The sine of the 45 degrees by which the steepest clips aim.
constexpr float steepestAim = 0.71f;
constexpr float hostageSpeed = 2.2f;

/// A state that loops the clip of its own name.
State looping(const AnimatorState& state)
{
    // Keeps what follows the first dot: "Base Layer.walk" gives "walk". Without a dot, `find`
    // returns npos, adding 1 wraps to 0, and the whole path is the name.
    const std::string name(state.path.substr(state.path.find('.') + 1));
    return {.name = name, .code = state.code, .motions = {{name}}};
}

State once(const AnimatorState& state)
{
    State result = looping(state);
    result.loop = false;
    return result;
}

// Replaces the single clip that `looping` or `once` put in, and keeps the state's name, code and
// loop flag.
State blended(State state, std::string_view parameter, std::vector<AnimatorGraph::Motion> motions)
{
    state.blendParameter = parameter;
    state.motions = std::move(motions);
    return state;
}

// Negative values of the parameter aim up and positive ones down. A value of 0.355 lies half way
// between "shoot" and "shoot_down".
State aiming(const AnimatorState& state)
{
    return blended(looping(state), TLocomotion::fShoot,
                   {{"shoot_up", -steepestAim}, {"shoot", 0}, {"shoot_down", steepestAim}});
}

AnimatorGraph::Layer baseLayer(std::vector<State> states)
{
    return {.name = "Base Layer", .selector = std::string(AnimatorState::selectors[0]), .states = std::move(states)};
}

AnimatorGraph gunmanGraph()
{
    using T = TLocomotion;
    // The parameter is meant for whole numbers from 0 to 3, each of which falls exactly on one
    // clip; a fraction would lie between two deaths.
    const State die = blended(once(T::die), T::fDie, {{"die0", 0}, {"die1", 1}, {"die2", 2}, {"die3", 3}});
    // The second layer is masked from the spine, so a man can aim with his upper body while the
    // base layer moves his legs.
    return {{
        baseLayer({looping(T::idle), looping(T::walk), looping(T::run), looping(T::crouch), aiming(T::shoot),
                   once(T::reload), die}),
        {.name = "New Layer",
         .selector = std::string(AnimatorState::selectors[T::upperBody]),
         .states = {aiming(T::aim)},
         .maskRoot = "Spine"},
    }};
}

AnimatorGraph hostageGraph()
{
    using H = HLocomotion;
    return {{baseLayer({looping(H::down), once(H::up), looping(H::stand), looping(H::walk)})}};
}

void buildGangster(Object& person)
{
    const Figure figure(person, Models::gangster);
    person.add<ClipPlayer>().addClips(figure.model);
    person.add<GangsterAnimS>();
    person.add<GangsterSoundControllerS>();

    auto& gangster = person.add<GangsterS>();
    // Both guns are part of the model, and the gangster gets references to each along with its
    // muzzle. The names must match the model's nodes, as `part` does not check.
    gangster.ak47Obj = figure.part("AK47");
    gangster.shotGunObj = figure.part("ShotGun");
    gangster.ak47ShootPos = figure.part("AK47Muzzle");
    gangster.shotGunShootPos = figure.part("ShotGunMuzzle");
    gangster.bfObj = figure.part("Body").get<MeshRenderer>();
    gangster.fireEffect = addMuzzleFire(person.addChild("FireEffect")).object();
    figure.body.add<Strafe>();
    figure.makeEnemy();

    // On a child of its own, which a scene without a radar destroys.
    auto& marker = person.addChild("Marker").add<MapMarker>();
    marker.markerSprite = "dot";
    marker.markerSize = 9;
    marker.g = gangster;
}

void buildHostage(Object& person)
{
    // Built at the first hostage and then shared by all later ones.
    static const auto graph = std::make_shared<const AnimatorGraph>(hostageGraph());
    const Figure figure(person, Models::hostage);
    person.setTag(Tags::Hostage);
    // The agent exists already, because the constructor of `Figure` adds it.
    person.get<NavAgent>()->speed = hostageSpeed;
    person.add<Animator>(figure.model, graph);
    person.add<Hostage>();
}

} // namespace

// The gunman's model carries both rifles. The one not in use is switched off, and the flash goes
// to the muzzle of the other: for `GTM4` that hides "AK47" and uses "M4Muzzle". Any other type
// counts as the AK47.
void arm(const Figure& figure, Role& role, Rifle& rifle)
{
    const bool m4 = rifle.gtType == GType::GTM4;
    figure.part(m4 ? "AK47" : "M4").setActive(false);
    rifle.fireEffectParticleSystem = addMuzzleFire(figure.part(m4 ? "M4Muzzle" : "AK47Muzzle"));
    role.headObj = figure.part("Head");
    role.layerMask = Layers::Scenery;
    figure.body.add<Strafe>();
    figure.makeEnemy();
}

Template gangster()
{
    return {"Gangster", buildGangster};
}

template <class Class>
Template gunman(GType gun)
{
    // There is one such graph per `Class`, shared by both gun types. The lambda can use it without
    // capturing it, as it is static.
    static const auto graph = std::make_shared<const AnimatorGraph>(gunmanGraph());
    return {"Gunman", [gun](Object& person) {
                const Figure figure(person, Models::gunman);
                person.add<Animator>(figure.model, graph);
                person.add<GangsterSoundControllerNew>();
                auto& man = person.add<Class>();
                // Has to precede `arm`, which reads the type to choose the rifle. The man is
                // passed twice there because he is both the `Role` and the `Rifle`.
                man.gtType = gun;
                arm(figure, man, man);
            }};
}

// The body of `gunman` is visible in this source alone, so each class used elsewhere needs its
// line here, or the program does not link.
template Template gunman<Terrorist>(GType);
template Template gunman<TerroristForBreakBomb>(GType);
template Template gunman<TerroristForResuedHostage>(GType);

Template hostage()
{
    return {"Hostage", buildHostage};
}

} // namespace kf::content
