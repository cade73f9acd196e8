#pragma once

#include "engine/platform/MobileAds.h"

namespace kf::desktop {

class Overlays;
class Postbox;

/// Stands in for the ads service with plainly marked placeholders. It uses no network.
class AdService final : public MobileAds {
public:
    AdService(Overlays& overlays, Postbox& postbox, bool hasAds) : overlays(overlays), postbox(postbox), hasAds(hasAds)
    {
    }

    std::shared_ptr<Ad> create(AdKind kind) override;
    std::string testUnit(AdKind kind) const override;

private:
    class Placeholder;

    /// The game is never told that a video is missing, so without this its button would seem broken.
    void explainMissingVideo();

    Overlays& overlays;
    Postbox& postbox;
    /// Otherwise every load fails.
    bool hasAds;
    int noticesRunning = 0;
};

} // namespace kf::desktop
