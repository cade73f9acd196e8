/*
 * Holds the preferences in memory and copies changed ones to a database file. Setting a value
 * notes its key as unsaved; saving writes the noted keys in one go and forgets them only on
 * success. Opening locks the folder before it touches the file, and closing saves before it lets
 * go. An empty path turns saving off, which is how the store works before it is opened or after a
 * file it could neither read nor move.
 */
#include "engine/storage/Prefs.h"

#include "engine/platform/Log.h"
#include "engine/storage/PrefsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace kf::Prefs {

namespace fs = std::filesystem;

namespace {

/// Keeps other processes out of a folder. The system lets go of it when the process dies.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) { }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { ::close(handle); }

    // This call also takes the lock, without waiting. Only a lock held elsewhere counts: if the
    // folder cannot be opened, or locking fails for another reason, the answer is false and the
    // store opens all the same.
    bool heldByAnother() const { return handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

private:
    int handle;
};

struct Store {
    /// Empty while the store lives in memory only.
    fs::path path;
    PrefValues values;
    // Keys whose value in memory differs from what was last written. Each is also in values, which
    // PrefsFile::write relies on.
    std::set<std::string, std::less<>> unsaved;
    std::optional<FolderLock> lock;
    /// Opened by the first save that can.
    std::optional<PrefsFile> file;
    // Set from the first failed save until one succeeds, so that a series of failures logs one
    // error.
    bool failing = false;
} store;

/// Tells whether the store's place is free now.
bool setAside(std::string_view fault)
{
    std::error_code error;
    std::string aside;
    // Tries prefs.db.unreadable1, then prefs.db.unreadable2 and so on, so an earlier set-aside
    // file is not overwritten.
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.unreadable{}", store.path.string(), n);
    fs::rename(store.path, aside, error);
    if (error)
        return false;
    // SQLite finds the log by the database's name, so it has to move along; left behind, it would
    // lie beside the new database. There may be no log, so a failure here is ignored.
    fs::rename(store.path.string() + "-wal", aside + "-wal", error);
    Log::warning("The saved game could not be read ({}). It was set aside as {}, and a new one begins.", fault, aside);
    return true;
}

void load()
{
    std::error_code error;
    // A missing or empty file is a fresh start, not a fault.
    if (!fs::exists(store.path, error) || fs::is_empty(store.path, error))
        return;
    // Reading alone is the second choice: only a writer can finish what a killed process left half done.
    std::string fault;
    for (const auto access : {PrefsFile::Access::Write, PrefsFile::Access::Read}) {
        try {
            store.values = PrefsFile(store.path, access).readAll();
            return;
        } catch (const PrefsFile::Failure& failure) {
            fault = failure.what();
        }
    }
    if (!setAside(fault)) {
        Log::warning("The saved game {} could not be read ({}). It is left alone, and this run is not saved.",
                     store.path.string(), fault);
        // Without a path writeToDisk returns at once, so the unreadable file is not written over.
        store.path.clear();
    }
}

void writeToDisk(bool withCheckpoint)
{
    // With nothing unsaved, a checkpoint still has work if the file is open, since earlier saves
    // may be in the log only.
    if (store.path.empty() || (store.unsaved.empty() && !(withCheckpoint && store.file)))
        return;
    try {
        if (!store.file) {
            std::error_code error;
            fs::create_directories(store.path.parent_path(), error);
            store.file.emplace(store.path, PrefsFile::Access::Write);
        }
        store.file->write(store.values, store.unsaved);
        // Only after the write succeeded; a failed write leaves the keys for the next try.
        store.unsaved.clear();
        if (withCheckpoint)
            store.file->checkpoint();
        store.failing = false;
    } catch (const PrefsFile::Failure& failure) {
        // Dropping the connection makes the next save open the file anew.
        store.file.reset();
        if (!std::exchange(store.failing, true))
            Log::error("Cannot save to {} ({}). Earlier saves are kept; the next save tries again.",
                       store.path.string(), failure.what());
    }
}

template <class T>
T get(std::string_view key, T fallback)
{
    const auto found = store.values.find(key);
    // The kind must match exactly, with no conversion: a key set as the float 3 gives getInt its
    // fallback.
    const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void set(std::string_view key, const PrefValue& value)
{
    const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
    // Writing the same value again leaves the key alone, so it causes no work on disk.
    if (isNew || std::exchange(entry->second, value) != value)
        store.unsaved.emplace(key);
}

} // namespace

bool open(const std::string& folder)
{
    // Saves the previous store to its own place before its values are cleared.
    close();
    store.values.clear();
    store.unsaved.clear();
    std::error_code error;
    fs::create_directories(folder, error);
    // On failure the path is still empty from close, so the store goes on in memory only.
    if (store.lock.emplace(folder).heldByAnother())
        return false;
    store.path = fs::path(folder) / "prefs.db";
    load();
    return true;
}

void close()
{
    checkpoint();
    // The file is closed before the lock is released, so another process cannot get the folder
    // while the database is open here. The values stay readable in memory.
    store.file.reset();
    store.lock.reset();
    store.path.clear();
}

void reset()
{
    close();
    // Made anew rather than assigned, since the lock cannot be moved.
    std::destroy_at(&store);
    std::construct_at(&store);
}

// clang-format off
bool has(std::string_view key) { return store.values.contains(key); }
int getInt(std::string_view key, int fallback) { return get(key, fallback); }
float getFloat(std::string_view key, float fallback) { return get(key, fallback); }
std::string getString(std::string_view key, std::string_view fallback) { return get(key, std::string(fallback)); }
// Any stored string other than "true" reads as false, even when the fallback is true; a key that
// holds a number gives the fallback.
bool getBool(std::string_view key, bool fallback) { return getString(key, fallback ? "true" : "false") == "true"; }

void setInt(std::string_view key, int value) { set(key, value); }
void setFloat(std::string_view key, float value) { set(key, value); }
void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

void save() { writeToDisk(false); }
void checkpoint() { writeToDisk(true); }

void saveInt(std::string_view key, int value) { setInt(key, value); save(); }
void saveFloat(std::string_view key, float value) { setFloat(key, value); save(); }
void saveBool(std::string_view key, bool value) { setBool(key, value); save(); }
// clang-format on

} // namespace kf::Prefs
