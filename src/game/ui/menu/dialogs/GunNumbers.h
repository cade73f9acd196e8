#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace kf {

class Label;
class Slider;
class WeaponR;

/// A gun's figures, each over a bar that compares it with the best.
class GunNumbers : public Component {
public:
    struct Row {
        Ref<Label> value;
        Ref<Slider> bar;

        void show(std::string text, float share) const;
    };

    Row force, frate, reload, capacity;
    /// The spare clips; a screen may leave this row out.
    Row clips;

    void show(const WeaponR& gun, std::string_view reloadUnit = {}) const;
};

} // namespace kf
