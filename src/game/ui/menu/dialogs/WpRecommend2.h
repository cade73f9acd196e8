#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"
#include "game/core/catalog/GUNS.h"

namespace kf {

/// The small card that advertises a locked gun on the pause and result screens. It starts hidden.
class WpRecommend2 : public Component {
public:
    /// The card that was created last.
    static inline Ref<WpRecommend2> wpRecommendScript;

    Ref<Object> wpRecommendObj;
    /// `NULL_` when every gun is owned.
    GUNS curGun = GUNS::NULL_;

    /// `NULL_` or an owned gun stands for a random locked one; with none left, the card hides.
    void Show(bool show, GUNS gun);
    /// Chooses another locked gun without showing it.
    void ResetGun();
    /// A random locked gun, or -1 when all are owned.
    static int ShowRandowGun();

private:
    int order() const override { return Order::SharedDialogs; }
    void onCreate() override { wpRecommendScript = this; }
    void showPicture(bool show);
};

} // namespace kf
