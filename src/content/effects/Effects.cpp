/*
 * Describes the game's bursts, flashes and flames as layers of Spray values and flat glowing
 * cards. Some functions return a Template, whose function fills each new copy and gives it a
 * component that removes it after a set time; the others add their parts to an object that already
 * exists and hand back what the caller has to control. Textures, meshes and sounds for the
 * templates are loaded once, when the template is made, and shared by its copies.
 */
#include "content/effects/Effects.h"

#include "content/effects/Spray.h"
#include "content/sound/SoundBanks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/player/effects/Move.h"
#include "game/player/world/Timers.h"

#include <algorithm>

namespace kf::content {

namespace {

constexpr Blending additive = Blending::Additive;
constexpr Vec3 embers{0.9f, 0.25f, 0.1f};
constexpr Vec3 backwards{0, 180, 0};
constexpr Vec3 upwards{-90, 0, 0};
constexpr Color bloodRed = rgb(0xd0161c);
constexpr Color bloodGreen = rgb(0x74c41f);

/// Sprays that go off together. It holds their pictures, so that no copy has to read a file.
struct Burst {
    // The pictures are loaded here and held for as long as the template lives. The sprays ask for
    // them again in addSpray.
    explicit Burst(std::vector<Spray> layers) : sprays(std::move(layers))
    {
        for (const Spray& spray : sprays)
            pictures.push_back(spray.texture());
    }

    // The longest lifetime among the layers decides: 0.8, 0.7, 0.3 and 0.08 give 0.8. There has to
    // be at least one layer, as the maximum of an empty range is undefined.
    float duration() const { return std::ranges::max(sprays, {}, &Spray::lifetime).lifetime; }

    void addTo(Object& effect, const Pose& place) const
    {
        // The offset goes to a child, so that the pose of the effect itself stays free for whoever
        // places the copy.
        Object& nozzle = effect.addChild("Sprays");
        nozzle.setLocalPose(place);
        for (const Spray& spray : sprays)
            addSpray(nozzle, spray);
    }

