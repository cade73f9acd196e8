#pragma once

#include <string>
#include <string_view>

/// The preference store. Reads come from memory; a missing key, or one that holds another kind, gives the fallback.
/// Until it is opened it lives in memory only.
namespace kf::Prefs {

/// Loads `folder`/prefs.db, forgetting what was in memory. A store that cannot be read is set aside under another name.
/// False if another process has it open.
[[nodiscard]] bool open(const std::string& folder);
/// Saves, and lets go of the store.
void close();
/// Closes it and forgets what was in memory, as a new process begins.
void reset();

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
/// Booleans are the strings "true" and "false".
bool getBool(std::string_view key, bool fallback = false);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void setBool(std::string_view key, bool value);

/// Writes what changed, so that it survives a kill. After a failure, which is logged once, the next save tries again.
void save();
/// Saves so that it also survives a power cut. Slow.
void checkpoint();

/// Each sets and saves.
void saveInt(std::string_view key, int value);
void saveFloat(std::string_view key, float value);
void saveBool(std::string_view key, bool value);

} // namespace kf::Prefs
