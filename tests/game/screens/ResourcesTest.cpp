/*
 * Checks that the picture names used by the catalogs and the loaded scenes can be found as sprite
 * files. Each menu set gets its own run, which looks through the catalogs and the menu, then
 * enters five matches one after another and looks through each of their scenes. A failure tells
 * which object or catalog uses the name.
 */
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteFiles.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "support/GameTest.h"

namespace kf {
namespace {

/// A missing model, texture or sound fails the building of its scene. A missing sprite only draws nothing.
class Resources : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    static void expectSprite(const std::string& name, std::string_view user)
    {
        const bool needsNoFile = name.empty() || name == "NULL" || name == Sprite::solid;
        EXPECT_TRUE(needsNoFile || SpriteFiles::find(name)) << user << " names \"" << name << '"';
    }

    /// Of hidden screens too.
    static void expectSpritesOfTheScene()
    {
        // The search over components only yields starting points. From each the code climbs to the
        // topmost parent, and going down again from there also reaches children that the search
        // left out. A root found twice is kept once.
        std::vector<Ref<Object>> roots;
        for (const Ref<Component>& component : Object::findAll<Component>()) {
            Ref<Object> root = component->object();
            while (root->parent())
                root = root->parent();
            if (std::ranges::find(roots, root) == roots.end())
                roots.push_back(root);
        }
        // With no sprite at all the loops would pass without a check, so at least one is required.
        int count = 0;
        for (const Ref<Object>& root : roots) {
            for (const Ref<Sprite>& sprite : root->getAllInChildren<Sprite>()) {
                expectSprite(sprite->spriteName, sprite->object().name);
                ++count;
            }
            for (const Ref<ScreenTexture>& texture : root->getAllInChildren<ScreenTexture>())
                expectSprite(texture->spriteName, texture->object().name);
        }
        EXPECT_GT(count, 0);
    }

    static void expectSpritesOfTheCatalogs()
    {
        for (int i = 0; i < weaponCount; ++i) {
            expectSprite(GameR::weaponManager->weapon(GUNS(i)).spriteName, "a weapon");
            expectSprite(fmt::format("{}_icon", nameOf(GUNS(i))), "the display");
        }
        for (const PropR* prop : GameR::propManager->getAllProps())
            expectSprite(prop->spriteName, "a prop");
        for (int map = 1; map <= MapManagerR::mapCount; ++map)
            expectSprite(fmt::format("map{}", map), "a map");
    }
};

TEST_P(Resources, AllThatTheScenesAndCatalogsNameExist)
{
    launch({"--menu", GetParam()});
    seconds(2);
    expectSpritesOfTheCatalogs();
    expectSpritesOfTheScene();
    // The map number rises with the mode, from SniperMode on map 1 to HostageRescue on map 5.
    for (int map = 1; const GameMode mode : {GameMode::SniperMode, GameMode::ZombieMode, GameMode::CompetitiveMode,
                                             GameMode::EliteMode, GameMode::HostageRescue}) {
        enterMatch(mode, map++);
        seconds(5);
        expectSpritesOfTheScene();
    }
}

// The value is both the argument of --menu and the end of the test's name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(MenuSets, Resources, testing::Values("store", "tabbed", "missions"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace kf
