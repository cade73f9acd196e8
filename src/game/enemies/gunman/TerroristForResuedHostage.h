#pragma once

#include "game/enemies/gunman/Terrorist.h"

namespace kf {

/// The gunman of the hostage mode, who can be sent to guard a hostage, and returns to him after a fight.
class TerroristForResuedHostage : public Terrorist {
public:
    /// Found by the first gunman who needs them.
    static inline std::vector<Ref<Object>> hostageObjs;

private:
    void PlayFightingAi() override;
    void SeekHostageAi() override;
    void NurseHostage() override;
    WaveManager& manager() const override;

    void chooseHostage();
    bool atHostage() const;

    Ref<Object> hostageTran;
    bool bNursedHostage = false;
};

} // namespace kf
