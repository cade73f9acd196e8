/*
 * Replaces the real map with a bare floor and a small tree of spawn points, so that enemies can be
 * made, hit and counted at known distances. SetUp enters a match, swaps the map and places the
 * player; a derived fixture runs it first and then starts a mode or makes its own enemies. The
 * helpers work through tags and messages: an enemy counts as living while it bears the Gangsters
 * tag, and hits are sent to it without a gun being fired.
 */
#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/navmesh/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManagerR.h"
#include "game/core/Layers.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "support/GameTest.h"
#include "support/Ground.h"

namespace kf {

/// A match on a small flat floor, with no enemies until the test starts a mode or spawns one. The player stands at the
/// origin with the deagle, whose hits take 50. The points lie north of him in plain sight, and a wall stands south.
class Arena : public GameTest {
protected:
    static constexpr Vec3 behindTheWall{0, 0, -14};
    static constexpr Vec3 crystalPlace{16, 0, 16};
    // Far above the damage that the tests expect, such as 30 or 60, and the mark from which
    // damageTaken counts down.
    static constexpr float plentyOfBlood = 100000;

    void SetUp() override
    {
        enterMatch(GameMode::MixedMode);
        Object::findNamed("Map")->destroy();
        // Gives the destroyed map a frame to go before the new floor and points are built.
        frames(1);
        build([] {
            addGround();
            addPoints();
        });
        placePlayer({0, 0, 0});
        profile().blood = plentyOfBlood;
        seconds(0.5f);
    }

    static void startMode(GameMode mode)
    {
        // CreateModeRoles takes no argument, so the mode has to be in place before it is called.
        GameR::modeManager->curMode = mode;
        GameR::modeManager->CreateModeRoles();
    }

    // The player's own position lies 1.15 above his feet, so {0, 0, 0} puts him at a height of
    // 1.15.
    static void placePlayer(Vec3 feet) { Object::findWithTag(Tags::Player)->setPosition(feet + Axis::up * 1.15f); }
    static float damageTaken() { return plentyOfBlood - profile().blood; }
    static bool won() { return GameR::gameManager->bGameOver && GameR::gameManager->bWin; }
    // Each lookup is dereferenced without a check, so the path has to exist under Map2.
    static Object& point(std::string_view path) { return *Object::findNamed("Points")->find("Map2")->find(path); }

    static std::vector<Ref<Object>> enemies() { return Object::findAllWithTag(Tags::Gangsters); }
    static void hit(Object& enemy, bool head = false) { enemy.send(Messages::ApplyHit, head); }
    // Sends head hits one after another until the tag changes, however many that takes. An enemy
    // who is already dead gets none.
    static void kill(Object& enemy)
    {
        while (enemy.tag() == Tags::Gangsters)
            hit(enemy, true);
    }
    static void killAll()
    {
        // The list is a copy made before the first kill, so changed tags do not disturb the loop,
        // and an enemy who appears during it is not visited.
        for (const Ref<Object>& enemy : enemies())
            kill(*enemy);
    }

private:
    static void addGround()
    {
        // The same ground feeds the collider and the navigation mesh, so what stops a shot and
        // what an agent has to walk round agree.
        const Ground ground = Ground().floor({0, 0, 0}, 44).block({-4, 0, -9}, {8, 4, 1});
        Object& floor = Object::create("Floor");
        floor.layer = Layers::World;
        floor.add<MeshCollider>().mesh = ground.mesh();
        floor.add<NavMeshSurface>(buildNavMesh(ground.points(), ground.indices));
    }

    /// A row of points, the node itself the first of them.
    static void addRow(Object& parent, std::string name, Vec3 first, int count)
    {
        Object& row = parent.addChild(std::move(name));
        row.setPosition(first);
        // Children are offset from the node by 6 each: a row of 5 from x = -12 has points at -12,
        // -6, 0, 6 and 12. A count of 1 leaves the node without children.
        for (int i = 1; i < count; ++i)
            row.addChild("Point").setLocalPosition({6 * i, 0, 0});
    }

    static void addPoints()
    {
        Object& root = Object::create("Points");
        root.setTag(Tags::GenerateGangstersPoints);
        Object& map = root.addChild("Map2");
        // The rows are laid twice in the same places, once directly under Map2 and once under its
        // child Pos0.
        for (Object* area : {&map, &map.addChild("Pos0")}) {
            addRow(*area, "FreePoint", {-12, 0, 14}, 5);
            addRow(*area, "HidePoint", {-12, 0, 19}, 5);
            addRow(*area, "Medical", {3, 0, 9}, 1);
        }
        addRow(map, "BombBreak", {-12, 0, 8}, 5);
        addRow(map, "DestroyObjPos", crystalPlace, 1);
    }
};

} // namespace kf
