#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

/// Unlocks `MapManagerR::curUnlockMap` for videos.
class MapDlg : public Dialog {
public:
    static inline Ref<MapDlg> mapDlgScript;

    MapDlg();

    void Show(bool show);
    void UpdateMapDlg();
    void MapDlgBtnResponse();
    /// One more video was watched for the map.
    void Reward();

private:
    void onCreate() override { mapDlgScript = this; }
    void describeMap();
};

} // namespace kf
