/*
 * Builds the pop-ups of a match that share one form, from a table-like `Offer` and the template
 * `addOffer`. The template makes the dialog, adds the given screen component to `ui` and sets its
 * `root`. `addPopUps` then binds or adds what a particular pop-up needs beyond that.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "game/ui/match/ContinueUI.h"
#include "game/ui/match/FreeMOrGUI.h"
#include "game/ui/match/GCountAndAiUI.h"
#include "game/ui/match/PlayRateFps1.h"
#include "game/ui/match/SupplyPopUps.h"

namespace kf::content {

namespace {

// Filled by position, so the order of the fields matters. The last two have defaults, which an
// offer without a video has to replace.
struct Offer {
    const char* name;
    const char* title;
    const char* picture;
    const char* text;
    const char* button;
    const char* buttonText = "WATCH A VIDEO";
    const char* buttonIcon = "video";
};

/// A picture, a sentence, one button and "Close".
template <class Screen>
Screen& addOffer(Object& ui, const Offer& offer)
{
    const auto [root, panel] = kit::dialog(ui, offer.name, offer.title, {400, 316});
    kit::sprite(panel, "Glow", "glow", {0, 38}, {220, 130}, faded(Palette::dim, 0.35f));
    kit::picture(panel, "Prop", offer.picture, {0, 38}, {104, 104});
    kit::label(panel, "Desc", offer.text, {0, -46}, Type::body.within(350, 40));
    kit::withIcon(kit::primaryButton(panel, offer.button, offer.buttonText, {0, -108}, {260, 52}), offer.buttonIcon);
    kit::closeButton(panel, "Close");
    // The component goes on `ui` and not on the dialog it controls. `Screen` can be any component
    // with a `root` that accepts the dialog.
    Screen& screen = ui.add<Screen>();
    screen.root = root;
    return screen;
}

} // namespace

void match::addPopUps(Object& ui)
{
    addOffer<GrenadeUI>(ui, {"GrenadeUI", "GRENADES", "JuJi_Play_W8", "Watch a video to get 5 grenades", "Watch"});
    addOffer<MedicalUI>(ui, {"MedicalUI", "MEDICAL KITS", "14", "Watch a video to get 5 medical kits", "Watch"});

    auto& free = addOffer<FreeMOrGUI>(ui, {"FreeMOrGUI", "FREE SUPPLIES", "", "", "Continue"});
    // Finds the parts by the names that `addOffer` gave them. Renaming "Prop" or "Desc" there
    // would break these lookups, which are dereferenced at once.
    free.prop = free.root->findBelow("Prop")->get<Sprite>();
    free.desc = free.root->findBelow("Desc")->get<Label>();

    auto& revive = addOffer<ContinueUI>(
        ui, {"ContinueUI", "SECOND CHANCE", "item_armor", "Get back on your feet with full health", "Continue"});
    // Unlike `ContinueUI`, this component sits on the dialog itself, so it is active just while
    // the dialog is.
    revive.root->add<ContinuePanel>();

    // Names all seven fields, so its button says "RATE IT" with a star instead of offering a
    // video.
    auto& rate = addOffer<PlayRateFps1>(
        ui, {"PlayRateFps1", "ENJOYING KRENFALL?", "star", "A rating helps others find it", "Rate", "RATE IT", "star"});
    rate.root->findBelow("Prop")->get<Sprite>()->color = Palette::amber;

    ui.add<GCountAndAiUI>().settingGCAIUI = kit::group(ui, "GCountAndAiUI");
}

} // namespace kf::content
