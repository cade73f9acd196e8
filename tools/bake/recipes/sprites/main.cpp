/*
 * Turns each SVG drawing in the `sprites` folder under the working directory into a PNG of the
 * same name. The list is gathered first, because the parallel step needs a count and an index for
 * each job.
 */
#include "bake/kit/Output.h"
#include "engine/assets/Image.h"

#include <filesystem>

namespace {

using namespace kf;

/// A drawing's own size is in design units, and this many pixels to each keep it sharp at 1080p.
constexpr float texelsPerUnit = 3;

void bakeSprite(const bake::Output& output, const std::filesystem::path& drawing)
{
    // A failed read gives empty bytes, which go on to the parser like the text of any drawing.
    const Bytes svg = Files::read(drawing).value_or(Bytes{});
    const std::optional<Image> image = Image::fromSvg(std::string(svg.begin(), svg.end()), texelsPerUnit);
    if (!image)
        throw AssetError(drawing.string(), "is no SVG drawing");
    output.write("sprites/" + drawing.stem().string() + ".png", image->encodePng());
}

void bakeSprites(const bake::Output& output)
{
    std::vector<std::filesystem::path> drawings;
    for (const auto& entry : std::filesystem::directory_iterator("sprites")) {
        if (entry.path().extension() == ".svg")
            drawings.push_back(entry.path());
    }
    bake::inParallel(drawings.size(), [&](std::size_t i) { bakeSprite(output, drawings[i]); });
}

} // namespace

int main(int argc, char** argv)
{
    return bake::run(argc, argv, bakeSprites);
}
