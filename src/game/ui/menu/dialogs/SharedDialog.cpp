/*
 * Settles which banner and music a shared dialog leaves behind, by the state it was opened over.
 */
#include "game/ui/menu/dialogs/SharedDialog.h"

#include "game/core/sound/AudioManager.h"
#include "game/services/ads/AdsManager.h"

namespace kf {

// The path is kept as a view and read again in `onEnable`, so its text must outlive the
// constructor call, as a literal does.
SharedDialog::SharedDialog(GameState state, std::string_view templatePath, std::function<void()> response)
    : Dialog(state, std::move(response)), templatePath(templatePath)
{
}

void SharedDialog::restoreBanner() const
{
    if (overPlay())
        AdsManager::HideBanner();
    else
        AdsManager::ShowBanner();
}

void SharedDialog::leaveWeaponMusic() const
{
    if (!overPlay())
        AudioManager::Instance->PlayMenu();
    AudioManager::Instance->StopWeapons();
}

} // namespace kf
