#include "fuzz/Targets.h"

#include "desktop/Host.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "game/services/kit/GameImp.h"
#include "game/services/promotion/AdsWL.h"
#include "game/services/promotion/KwAds.h"

#include <cstdlib>

namespace kf::fuzz {

namespace {

constexpr float frameSeconds = 1.f / 60;

/// Shows what was read, and taps where the first icon would be.
void useList(desktop::Host& host)
{
    if (AdsWL::gameWLManager.gameWLS.empty())
        return;
    const Vec2 firstIcon{60, Screen::height - 60};
    AdsWL::gameWLManager.loadTextures();
    host.frame(frameSeconds);
    host.fingerDown(1, firstIcon);
    host.fingerUp(1, firstIcon);
    host.frame(frameSeconds);
    host.frame(frameSeconds);
    while (host.phone.overlays.current())
        host.back();
    AdsWL::gameWLManager = {};
}

void list(desktop::Host& host, std::string_view input)
{
    AdsWL::ParseWeaponsXml(input);
    useList(host);
}

void reply(desktop::Host& host, std::string_view input)
{
    // Whatever address a reply names, its download ends at a closed port of this computer.
    [[maybe_unused]] static const bool cutOff = [] {
        for (const char* proxy : {"http_proxy", "https_proxy"})
            setenv(proxy, "http://127.0.0.1:1", true);
        return unsetenv("no_proxy") + unsetenv("NO_PROXY") == 0;
    }();
    AdsWL::getAdsRet(input);
    useList(host);
    // The input's downloads end with it: one still running would be taken for a leak at the next input's check.
    if (KwAds::kwAds) {
        KwAds::kwAds->stopAllRoutines();
        host.frame(frameSeconds);
    }
}

void messages(desktop::Host& host, std::string_view input)
{
    GameImp::fr = RewardItem(int(input.size()) % (int(RewardItem::Default) + 1));
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        const std::string_view method = line.substr(0, line.find(' '));
        Engine::deliverMessage(method, std::string(line.substr(std::min(method.size() + 1, line.size()))));
        input.remove_prefix(std::min(line.size() + 1, input.size()));
    }
    host.frame(frameSeconds);
}

} // namespace

Target target(std::string_view name)
{
    return std::map<std::string_view, Target>{{"list", list}, {"reply", reply}, {"messages", messages}}.at(name);
}

} // namespace kf::fuzz
