/*
 * Puts the player on an empty floor in a match without enemies and gives tests the means to act
 * there: fingers on the screen, HUD buttons, scenery, zones and dummies. Tests use it as their
 * fixture or derive from it. The helpers take places relative to `origin` and add it themselves.
 * Input goes in through InputFeed and the HUD, and helpers that run no frame leave it to the test
 * to let time pass. The rig is looked up through the global SmoothMouseLook, so the lookups need
 * the match that SetUp() enters.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Layers.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/match/PlayUI.h"
#include "support/GameTest.h"
#include "support/Ground.h"

#include <gmock/gmock.h>

namespace kf {

/// A match without enemies, with the player on an empty floor high above the map, facing along z. Positions count from
/// the spot where the player stands at first.
class Range : public GameTest {
protected:
    static constexpr Vec3 origin{0, 200, 0};
    static constexpr int stickFinger = 1, lookFinger = 2, fireFinger = 3;
    static constexpr Vec2 stickPixel{250, 200}, lookPixel{700, 400};
    /// With the default sensitivity and a view of 60 degrees.
    static constexpr float degreesPerPixel = 0.18f * 0.5f * 60 * 0.0167f;

    struct Dummy : Component {
        Dummy()
        {
            listen(Messages::ApplyHit, [this](bool head) { headShots.push_back(head); });
        }
        // One entry for each hit, true for the head, so the size is the number of hits.
        std::vector<bool> headShots;
    };

    void SetUp() override
    {
        // The second spot of the second map is on the ground, where the player may walk.
        GangsterManagerS::curSelectLevel = 2;
        enterMatch(GameMode::MixedMode);
        addScenery(Ground().floor({0, 0, 0}, 160));
        standAt({0, 0, 0});
        // The identity rotation makes the player look along z, where tests place their targets.
        rig().look->originalRotation = Quat(1, 0, 0, 0);
        seconds(2.1f);
    }

    static const PlayerRig& rig()
    {
        return SmoothMouseLook::smoothMouseLook->object().getInChildren<CameraKick>()->rig;
    }
    static FPSRigidBodyWalker& walker() { return *rig().walker; }
    static WeaponBehavior& gun() { return rig().holder->current(); }
    static Vec3 feet() { return walker().object().position() - origin - Axis::up * walker().capsule->height() / 2.f; }
    static Vec3 eye() { return rig().camera->position() - origin; }
    static float heading() { return deltaAngle(0, rig().look->object().euler().y); }
    // Puts the middle of the body 1.1 m above the given spot on the floor, so let time run before
    // measuring a height.
    static void standAt(Vec3 place) { walker().object().setPosition(origin + place + Axis::up * 1.1f); }

    static void addScenery(const Ground& ground)
    {
        Object& scenery = Object::create("Scenery");
        scenery.layer = Layers::World;
        scenery.setPosition(origin);
        build([&] { scenery.add<MeshCollider>().mesh = ground.mesh(); });
    }

    static Object& addBox(Vec3 middle, Vec3 size, int layer, bool isTrigger = false)
    {
        Object& object = Object::create("Box");
        object.layer = layer;
        object.setPosition(origin + middle);
        build([&] {
            auto& box = object.add<BoxCollider>();
            box.size = size;
            box.isTrigger = isTrigger;
        });
        return object;
    }

    static Object& addZone(Vec3 middle, Vec3 size) { return addBox(middle, size, 0, true); }

    /// An enemy whose head is level with the player's eyes.
    static Dummy& addDummy(Vec3 place)
    {
        Object& enemy = Object::create("Dummy");
        enemy.setTag(Tags::Gangsters);
        enemy.setPosition(origin + place);
        const auto addHitBox = [&](std::string_view tag, float height, Vec3 size) {
            // addBox() adds the origin, so it gets the bare place. The head spans 1.9 to 2.1 m,
            // around the eyes at about 2.02 m, and the body ends at 1.8 m.
            Object& box = addBox(place + Axis::up * height, size, Layers::HitBox);
            box.setTag(tag);
            box.setParent(enemy);
        };
        addHitBox(Tags::GangsterHead, 2, Vec3(0.2f));
        addHitBox(Tags::GangsterBody, 0.9f, {0.5f, 1.8f, 0.3f});
        return enemy.add<Dummy>();
    }

    static void press(std::string_view button) { PlayUI::playUIScript->PlayBtnResponse(button); }

    /// Holds the key for a physics step or two, and waits a second.
    void type(Key key)
    {
        InputFeed::key(key, true);
        frames(3);
        InputFeed::key(key, false);
        seconds(1);
    }

    // A gun that does not become ready in time fails the test, but the ASSERT ends only arm() and
    // the caller goes on.
    void arm(GUNS kind)
    {
        PlayUI::playUIScript->SwitchWp(kind);
        ASSERT_TRUE(runUntil([&] { return gun().kind() == kind && gun().ready(); }, 60));
    }

    // The first call puts the finger down and runs a frame, so that the move after it reads as a
    // push of the stick. Later calls only move the finger. A direction of length 1 is 100 pixels,
    // and the stick stays pushed until letGo().
    void steer(Vec2 direction)
    {
        if (!std::exchange(steering, true)) {
            InputFeed::fingerDown(stickFinger, stickPixel);
            runFrame();
        }
        InputFeed::fingerMove(stickFinger, stickPixel + direction * 100.f);
        runFrame();
    }

    void letGo()
    {
        // Otherwise the next steer() would move a finger that is no longer down.
        steering = false;
        InputFeed::fingerUp(stickFinger);
        frames(2);
    }

    /// Degrees to the right and upwards, at the normal field of view.
    void lookBy(Vec2 degrees)
    {
        InputFeed::fingerDown(lookFinger, lookPixel);
        // The touch gets a frame of its own before the slide. The 1.5 s at the end let the
        // smoothed view come to rest.
        runFrame();
        InputFeed::fingerSlide(lookFinger, degrees / degreesPerPixel);
        runFrame();
        InputFeed::fingerUp(lookFinger);
        seconds(1.5f);
    }

    // Runs no frame: nothing happens until the caller lets time pass, and the finger stays down
    // until releaseTrigger().
    void holdTrigger() { InputFeed::fingerDown(fireFinger, game->locate("FireBtn").value()); }

    void releaseTrigger()
    {
        InputFeed::fingerUp(fireFinger);
        runFrame();
    }

    void pullTrigger()
    {
        holdTrigger();
        runFrame();
        releaseTrigger();
    }

private:
    bool steering = false;
};

} // namespace kf
