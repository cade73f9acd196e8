#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

class Label;
class Sprite;

/// The bar over every page of the tabbed set: the coins, the mode, the gifts and the way forward.
class CommonUI : public Component {
public:
    static inline Ref<CommonUI> commonUIScript;

    Ref<Label> coins;
    Ref<Sprite> modeSprite;

    CommonUI();

    void UpdateCommon();
    void CommonBtnResponse();

private:
    int order() const override { return Order::CommonUI; }
    void onStart() override;
};

} // namespace kf
