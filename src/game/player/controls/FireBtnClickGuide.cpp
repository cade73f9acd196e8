/*
 * On a press, records the button's name in shared state and then calls the tutorial's response.
 */
#include "game/player/controls/FireBtnClickGuide.h"

#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/GuidePlay.h"

namespace kf {

void FireBtnClickGuide::onPressed()
{
    BtnClick::btnname = "FireBtn";
    GuidePlay::guidePlayScript->GuidePlayBtnResponse();
}

} // namespace kf
