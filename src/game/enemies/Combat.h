#pragma once

#include "engine/scene/Object.h"

/// The rules of a fight that hold for every kind of enemy.
namespace kf::Combat {

inline constexpr float fullHealth = 100;
/// Degrees a second at which an agent turns along its way, unless its enemy is aiming.
inline constexpr float pathTurnSpeed = 360;

/// What a hit with the gun in hand does, before the enemy's defense.
float hitDamage(bool head);
/// The health bar and the cry of a man who survives a hit.
void showWound(float blood);
void praiseHeadShot();
/// Adds the reward for a kill that took `hitedCount` hits to the match's total, and returns it. A kill after the end
/// of the match earns it too.
int bookReward(int hitedCount);
/// The same, and also pays and shows it at once.
void payReward(int hitedCount);
/// Takes a dead enemy out of the fight: no health bar, no marker, no agent. He stands up straight to fall, and his hit
/// boxes stay where he falls, so a shot into the body shows its hit there and does nothing more.
void becomeCorpse(Object& enemy);

/// Draws whether an attack hits, and if it does, hurts `player`, if there is one.
bool attack(const Ref<Object>& player, float hitChance, float force);
/// Which of the two offsets of a miss is drawn first: the one on the height, or the one across on x.
enum class Miss { HeightFirst, AcrossFirst };
/// A shot that misses goes to a random point near its target.
void showTracer(Vec3 muzzle, Vec3 target, bool hit, Miss order = Miss::HeightFirst);
/// How two headings of 0 to 360 degrees are compared: across 0/360 the plain difference is nearly 360.
enum class Heading { Wrapped, Plain };
/// One frame's turn towards `direction`. True if the heading hardly changed: the enemy already faces that way.
bool turn(Object& enemy, Vec3 direction, float rate, Heading change = Heading::Wrapped);

/// Ends the match as won. If it is already lost, the win waits in `owner` for a revive.
void win(Component& owner);

} // namespace kf::Combat
