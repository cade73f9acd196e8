#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"

#include <string>

namespace kf {

/// The hub on every button: records the button's name, hands the click to the screen that owns the present state, and
/// plays the click sound. Disabled, it hands nothing on.
class BtnClick : public Component {
public:
    static inline std::string btnName;
    /// What responses read, and what one that takes a name answers when it is given none. Writing it stands in for a
    /// press.
    static inline std::string btnname;
    /// A response clears it to silence its click.
    static inline bool enableClick = true;

    /// For as long as `screen` exists, clicks in `state` call `response`, after those routed earlier. Screens call this
    /// in their constructors.
    static void route(GameState state, Component& screen, std::function<void()> response);
    /// The same for a finger going down.
    static void routePress(GameState state, Component& screen, std::function<void()> response);

    BtnClick();

    void OnClick();
    void OnPress(bool isPressed);

private:
    void recordName() const;
};

} // namespace kf
