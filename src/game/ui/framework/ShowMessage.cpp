/*
 * Shows a toast by playing its tweens forward and, on a timer, back. The fade-out leaves the text,
 * bShow and the panel as they are; HideMsg resets them.
 */
#include "game/ui/framework/ShowMessage.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"

namespace kf {

namespace {
constexpr float fadeInSeconds = 0.5f;
constexpr float fadeOutSeconds = 1;
/// The fade-out begins this long before `showTime` is over.
constexpr float fadeOutLead = 2;
} // namespace

void ShowMessage::showMsg(std::string_view text)
{
    Log::info("{}", text);
    guiText->text = text;
    bShow = true;
    msgPanel->setActive(true);
    for (const Ref<Tween>& tween : ta) {
        tween->duration = fadeInSeconds;
        tween->playForward();
    }
    // With showTime 4 the fade-out starts after 2 seconds. A second message 1 second after the
    // first still fades at 2, by the first one's timer.
    after(showTime - fadeOutLead, [this] { PlayAlphaBack(); });
}

void ShowMessage::PlayAlphaBack()
{
    for (const Ref<Tween>& tween : ta) {
        tween->duration = fadeOutSeconds;
        tween->playReverse();
    }
}

void ShowMessage::HideMsg()
{
    bShow = false;
    guiText->text.clear();
    msgPanel->setActive(false);
}

} // namespace kf
