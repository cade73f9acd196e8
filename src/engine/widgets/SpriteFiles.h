#pragma once

#include <string>
#include <vector>

namespace kf {

class Texture;

/// The pictures "sprites/NAME.png" that are in memory.
namespace SpriteFiles {

/// Null if there is no such sprite. It stays valid until the next `keepOnly`. Throws AssetError.
const Texture* find(const std::string& name);
/// Forgets all but these, and decodes those that are new on another thread, so that showing one later stalls no frame.
void keepOnly(const std::vector<std::string>& names);

} // namespace SpriteFiles

} // namespace kf
