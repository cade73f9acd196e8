#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kf::desktop {

/// What the phone's side has to tell the game. It arrives between frames, and only while the game is in front.
class Postbox {
public:
    void post(float delay, std::function<void()> delivery) { waiting.push_back({delay, std::move(delivery)}); }

    void advance(float seconds)
    {
        for (Letter& letter : waiting)
            letter.delay -= seconds;
        // By index and count: a delivery may post another, which waits for the next frame.
        for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
            if (waiting[i].delay <= 0)
                std::exchange(waiting[i].delivery, nullptr)();
        }
        std::erase_if(waiting, [](const Letter& letter) { return !letter.delivery; });
    }

private:
    struct Letter {
        float delay;
        std::function<void()> delivery;
    };

    std::vector<Letter> waiting;
};

} // namespace kf::desktop
