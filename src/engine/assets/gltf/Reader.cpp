/*
 * Turns the bytes of a binary glTF file into a ModelData. tinygltf parses them first, and a Reader
 * then converts the parsed model piece by piece, with pictures decoding on other threads
 * meanwhile. Numeric data is reached through Elements, which checks an accessor's range before
 * anything is read from it. Nodes may change places on the way, so skins and clips look up their
 * nodes in a table that must be filled before them. Helpers report bad input as exceptions with a
 * short phrase, and the outermost function wraps these in an AssetError that names the file.
 */
#include "engine/assets/Files.h"
#include "engine/assets/gltf/Conventions.h"

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <utility>

namespace kf::Gltf {

namespace {

using tinygltf::Value;
using ByteView = std::span<const std::uint8_t>;

// The phrase ends up after "is damaged: " in the final message, which is why the phrases speak of
// the file as "it".
void require(bool sound, const char* fault)
{
    if (!sound)
        throw std::runtime_error(fault);
}

// Returns a reference into `list`, which must outlive its use. Some callers drop the result and
// want only the check.
template <class List>
const auto& element(const List& list, int index)
{
    require(index >= 0 && std::size_t(index) < list.size(), "it refers to something that it does not hold");
    return list[index];
}

/// An index into `list`, or -1 for none.
template <class List>
int optionalIndex(const List& list, int index)
{
    // Only -1 means none. Any other negative index goes through the check and throws.
    if (index != -1)
        element(list, index);
    return index;
}

// A missing key yields a shared null Value. It is neither a number nor an array, so readField can
// take the result untested and leaves its field alone.
const Value& member(const Value& object, const char* key)
{
    static const Value none;
    return object.Has(key) ? object.Get(key) : none;
}

void readField(const Value& value, float& field)
{
    // Anything but a number leaves the field at the default it came with.
    if (value.IsNumber())
        field = float(value.GetNumberAsDouble());
}

void readField(const Value& value, Vec3& field)
{
    // The array must hold exactly three entries. One that is not a number leaves just its own axis
    // unchanged.
    for (int axis = 0; axis < 3 && value.ArrayLen() == 3; ++axis)
        readField(value.Get(axis), field[axis]);
}

/// `fallback` unless there are enough numbers.
template <class Vector>
Vector vectorOf(const std::vector<double>& numbers, Vector fallback)
{
    // The count has to match exactly. A property that the file leaves out arrives as an empty list
    // and so gives the fallback.
    for (int i = 0; i < Vector::length() && int(numbers.size()) == Vector::length(); ++i)
        fallback[i] = float(numbers[i]);
    return fallback;
}

Pose poseOf(const tinygltf::Node& node)
{
    // glTF stores a quaternion as x, y, z, w, so this fallback is no rotation. The quaternion in
    // the pose takes w first.
    const Vec4 turn = vectorOf(node.rotation, Vec4(0, 0, 0, 1));
    Pose pose{vectorOf(node.translation, Vec3(0)), {turn.w, turn.x, turn.y, turn.z}, vectorOf(node.scale, Vec3(1))};
    // A matrix replaces the separate parts. It is stored by columns: the length of each of the
    // first three is the scale on that axis, and what remains after dividing is the rotation. A
    // first column of (0, 2, 0) gives a scale of 2 and the axis (0, 1, 0).
    if (const auto& m = node.matrix; m.size() == 16) {
        const auto column = [&](int i) { return Vec3(m[i * 4], m[i * 4 + 1], m[i * 4 + 2]); };
        const Vec3 scale{glm::length(column(0)), glm::length(column(1)), glm::length(column(2))};
        const glm::mat3 axes(column(0) / scale.x, column(1) / scale.y, column(2) / scale.z);
        pose = {column(3), glm::quat_cast(axes), scale};
    }
    // Scale stays as it is, because mirroring an axis does not change the factor along it.
    return {mirrored(pose.position), mirrored(pose.rotation), pose.scale};
}

std::array<std::uint8_t, 4> bytesOf(Vec4 values, float scale)
{
    // Adding a half makes the cast round to the nearest: 0.5 at a scale of 255 becomes 128. The
    // clamp must come before the cast, which is undefined for a float outside the range of a byte.
    const Vec4 v = glm::clamp(values * scale + 0.5f, 0.f, 255.f);
    return {std::uint8_t(v.x), std::uint8_t(v.y), std::uint8_t(v.z), std::uint8_t(v.w)};
}

// Returns a view into the parsed model's buffer, not a copy, so it is valid only while that model
// lives.
ByteView bytesOf(const tinygltf::Model& in, int viewIndex)
{
    const tinygltf::BufferView& view = element(in.bufferViews, viewIndex);
    const ByteView buffer = element(in.buffers, view.buffer).data;
    // Comparing the length with what is left after the offset avoids a sum that could wrap around.
    // The offset has to be checked first, or the subtraction itself would wrap.
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset, "it is cut short");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

/// The elements of an accessor, checked to lie within the file, whatever kind of number they are stored as.
class Elements {
public:
    Elements(const tinygltf::Model& in, int index) : accessor(element(in.accessors, index))
    {
        const ByteView bytes = bytesOf(in, accessor.bufferView);
        // The view is indexed directly because bytesOf has just checked the same index.
        const int step = accessor.ByteStride(in.bufferViews[accessor.bufferView]);
        require(step > 0 && !accessor.sparse.isSparse, "it stores numbers in an unknown way");
        stride = step;
        width = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t length = std::size_t(width) * tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The last element needs only its own length, not a full stride: 3 elements of 12 bytes at
        // a stride of 16 take 2 * 16 + 12 = 44 bytes. Refusing a count of 0 keeps size() - 1 from
        // wrapping, and lets users of this class rely on a first and a last element. Limiting the
        // count to the number of bytes stops a false one from causing a huge allocation.
        require(size() > 0 && size() <= bytes.size() && accessor.byteOffset <= bytes.size()
                    && accessor.byteOffset + (size() - 1) * stride + length <= bytes.size(),
                "it is cut short");
        first = bytes.data() + accessor.byteOffset;
    }

