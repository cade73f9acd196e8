#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kf {

enum class AdKind { Banner, Interstitial, RewardedVideo };
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

class Ad {
public:
    virtual ~Ad() = default;

    /// Called between frames, never inside a request. `detail` says why a load failed.
    std::function<void(AdEvent event, std::string_view detail)> onEvent;

    virtual void load(std::string_view adUnit) = 0;
    virtual bool loaded() const = 0;
    /// A full-screen ad is used up by showing it, and stays up even if its owner lets go of it.
    virtual void show() = 0;
    /// For a banner.
    virtual void hide() = 0;
};

/// The ads service.
class MobileAds {
public:
    /// The host's; throws if it has none.
    static MobileAds& get();

    /// A banner is as wide as the screen and lies at its top.
    virtual std::shared_ptr<Ad> create(AdKind kind) = 0;
    virtual std::string testUnit(AdKind kind) const = 0;

protected:
    /// It is the host's for as long as it exists.
    MobileAds();
    ~MobileAds();
};

} // namespace kf
