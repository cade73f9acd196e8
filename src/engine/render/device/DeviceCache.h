#pragma once

#include <map>
#include <memory>

namespace kf::render {

/// The device's copies of shared data. A copy lasts as long as what it was made from.
template <class Source, class Copy>
class DeviceCache {
public:
    /// `form` tells apart several copies of one source. `make` is called if there is none yet.
    template <class Make>
    const Copy& get(const std::shared_ptr<const Source>& source, int form, Make make)
    {
        const Key key{source.get(), form};
        if (const auto found = entries.find(key); found != entries.end() && !found->second.source.expired())
            return found->second.copy;
        entries.erase(key);
        return entries.emplace(key, Entry{source, make()}).first->second.copy;
    }

    void dropOrphans()
    {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    using Key = std::pair<const Source*, int>;
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::map<Key, Entry> entries;
};

} // namespace kf::render
