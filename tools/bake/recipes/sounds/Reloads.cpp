/*
 * Synthesises reloads for twelve guns and the small noises of handling weapons. Short pieces, such
 * as a magazine leaving or a bolt running home, are built from clacks and slides about one base
 * pitch, and the two reload recipes lay them out over the gun's reload time. The same pieces are
 * also saved singly under names of their own. The shared bolt sound stands outside the unnamed
 * namespace because the AWP's shot uses it too.
 */
#include "Studio.h"

#include "engine/math/Random.h"

#include <string>

namespace kf::bake {
namespace {

Sound slide(float seconds, float fromHertz, float toHertz)
{
    // The loudness flickers about 220 times a second, which turns a smooth swish into the rasp of
    // metal on metal.
    return swish(seconds, fromHertz, toHertz).shaped(Envelope::wander(0.2f, 1, 220));
}

Sound magazineOut(float hertz)
{
    return mix({{clack(hertz * 1.6f), 0.6f},
                {slide(0.17f, hertz * 2.6f, hertz * 1.5f), 0.35f, 0.03f},
                {wood(hertz / 2, 0.02f), 0.3f, 0.17f}});
}

Sound magazineIn(float hertz)
{
    // The slide rises where the one for taking the magazine out falls, so the two can be told
    // apart by ear.
    return mix({{slide(0.1f, hertz * 1.4f, hertz * 2.6f), 0.35f},
                {clack(hertz), 1, 0.08f},
                {thump(130, 0.025f), 0.5f, 0.09f}});
}

Sound boltBack(float hertz)
{
    return mix({{clack(hertz * 1.5f), 0.45f},
                {slide(0.12f, hertz * 1.8f, hertz * 3.4f), 0.4f, 0.03f},
                {clack(hertz * 1.2f), 0.75f, 0.12f}});
}

Sound boltForward(float hertz)
{
    return mix({{slide(0.08f, hertz * 3.2f, hertz * 1.8f), 0.4f},
                {clack(hertz * 0.85f), 1, 0.06f},
                {metal(hertz * 1.9f, 0.04f), 0.2f, 0.075f}});
}

Sound belt(float hertz)
{
    return scattered(0.55f, 14, [hertz] { return metal(hertz * Random::real(2, 3.2f), 0.014f); });
}

Sound magazineReload(float seconds, float hertz)
{
    // Starts are fractions of the reload time, so a slower gun has longer pauses while its clacks
    // and slides keep their speed. The bolt is placed back from the end: for 2 s the magazine
    // leaves at 0.3, the new one enters at 1.12 and the bolt starts at 1.46. The time must stay
    // above about 0.45 s, or the bolt would start before zero.
    return mix({
        {rustle(0.25f), 0.15f},
        {magazineOut(hertz), 0.7f, seconds * 0.15f},
        {rustle(seconds * 0.22f), 0.2f, seconds * 0.3f},
        {magazineIn(hertz), 1, seconds * 0.56f},
        {workBolt(hertz), 0.95f, seconds * 0.94f - 0.42f},
    });
}

Sound beltReload(float seconds, float hertz)
{
    // For 3.8 s the bolt is drawn at 0.38, the box comes off at 0.87, the new one goes on at 1.82,
    // the belt is laid from 2.09, the cover shuts at 2.81 and the bolt is worked at 3.19.
    return mix({
        {rustle(0.3f), 0.15f},
        {boltBack(hertz * 1.3f), 0.7f, seconds * 0.1f},
        {magazineOut(hertz * 0.7f), 0.7f, seconds * 0.23f},
        {rustle(seconds * 0.15f), 0.2f, seconds * 0.32f},
        {magazineIn(hertz * 0.7f), 0.9f, seconds * 0.48f},
        {belt(hertz), 0.4f, seconds * 0.55f},
        {clack(hertz * 0.6f), 1, seconds * 0.74f},
        {workBolt(hertz), 0.95f, seconds * 0.95f - 0.42f},
    });
}

} // namespace

Sound workBolt(float hertz)
{
    // The return starts at 0.24 s, after the clack at 0.12 s that ends the pull. The reload
    // recipes allow 0.42 s for the whole, so a change of length here means changing that figure
    // too.
    return mix({{boltBack(hertz), 0.8f}, {boltForward(hertz), 1, 0.24f}});
}

void recordReloads(const Studio& studio)
{
    struct Reload {
        std::string gun;
        /// The catalog's reload time.
        float seconds;
        // The base pitch from which each part takes its own; lower sounds heavier.
        float hertz;
        // Entries that leave this out get the magazine recipe, so just the three belt-fed guns
        // name theirs.
        Sound (*make)(float, float) = magazineReload;
    };
    const Reload reloads[] = {
        {"M16", 2, 1300},
        {"AWP", 2.8f, 900},
        {"AK47", 2.2f, 980},
        {"SL8G", 2.3f, 1480},
        {"AS50", 3, 640},
        {"M400", 2.2f, 1180},
        {"WA2000", 2.6f, 1080},
        {"deagle", 1.6f, 1620},
        {"P90", 2.3f, 1800},
        {"M249", 3.8f, 1100, beltReload},
        {"MG3", 4, 900, beltReload},
        {"Gatling", 4.2f, 720, beltReload},
    };
    // The extra is added to the handling level: 1 puts the reloads at -26, and -8 puts lowering
    // the sights at -35.
    const auto handling = [&](std::string_view name, const Sound& sound, float louder = 0) {
        studio.record(name, Level::Handling + louder, sound.reverberant(0.25f, 0.1f));
    };
    for (const Reload& reload : reloads)
        handling(reload.gun + "_reload", reload.make(reload.seconds, reload.hertz), 1);
    handling("BOMB_reload", mix({{rustle(0.35f), 0.5f}, {metal(760, 0.02f), 1, 0.3f}}), -3);

    handling("gun_ready", mix({{rustle(0.2f), 0.3f}, {boltForward(1250), 1, 0.2f}}));
    handling("gun_dry", mix({{clack(2300)}, {metal(3400, 0.025f), 0.2f, 0.015f}}), -2);
    handling("gun_change", mix({{rustle(0.3f)}, {clack(700), 0.6f, 0.08f}}), -3);
    handling("sights_up", mix({{swish(0.15f, 700, 1900)}, {clack(1700), 0.5f, 0.1f}}), -7);
    handling("sights_down", mix({{clack(1400), 0.4f}, {swish(0.17f, 1700, 600)}}), -8);
    handling("scope", mix({{slide(0.1f, 1800, 3800), 0.4f}, {clack(2600).repeated(2, 0.05f), 1, 0.04f}}), -3);

    handling("m4_clip_out", magazineOut(1350), -3);
    handling("m4_clip_in", magazineIn(1350), -2);
    handling("ak47_clip_out", magazineOut(940), -3);
    handling("ak47_clip_in", magazineIn(940), -2);
    handling("awp_clip_out", magazineOut(780), -3);
    handling("awp_clip_in", magazineIn(780), -2);
    handling("bolt_back", boltBack(860), -2);
    handling("bolt_forward", boltForward(860), -2);
    handling("equip", mix({{magazineIn(1000)}, {workBolt(1400), 0.9f, 0.16f}}), 2);
    handling("buy_bullets", mix({{belt(1250).atSpeed(1.3f), 0.6f}, {magazineIn(820), 1, 0.3f}}), 2);
}

} // namespace kf::bake
