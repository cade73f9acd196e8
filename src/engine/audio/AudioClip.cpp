/*
 * Reads each sound file's length once and hands out clips that are bare pointers into a lasting
 * table.
 */
#include "engine/assets/Wav.h"
#include "engine/audio/Audio.h"

#include <map>

namespace kf {

struct AudioClip::Data {
    std::string name;
    std::string file;
    float length;
};

AudioClip AudioClip::load(std::string_view path)
{
    static std::map<std::string, Data, std::less<>> loaded;
    auto entry = loaded.find(path);
    if (entry == loaded.end()) {
        const std::string file = std::string(path) + ".wav";
        // Without a slash `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole path
        // as the name.
        entry =
            loaded.emplace(path, Data{std::string(path.substr(path.rfind('/') + 1)), file, Wav::seconds(file)}).first;
    }
    AudioClip clip;
    // Map entries do not move and none is erased, so the pointer stays good.
    clip.data = &entry->second;
    return clip;
}

std::string_view AudioClip::name() const
{
    return data ? data->name : std::string_view();
}

float AudioClip::length() const
{
    return data ? data->length : 0;
}

std::string_view AudioClip::file() const
{
    return data ? data->file : std::string_view();
}

} // namespace kf
