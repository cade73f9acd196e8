#pragma once

#include "engine/scene/Object.h"

namespace kf {

class Label;
class Slider;

/// The page with the player's records and defense level.
class AttributeUI : public Component {
public:
    static inline Ref<AttributeUI> attributeUIScript;

    Ref<Object> attributeObj;
    Ref<Label> cmode, emode, zmode, level;
    Ref<Slider> defense;

    void ShowAttribute(bool bShow);
    void AttributeBtnResponse();

private:
    void onCreate() override { attributeUIScript = this; }
    void onDestroy() override;
};

} // namespace kf
