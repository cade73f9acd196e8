#pragma once

#include "game/enemies/gunman/Terrorist.h"
#include "game/enemies/modes/BreakBombModeManager.h"

namespace kf {

/// The gunman of the bomb mode.
class TerroristForBreakBomb : public Terrorist {
private:
    WaveManager& manager() const override { return *BreakBombModeManager::breakBombModeManager; }
};

} // namespace kf
