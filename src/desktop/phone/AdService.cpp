/*
 * Stands in for an advertising library: an ad loads after a short delay or fails after a longer
 * one, and a full-screen one appears as an overlay. Outcomes reach the game through the postbox,
 * as events on the ad. A video reports Opening and Started when shown, then Rewarded and Closed as
 * the overlay calls back.
 */
#include "desktop/phone/AdService.h"

#include "desktop/phone/Overlays.h"
#include "desktop/phone/Postbox.h"
#include "engine/loop/Engine.h"
#include "game/core/Messages.h"

namespace kf::desktop {

namespace {

constexpr float loadSeconds = 0.05f;
/// The game asks again at once after a failure, so this sets the pace of its retries.
constexpr float failureSeconds = 5;
constexpr float noticeSeconds = 4;

} // namespace

class AdService::Placeholder final : public Ad, public std::enable_shared_from_this<Placeholder> {
public:
    Placeholder(AdService& service, AdKind kind) : service(service), kind(kind) { }

    void load(std::string_view) override
    {
        if (std::exchange(loading, true)) {
            // The game's own retries wait for the failure, so this request is the player's.
            if (kind == AdKind::RewardedVideo && !service.hasAds)
                service.explainMissingVideo();
            return;
        }
        // A weak pointer, so an ad that is dropped while it loads is neither kept alive nor
        // called.
        service.postbox.post(service.hasAds ? loadSeconds : failureSeconds, [ad = weak_from_this()] {
            if (const auto alive = ad.lock())
                alive->finishLoading();
        });
    }

    bool loaded() const override { return ready; }

    void show() override
    {
        // A banner needs no loading, while a full-screen ad is used up by being shown and has to
        // be loaded again.
        if (kind == AdKind::Banner)
            service.overlays.bannerShown = service.hasAds;
        else if (std::exchange(ready, false))
            showFullScreen();
    }

    void hide() override { service.overlays.bannerShown = false; }

private:
    void finishLoading()
    {
        // Cleared before the event goes out, because the game may call load again from inside it;
        // with the flag still set, that would be taken for the player's request and dropped.
        loading = false;
        ready = service.hasAds;
        if (onEvent)
            onEvent(ready ? AdEvent::Loaded : AdEvent::FailedToLoad, ready ? "" : "no ad to show");
    }

    void report(AdEvent event)
    {
        // Holds the ad itself, unlike the call posted by load, so the ad lives until its event is
        // delivered.
        service.postbox.post(0, [self = shared_from_this(), event] {
            if (self->onEvent)
                self->onEvent(event, "");
        });
    }

    void reward()
    {
        report(AdEvent::Rewarded);
        service.postbox.post(0, [] { Engine::deliverMessage(Messages::ReceiveFromAndroid.name, "AdmobReward"); });
    }

    void showFullScreen()
    {
        const auto self = shared_from_this();
        Overlay overlay{
            Overlay::Kind::Interstitial, "PLACEHOLDER AD", {"On a phone, an advertisement would be shown here."}};
        report(AdEvent::Opening);
        if (kind == AdKind::RewardedVideo) {
            overlay = {Overlay::Kind::Rewarded,
                       "PLACEHOLDER VIDEO",
                       {"On a phone, a video would play here.", "Watch it to the end to earn your reward."}};
            overlay.onWatched = [self] { self->reward(); };
            report(AdEvent::Started);
        }
        // Set after the branch, which replaces the whole overlay and would lose an earlier
        // handler.
        overlay.onClosed = [self] { self->report(AdEvent::Closed); };
        service.overlays.show(std::move(overlay));
    }

    AdService& service;
    AdKind kind;
    bool loading = false;
    bool ready = false;
};

std::shared_ptr<Ad> AdService::create(AdKind kind)
{
    return std::make_shared<Placeholder>(*this, kind);
}

void AdService::explainMissingVideo()
{
    overlays.notice = "No video to watch: the game was started with --ads off";
    ++noticesRunning;
    postbox.post(noticeSeconds, [this] {
        // Only the last timer clears the text. With requests at 0 and 3 seconds, the timer at 4
        // leaves one running, and the notice stays until 7.
        if (--noticesRunning == 0)
            overlays.notice.clear();
    });
}

std::string AdService::testUnit(AdKind kind) const
{
    return "ads.example.org/test/" + std::to_string(int(kind));
}

} // namespace kf::desktop
