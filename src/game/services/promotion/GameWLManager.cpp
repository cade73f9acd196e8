/*
 * Keeps the promoted games in order with one record to a package, and turns their picture files
 * into textures. KwAds calls loadTextures after reading the list and again after downloads, and
 * the files are read anew at every call.
 */
#include "game/services/promotion/GameWLManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "game/services/promotion/FileManager.h"

#include <algorithm>

namespace kf {

namespace {

std::shared_ptr<Texture> loadPicture(const GameWL& record)
{
    const auto path = FileManager::PathForPicture(record.filename);
    const auto bytes = path ? FileManager::ReadFile(*path) : std::nullopt;
    // decode gets only the screen's longer side, so the test below checks both axes: on 800x480 a
    // decoded 700x600 is within 800 but too high.
    auto image = bytes ? Image::decode(*bytes, std::max(Screen::width, Screen::height)) : std::nullopt;
    // A larger one would have its close button off the screen.
    if (!image || image->width > Screen::width || image->height > Screen::height) {
        Log::info("No usable picture \"{}\"", record.filename);
        return nullptr;
    }
    Log::info("gameWl.texture{}, {}", image->width, image->height);
    return std::make_shared<Texture>(std::move(*image));
}

} // namespace

void GameWLManager::addGameWL(GameWL record)
{
    std::erase_if(gameWLS, [&](const GameWL& listed) { return listed.package == record.package; });
    gameWLS.push_back(std::move(record));
}

void GameWLManager::loadTextures()
{
    // A failed load assigns null, which drops an earlier texture.
    for (GameWL& record : gameWLS)
        record.texture = loadPicture(record);
}

} // namespace kf
