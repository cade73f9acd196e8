#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

/// The tutorial over the store: one purchase of each kind, which it pays for itself, and on into the first match.
class GuideMenu : public Dialog {
public:
    /// One button to tap. Steps 2 and 4 have two, told apart by `index`.
    struct Hint {
        std::string_view button;
        int guide;
        int index;

        constexpr bool hasPointer() const { return guide == 2 || guide == 4; }
    };
    static constexpr Hint hints[] = {{"Defense", 1, 0}, {"BuyM", 2, 0}, {"Upgrade", 2, 1},
                                     {"Weapon", 3, 0},  {"LW8", 4, 0},  {"BuyClipsButton", 4, 1},
                                     {"TabMap", 5, 0},  {"Map1", 6, 0}, {"Play", 7, 0}};

    static inline Ref<GuideMenu> guideMenuScript;

    /// The step shown last.
    int curGuide = 0;

    GuideMenu();

    void Show(bool show, int guide, int index);
    /// Switches the child "guide" + `guide`, and under it the pointer named after the hint's button.
    void ShowGuide(bool show, int guide, int index);
    void GuideMenuBtnResponse();

    /// The tutorial was finished. The setter saves.
    bool GuidedMenu() const { return guidedMenu; }
    void setGuidedMenu(bool finished);

private:
    void onCreate() override;
    void finish(const Hint& last);

    bool guidedMenu = false;
};

} // namespace kf
