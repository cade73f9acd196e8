#pragma once

#include "engine/assets/ModelData.h"
#include "engine/render/RunningList.h"
#include "engine/scene/Component.h"

namespace kf {

class Texture;

/// How one surface of one object looks. Every renderer has its own.
struct Material {
    Color color = Colors::white;
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    Blending blending = Blending::Opaque;
    float gloss = 0;
    bool unlit = false;
    bool twoSided = false;
    std::shared_ptr<Texture> lightmap;
};

/// One of the model's materials; plain white if it has no such one.
Material materialOf(const std::shared_ptr<const ModelData>& model, int index);

/// The objects that bend a mesh.
struct Skin {
    static constexpr std::size_t maxJoints = 72;

    struct Joint {
        Ref<Object> object;
        Mat4 inverseBind{1};
    };
    std::vector<Joint> joints;
};

/// Draws a mesh where its object is, while it is running.
class MeshRenderer : public Component, public RunningList<MeshRenderer> {
public:
    /// One for each surface of the mesh.
    std::vector<Material> materials;
    /// It never moves: it is drawn into the sun's shadow map, once.
    bool isStatic = false;
    /// With joints, the mesh is placed by them alone.
    Skin skin;

    const std::shared_ptr<const MeshData>& mesh() const { return shape; }
    /// Adds or drops materials to match the mesh's surfaces.
    void setMesh(std::shared_ptr<const MeshData> mesh);

private:
    std::shared_ptr<const MeshData> shape;
};

/// A square of side 1 around the origin, facing backwards along z.
std::shared_ptr<const MeshData> quadMesh();

/// Builds the model's nodes as objects below `parent`, with their renderers, skins and lamps, and returns them in the
/// order of the model's nodes. A node with the note "hidden" gets no renderer; one with a lightmap is static.
std::vector<Ref<Object>> addModel(Object& parent, const std::shared_ptr<const ModelData>& model);

/// A soft dark patch on the floor at its object, for what moves and so is not in the shadow map.
class BlobShadow : public Component, public RunningList<BlobShadow> {
public:
    float radius = 0.5f;
};

} // namespace kf
