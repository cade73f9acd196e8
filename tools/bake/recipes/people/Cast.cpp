/*
 * Defines the characters to bake: their looks, acts and guns, plus the gangster's alternative
 * outfits. Each look function fills a Look by name and leaves the rest to its defaults. cast
 * gathers them, taking the gangster's look from the first outfit, and sends zombies, brutes and
 * bosses through zombie, which fits their acts to their size. Several fields change the mesh as
 * well as the colour, among them build, hem, decay and whether boots or gloves are set.
 */
#include "Cast.h"

namespace kf::bake {
namespace {

constexpr Vec3 hue(std::uint32_t hex)
{
    return Vec3{rgb(hex)};
}

// Read as heights on the resting arm, whose elbow bends around 1.155 and whose top ring is at
// 1.494: 1.6 lies above the whole arm, 1.28 above the elbow and 1.08 just below it.
constexpr float Sleeveless = 1.6f, ShortSleeves = 1.28f, RolledSleeves = 1.08f;

/// Outfits share a mesh, so they differ in paint alone.
Outfit outfit(std::string name, Look look)
{
    // Build, gear and gloves are overwritten whatever the caller passed, since they shape the
    // mesh; gloves, for instance, curl the fingers. An outfit must also leave hem and decay alone
    // and not remove the boots, because the leg and hand lofts read them.
    look.build = {.shoulders = 1.03f, .arms = 1.1f, .hands = 1.05f};
    look.gear = {Gear::Cap, Gear::Collar, Gear::Vest, Gear::Pouches};
    look.gloves = hue(0x2b2927);
    return {std::move(name), std::move(look)};
}

Look gunman()
{
    // One cloth serves shirt and trousers, so the camouflage matches.
    const Cloth fatigues{hue(0x56739e), Weave::Camouflage, hue(0x25324a)};
    // Designated initializers must follow the order in which the members are declared, so a new
    // field has to go in its proper place. With goggles on, eyes tints the lenses and webbing
    // colours the wool of head and neck.
    return {.build = {.shoulders = 1.05f, .arms = 1.15f, .legs = 1.04f, .hands = 1.05f},
            .gear = {Gear::Helmet, Gear::Respirator, Gear::Vest, Gear::Pouches, Gear::Pads, Gear::Pack},
            .eyes = hue(0xffb020),
            .face = Face::Goggles,
            .top = Top::Uniform,
            .shirt = fatigues,
            .trousers = fatigues,
            .boots = hue(0x2c2e33),
            .gloves = hue(0x2c2e33),
            .webbing = hue(0x363b44),
            .accent = hue(0xe8302e)};
}

Look hostage()
{
    // A hem of 0.1 leaves only the lowest leg ring, at 0.05, to the boots; the ring at 0.125
    // already has trouser slack. Without gloves or decay the fingers hang loosely curled.
    return {.build = {.shoulders = 0.95f, .waist = 0.97f, .belly = 0.012f, .arms = 0.98f, .legs = 0.95f},
            .gear = {Gear::Cap, Gear::Collar, Gear::Rope},
            .skin = hue(0xecb896),
            .hair = hue(0x6e4524),
            .eyes = hue(0x3d6a8a),
            .top = Top::ShirtAndTie,
            .shirt = {hue(0x8fe3ee)},
            .cuff = RolledSleeves,
            .hem = 0.1f,
            .trousers = {hue(0x4b5263)},
            .boots = hue(0x5c3820),
            .accent = hue(0xffa010)};
}

Look convictZombie()
{
    // With boots empty, leg rings below the hem at 0.33 get no slack and stay thin, while those
    // from 0.39 up are clothed. For the shape of the hands, decay counts only as above zero, which
    // gives claws.
    return {.build = {.shoulders = 0.96f, .waist = 0.94f, .hands = 1.1f},
            .gear = {Gear::Collar},
            .skin = hue(0x8dbb62),
            .eyes = hue(0xffe53a),
            .face = Face::Rotten,
            .top = Top::Convict,
            .shirt = {hue(0xf0741c)},
            .cuff = ShortSleeves,
            .hem = 0.33f,
            .trousers = {hue(0xd9661a)},
            .boots = std::nullopt,
            .decay = 0.8f};
}

Look workerZombie()
{
    // The belly adds up to 0.03 in front but about 0.01 at each side, before the shoulder scale.
    return {.build = {.waist = 1.05f, .belly = 0.03f, .arms = 1.08f, .hands = 1.1f},
            .gear = {Gear::HardHat, Gear::Collar},
            .skin = hue(0x9dbdc0),
            .eyes = hue(0xff4030),
            .face = Face::Rotten,
            .top = Top::Overalls,
            .shirt = {hue(0xe23b32), Weave::Plaid, hue(0x30161a)},
            .cuff = RolledSleeves,
            .trousers = {hue(0x2a62c4), Weave::Denim, hue(0x86aee6)},
            .boots = hue(0x7a5428),
            .accent = hue(0xffd21e),
            .decay = 0.6f};
}

Look ghoulZombie()
{
    // The hem falls between the knee rings at 0.46 and 0.5, so the trousers start mid-knee. Hands
    // of 1.3 on arms of 0.85 work because the hand is scaled apart from the arm.
    return {.build = {.shoulders = 0.92f, .waist = 0.84f, .arms = 0.85f, .legs = 0.84f, .hands = 1.3f},
            .gear = {Gear::Mane},
            .skin = hue(0xb9aac6),
            .hair = hue(0x24202c),
            .eyes = hue(0x6dff5a),
            .face = Face::Rotten,
            .top = Top::None,
            .cuff = Sleeveless,
            .hem = 0.48f,
            .trousers = {hue(0xa3206e)},
            .boots = std::nullopt,
            .decay = 1};
}

Look butcherBrute()
{
    // The shoulder scale applies to the belly too, so 0.1 becomes 0.13 in front at its peak. The
    // neck grows only by the root of 1.3, about 1.14.
    return {.build = {.size = 1.18f,
                      .shoulders = 1.3f,
                      .waist = 1.36f,
                      .belly = 0.1f,
                      .arms = 1.65f,
                      .legs = 1.32f,
                      .hands = 1.45f},
            .gear = {Gear::Boils},
            .skin = hue(0xb7bf4a),
            .eyes = hue(0xff5a1e),
            .face = Face::Rotten,
            .top = Top::Apron,
            .shirt = {hue(0xece4d2)},
            .cuff = Sleeveless,
            .trousers = {hue(0x70382a)},
            .boots = hue(0x2f4a36),
            .accent = hue(0xffb62e),
            .decay = 0.5f};
}

Look riotBrute()
{
    // A waist of 1.18 under shoulders of 1.36 makes the trunk taper downward, unlike the
    // butcher's.
    return {.build = {.size = 1.17f, .shoulders = 1.36f, .waist = 1.18f, .arms = 1.7f, .legs = 1.28f, .hands = 1.45f},
            .gear = {Gear::Helmet, Gear::Vest, Gear::Pads},
            .skin = hue(0xb98aa6),
            .eyes = hue(0xffe53a),
            .face = Face::Rotten,
            .shirt = {hue(0x39466b)},
            .cuff = ShortSleeves,
            .trousers = {hue(0x39466b), Weave::Track, hue(0xffd21e)},
            .boots = hue(0x2c2e33),
            .webbing = hue(0x30343e),
            .accent = hue(0x1f8bff),
            .decay = 0.7f};
}

Look hornedBoss()
{
    // Arms of 1.95 are nearly twice as thick but no longer, as the arm's space keeps heights
    // unchanged.
    return {.build = {.size = 1.56f, .shoulders = 1.5f, .waist = 1.16f, .arms = 1.95f, .legs = 1.35f, .hands = 1.7f},
            .gear = {Gear::Horns, Gear::Spines, Gear::Shackles},
            .skin = hue(0xc4372a),
            .eyes = hue(0xffc82e),
            .face = Face::Rotten,
            .top = Top::None,
            .cuff = Sleeveless,
            .hem = 0.44f,
            .trousers = {hue(0x3d3532)},
            .boots = std::nullopt,
            .accent = hue(0xf2e8cf),
            .decay = 0.5f,
            .cracked = true};
}

Look ironBoss()
{
    // The iron mask uses the eye colour twice, for the eyes and for the glow behind the mouth
    // grille.
    return {.build = {.size = 1.58f,
                      .shoulders = 1.46f,
                      .waist = 1.34f,
                      .belly = 0.04f,
                      .arms = 1.85f,
                      .legs = 1.4f,
                      .hands = 1.65f},
            .gear = {Gear::Pads, Gear::Spines, Gear::Shackles},
            .skin = hue(0x7a52c2),
            .eyes = hue(0x5dffc8),
            .face = Face::IronMask,
            .top = Top::Apron,
            .shirt = {hue(0x565c68)},
            .cuff = Sleeveless,
            .trousers = {hue(0x30344a)},
            .boots = hue(0x6b727c),
            .accent = hue(0x35e6b0),
            .decay = 0.3f,
            .cracked = true};
}

Character zombie(std::string name, const Look& look, Shamble shamble, float speed = 1.75f)
{
    // Dividing by size slows the acts of large bodies: 1.75 at size 1.18 becomes about 1.48, which
    // returns to 1.75 when multiplied by the size. Size must not be zero. The guns stay empty.
    return {std::move(name), look, zombieActs(shamble, speed / look.build.size)};
}

} // namespace

// The first entry is also the gangster's own look in cast, so the list must not be empty and its
// order matters.
std::vector<Outfit> gangsterOutfits()
{
    // The beanie takes its colour from webbing, but from accent under a balaclava, so cap and mask
    // match. The balaclava also edges its holes in the shirt colour.
    return {outfit("JuJi_BangFei", {.face = Face::Bandana,
                                    .crown = Crown::Beanie,
                                    .shirt = {hue(0xee2f2c), Weave::Plaid, hue(0x4a1216)},
                                    .cuff = RolledSleeves,
                                    .trousers = {hue(0x27497f), Weave::Denim, hue(0x7fa3d4)},
                                    .boots = hue(0x7a5230)}),
            outfit("JuJi_BangFei_02", {.skin = hue(0xe2ac86),
                                       .face = Face::WarMask,
                                       .crown = Crown::Beanie,
                                       .top = Top::Convict,
                                       .shirt = {hue(0xff7a14)},
                                       .cuff = ShortSleeves,
                                       .trousers = {hue(0xf26c10)},
                                       .webbing = hue(0x4a3828),
                                       .tattooed = true}),
            outfit("JuJi_BangFei_03", {.face = Face::Balaclava,
                                       .crown = Crown::Beanie,
                                       .shirt = {hue(0xffd016), Weave::Track},
                                       .trousers = {hue(0xf2c010), Weave::Track, hue(0x2b2d35)},
                                       .boots = hue(0xd8d8d4),
                                       .accent = hue(0x2e3038)}),
            outfit("2_2", {.skin = hue(0x9a6444),
                           .hair = hue(0x1e1815),
                           .face = Face::Bearded,
                           .crown = Crown::Headband,
                           .shirt = {hue(0x1c7df5)},
                           .cuff = ShortSleeves,
                           .trousers = {hue(0x55702f), Weave::Camouflage, hue(0x2a331c)},
                           .webbing = hue(0x8a744c),
                           .accent = hue(0x2fd0ff)})};
}

std::vector<Character> cast()
{
    // The bosses' sizes of 1.56 and 1.58 turn this into act speeds of about 1.28 and 1.27.
    constexpr float BossSpeed = 2;
    return {{"gangster", gangsterOutfits().front().look, gangsterActs(), {Gun::AK47, Gun::ShotGun}},
            {"gunman", gunman(), gunmanActs(), {Gun::AK47, Gun::M4}},
            {"hostage", hostage(), hostageActs()},
            zombie("zombie1", convictZombie(), Shamble::Reaching),
            zombie("zombie2", workerZombie(), Shamble::Limping),
            zombie("zombie3", ghoulZombie(), Shamble::Prowling),
            zombie("brute1", butcherBrute(), Shamble::Lumbering),
            zombie("brute2", riotBrute(), Shamble::Lumbering),
            zombie("boss1", hornedBoss(), Shamble::Lumbering, BossSpeed),
            zombie("boss2", ironBoss(), Shamble::Lumbering, BossSpeed)};
}

} // namespace kf::bake
