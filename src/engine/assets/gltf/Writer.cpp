/*
 * Turns a ModelData into the bytes of a binary glTF file. The constructor of Writer fills a
 * tinygltf::Model, and bytes() then serialises it. Pictures, vertices, indices, matrices and keys
 * are appended to one shared buffer, and the rest of the file refers to them by index. Lists are
 * written in the model's order, so its indices for materials, meshes, nodes and skins carry over
 * unchanged. Positions, rotations and directions are mirrored and colours made linear on the way
 * out, which the reader undoes.
 */
#include "engine/assets/gltf/Conventions.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <functional>
#include <future>
#include <sstream>

namespace kf::Gltf {

namespace {

using tinygltf::Value;

// These overloads let the visitor in addAtmosphere write a number or a vector with the same call.
Value toValue(float number)
{
    return Value(double(number));
}
Value toValue(Vec3 v)
{
    return Value(Value::Array{toValue(v.x), toValue(v.y), toValue(v.z)});
}
Value objectOf(const char* key, Value value)
{
    return Value(Value::Object{{key, std::move(value)}});
}

// std::invoke lets `convert` be a pointer to a member, such as &Vertex::uv, as well as a function.
// The decay makes the result hold copies where `convert` returns a reference.
template <class List, class Convert>
auto converted(const List& list, Convert convert)
{
    std::vector<std::decay_t<std::invoke_result_t<Convert, decltype(list[0])>>> result;
    for (const auto& element : list)
        result.push_back(std::invoke(convert, element));
    return result;
}

// Keeps a reference to the model, which must outlive it.
class Writer {
public:
    explicit Writer(const ModelData& model) : model(model)
    {
        out.asset.generator = "Krenfall";
        out.buffers.resize(1);
        // Scene 0 must exist before the nodes and the atmosphere are added to it.
        out.scenes.resize(1);
        out.defaultScene = 0;
        addImages();
        out.materials = converted(model.materials, [&](const auto& each) { return material(each); });
        for (std::size_t index = 0; index < model.meshes.size(); ++index)
            addMesh(int(index));
        for (const NodeData& node : model.nodes)
            addNode(node);
        out.skins = converted(model.skins, [&](const auto& each) { return skin(each); });
        out.animations = converted(model.clips, [&](const auto& each) { return animation(each); });
        if (model.atmosphere)
            addAtmosphere(*model.atmosphere);
        // glTF does not allow a buffer without bytes, so a model that stored none gets no buffer
        // at all.
        if (out.buffers[0].data.empty())
            out.buffers.clear();
    }

    std::vector<std::uint8_t> bytes()
    {
        tinygltf::TinyGLTF library;
        // The pictures already lie in the buffer as PNG, which leaves the library no image files
        // to write.
        library.SetImageWriter(nullptr, nullptr);
        std::ostringstream stream;
        // The two flags turn off indented JSON and turn on the binary form.
        library.WriteGltfSceneToStream(&out, stream, false, true);
        const std::string_view glb = stream.view();
        // Copies the bytes out, since the view ends with the stream.
        return {glb.begin(), glb.end()};
    }

private:
    // Appends the elements to the buffer and returns the index of a new view of them.
    template <class T>
    int view(const std::vector<T>& elements, int target = 0)
    {
        auto& data = out.buffers[0].data;
        tinygltf::BufferView& added = out.bufferViews.emplace_back();
        added.buffer = 0;
        added.byteOffset = data.size();
        // The length leaves out the padding added below.
        added.byteLength = elements.size() * sizeof(T);
        added.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(elements.data());
        data.insert(data.end(), first, first + added.byteLength);
        // Pads to a multiple of 4, so 5 bytes take up 8. Each view therefore starts at a multiple
        // of 4, as floats and 32-bit indices need.
        data.resize((data.size() + 3) / 4 * 4);
        return int(out.bufferViews.size()) - 1;
    }

    template <class T>
    int accessor(const std::vector<T>& elements, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
                 int target = 0)
    {
        // This reference survives the call to view(), which adds to other lists. The new accessor
        // stays the last one, which primitive() relies on.
        tinygltf::Accessor& added = out.accessors.emplace_back();
        added.bufferView = view(elements, target);
        added.count = elements.size();
        added.type = type;
        added.componentType = component;
        return int(out.accessors.size()) - 1;
    }