    std::vector<Spray> sprays;
    std::vector<std::shared_ptr<Texture>> pictures;
};

/// A little way out of what was hit, and pointing away from it.
Pose offTheSurface(Facing facing)
{
    constexpr float clearance = 0.12f;
    // A copy turned as the camera looks into the surface, so its spray is turned round to come
    // back out. One turned along the normal already points outwards.
    const Quat outwards = fromEuler(facing == Facing::AsTheCamera ? backwards : Vec3{0});
    // The clearance is turned along with the spray: it is 0.12 forward for a normal, and 0.12 back
    // towards the viewer for the camera.
    return {outwards * Axis::forward * clearance, outwards};
}

Template burstEffect(std::string name, const Pose& place, std::vector<Spray> sprays)
{
    // The Burst is made once and moves into the function, so a new copy only adds components. The
    // remover gets the longest layer's lifetime, which lets all layers play out.
    return {std::move(name), [place, burst = Burst(std::move(sprays))](Object& effect) {
                burst.addTo(effect, place);
                effect.add<DestroyEffect>().duration = burst.duration();
            }};
}

// clang-format off
Template blood(std::string name, Facing facing, Color color, float scale)
{
    // The mist takes the colour of the blood at a little over half its opacity.
    const Color mist{Vec3(color), 0.55f};
    // The scale changes sizes and speeds but not numbers or lifetimes, so a small splash takes as
    // long as a large one. The drops start at 3.5 * 1.15, about 4, for an enemy and at 1.75 for
    // the player.
    return burstEffect(std::move(name), offTheSurface(facing), {
        {.color = mist, .burst = 3, .lifetime = 0.6f, .size = 0.3f * scale, .growth = 2.6f, .speed = 0.9f * scale, .drag = 3},
        {.picture = "splash", .color = color, .burst = 2, .lifetime = 0.4f, .size = 0.35f * scale, .growth = 2.6f,
         .speed = 0.5f * scale, .gravity = 2, .fadeFrom = 0.4f},
        {.picture = "spark", .color = color, .burst = 14, .lifetime = 0.7f, .size = 0.045f * scale, .speed = 3.5f * scale,
         .spread = 100, .gravity = 9, .drag = 1.5f, .streak = 0.02f, .fadeFrom = 0.7f}});
}

std::vector<Spray> blast()
{
    // The dark smoke lives longest, for 2.4, and so sets the duration of the whole blast. It and
    // the fireballs have negative gravity, while the chips and sparks have positive, so the two
    // groups drift apart.
    return {
        {.color = rgb(0xa39580, 0.5f), .burst = 6, .lifetime = 1.6f, .size = 1.6f, .growth = 2.2f, .speed = 11, .drag = 3.5f, .spin = 30},
        {.color = rgb(0x45413e, 0.9f), .burst = 8, .lifetime = 2.4f, .size = 1.7f, .growth = 2.4f, .speed = 4.5f,
         .gravity = -4, .drag = 2.5f, .spin = 35, .fadeFrom = 0.35f, .fadeTint = Vec3(1.6f)},
        {.picture = "fireball", .burst = 9, .lifetime = 0.65f, .size = 1.5f, .growth = 2.2f, .speed = 7, .gravity = -7,
         .drag = 5, .spin = 70, .fadeFrom = 0.35f, .fadeTint = embers * 0.4f},
        {.picture = "flash", .blending = additive, .burst = 2, .lifetime = 0.2f, .size = 4.5f, .growth = 1.6f, .fadeTint = embers},
        {.picture = "chip", .color = rgb(0x3a342e), .burst = 16, .lifetime = 1.3f, .size = 0.2f, .speed = 12, .gravity = 12,
         .drag = 0.8f, .spin = 600, .fadeFrom = 0.8f},
        {.picture = "spark", .blending = additive, .color = rgb(0xffc870), .burst = 36, .lifetime = 0.9f, .size = 0.07f,
         .speed = 20, .gravity = 9, .drag = 2, .streak = 0.04f, .fadeFrom = 0.5f, .fadeTint = embers}};
}
// clang-format on

/// A square around `centre`, reaching `across` and `along` to each side.
struct Card {
    Vec3 centre, across, along;
};

std::shared_ptr<const MeshData> cardMesh(std::initializer_list<Card> cards)
{
    const Surface& quad = quadMesh()->surfaces.front();
    Surface surface;
    for (const Card& card : cards) {
        // The indices have to be added before the vertices of the same card, because the number of
        // vertices so far is their offset. With four corners to a quad, the second card is shifted
        // by 4 and the third by 8.
        for (const std::uint32_t index : quad.indices)
            surface.indices.push_back(index + surface.vertices.size());
        for (Vertex vertex : quad.vertices) {
            // The quad reaches half a unit to each side, hence the factor of 2: a corner at x =
            // 0.5 lands exactly `across` from the centre. Only the position changes; the rest of
            // the vertex is copied from the quad.
            vertex.position = card.centre + 2.f * (card.across * vertex.position.x + card.along * vertex.position.y);
            surface.vertices.push_back(vertex);
        }
    }
    // All cards share one surface, so they need only one material.
    return std::make_shared<const MeshData>(MeshData{{surface}});
}

Material glowing(std::string_view picture, Color color)
{
    // Cards have no thickness, so without twoSided they would vanish when seen from behind.
    return {.color = color, .texture = Texture::load(picture), .blending = additive, .unlit = true, .twoSided = true};
}

MeshRenderer& addCards(Object& object, std::shared_ptr<const MeshData> cards, const Material& material)
{
    auto& renderer = object.add<MeshRenderer>();
    renderer.setMesh(std::move(cards));
    renderer.materials.front() = material;
    return renderer;
}

ParticleSystem& addOnDemand(Object& object, const Spray& spray)
{
    ParticleSystem& system = addSpray(object, spray);
    // Nothing is emitted when the object appears; the caller starts the system through the
    // returned reference.
    system.playOnEnable = false;
    return system;
}

ParticleSystem& addEndless(Object& object, float rate, const Spray& spray)
{
    ParticleSystem& system = addSpray(object, spray);
    // The rate and the loop replace the single burst as the source of particles, so the flow does
    // not stop.
    system.rate = rate;
    system.loop = true;
    return system;
}

} // namespace

// clang-format off
Template wallImpact(Facing facing)
{
    // The flash is over after 0.08, while the dust stays for 0.8 and decides when the copy is
    // removed.
    return burstEffect("WallImpact", offTheSurface(facing), {
        {.color = rgb(0xd6cbb8, 0.75f), .burst = 3, .lifetime = 0.8f, .size = 0.4f, .growth = 2.8f, .speed = 2.4f,
         .spread = 60, .gravity = -0.3f, .drag = 4, .spin = 60},
        {.picture = "chip", .color = rgb(0x5c554c), .burst = 7, .lifetime = 0.7f, .size = 0.06f, .speed = 4, .spread = 75,
         .gravity = 10, .spin = 700, .fadeFrom = 0.8f},
        {.picture = "spark", .blending = additive, .color = rgb(0xffd88a), .burst = 8, .lifetime = 0.3f, .size = 0.04f,
         .speed = 7, .spread = 85, .gravity = 8, .drag = 3, .streak = 0.03f, .fadeFrom = 0.5f, .fadeTint = embers},
        {.picture = "flash", .blending = additive, .lifetime = 0.08f, .size = 0.7f}});
}

Template redBlood(Facing facing)
{
    return blood("RedBlood", facing, bloodRed, 1.15f);
}

Template greenBlood()
{
    return blood("GreenBlood", Facing::AsTheCamera, bloodGreen, 1.15f);
}

Template playerBlood()
{
    return blood("PlayerBlood", Facing::AsTheCamera, bloodRed, 0.5f);
}

Template zombieExplosion()
{
    // The effect is placed at the head, so its sprays are moved down by 0.45 to come from the
    // middle of the body.
    constexpr Vec3 headToChest{0, -0.45f, 0};
    return burstEffect("ZombieExplosion", {headToChest}, {
        {.color = rgb(0x6f9a35, 0.6f), .burst = 6, .lifetime = 1.3f, .size = 0.9f, .growth = 2.2f, .speed = 2.6f,
         .gravity = -1.5f, .drag = 3, .spin = 40},
        {.picture = "splash", .color = bloodGreen, .burst = 5, .lifetime = 0.55f, .size = 0.9f, .growth = 2.2f, .speed = 3,
         .gravity = 2, .drag = 3, .fadeFrom = 0.4f},
        {.picture = "chip", .color = rgb(0x4a5230), .burst = 12, .lifetime = 1, .size = 0.2f, .speed = 6, .gravity = 10,
         .spin = 500, .fadeFrom = 0.8f},
        {.picture = "spark", .color = bloodGreen, .burst = 26, .lifetime = 0.9f, .size = 0.07f, .speed = 7, .gravity = 9,
         .drag = 1, .streak = 0.025f, .fadeFrom = 0.7f},
        {.picture = "glow", .blending = additive, .color = rgb(0xb4ff50, 0.8f), .lifetime = 0.25f, .size = 2.6f}});
}

Template grenadeExplosion()
{
    // This does not go through burstEffect because its remover also carries the sound.
    return {"GrenadeExplosion", [burst = Burst(blast()), bang = sound("explosion")](Object& effect) {
                burst.addTo(effect, {Axis::up * 0.4f});
                auto& remover = effect.add<TimedObjectDestructor>();
                // The longer of the two counts, so that neither the smoke nor the sound is cut
                // off. A sound of 3 seconds outlasts the 2.4 of the smoke, and a shorter one
                // leaves 2.4.
                remover.timeOut = std::max(burst.duration(), bang.length());
                remover.bombClip = bang;
            }};
}

Template enemyTracer()
{
    // Two crossed blades, and a dot for whoever it flies at.
    constexpr Vec3 ahead{0, 0, 1.6f}, wide{0.04f, 0, 0}, tall{0, 0.04f, 0};
    // Each blade has its centre at 1.6 and reaches 1.6 both ways, so it runs from 0 to 3.2 along
    // the forward axis and is 0.08 wide. The dot lies across the axis at the middle, 0.06 to each
    // side, as the blades are seen edge-on from the front.
    const auto cards = cardMesh({{ahead, wide, ahead}, {ahead, tall, ahead}, {ahead, wide * 1.5f, tall * 1.5f}});
    return {"EnemyTracer", [cards, material = glowing("textures/spark", rgb(0xffc060))](Object& tracer) {
                // The mesh is captured as a shared pointer, so all tracers use the same one.
                addCards(tracer, cards, material);
                tracer.add<Move>().moveSpeed = 70;
                // Long enough for its ricochet to be heard.
                tracer.add<DestroyEffect>().duration = 1.6f;
            }};
}

ParticleSystem& addMuzzleFire(Object& muzzle)
{
    // The growth is below 1, so the flash shrinks: from 1.1 to 0.77 at the end of its life.
    return addOnDemand(muzzle, {.picture = "flash", .burst = 2, .lifetime = 0.13f, .size = 1.1f, .growth = 0.7f,
                                .speed = 2.5f, .spread = 4, .fadeFrom = 0.5f});
}

ParticleSystem& addMuzzleSmoke(Object& muzzle)
{
    // With fadeFrom at 0, the puff starts to fade as soon as it appears.
    return addOnDemand(muzzle, {.color = rgb(0xffffff, 0.25f), .lifetime = 0.5f, .size = 0.07f, .growth = 3.5f,
                                .speed = 0.8f, .spread = 15, .gravity = -0.7f, .drag = 3, .spin = 90, .fadeFrom = 0});
}

ParticleSystem& addBarrelSmoke(Object& muzzle)
{
    // This is slower, smaller and fainter than the muzzle smoke, so it hangs at the barrel and
    // does not shoot out of it.
    return addOnDemand(muzzle, {.color = rgb(0xffffff, 0.14f), .lifetime = 0.8f, .size = 0.025f, .growth = 3.5f,
                                .speed = 0.05f, .spread = 40, .gravity = -0.5f, .drag = 2, .spin = 60});
}

MeshRenderer& addMuzzleFlash(Object& muzzle)
{
    // The layers add up, which is what makes it bright at half alpha.
    const auto cards = cardMesh({{{0, 0, 0.02f}, {0.065f, 0, 0}, {0, 0.065f, 0}},
                                 {{0, 0, 0.05f}, {0.11f, 0, 0}, {0, 0.11f, 0}},
                                 {{0, 0, 0.06f}, {0.1f, 0, 0}, {0, 0.1f, 0}},
                                 {{0, 0, 0.12f}, {-0.08f, 0, 0}, {0, -0.08f, 0}}});
    // At alpha 0 the flash cannot be seen until the game raises it. The four cards stand behind
    // each other from 0.02 to 0.12, and the last has both sides negated, which turns its picture
    // by half a turn against the others.
    return addCards(muzzle, cards, glowing("textures/flash", {1, 1, 1, 0}));
}

ParticleSystem& addTorchFlame(Object& torch)
{
    // A child takes the upward turn, so the torch keeps its own rotation.
    Object& flame = torch.addChild("Flame");
    flame.setRotation(fromEuler(upwards));
    // This is a wide, faint glow around the flame, and the caller gets no reference to it.
    addEndless(flame, 4, {.picture = "glow", .blending = additive, .color = rgb(0xff8a30, 0.22f), .lifetime = 0.6f,
                          .size = 1.1f, .speed = 0.3f, .spread = 5});
    // Each flame shrinks to 0.3 of its size, from 0.36 to about 0.11, which makes the fire taper
    // towards its tip.
    return addEndless(flame, 26, {.picture = "fireball", .blending = additive, .color = {1, 0.85f, 0.6f, 0.7f},
                                  .lifetime = 0.6f, .size = 0.36f, .growth = 0.3f, .speed = 0.45f, .spread = 18,
                                  .gravity = -1.4f, .spin = 120, .fadeFrom = 0.35f, .fadeTint = embers});
}
// clang-format on

} // namespace kf::content
