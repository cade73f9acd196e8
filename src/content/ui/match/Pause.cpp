/*
 * Builds the pause menu with its two look settings, and a cover that reads "PAUSING..." as a
 * separate part. `PauseUI` sits on `ui`, outside the hidden root, and gets references to both
 * parts and to the sliders.
 */
#include "content/ui/Kit.h"
#include "content/ui/dialogs/SharedDialogs.h"
#include "content/ui/match/Parts.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"

namespace kf::content {

void match::addPause(Object& ui)
{
    PauseUI& pause = ui.add<PauseUI>();
    Object& root = kit::hidden(kit::group(ui, "PauseUI"));
    pause.root = root;

    Object& cover = kit::group(root, "Pending");
    // Raised to the depth of dialogs, so that the cover lies over the display.
    kit::raise(cover, kit::Depth::dialog);
    kit::dimmer(cover, 0.4f);
    kit::label(cover, "Label", "PAUSING...", {0, 0}, Type::title.shadowed());
    pause.pauseUi = cover;

    const auto [menu, panel] = kit::dialog(root, "Pause", "PAUSED", {400, 300});
    pause.pauseObj = menu;
    const kit::Gauge sensitivity = kit::settingRow(panel, "Sensitivity", "Look sensitivity", {0, 52}, 320);
    pause.sensitivity = sensitivity.bar;
    pause.sensitivityValue = sensitivity.value;
    // Attached once the bar and its value label are bound, so a change finds both fields filled.
    // The reference to `pause` requires the component to outlive the slider.
    sensitivity.bar.onChange = [&pause] { pause.SensitivityChange(); };
    const kit::Gauge smoothing = kit::settingRow(panel, "SmoothSpeed", "Look smoothing", {0, -18}, 320);
    pause.smoothSpeedSlider = smoothing.bar;
    pause.smoothSpeedLabel = smoothing.value;
    smoothing.bar.onChange = [&pause] { pause.SmoothSpeedChange(); };
    kit::button(panel, "Exit", "EXIT", {-102, -100}, {120, 52});
    kit::primaryButton(panel, "Resume", "RESUME", {66, -100}, {192, 52});

    // The offers hang from the menu and not from its panel. The panel ends at 200, and the button
    // below, 150 wide at 290, starts at 215.
    Object& offers = kit::group(menu, "Offers", {290, 69});
    pause.wpRecommend2 = addOfferCard(offers);
    kit::button(menu, "Game1", "OUR GAME", {290, -32}, {150, 48});
}

} // namespace kf::content
