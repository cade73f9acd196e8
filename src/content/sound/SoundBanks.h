#pragma once

#include "engine/audio/Audio.h"

namespace kf::content {

/// A sound by its name in docs/sounds.md.
AudioClip sound(std::string_view name);
/// The takes `name1` and up.
std::vector<AudioClip> sounds(std::string_view name, int takes);

/// Adds the menu's bank and its manager to the object tagged "Games".
void addMenuSounds(Object& games);
/// Adds the match's bank and its manager, with the ambience of that map, counted from 1.
void addMatchSounds(Object& games, int mapNumber);

} // namespace kf::content