    void useExtension(const char* name)
    {
        // Many materials or lamps may use an extension, but its name is listed once.
        if (std::ranges::find(out.extensionsUsed, name) == out.extensionsUsed.end())
            out.extensionsUsed.emplace_back(name);
    }

    void addImages()
    {
        // All encoders are started before the first result is awaited, so they run side by side.
        // They read the images through pointers into the model.
        auto pngs = converted(
            model.images, [](const Image& image) { return std::async(std::launch::async, &Image::encodePng, &image); });
        for (auto& png : pngs) {
            // Texture i refers to image i, so a material can use its image index as a texture
            // index. The size is read before the image is added, which makes it that image's
            // index.
            out.textures.emplace_back().source = int(out.images.size());
            tinygltf::Image& image = out.images.emplace_back();
            image.mimeType = "image/png";
            image.bufferView = view(png.get());
        }
    }

    tinygltf::Material material(const MaterialData& from)
    {
        tinygltf::Material to;
        to.name = from.name;
        to.doubleSided = from.twoSided;
        to.emissiveFactor = {0, 0, 0};
        // Undoes the reader's conversion: a component of 0.73 is stored as about 0.5.
        const Color color = raised(from.color, Gamma);
        to.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
        to.pbrMetallicRoughness.baseColorTexture.index = from.texture;
        to.pbrMetallicRoughness.metallicFactor = 0;
        to.pbrMetallicRoughness.roughnessFactor = 1 - from.gloss;
        to.occlusionTexture.index = from.lightmap;
        // The second set of coordinates is what the reader recognises a lightmap by.
        to.occlusionTexture.texCoord = 1;
        // Indexed by Blending, so its values and these entries must stay in step. Additive is
        // written as BLEND too, and the extra tells the two apart.
        to.alphaMode = std::array{"OPAQUE", "MASK", "BLEND", "BLEND"}[std::size_t(from.blending)];
        if (from.blending == Blending::Additive)
            to.extras = objectOf("additive", Value(true));
        if (from.unlit) {
            to.extensions[UnlitExtension] = Value(Value::Object());
            useExtension(UnlitExtension);
        }
        return to;
    }

    void addMesh(int index)
    {
        // A mesh does not know its skin, only the nodes do. One skinned node is enough for all
        // surfaces of the mesh to get joints and weights.
        const bool skinned = std::ranges::any_of(
            model.nodes, [&](const NodeData& node) { return node.mesh == index && node.skin >= 0; });
        out.meshes.emplace_back().primitives =
            converted(model.meshes[index].surfaces, [&](const Surface& each) { return primitive(each, skinned); });
    }

