#pragma once

#include <string>

namespace kf {

class Object;

/// What the defense tab and the defense dialog have in common.
namespace DefenseLevel {

int next();
int nextPrice();
/// Takes the price of the next level, with no toast. False if it cannot be paid.
bool pay();
void raise();
/// The share of damage that the present level stops, in words.
std::string avoidText();
/// Plays the upgrade effect, which then removes itself.
Object& celebrateAt(Object& place);

} // namespace DefenseLevel
} // namespace kf
