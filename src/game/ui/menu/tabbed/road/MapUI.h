#pragma once

#include "engine/scene/Object.h"
#include "game/ui/menu/tabbed/road/MapTween.h"

namespace kf {

class Label;

/// The map picker.
class MapUI : public Component {
public:
    static inline Ref<MapUI> mapScript;
    /// The map on show, from 1. It is the current map too, unless it is locked.
    static inline int mapIndex = 1;

    Ref<Object> mapUI;
    Ref<Sprite> map;
    Ref<Label> title;
    /// Its parent is the panel over a locked map.
    Ref<Label> unLockDesc;
    Ref<Object> unlockAllMap, unlockOneMap;

    void ShowMap(bool bShow);
    void ShowMapSelf();
    void MapBtnResponse();
    void StartGame();
    /// Wipes the picture over to the map on show. Each call is a chain of its own, and chains that run together share
    /// the wipe, which then goes as much faster.
    Routine ShowSelectedMap();

private:
    void onCreate() override { mapScript = this; }

    PictureWipe wipe;
};

} // namespace kf
