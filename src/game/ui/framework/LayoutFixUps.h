#pragma once

#include "engine/scene/Object.h"

// Each of these corrects a rectangle for the real screen, once.

namespace kf {

class Widget;

/// Sizes the minimap, whose parent is a canvas measured in pixels.
class AdjustMinMap : public Component {
public:
    /// In design units.
    static constexpr float side = 190;

    static inline Ref<Object> minMap;

    Ref<Widget> rect;

private:
    /// The minimap measures itself when it is created.
    int order() const override { return -1; }
    void onCreate() override;
};

/// Stretches the clip of its object's panel with the screen, and offsets it to where `tTran` is.
class ScrollViewPanel : public Component {
public:
    Ref<Object> tTran;

private:
    void onStart() override;
    void AdjustSoftClip();
};

/// What the three sub-panel corrections share.
class SubPanelFixUp : public Component {
protected:
    /// Gives this object one scale on all axes, leaving its first child where it is on the screen. Returns how far it
    /// was stretched before.
    Vec2 unstretch();
    void stretchClip(Vec2 rate);

private:
    void onStart() override;
    virtual void SetPanel() = 0;
};

class SubPanelPosition : public SubPanelFixUp {
    void SetPanel() override { stretchClip(unstretch()); }
};

class SubPanelPosition2 : public SubPanelFixUp {
    void SetPanel() override { unstretch(); }
};

class SubPanelPosition3 : public SubPanelFixUp {
    void SetPanel() override;
};

} // namespace kf
