#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kf {

// A model as plain data, in the game's left-handed space. Colours and pictures are sRGB, as a painter picks them, and
// light multiplies them as they stand: a light of 1 shows a surface in its own colour.

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the top left of a picture.
    Vec2 uv{0};
    Vec2 lightmapUv{0};
    /// Multiplies the material's colour.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// Indices into the joints of the node's skin, with weights that add up to 255.
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{};
};

/// Triangles of one material. Triangle (a, b, c) faces along cross(b - a, c - a).
struct Surface {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    int material = 0;
};

struct MeshData {
    std::vector<Surface> surfaces;
};

enum class Blending { Opaque, Cutout, Alpha, Additive };

struct MaterialData {
    std::string name;
    Color color = Colors::white;
    /// Index into the model's images, repeating; -1 for none.
    int texture = -1;
    /// Baked light from everything but the direct sun, stored at half strength. It stands in for the ambient light
    /// and for the model's own lamps. -1 for none.
    int lightmap = -1;
    Blending blending = Blending::Opaque;
    /// From 0 (matt) to 1 (polished): the strength of the sun's highlight.
    float gloss = 0;
    bool unlit = false;
    bool twoSided = false;
};

struct LampData {
    Vec3 color{1};
    float intensity = 1;
    /// Its light falls off as (1 - distance / range) squared.
    float range = 10;
};

/// Parents come before their children. A mesh on a node is placed by it; a skinned one by its joints alone.
struct NodeData {
    std::string name;
    int parent = -1;
    Pose pose;
    int mesh = -1;
    int skin = -1;
    std::optional<LampData> lamp;
    /// Free-form marks for whoever builds a scene from the model.
    std::map<std::string, std::string, std::less<>> notes;
};

struct SkinData {
    std::vector<int> joints;
    std::vector<Mat4> inverseBind;
};

/// Linear keys for one property of one node. A rotation is (x, y, z, w); the others leave w unused.
struct Track {
    enum class Property { Position, Rotation, Scale };
    int node = 0;
    Property property = Property::Rotation;
    std::vector<float> times;
    std::vector<Vec4> values;
};

struct ClipData {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

struct Sky {
    Vec3 zenith{0.25f, 0.45f, 0.75f};
    Vec3 horizon{0.8f, 0.85f, 0.9f};
    /// From 0 (clear) to 1 (overcast).
    float clouds = 0.3f;
};

/// The light and air of a place.
struct Atmosphere {
    Vec3 towardSun{0.48f, 0.64f, -0.6f};
    Vec3 sunColor{0.75f, 0.68f, 0.55f};
    /// Ambient light on faces that look up, and on those that look down.
    Vec3 ambientAbove{0.5f, 0.55f, 0.65f};
    Vec3 ambientBelow{0.35f, 0.32f, 0.3f};
    Vec3 fogColor{0.8f, 0.85f, 0.9f};
    /// Haze grows evenly between these distances.
    float fogStart = 30;
    float fogEnd = 500;
    Sky sky;
};

struct ModelData {
    std::vector<NodeData> nodes;
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<Image> images;
    std::vector<SkinData> skins;
    std::vector<ClipData> clips;
    std::optional<Atmosphere> atmosphere;
};

/// Binary glTF 2.0. `read` throws AssetError naming `file`.
namespace Gltf {
ModelData read(std::vector<std::uint8_t> glb, std::string_view file);
std::vector<std::uint8_t> write(const ModelData& model);
} // namespace Gltf

/// The model "models/<name>.glb", read once and shared while anything holds it, or until the next scene has loaded.
std::shared_ptr<const ModelData> loadModel(std::string_view name);
/// All that `loadModel` has read and not forgotten.
std::vector<std::shared_ptr<const ModelData>> modelsInMemory();
/// Forgets the models that nothing holds.
void releaseUnusedModels();
/// Forgets them all; those still held stay valid, and the next `loadModel` reads its file again.
void forgetModels();

} // namespace kf