    std::size_t size() const { return accessor.count; }

    /// Four numbers of an element, from its number `from` on. Missing ones read as 1.
    Vec4 at(std::size_t index, int from = 0) const
    {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return numbers<std::uint8_t>(index, from);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return numbers<std::uint16_t>(index, from);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return numbers<std::uint32_t>(index, from);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return numbers<float>(index, from);
        default:
            throw std::runtime_error("it stores numbers in an unknown way");
        }
    }

private:
    template <class Number>
    Vec4 numbers(std::size_t index, int from) const
    {
        // Starting from 1 gives a colour stored as RGB an alpha of 1.
        Vec4 result{1};
        for (int i = from; i < std::min(width, from + 4); ++i) {
            Number number;
            // Copied byte by byte, since the file's data need not be aligned for Number.
            std::memcpy(&number, first + index * stride + i * sizeof number, sizeof number);
            // Normalized integers are mapped to 0 to 1, so a byte of 255 reads as 1.
            result[i - from] = float(number) / (accessor.normalized ? float(std::numeric_limits<Number>::max()) : 1);
            // Stops NaN and infinity here, before they can reach the clamps and casts of the
            // callers.
            require(std::isfinite(result[i - from]), "it holds a broken number");
        }
        return result;
    }

    const tinygltf::Accessor& accessor;
    const std::uint8_t* first = nullptr;
    std::size_t stride = 0;
    int width = 0;
};

// Builds one model from one parsed file. It keeps a reference to the parsed model, and read()
// moves the result out, so it is meant to be called once.
class Reader {
public:
    explicit Reader(const tinygltf::Model& in) : in(in), placeOf(in.nodes.size(), -1) { }

