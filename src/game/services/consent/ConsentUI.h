#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

/// The consent dialog. It has no screen state of its own.
class ConsentUI : public Component {
public:
    static inline Ref<ConsentUI> consentUI;

    Ref<Object> consentObj;
    Ref<Object> closeObj;

    void ShowConsent(bool show, bool withClose);

    void ConsentYes() { answer(false); }
    void ConsentNo() { answer(true); }
    void ConsentAbout();
    /// Stores no answer, so the question comes again.
    void ConsentClose() { ShowConsent(false, false); }

private:
    int order() const override { return Order::Services; }
    void onCreate() override { consentUI = this; }
    void answer(bool nonPersonalized);
};

} // namespace kf
