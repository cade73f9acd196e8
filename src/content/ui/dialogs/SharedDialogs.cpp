/*
 * Builds the contents of the dialogs that scenes share, and the upgrade effect.
 * `addDialogTemplates` ties each builder to a template name; a builder receives a root object, and
 * those for dialogs turn it into one with `makeDialog` and fill the panel that returns.
 * `addSharedDialogs` adds the components that run the dialogs, all on one object, and
 * `addOfferCard` builds its card directly, without a template. Many labels start empty and many
 * parts hidden or stacked in one place, since the builders lay out every state and leave the
 * choice to the game's code.
 */
#include "content/ui/dialogs/SharedDialogs.h"

#include "content/ui/dialogs/OfferParts.h"
#include "engine/platform/Text.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Tween.h"
#include "game/player/world/Timers.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/GetMsg.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/NoCoins.h"
#include "game/ui/menu/dialogs/Purchase.h"
#include "game/ui/menu/dialogs/ShopZZ.h"
#include "game/ui/menu/dialogs/StartGift.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"

#include <cmath>
#include <numbers>

namespace kf::content {

using namespace kit;

namespace {

const Color warmLight = faded(Palette::amber, 0.4f);
const Color coolLight = faded(Palette::teal, 0.35f);

std::string coinsForAVideo()
{
    return "+" + toText(AdsIds::rewardCount) + " COINS";
}

// Adds the hidden group for one good, under the name that `GetMsg::itemName` gives it. The values
// of `Good` up to `BOMB` are cast to `GUNS`, so the two enums must agree that far.
void addGood(Object& panel, Good good)
{
    constexpr Vec2 place{0, 26}, captionPlace{0, -62};
    const TextStyle caption = Type::title.sized(30).tinted(Palette::amber);
    Object& item = hidden(group(panel, std::string(GetMsg::itemName(good))));
    // Beyond `BOMB`, a good that is neither `Medical` nor `StartGift` gets the picture of coins,
    // and so would a new one.
    if (good <= Good::BOMB)
        offer::gunPicture(item, "Picture", GUNS(good), place, {352, 132});
    else
        picture(item, "Picture",
                good == Good::Medical     ? "medical"
                : good == Good::StartGift ? "item_gift"
                                          : "item_coins",
                place, {128, 128});
    // Guns show their name. The grenade, medical kits and coins get an empty "Count" instead, and
    // the starter gift has no caption.
    if (good < Good::BOMB)
        label(item, "Name", std::string(GunOffers::pictureName(GUNS(good))), captionPlace, caption);
    else if (good != Good::StartGift)
        label(item, "Count", "", captionPlace, caption);
}

void buildReward(Object& root)
{
    Object& panel = makeDialog(root, "YOU GOT", {440, 330});
    offer::glow(panel, {0, 22}, {400, 190}, warmLight);
    // Runs up to and including `StartGift`, so a good placed after it in the enum would get no
    // group here.
    for (int good = 0; good <= int(Good::StartGift); ++good)
        addGood(panel, Good(good));
    primaryButton(panel, "OK", "OK", {0, -118}, {200, 52});
}

void buildShop(Object& root)
{
    Object& panel = makeDialog(root, "COIN SHOP", {480, 320});
    offer::glow(panel, {-118, 4}, {220, 200}, warmLight);
    picture(panel, "Picture", "item_coins", {-118, 8}, {140, 140});
    label(panel, "Offer", coinsForAVideo(), {-10, 58}, Type::title.left().tinted(Palette::amber));
    label(panel, "Terms", "for every video you watch", {-10, 28}, Type::caption.sized(15).left());
    label(panel, "Have", "You have", {-10, -26}, Type::caption.sized(15).left());
    Object& amount = coinBar(panel, {136, -26}, {}, 140).object();
    // The label and the bar around it both take the name "Coins", so the number is at "Coins"
    // within "Coins".
    amount.name = amount.parent()->name = "Coins";
    withIcon(primaryButton(panel, "FreeCoins", "FREE COINS", {0, -112}, {260, 52}), "video");
    closeButton(panel, "Close");
}

void buildNoCoins(Object& root)
{
    Object& panel = makeDialog(root, "NOT ENOUGH COINS", {460, 256});
    panel.name = "NoCoins";
    label(panel, "Have", "You have", {-30, 36}, Type::caption.sized(16).right());
    coinBar(panel, {52, 36}, {}, 140).object().name = "CoinsCount";
    label(panel, "Terms", "A short video pays " + toText(AdsIds::rewardCount) + " coins.", {0, -16});
    // The two buttons span -204 to -64 and -52 to 204: even margins, with 12 units between them.
    // Change a width and both places must follow.
    withIcon(button(panel, "OpenShop", "SHOP", {-134, -80}, {140, 52}), "cart");
    withIcon(primaryButton(panel, "Watch", "WATCH A VIDEO", {76, -80}, {256, 52}), "video");
    closeButton(panel, "Close");
}

void buildDefense(Object& root)
{
    Object& panel = makeDialog(root, "DEFENSE", {520, 330});
    Sprite& light = offer::glow(group(panel, "bg", {-140, 4}), {0, 0}, {220, 200}, coolLight);
    light.object().name = "BG_Glow_00";
    picture(light, "Picture", "item_armor", {0, 0}, {144, 144});
    // An empty group that marks a place in the middle of the picture.
    group(light, "EffectPos");
    label(panel, "Defense", "", {-24, 56}, Type::title.sized(40).left().within(250));
    label(panel, "AvoidAd", "", {-24, 18}, Type::body.sized(20).left().tinted(Palette::teal).within(250));
    // Given a height as well, so that a long description wraps within 240 by 48 before it shrinks.
    label(panel, "DefenseDesc", "", {-24, -32}, Type::caption.sized(16).left().within(240, 48));
    offer::videoButton(panel, "Free", {-120, -117}, {228, 52}, "FREE UPGRADE", "Watch a video");
    withIcon(primaryButton(panel, "Upgrade", "UPGRADE", {120, -117}, {228, 52}), "upgrade");
    closeButton(panel, "Close");
}

void buildStartGift(Object& root)
{
    constexpr std::pair<const char*, const char*> items[] = {
        {"deagle", "Deagle"}, {"M16", "M16"}, {"medical", "Medical kits"}, {"item_coins", "Coins"}};
    Object& panel = makeDialog(root, "STARTER KIT", {640, 330});
    label(panel, "Text", "Every recruit sets out with these. They are already yours.", {0, 84},
          Type::caption.sized(16));
    // The cards are 140 wide and 148 apart, at -222, -74, 74 and 222, which centres four of them.
    // Another item would need a new start and a wider panel.
    float x = -222;
    for (const auto& [spriteName, caption] : items) {
        // Qualified because the local `panel` hides the function.
        Sprite& card = kit::panel(panel, "Item", {x, -8}, {140, 130}, Skin::dark);
        offer::glow(card, {0, 14}, {132, 96});
        picture(card, "Picture", spriteName, {0, 14}, {124, 72});
        label(card, "Name", caption, {0, -44}, Type::heading.sized(20));
        x += 148;
    }
    primaryButton(panel, "Close", "OK", {0, -118}, {200, 52});
}

void addGunStrip(Object& front, Vec2 at)
{
    constexpr float pitch = 58;
    Object& strip = group(front, "Guns", at);
    for (int i = 0; i < gunCount; ++i) {
        // Centres the strip for any number of guns: five would be at -116, -58, 0, 58 and 116.
        const float x = pitch * (float(i) - float(gunCount - 1) / 2);
        Selectable& entry = row(strip, "Gun" + toText(i + 1), {x, 0}, {pitch - 3, 44});
        // Reads the dialog's current gun through a static pointer whenever it is called, so
        // `wpRecommendScript` must be set by then. The index is captured by value, as the loop
        // variable is gone by that time.
        entry.when = [i] { return WpRecommend::wpRecommendScript->curGun == GUNS(i); };
        picture(entry, "Icon", std::string(nameOf(GUNS(i))) + "_icon", {0, 0}, {48, 30});
    }
}

void addOfferButtons(Object& front, float y)
{
    constexpr Vec2 size{224, 52};
    constexpr float pitch = 235;
    offer::videoButton(front, "TryGun", {-pitch, y}, size);
    // Watching and buying share a group, so that both can be switched off together. The group and
    // the price button in it are both called "Buy".
    Object& ways = group(front, "Buy");
    offer::videoButton(ways, "Watch", {0, y}, size, "FREE UNLOCK", "Watch videos");
    offer::priceButton(ways, "Buy", {pitch, y}, size, "BUY", true);
    // This button, the mark below it and the price button share one place and are alternatives.
    // "Get" likewise lies over "Watch".
    primaryButton(front, "Equipe", "EQUIP", {pitch, y}, size);
    offer::equippedMark(front, "Equiped", {pitch, y}, size);

    Button& take = primaryButton(front, "Get", "TAKE THEM", {0, y}, {260, 52});
    const std::string gift = toText(WpRecommend::giftGrenades) + " free grenades for you";
    // A child of the button, so the line about the gift shows and hides with it.
    label(take, "Terms", gift, {0, 60}, Type::heading.sized(26).tinted(Palette::amber));
}

void buildOffer(Object& root)
{
    constexpr Vec2 size{744, 420}, gunPlace{-116, 56};
    // The title stays empty because the gun's name, set further to the left, takes its place.
    Object& panel = makeDialog(root, "", size);
    offer::glow(group(panel, "Bg1"), gunPlace, {490, 230}, faded(Palette::dim, 0.6f));
    Object& front = group(panel, "front");
    label(front, "GunName", "", {-344, 174}, Type::title.sized(42).left());
    label(front, "Mask", "NOT EQUIPPED", {-344, 144}, Type::caption.left());
    offer::gunPictures(front, gunPlace, {440, 165});
    offer::gunNumbers(front, {246, 48}, {200, 204});
    addGunStrip(front, {0, -96});
    addOfferButtons(front, -162);
    // Made on the panel, whose `Sprite` gives the corner, then moved to `front`, which has none.
    // Both have the same middle, so the button stays in the corner.
    closeButton(panel, "Close").object().setParent(front);
}

template <class Kind, class Value>
void animate(Node part, Value from, Value to, float seconds)
{
    Kind& tween = part.object.add<Kind>();
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    // Comes last, so that the tween starts with the values set above.
    tween.replay();
}

/// Made of widgets, so that it shows over the screens: a ring and a burst of stars.
void buildUpgradeEffect(Object& root)
{
    constexpr int stars = 14;
    constexpr float seconds = 0.9f;
    // `fade` returns a resting tween, so it has to be started.
    fade(root, 1, 0, seconds).playForward();
    animate<TweenScale>(offer::glow(root, {0, 0}, {220, 220}, Palette::amber), 0.4f, 1.f, seconds);
    animate<TweenScale>(sprite(root, "Ring", "ring", {0, 0}, {190, 190}, Palette::amber), 0.3f, 1.f, seconds);
    for (int i = 0; i < stars; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / stars;
        // Odd stars are larger and fly 110 units out, even ones 78. With 14 stars the two kinds
        // alternate all the way round; an odd count would put two even ones side by side.
        const Vec2 target = Vec2{std::cos(angle), std::sin(angle)} * (i % 2 ? 110.f : 78.f);
        animate<TweenPosition>(icon(root, "star", {0, 0}, i % 2 ? 20 : 14, Palette::amber), Vec2{0}, target, seconds);
    }
    // Lasts as long as the fade, so the effect is removed when it can no longer be seen.
    root.add<DestroyEffect>().duration = seconds;
}

} // namespace

// The names are the keys by which templates are looked up, so a change here must be made wherever
// one is asked for.
void addDialogTemplates()
{
    Templates::add("UIPrefs/GetMsg", buildReward);
    Templates::add("UIPrefs/SHOP", buildShop);
    Templates::add("UIPrefs/NoCoinsDlg", buildNoCoins);
    Templates::add("UIPrefs/DefensePanel", buildDefense);
    Templates::add("UIPrefs/StartGift", buildStartGift);
    Templates::add("UIPrefs/WpRecommend", buildOffer);
    Templates::add("Effects/Emitted_PF_05", buildUpgradeEffect);
}

void addSharedDialogs(Object& uiRoot)
{
    Object& dialogs = uiRoot.addChild("SharedDialogs");
    dialogs.add<GetMsg>();
    dialogs.add<ShopZZ>();
    dialogs.add<NoCoins>();
    dialogs.add<DefenseUI>();
    dialogs.add<StartGift>();
    dialogs.add<WpRecommend>();
    dialogs.add<Purchase>();
}

WpRecommend2& addOfferCard(Object& parent)
{
    constexpr Vec2 size{150, 130};
    Button& card = hidden(hotspot(parent, "WpReco", {0, 0}, size));
    offer::glow(panel(card, "Bg1", {0, 0}, size, Skin::selected), {0, 2}, {146, 84}, faded(Palette::dim, 0.6f));
    Object& front = group(card, "front");
    label(front, "Caption", "TRY A NEW GUN", {0, 46}, Type::caption.tinted(Palette::amber));
    offer::gunPictures(front, {0, 2}, {136, 56});
    label(front, "GunName", "", {0, -44}, Type::heading.within(130));
    // The rules go on the parent, not on the card, which starts switched off; they reach the card
    // through `wpRecommendObj`.
    WpRecommend2& rules = parent.add<WpRecommend2>();
    rules.wpRecommendObj = card.object();
    return rules;
}

} // namespace kf::content
