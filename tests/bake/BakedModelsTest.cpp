/*
 * Reads each .glb file below the models folder and checks what its numbers must satisfy: unit
 * normals and rotations, full skin weights and rising key times. Traces name the file, node or
 * clip that fails.
 */
#include "engine/assets/Files.h"
#include "engine/assets/ModelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace kf {
namespace {

constexpr float Tolerance = 0.0006f;

bool isUnit(float length)
{
    return std::abs(length - 1) < Tolerance;
}

bool isSoundlyWeighted(const Vertex& vertex)
{
    // A joint slot without weight has to name joint 0, as glTF asks.
    const auto isUsedOrZero = [](int joint, int weight) { return weight > 0 || joint == 0; };
    // Weights are bytes in which 255 stands for 1, so {128, 127, 0, 0} passes and {128, 128, 0, 0}
    // does not.
    return std::accumulate(vertex.weights.begin(), vertex.weights.end(), 0) == 255
           && std::ranges::equal(vertex.joints, vertex.weights, isUsedOrZero);
}

void expectSoundMesh(const MeshData& mesh, bool skinned)
{
    const auto isSound = [&](const Vertex& vertex) {
        return isUnit(glm::length(vertex.normal)) && (!skinned || isSoundlyWeighted(vertex));
    };
    EXPECT_FALSE(mesh.surfaces.empty());
    for (const Surface& surface : mesh.surfaces)
        EXPECT_TRUE(std::ranges::all_of(surface.vertices, isSound));
}

void expectSoundClip(const ClipData& clip)
{
    SCOPED_TRACE(clip.name);
    EXPECT_FALSE(clip.tracks.empty());
    for (const Track& track : clip.tracks) {
        // Looks for a key time that is not later than the one before. Times 0, 1, 1 fail at the
        // second pair.
        EXPECT_EQ(std::ranges::adjacent_find(track.times, std::greater_equal()), track.times.end());
        // Only rotation keys are quaternions; positions and scales may have any length.
        EXPECT_TRUE(track.property != Track::Property::Rotation
                    || std::ranges::all_of(track.values, [](Vec4 turn) { return isUnit(glm::length(turn)); }));
    }
}

// Reading checks a file's structure and that every index is in range; the rest of what glTF demands is checked here.
TEST(BakedModels, AreValidGltf)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::path("models"))) {
        if (entry.path().extension() != ".glb")
            continue;
        const std::string file = entry.path();
        SCOPED_TRACE(file);
        const ModelData model = Gltf::read(Files::read(file).value(), file);
        for (const NodeData& node : model.nodes) {
            SCOPED_TRACE(node.name);
            EXPECT_TRUE(isUnit(glm::length(node.pose.rotation)));
            if (node.mesh >= 0)
                expectSoundMesh(model.meshes[node.mesh], node.skin >= 0);
        }
        std::ranges::for_each(model.clips, expectSoundClip);
        ++count;
    }
    // Without this, a folder with no models would pass.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace kf
