/*
 * Keeps loaded models in a map by name, so that repeated loads share one copy.
 */
#include "engine/assets/ModelData.h"

#include "engine/assets/Files.h"

#include <fmt/core.h>

namespace kf {

namespace {

auto& loadedModels()
{
    static std::map<std::string, std::shared_ptr<const ModelData>, std::less<>> models;
    return models;
}

} // namespace

std::shared_ptr<const ModelData> loadModel(std::string_view name)
{
    if (const auto found = loadedModels().find(name); found != loadedModels().end())
        return found->second;
    const std::string file = fmt::format("models/{}.glb", name);
    // If reading throws, nothing has been stored yet, and the next call tries the file again.
    auto model = std::make_shared<const ModelData>(Gltf::read(Assets::bytes(file), file));
    loadedModels().emplace(name, model);
    return model;
}

std::vector<std::shared_ptr<const ModelData>> modelsInMemory()
{
    std::vector<std::shared_ptr<const ModelData>> models;
    for (const auto& [name, model] : loadedModels())
        models.push_back(model);
    return models;
}

void releaseUnusedModels()
{
    // A count of 1 means that only the map's own pointer is left.
    std::erase_if(loadedModels(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void forgetModels()
{
    loadedModels().clear();
}

} // namespace kf