    ModelData read()
    {
        std::vector<std::future<std::optional<Image>>> pictures;
        // The capture calls bytesOf on this thread, so a bad view throws before its task starts.
        // If a later step throws, the futures wait for their tasks on destruction, and the buffer
        // they read is still there.
        for (const tinygltf::Image& image : in.images)
            pictures.push_back(
                std::async(std::launch::async, [png = bytesOf(in, image.bufferView)] { return Image::decode(png); }));
        // Materials come before meshes, because addMesh may append a default one behind them.
        for (const tinygltf::Material& each : in.materials)
            model.materials.push_back(material(each));
        for (const tinygltf::Mesh& mesh : in.meshes)
            addMesh(mesh);
        // Fills placeOf, which skin and clip use to translate the file's node indices.
        addNodes();
        for (const tinygltf::Skin& each : in.skins)
            model.skins.push_back(skin(each));
        // Needs both the meshes and the skins in place.
        for (const NodeData& node : model.nodes)
            checkJoints(node);
        for (const tinygltf::Animation& each : in.animations)
            model.clips.push_back(clip(each));
        readAtmosphere();
        // Collected in the file's order, so the image indices stored in the materials hold.
        for (auto& pending : pictures) {
            std::optional<Image> picture = pending.get();
            require(picture.has_value(), "one of its pictures is broken");
            model.images.push_back(std::move(*picture));
        }
        // A member is not moved implicitly on return, so without the move the whole model would be
        // copied.
        return std::move(model);
    }

private:
    int imageOf(int texture) const
    {
        // A material names a texture, which in turn names an image. This skips the middle step,
        // and either link may be absent.
        return texture < 0 ? -1 : optionalIndex(in.images, element(in.textures, texture).source);
    }

    MaterialData material(const tinygltf::Material& from) const
    {
        const auto& paint = from.pbrMetallicRoughness;
        // glTF has no additive mode, so an "additive" extra marks it. The extra counts only when
        // the alpha mode is BLEND.
        const Blending seeThrough = from.extras.Has("additive") ? Blending::Additive : Blending::Alpha;
        const Blending solid = from.alphaMode == "MASK" ? Blending::Cutout : Blending::Opaque;
        return {.name = from.name,
                .color = raised(vectorOf(paint.baseColorFactor, Colors::white), 1 / Gamma),
                .texture = imageOf(paint.baseColorTexture.index),
                .lightmap = from.occlusionTexture.texCoord == 1 ? imageOf(from.occlusionTexture.index) : -1,
                .blending = from.alphaMode == "BLEND" ? seeThrough : solid,
                .gloss = float(1 - paint.roughnessFactor),
                .unlit = from.extensions.contains(UnlitExtension),
                .twoSided = from.doubleSided};
    }

    void addMesh(const tinygltf::Mesh& from)
    {
        // A mesh is added even if it has no surfaces, so that the nodes' mesh indices stay valid.
        MeshData& mesh = model.meshes.emplace_back();
        for (const tinygltf::Primitive& primitive : from.primitives) {
            require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                    "one of its meshes is not made of triangles");
            Surface surface{.vertices = vertices(primitive),
                            .material = optionalIndex(in.materials, primitive.material)};
            surface.indices = indices(primitive.indices, surface.vertices.size());
            // Surfaces without a material share one default material after the file's own. With 3
            // materials in the file it gets index 3, and resizing again for a later surface
            // changes nothing.
            if (surface.material < 0) {
                surface.material = int(in.materials.size());
                model.materials.resize(in.materials.size() + 1);
            }
            mesh.surfaces.push_back(std::move(surface));
        }
    }

