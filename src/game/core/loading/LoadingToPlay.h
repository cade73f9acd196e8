#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace kf {

class Slider;
struct SceneLoad;

/// The loading bar from the menu to the match scene `GameR::nextSceneName`.
class LoadingToPlay : public Component {
public:
    static inline Ref<LoadingToPlay> loadingToPlay;

    Ref<Object> go;
    Ref<Slider> slider;

    void Show(bool show);

private:
    void onCreate() override { loadingToPlay = this; }
    void onGui() override;

    std::shared_ptr<SceneLoad> operation;
};

} // namespace kf
