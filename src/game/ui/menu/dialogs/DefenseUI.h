#pragma once

#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

/// Raises the defense level for coins or for a video.
class DefenseUI : public SharedDialog {
public:
    static inline Ref<DefenseUI> defenseUIScript;
    /// The last match: 1 lost, 0 won, -1 before the first.
    static inline int result = -1;

    /// The last upgrade effect.
    Ref<Object> go;

    DefenseUI();

    void Show(bool show);
    void UpdateData();
    void UpgradeEffect();
    void DefenseBtnResponse();
    /// One level, with its sound and effect.
    void Reward();

private:
    void onCreate() override;
    void dismiss() override;
};

} // namespace kf
