/*
 * Turns the weapons in Arsenal into model files and sprites. For an entry, a Rig built on its
 * drawing function is finished with the fire and reload times and saved; the same model, with its
 * arms hidden, is then photographed from the side in colour and as a white outline. Rig::Arms has
 * to name the arms' node, or they would show in the pictures.
 */
#include "Rig.h"
#include "bake/kit/preview/Photograph.h"

#include <algorithm>

namespace kf::bake {
namespace {

// The name goes into the output paths as it stands: M16 gives weapons/M16, sprites/M16.png and
// sprites/M16_icon.png.
struct Entry {
    std::string name;
    Handling (*draw)(const Pieces&);
    /// Seconds. A reload takes as long as the catalog says.
    float fire, reload;
};

const Entry Arsenal[] = {
    {"M16", m16, 0.15f, 2},          {"AWP", awp, 1.3f, 2.8f},       {"AK47", ak47, 0.15f, 2.2f},
    {"SL8G", sl8g, 0.33f, 2.3f},     {"AS50", as50, 0.55f, 3},       {"M400", m400, 0.26f, 2.2f},
    {"WA2000", wa2000, 0.46f, 2.6f}, {"deagle", deagle, 0.3f, 1.6f}, {"P90", p90, 0.15f, 2.3f},
    {"M249", m249, 0.15f, 3.8f},     {"MG3", mg3, 0.15f, 4},         {"Gatling", gatling, 0.15f, 4.2f},
    {"BOMB", grenade, 2.3f, 0.5f},
};

/// The menus scale every gun's picture by the size of these copies of the AK47's.
constexpr const char* Yardsticks[] = {"sprites/ak47_gold.png", "sprites/1AK47.png"};

/// From the right, with the muzzle to the right.
Image sideView(const PosedModel& weapon, Vec3 angles, const Film& film)
{
    // So narrow an angle leaves hardly any perspective, and near and far parts of the gun keep the
    // same scale.
    constexpr float LongLens = 6;
    const float aspect = float(film.width) / float(film.height);
    return photograph(weapon, Viewpoint::framing(weapon, angles, aspect, LongLens), film);
}

Image storePicture(const PosedModel& weapon)
{
    const Atmosphere showcase{.towardSun = {0.55f, 0.75f, 0.35f},
                              .sunColor = {1, 0.95f, 0.85f},
                              .ambientAbove = {1.05f, 1.1f, 1.18f},
                              .ambientBelow = {0.7f, 0.7f, 0.75f}};
    return sideView(weapon, {7, -96, 0},
                    {.width = 768, .height = 288, .samples = 3, .transparent = true, .atmosphere = showcase});
}

Image icon(const PosedModel& weapon)
{
    Image outline = sideView(weapon, {0, -90, 0}, {.width = 256, .height = 96, .samples = 3, .transparent = true});
    // Four bytes make a pixel. The first three turn white and the alpha stays, so the shape
    // survives only because the film is transparent.
    for (auto pixel = outline.rgba.begin(); pixel != outline.rgba.end(); pixel += 4)
        std::fill_n(pixel, 3, 255);
    return outline;
}

void bakeWeapons(const Output& output)
{
    for (const Entry& entry : Arsenal) {
        const ModelData model = Rig(entry.draw).finish(entry.fire, entry.reload);
        save(output, "weapons/" + entry.name, model);
        const PosedModel alone(model, {.hidden = {Rig::Arms}});
        const Bytes picture = storePicture(alone).encodePng();
        output.write("sprites/" + entry.name + ".png", picture);
        // Both yardsticks get the same bytes as sprites/AK47.png, so their sizes cannot drift
        // apart.
        if (entry.draw == ak47) {
            for (const char* yardstick : Yardsticks)
                output.write(yardstick, picture);
        }
        output.write("sprites/" + entry.name + "_icon.png", icon(alone).encodePng());
    }
}

} // namespace
} // namespace kf::bake

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::bakeWeapons);
}
