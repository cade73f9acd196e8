/*
 * Fills the defense bar while the button is held. Each frame onFrame may make one payment, which
 * takes coins, moves the slider and saves either the new bar or a new level. The slider is the
 * working copy of the profile's levelUpgrade, so ShowUpgrade2 has to load it before a payment or
 * saveBar uses it.
 */
#include "game/ui/menu/tabbed/upgrade/UpgradeDialog.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetEvents.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/ShowMessage.h"

namespace kf {

namespace {

// A payment is a fiftieth of the price, rounded down: a price of 1234 gives 24 coins.
constexpr int priceToPayment = 50;
// From an empty bar, 16 payments reach 0.96 and the 17th completes the level.
constexpr float barPerPayment = 0.06f;

int priceOfNextLevel()
{
    return NumericalZombieModeManager::needCoinsUpgrade(profile().level + 1);
}

} // namespace

UpgradeBtnClick::UpgradeBtnClick()
{
    listen(WidgetEvents::Press, [](bool down) { bUpgradeBtnPressed = down; });
    // A click ends the hold as well, so the flag does not depend on the release event alone.
    listen(WidgetEvents::Click, [] { bUpgradeBtnPressed = false; });
}

void UpgradeDialog::onFrame()
{
    // The flag is static and shared by the dialogs, so the state decides which of them takes the
    // payment.
    if (UpgradeBtnClick::bUpgradeBtnPressed && GameR::gameState == state)
        UpgradeBtnOnPress();
}

bool UpgradeDialog::ShowUpgrade2()
{
    const int advised = GameR::modeManager->zombieModeLevel;
    leftDefenseV->text = toText(profile().level);
    rightDefenseV->text = toText(profile().level + 1);
    defenseSlider->setValue(profile().levelUpgrade);
    tjUpgradeTo->text = std::string(GameStringR::tjUpgradeTo) + toText(advised);
    showCost();
    return profile().level < advised;
}

void UpgradeDialog::showCost()
{
    needCoins->text = toText(int(float(priceOfNextLevel()) * (1 - defenseSlider->value())));
    nd->text =
        replaced(GameStringR::fill(GameStringR::upgradeLevelNeedCoins, profile().level + 1), "c", needCoins->text);
}

void UpgradeDialog::UpgradeBtnOnPress()
{
    // Allows at most one payment per 0.01 s, however fast frames come. As preTime starts at -1,
    // the first payment need not wait.
    if (Time::now() - preTime <= intervalTime)
        return;
    Log::info("Upgrade Need Total Coins:{}", priceOfNextLevel());
    const int payment = priceOfNextLevel() / priceToPayment;
    if (profile().getCoins() <= payment)
        return ShowMessage::msg->showMsg(GameStringR::noCoins);

    profile().addCoins(-payment);
    defenseSlider->setValue(defenseSlider->value() + barPerPayment);
    // The coins are saved as they are paid, so the bar they filled is saved with them.
    if (defenseSlider->value() >= 1)
        gainLevel();
    else
        saveBar();
    showCost();
    Log::info("ncs:{}", priceOfNextLevel());
    Log::info("defenseSlider:{}", 1 - defenseSlider->value());
    preTime = Time::now();
    GameR::refreshMenuCoins();
    GameR::gameSoundRes->PlayUpgrading();
}

void UpgradeDialog::gainLevel()
{
    // Level and empty bar are stored before ShowUpgrade2, which reads both back. What the bar had
    // beyond 1 is dropped.
    profile().setLevel(profile().level + 1);
    profile().setLevelUpgrade(0);
    ShowMessage::msg->showMsg(GameStringR::fill(GameStringR::upgradeSuccess, profile().level));
    ShowUpgrade2();
    GameR::gameSoundRes->PlayUpgrade();
}

void UpgradeDialog::saveBar() const
{
    profile().setLevelUpgrade(defenseSlider->value());
}

} // namespace kf
