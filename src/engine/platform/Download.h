#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kf {

/// Begins with http:// or https:// and holds no blank or control character.
bool isWebAddress(std::string_view address);

/// Fetches a web address on a thread of its own, following redirects to other web addresses only. Destroying it gives
/// the download up.
class Download {
public:
    struct Limits {
        std::size_t bytes = 4 << 20;
        float seconds = 30;
    };

    explicit Download(std::string address) : Download(std::move(address), Limits()) { }
    Download(std::string address, Limits limits);
    ~Download();

    bool done() const;
    /// Once it is done: the whole body of a successful answer, and none after any failure.
    std::optional<std::vector<std::uint8_t>> take();

private:
    struct Work;
    std::unique_ptr<Work> work;
};

} // namespace kf
