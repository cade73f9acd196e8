/*
 * Loads the baked model of each weapon named in the catalog and measures its geometry: the poses
 * at the ends of its clips, the free space round the crosshair, and the view over its sights.
 * forEach reads the catalog, stores the current weapon's name and reload time in the fixture, and
 * then calls the test's lambda with the model. The lambdas pose that model at a clip and time, and
 * compare vertices or cast rays through its triangles.
 */
#include "bake/kit/trace/PosedModel.h"
#include "engine/assets/Files.h"
#include "engine/assets/Xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace kf::bake {
namespace {

/// The baked model of every weapon in the catalog.
class Weapons : public testing::Test {
protected:
    void forEach(const std::function<void(const ModelData&)>& check)
    {
        // An empty catalog has to fail here, since the loop would otherwise check nothing and
        // pass.
        const XmlElement catalog = XmlElement::parse(Assets::text("Weapons.xml"));
        ASSERT_FALSE(catalog.children.empty());
        for (const XmlElement& weapon : catalog.children) {
            // Relies on each weapon element having the tag, as the result of the search is read
            // directly.
            const auto field = [&](const char* tag) {
                return std::ranges::find(weapon.children, tag, &XmlElement::name)->text;
            };
            name = field("spriteName");
            reloadTime = std::stof(field("RELOAD"));
            SCOPED_TRACE(name);
            check(*loadModel("weapons/" + name));
        }
    }

    // Both are set before the check runs, so a lambda that captures the fixture sees the values of
    // its own weapon.
    std::string name;
    float reloadTime = 0;
};

TEST_F(Weapons, ClipsKeepTheCatalogsTimeAndEndAtRest)
{
    forEach([&](const ModelData& model) {
        EXPECT_NEAR(clipNamed(model, "Reload").length, reloadTime, 0.001f);
        const PosedModel rest(model);
        for (const std::string clip : {"Fire", "Reload", "Ready"}) {
            if (name == "BOMB" && clip == "Fire")
                continue;
            // Posed at the clip's full length, its last moment. Vertices are compared index by
            // index with the rest pose, so one stray vertex is enough to fail.
            const PosedModel end(model, {clip, clipNamed(model, clip).length});
            float farthest = 0;
            for (std::size_t i = 0; i < rest.vertices.size(); ++i)
                farthest = std::max(farthest, glm::distance(rest.vertices[i].position, end.vertices[i].position));
            EXPECT_LT(farthest, 0.002f) << clip;
        }
    });
}

TEST_F(Weapons, TheHipPoseLeavesTheCrosshairFree)
{
    forEach([](const ModelData& model) {
        const PosedModel rest(model);
        // In degrees; 180 is the widest angle possible, so the first vertex replaces it.
        float nearest = 180;
        for (const Vertex& vertex : rest.vertices)
            nearest = std::min(nearest, angleBetween(vertex.position, Axis::forward));
        EXPECT_GT(nearest, 5);
        EXPECT_GT(rest.poseOf("Muzzle").position.z, rest.poseOf("Eject").position.z - 0.05f);
    });
}

TEST_F(Weapons, NoReloadCoversTheCrosshair)
{
    forEach([&](const ModelData& model) {
        // A reload of 2 s would be looked at in 14 poses, from 0 to 1.95 s.
        for (float time = 0; time < reloadTime; time += 0.15f) {
            const PosedModel posed(model, {"Reload", time});
            EXPECT_FALSE(RayTracer(posed.corners()).cast(Ray{}).has_value()) << "at " << time;
        }
    });
}

TEST_F(Weapons, OpenSightsShowWhatIsJustAboveTheFrontPost)
{
    const std::set<std::string> withoutOpenSights{"AWP", "SL8G", "AS50", "M400", "WA2000", "BOMB"};
    forEach([&](const ModelData& model) {
        const PosedModel rest(model);
        // Dropping z keeps the sight's height and side but puts the eye at depth zero. The ray
        // then climbs 4 mm per metre, about 0.23 degrees.
        const Vec3 eye = rest.poseOf("Sight").position * Vec3(1, 1, 0);
        const bool blocked = RayTracer(rest.corners()).cast({eye, normalized({0, 0.004f, 1})}).has_value();
        // A listed weapon may block the view but does not have to.
        EXPECT_TRUE(!blocked || withoutOpenSights.contains(name));
    });
}

} // namespace
} // namespace kf::bake
