/*
 * Makes zombies of three tiers whose strength grows with rank. The table in `tierOf` holds what
 * sets the tiers apart, and the template, the choice of model and the voice all read it, so they
 * agree on a tier. A template captures just tier and rank; `buildZombie` works out health and blow
 * when a creature is made.
 */
#include "content/enemies/Zombies.h"

#include "content/enemies/Figure.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "game/core/Layers.h"
#include "game/enemies/zombie/ZBSound.h"
#include "game/enemies/zombie/ZombieQ.h"
#include "game/enemies/zombie/ZombieQAnim.h"

namespace kf::content {

namespace {

struct Tier {
    std::string name;
    std::vector<std::string_view> models;
    /// At rank 0, where the M16 takes 4, 8 and 33 hits to the body.
    float health;
    float blow;
    float agentRadius;
};

/// What each rank adds, as a share of rank 0's.
constexpr float healthPerRank = 0.16f;
constexpr float blowPerRank = 0.02f;

const Tier& tierOf(ZMB kind)
{
    // Indexed by the value of `ZMB`, so the rows must stay in the order of that enum, and a new
    // kind needs a row of its own.
    static const Tier tiers[] = {
        {"zombie", {"people/zombie1", "people/zombie2", "people/zombie3"}, 100, 3, 0.4f},
        {"brute", {"people/brute1", "people/brute2"}, 220, 5, 0.5f},
        {"boss", {"people/boss1", "people/boss2"}, 900, 10, 0.7f},
    };
    return tiers[int(kind)];
}

// The tier's name is the prefix of its sounds, so "boss" asks for "boss_roar", "boss_attack",
// "boss_die" and "boss_hit".
struct Voice {
    explicit Voice(const std::string& name)
        : roars(sounds(name + "_roar", 3)),
          attacks(sounds(name + "_attack", 2)),
          deaths(sounds(name + "_die", 2)),
          hurt(sound(name + "_hit"))
    {
    }

    std::vector<AudioClip> roars, attacks, deaths;
    AudioClip hurt;
};

void addVoice(Object& creature, const Voice& voice)
{
    auto& sound = creature.add<ZBSound>();
    sound.zombieSound = voice.roars;
    sound.zombieAttack = voice.attacks;
    sound.zombieDie = voice.deaths;
    sound.hited = voice.hurt;
}

void buildZombie(Object& creature, ZMB kind, int rank)
{
    const Tier& tier = tierOf(kind);
    const Figure figure(creature, zombieModel(kind, rank));
    creature.get<NavAgent>()->radius = tier.agentRadius;
    creature.add<ClipPlayer>().addClips(figure.model);

    auto& zombie = creature.add<ZombieQ>();
    // Grows in a straight line, not by compounding: a brute of rank 10 has 220 * (1 + 1.6) = 572
    // health and strikes with 5 * 1.2 = 6.
    zombie.blood = zombie.fullBlood = tier.health * (1 + healthPerRank * float(rank));
    zombie.defense = 1;
    zombie.attackforce = tier.blow * (1 + blowPerRank * float(rank));
    zombie.headObj = figure.part("Head");
    zombie.layerMask = Layers::Scenery;

    creature.add<ZombieQAnim>();
    addVoice(creature, Voice(tier.name));
    figure.makeEnemy();
}

} // namespace

Template zombie(ZMB tier, int rank)
{
    return {tierOf(tier).name, [tier, rank](Object& creature) { buildZombie(creature, tier, rank); }};
}

std::string_view zombieModel(ZMB tier, int rank)
{
    const auto& models = tierOf(tier).models;
    // With three models, rank 4 gives index 1, "people/zombie2". The rank must not be negative,
    // since the remainder is taken unsigned.
    return models[rank % models.size()];
}

void preloadZombieVoice(ZMB tier)
{
    // Constructing the voice is what loads the sounds; the object itself is dropped at once.
    Voice{tierOf(tier).name};
}

} // namespace kf::content
