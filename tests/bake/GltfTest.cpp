/*
 * Tests the model file format, picture decoding and the basic solids. One small sample model
 * serves both glTF tests: it is written and read back for comparison, then cut short or given
 * stray indices that reading must refuse. The solids are checked by measuring their volume from
 * their triangles.
 */
#include "bake/kit/shapes/ModelBuilder.h"

#include <gtest/gtest.h>

namespace kf::bake {
namespace {

// Fills nearly every kind of data the format carries with distinct values, so that a field lost or
// swapped on the way shows up in the comparison.
ModelData sampleModel()
{
    ModelBuilder builder;
    const Image picture{2, 1, {10, 20, 30, 255, 200, 100, 50, 128}};
    const Material glow = builder.material(
        {.name = "Glow", .color = rgb(0x804020), .lightmap = 0, .blending = Blending::Additive, .unlit = true}, picture,
        2);
    const int root = builder.node("Root", -1, {{1, 2, 3}, fromEuler({10, 20, 30})});
    const int body = builder.node("Body", root);
    builder.brush(body).with(glow, rgb(0x336699)).box({1, 0, 0}, {1, 2, 3}, 0.1f);
    ModelData& data = builder.data;
    data.nodes[body].skin = 0;
    data.nodes[root].notes["surface"] = "Wood";
    data.nodes[root].lamp = LampData{{1, 0.5f, 0.25f}, 2, 7};
    // The pose matrix merely serves as recognizable numbers here; the test compares them and poses
    // nothing with them.
    data.skins.push_back({{root}, {data.nodes[root].pose.matrix()}});
    data.clips.push_back({"slide", 2, {{root, Track::Property::Position, {0, 1}, {{1, 2, 3, 1}, {4, 5, 6, 1}}}}});
    data.atmosphere = Atmosphere{.towardSun = {0.6f, 0.8f, 0}, .fogEnd = 77};
    ModelData model = builder.finish();
    // The body is skinned, so its vertices need weights that add up to 255.
    for (Vertex& vertex : model.meshes.at(0).surfaces.at(0).vertices)
        vertex.weights = {255, 0, 0, 0};
    return model;
}

TEST(Gltf, AModelSurvivesWritingAndReading)
{
    const ModelData written = sampleModel();
    const ModelData read = Gltf::read(Gltf::write(written), "sample");

    const Surface &before = written.meshes[0].surfaces[0], &after = read.meshes.at(0).surfaces.at(0);
    EXPECT_EQ(after.indices, before.indices);
    // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    // Tied fields compare exactly, without tolerance, so the floats have to come back unchanged.
    const auto fields = [](const Vertex& v) { return std::tie(v.position, v.normal, v.uv, v.color, v.weights); };
    for (std::size_t i = 0; i < before.vertices.size(); ++i)
        EXPECT_TRUE(fields(after.vertices[i]) == fields(before.vertices[i])) << "vertex " << i;

    EXPECT_EQ(read.nodes.at(1).parent, 0);
    EXPECT_EQ(read.nodes[0].pose.matrix(), written.nodes[0].pose.matrix());
    EXPECT_EQ(read.nodes[0].notes, written.nodes[0].notes);
    EXPECT_EQ(read.nodes[0].lamp.value().range, 7);
    EXPECT_EQ(read.skins.at(0).inverseBind, written.skins[0].inverseBind);
    EXPECT_EQ(read.clips.at(0).length, 2);
    EXPECT_EQ(read.clips[0].tracks.at(0).values, written.clips[0].tracks[0].values);
    EXPECT_EQ(read.images.at(0).rgba, written.images[0].rgba);
    // Comparing bytes forgives float rounding that is too small to change the color.
    EXPECT_EQ(toBytes(read.materials.at(0).color), toBytes(rgb(0x804020)));
    EXPECT_EQ(read.materials[0].blending, Blending::Additive);
    EXPECT_EQ(read.materials[0].lightmap, 0);
    EXPECT_TRUE(read.materials[0].unlit);
    EXPECT_EQ(read.atmosphere.value().towardSun, written.atmosphere->towardSun);
    EXPECT_EQ(read.atmosphere->fogEnd, 77);
}

TEST(Gltf, ADamagedFileIsAnAssetError)
{
    const Bytes whole = Gltf::write(sampleModel());
    EXPECT_THROW(Gltf::read({}, "empty"), AssetError);
    EXPECT_THROW(Gltf::read({whole.begin(), whole.begin() + whole.size() / 2}, "half"), AssetError);

    ModelData strayCorner = sampleModel();
    // Far beyond the corners of a single box.
    strayCorner.meshes[0].surfaces[0].indices[0] = 9999;
    EXPECT_THROW(Gltf::read(Gltf::write(strayCorner), "corner"), AssetError);

    ModelData strayJoint = sampleModel();
    // The skin has one joint, so 0 is the only valid index.
    strayJoint.meshes[0].surfaces[0].vertices[0].joints[0] = 5;
    EXPECT_THROW(Gltf::read(Gltf::write(strayJoint), "joint"), AssetError);
}

TEST(Image, DecodingRefusesBrokenAndOversizedPictures)
{
    const Bytes png = Image{16, 4, Bytes(16 * 4 * 4, 255)}.encodePng();
    EXPECT_EQ(Image::decode(png, 16).value().width, 16);
    // The limit is one less than the width of 16, while the height of 4 would still fit.
    EXPECT_FALSE(Image::decode(png, 15));
    // A PNG signature and header take 8 + 25 = 33 bytes, so the size can still be read at 40 but
    // the pixels are missing.
    EXPECT_FALSE(Image::decode(std::span(png).first(40)));
    EXPECT_FALSE(Image::decode({}));
}

TEST(Shapes, SolidsAreClosedAndFaceOutward)
{
    // An L shape: a 2 by 2 square less a 1 by 1 corner has area 3, and a depth of 2 makes its
    // volume 6.
    const Outline notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Mirroring and a reversed outline both turn the winding round, so these cases fail unless the
    // shape code turns it back. The round solids are made of flat facets and fall slightly short
    // of the exact volume, within the tolerance below.
    const std::pair<Shape, float> solids[] = {
        {Shapes::box({1, 2, 3}), 6},
        {Shapes::box({1, 2, 3}, 0.01f), 6},
        {Shapes::box({1, 2, 3}).place({.scale = {-1, 1, 1}}), 6},
        {Shapes::extrusion(notched, 2, 0.01f), 6},
        {Shapes::extrusion(Outline(notched.rbegin(), notched.rend()), 2), 6},
        {Shapes::tube({{0, 0, 0}, {0, 2, 0}}, {1}, 64), 2 * Pi},
        {Shapes::sphere(Vec3(1), 64), 4 * Pi / 3},
    };
    for (const auto& [shape, expected] : solids) {
        float volume = 0;
        for (auto v = shape.vertices.begin(); v != shape.vertices.end(); v += 3) {
            const Vec3 area = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
            // Sums signed tetrahedra from a shifted origin to each triangle. In a closed solid the
            // shift cancels out, but a hole leaves it in: without the 2 by 3 side of the box that
            // faces x, it alone adds an error of 6 * 3 / 3 = 6. Faces turned inward give a
            // negative volume.
            volume += glm::dot(v[0].position + Vec3(3, 4, 5), area) / 6;
            // The winding has to agree with the stored normal, and a triangle without area fails
            // too.
            EXPECT_GT(glm::dot(area, v[0].normal), 0);
        }
        EXPECT_NEAR(volume, expected, 0.03f);
    }
}

} // namespace
} // namespace kf::bake