    tinygltf::Primitive primitive(const Surface& surface, bool skinned)
    {
        tinygltf::Primitive to;
        to.mode = TINYGLTF_MODE_TRIANGLES;
        // An index past the end of the list is written as no material.
        to.material = surface.material < int(model.materials.size()) ? surface.material : -1;
        to.indices = indices(surface);
        // Returns the accessor just added so that the caller can complete it. The reference holds
        // only until the next one is added.
        const auto attribute = [&](const char* name, auto field, int type, int component) -> tinygltf::Accessor& {
            to.attributes[name] =
                accessor(converted(surface.vertices, field), type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
            return out.accessors.back();
        };
        // Tells whether some vertex differs from a default Vertex in this field. If none does, the
        // attribute can be left out, and the reader fills in the same default.
        const auto varies = [&](auto field) {
            return std::ranges::any_of(surface.vertices, [&](const Vertex& v) { return v.*field != Vertex().*field; });
        };
        const auto position = [](const Vertex& v) { return mirrored(v.position); };
        const auto normal = [](const Vertex& v) { return mirrored(v.normal); };
        constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT, Byte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        const MaterialData look = to.material < 0 ? MaterialData() : model.materials[to.material];

        // glTF requires bounds on positions. They are taken from the mirrored points, because they
        // must match what is stored.
        setBounds(attribute("POSITION", position, TINYGLTF_TYPE_VEC3, Float), converted(surface.vertices, position));
        attribute("NORMAL", normal, TINYGLTF_TYPE_VEC3, Float);
        // A textured surface gets its coordinates even if all are at the default.
        if (look.texture >= 0 || look.lightmap >= 0 || varies(&Vertex::uv))
            attribute("TEXCOORD_0", &Vertex::uv, TINYGLTF_TYPE_VEC2, Float);
        if (look.lightmap >= 0)
            attribute("TEXCOORD_1", &Vertex::lightmapUv, TINYGLTF_TYPE_VEC2, Float);
        // Dark colours crowd together once linear, so they need 16 bits: a byte of 10 becomes 53
        // of 65535, but would round to 0 of 255.
        if (varies(&Vertex::color))
            attribute("COLOR_0", linearColor, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT).normalized =
                true;
        if (skinned) {
            attribute("JOINTS_0", weightedJoints, TINYGLTF_TYPE_VEC4, Byte);
            // The weights are stored as bytes, and normalized makes 255 read as 1.
            attribute("WEIGHTS_0", &Vertex::weights, TINYGLTF_TYPE_VEC4, Byte).normalized = true;
        }
        return to;
    }

    /// glTF wants joint 0 wherever the weight is 0.
    static decltype(Vertex::joints) weightedJoints(const Vertex& vertex)
    {
        auto joints = vertex.joints;
        // Joints {4, 7, 2, 9} with weights {200, 55, 0, 0} become {4, 7, 0, 0}.
        for (std::size_t i = 0; i < joints.size(); ++i)
            joints[i] = vertex.weights[i] > 0 ? joints[i] : 0;
        return joints;
    }

    static std::array<std::uint16_t, 4> linearColor(const Vertex& vertex)
    {
        const auto [r, g, b, a] = vertex.color;
        // Adding a half rounds to the nearest on the cast. Alpha is scaled but not raised, since
        // it is linear already.
        const Color wide = raised(Color(r, g, b, a) / 255.f, Gamma) * 65535.f + 0.5f;
        return {std::uint16_t(wide.r), std::uint16_t(wide.g), std::uint16_t(wide.b), std::uint16_t(wide.a)};
    }

    static void setBounds(tinygltf::Accessor& to, const std::vector<Vec3>& points)
    {
        // Starting from the opposite infinities lets the first point set both bounds.
        Vec3 low(INFINITY), high(-INFINITY);
        for (const Vec3& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        to.minValues = {low.x, low.y, low.z};
        to.maxValues = {high.x, high.y, high.z};
    }

    int indices(const Surface& surface)
    {
        constexpr int Target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // A copy, because the winding is changed and the model is const.
        std::vector<std::uint32_t> wide = surface.indices;
        mirrorWinding(wide);
        // glTF reserves the highest index of a type. Up to 65534 vertices fit the narrow one,
        // where the last index is 65533, and larger surfaces take 32 bits.
        if (surface.vertices.size() >= UINT16_MAX)
            return accessor(wide, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, Target);
        const std::vector<std::uint16_t> narrow(wide.begin(), wide.end());
        return accessor(narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, Target);
    }

    // A node must come after its parent in the model, or at() throws. The link is made before the
    // node is added, while the size of the list is still the new node's index.
    void addNode(const NodeData& from)
    {
        (from.parent < 0 ? out.scenes[0].nodes : out.nodes.at(from.parent).children).push_back(int(out.nodes.size()));
        tinygltf::Node& to = out.nodes.emplace_back();
        to.name = from.name;
        to.mesh = from.mesh;
        to.skin = from.skin;
        const Vec3 position = mirrored(from.pose.position), scale = from.pose.scale;
        const Quat rotation = mirrored(from.pose.rotation);
        to.translation = {position.x, position.y, position.z};
        // glTF puts w last.
        to.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // A scale of 1 is what a reader assumes when there is none.
        if (scale != Vec3(1))
            to.scale = {scale.x, scale.y, scale.z};
        Value::Object notes;
        for (const auto& [key, text] : from.notes)
            notes[key] = Value(text);
        if (!notes.empty())
            to.extras = Value(std::move(notes));
        // The extension holds only an index into the file's list of lights, where lamp() adds one
        // for each lamp.
        if (from.lamp)
            to.extensions[LampsExtension] = objectOf("light", Value(lamp(*from.lamp)));
    }

    int lamp(const LampData& from)
    {
        useExtension(LampsExtension);
        tinygltf::Light& to = out.lights.emplace_back();
        to.type = "point";
        to.color = {from.color.r, from.color.g, from.color.b};
        to.intensity = from.intensity;
        to.range = from.range;
        return int(out.lights.size()) - 1;
    }

    tinygltf::Skin skin(const SkinData& from)
    {
        tinygltf::Skin to;
        // Joints are node indices, and the matrices below follow in the same order.
        to.joints = from.joints;
        to.inverseBindMatrices =
            accessor(converted(from.inverseBind, [](const Mat4& m) { return mirrored(m); }), TINYGLTF_TYPE_MAT4);
        return to;
    }

    tinygltf::Animation animation(const ClipData& clip)
    {
        tinygltf::Animation to;
        to.name = clip.name;
        // Stored because a clip may last longer than its last key, from which its length could not
        // be told.
        to.extras = objectOf("length", toValue(clip.length));
        for (const Track& track : clip.tracks) {
            tinygltf::AnimationChannel& channel = to.channels.emplace_back();
            // Each channel gets its own sampler, whose index is the size of the list before it is
            // added.
            channel.sampler = int(to.samplers.size());
            channel.target_node = track.node;
            channel.target_path = TrackPaths[std::size_t(track.property)];
            tinygltf::AnimationSampler& sampler = to.samplers.emplace_back();
            sampler.input = times(track.times);
            sampler.output = keys(track);
        }
        return to;
    }

    /// Clips have many keys in common, and each list of them is stored once.
    template <class T>
    int sharedAccessor(const std::vector<T>& elements, int type)
    {
        // The raw bytes serve as the key, so only lists that match exactly are shared. The type is
        // part of the key too, since the same bytes could be read as other elements.
        const std::string bytes(reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(T));
        const auto [entry, isNew] = sharedAccessors.try_emplace({type, bytes});
        // A new entry holds 0 until the accessor's index replaces it.
        if (isNew)
            entry->second = accessor(elements, type);
        return entry->second;
    }

    int times(const std::vector<float>& seconds)
    {
        const int index = sharedAccessor(seconds, TINYGLTF_TYPE_SCALAR);
        // glTF requires bounds on key times. The first and last serve, as the keys are taken to be
        // in order, and at(0) throws for a track without any. A shared accessor just gets the same
        // bounds again.
        out.accessors[index].minValues = {seconds.at(0)};
        out.accessors[index].maxValues = {seconds.back()};
        return index;
    }

    int keys(const Track& track)
    {
        const auto values = converted(track.values, [&](Vec4 key) { return mirrored(key, track.property); });
        // Only rotations use all four numbers. The fourth of a translation or a scale is dropped.
        if (track.property == Track::Property::Rotation)
            return sharedAccessor(values, TINYGLTF_TYPE_VEC4);
        return sharedAccessor(converted(values, [](Vec4 key) { return Vec3(key); }), TINYGLTF_TYPE_VEC3);
    }

    // Takes a copy so that the sun's direction can be mirrored without touching the model.
    void addAtmosphere(Atmosphere air)
    {
        air.towardSun = mirrored(air.towardSun);
        Value::Object fields;
        visitFields(air, [&](const char* name, auto field) { fields[name] = toValue(field); });
        out.scenes[0].extras = objectOf("atmosphere", Value(std::move(fields)));
    }

    const ModelData& model;
    tinygltf::Model out;
    // From an accessor's type and bytes to its index.
    std::map<std::pair<int, std::string>, int> sharedAccessors;
};

} // namespace

std::vector<std::uint8_t> write(const ModelData& model)
{
    return Writer(model).bytes();
}

} // namespace kf::Gltf