    std::vector<Vertex> vertices(const tinygltf::Primitive& primitive) const
    {
        // POSITION sets the number of vertices, and the other attributes must match it. An absent
        // attribute leaves the defaults of Vertex.
        std::vector<Vertex> all(Elements(in, primitive.attributes.at("POSITION")).size());
        const auto attribute = [&](const char* name, auto store) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end())
                return;
            const Elements values(in, found->second);
            require(values.size() == all.size(), "one of its meshes is cut short");
            for (std::size_t i = 0; i < all.size(); ++i)
                store(all[i], values.at(i));
        };
        attribute("POSITION", [](Vertex& v, Vec4 value) { v.position = mirrored(Vec3(value)); });
        attribute("NORMAL", [](Vertex& v, Vec4 value) { v.normal = mirrored(Vec3(value)); });
        attribute("TEXCOORD_0", [](Vertex& v, Vec4 value) { v.uv = Vec2(value); });
        attribute("TEXCOORD_1", [](Vertex& v, Vec4 value) { v.lightmapUv = Vec2(value); });
        // glm::abs keeps negative numbers out of std::pow, which would return NaN for them.
        attribute("COLOR_0", [](Vertex& v, Vec4 value) { v.color = bytesOf(raised(glm::abs(value), 1 / Gamma), 255); });
        attribute("JOINTS_0", [](Vertex& v, Vec4 value) { v.joints = bytesOf(value, 1); });
        attribute("WEIGHTS_0", [](Vertex& v, Vec4 value) { v.weights = bytesOf(value, 255); });
        return all;
    }

    std::vector<std::uint32_t> indices(int accessor, std::size_t vertexCount) const
    {
        const auto stored = accessor < 0 ? std::nullopt : std::make_optional<Elements>(in, accessor);
        // Without an accessor the vertices are used in their stored order. A remainder that makes
        // no triangle is dropped, so 8 corners give 6 indices.
        std::vector<std::uint32_t> all((stored ? stored->size() : vertexCount) / 3 * 3);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const float index = stored ? stored->at(i).x : float(i);
            require(index >= 0 && index < float(vertexCount), "one of its triangles has no corner");
            all[i] = std::uint32_t(index);
        }
        // Mirroring the positions turns each triangle inside out, and swapping two corners turns
        // it back.
        mirrorWinding(all);
        return all;
    }

    /// Keeps the file's order, except that a node waits for its parent.
    void addNodes()
    {
        // Children are listed by their parents, so the links are reversed first. Passes over the
        // file then place the nodes whose parent has a place. If node 0 of three is a child of
        // node 2, the first pass places 1 and 2, the second places 0, and placeOf is {2, 0, 1}.
        std::vector<int> parentOf(in.nodes.size(), -1);
        for (int index = 0; index < int(in.nodes.size()); ++index) {
            for (const int child : in.nodes[index].children) {
                require(element(parentOf, child) < 0, "one of its nodes has two parents");
                parentOf[child] = index;
            }
        }
        while (model.nodes.size() < in.nodes.size()) {
            const std::size_t placed = model.nodes.size();
            for (std::size_t index = 0; index < in.nodes.size(); ++index) {
                const int parent = parentOf[index];
                if (placeOf[index] >= 0 || (parent >= 0 && placeOf[parent] < 0))
                    continue;
                placeOf[index] = int(model.nodes.size());
                model.nodes.push_back(node(in.nodes[index], parent < 0 ? -1 : placeOf[parent]));
            }
            // A pass that places nothing would repeat forever: the remaining nodes all wait for
            // one another.
            require(model.nodes.size() > placed, "its nodes form a loop");
        }
    }

    NodeData node(const tinygltf::Node& from, int parent) const
    {
        NodeData to{from.name, parent, poseOf(from), optionalIndex(in.meshes, from.mesh),
                    optionalIndex(in.skins, from.skin)};
        for (const std::string& key : from.extras.Keys()) {
            // Only strings become notes; extras of other types are dropped.
            if (const Value& note = from.extras.Get(key); note.IsString())
                to.notes[key] = note.Get<std::string>();
        }
        if (const auto found = from.extensions.find(LampsExtension); found != from.extensions.end()) {
            const tinygltf::Light& light = element(in.lights, member(found->second, "light").GetNumberAsInt());
            // The range keeps the default of LampData unless the file gives a positive one.
            to.lamp = LampData{vectorOf(light.color, Vec3(1)), float(light.intensity)};
            if (light.range > 0)
                to.lamp->range = float(light.range);
        }
        return to;
    }

    SkinData skin(const tinygltf::Skin& from) const
    {
        const Elements matrices(in, from.inverseBindMatrices);
        require(matrices.size() >= from.joints.size(), "one of its skins is cut short");
        SkinData to;
        for (std::size_t i = 0; i < from.joints.size(); ++i) {
            to.joints.push_back(element(placeOf, from.joints[i]));
            // Each matrix is read as four columns, from its numbers 0, 4, 8 and 12 on.
            to.inverseBind.push_back(
                mirrored(Mat4(matrices.at(i), matrices.at(i, 4), matrices.at(i, 8), matrices.at(i, 12))));
        }
        return to;
    }

    // Joint numbers sit in the mesh but count within the skin, and only a node brings the two
    // together. Checking the largest of a vertex's four covers the others, including those without
    // weight.
    void checkJoints(const NodeData& node) const
    {
        if (node.skin < 0 || node.mesh < 0)
            return;
        for (const Surface& surface : model.meshes[node.mesh].surfaces) {
            for (const Vertex& vertex : surface.vertices)
                element(model.skins[node.skin].joints, std::ranges::max(vertex.joints));
        }
    }

    ClipData clip(const tinygltf::Animation& from) const
    {
        ClipData to{from.name};
        for (const tinygltf::AnimationChannel& channel : from.channels) {
            // The position in TrackPaths is also the Track::Property. Other targets, such as morph
            // weights, are skipped.
            const auto path = std::ranges::find(TrackPaths, channel.target_path);
            if (path == TrackPaths.end())
                continue;
            const tinygltf::AnimationSampler& sampler = element(from.samplers, channel.sampler);
            const Elements times(in, sampler.input), values(in, sampler.output);
            // Cubic splines store three values for each key, so their counts differ and they are
            // refused here.
            require(times.size() == values.size(), "one of its clips does not have linear keys");
            Track track{element(placeOf, channel.target_node), Track::Property(path - TrackPaths.begin())};
            for (std::size_t i = 0; i < times.size(); ++i) {
                track.times.push_back(times.at(i).x);
                track.values.push_back(mirrored(values.at(i), track.property));
            }
            // Takes the last key as the latest. The list has at least one, since Elements refuses
            // empty accessors.
            to.length = std::max(to.length, track.times.back());
            to.tracks.push_back(std::move(track));
        }
        // A stored length overrides the one found from the keys, so a clip can run on after its
        // last key.
        readField(member(from.extras, "length"), to.length);
        return to;
    }

    void readAtmosphere()
    {
        if (in.scenes.empty() || !in.scenes[0].extras.Has("atmosphere"))
            return;
        const Value& fields = in.scenes[0].extras.Get("atmosphere");
        Atmosphere& air = model.atmosphere.emplace();
        visitFields(air, [&](const char* name, auto& field) { readField(member(fields, name), field); });
        // Mirrored only after all fields are read, as it is the only one of them that is a
        // direction in space.
        air.towardSun = mirrored(air.towardSun);
    }

    const tinygltf::Model& in;
    /// Where each of the file's nodes is in the model.
    std::vector<int> placeOf;
    ModelData model;
};

tinygltf::Model parse(ByteView glb)
{
    tinygltf::TinyGLTF library;
    // Pictures are decoded afterwards, side by side.
    library.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model parsed;
    std::string error, warning;
    require(library.LoadBinaryFromMemory(&parsed, &error, &warning, glb.data(), unsigned(glb.size())),
            "it is not a whole binary glTF file");
    return parsed;
}

} // namespace

// Takes the bytes by value so that they can be emptied into the parser. `file` serves only for the
// message.
ModelData read(Bytes glb, std::string_view file)
{
    try {
        // The file is let go before the model is built, which lowers the peak of memory.
        const tinygltf::Model parsed = parse(std::exchange(glb, {}));
        return Reader(parsed).read();
    } catch (const std::exception& fault) {
        throw AssetError(file, std::string("is damaged: ") + fault.what());
    }
}

} // namespace kf::Gltf
