#pragma once

#include "engine/scene/Object.h"
#include "game/core/campaign/GameMode.h"

#include <array>

namespace kf {

class Selectable;

/// The mode picker.
class ModeUI : public Component {
public:
    static inline Ref<ModeUI> modeUIScript;
    /// The luxury gift is still to be offered on leaving the picker.
    static inline bool bGift = true;

    Ref<Object> modeUI;
    /// By `GameMode`; none for a mode that the picker does not show.
    std::array<Ref<Selectable>, int(GameMode::BreakBomb) + 1> selecteds;

    void ShowMode(bool bShow);
    void ShowSelecteds();
    void ModeBtnResponse();

private:
    void onCreate() override;
    void choose(GameMode mode);
    void begin();
};

} // namespace kf
