#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/services/promotion/GameWL.h"

namespace kf {

/// Shows the publisher's other games over the screen: a row of icons, and now and then a large picture. With no list
/// file it shows nothing.
class KwAds : public Component {
public:
    static inline Ref<KwAds> kwAds;

    /// The files of the default icon and of the close button.
    std::string gameImg;
    std::string gameClose;

    /// The picture of one record, or of all.
    void DownloadImg(const GameWL& record);
    void DownloadImg();

private:
    void onStart() override;
    void onGui() override;

    /// Draws an icon at `cursor` and moves that on.
    void ShowAdsBtn(const GameWL& record, Vec2& cursor);
    void openIfDue(GameWL& record);
    void ShowAdsFullads(const GameWL& record);

    /// Made when first needed, at the screen's scale.
    std::shared_ptr<Texture> defaultIcon;
    std::shared_ptr<Texture> closePicture;
    /// Game time at which the large picture last opened or closed; 0 before the first.
    float preShowTime = 0;
    bool bShowFullAds = false;
};

} // namespace kf
