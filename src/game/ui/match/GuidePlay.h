#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

#include <bitset>

namespace kf {

enum class GUIDEINDEX {
    SwitchBtn,
    MedicalBtn,
    Crouch,
    ReloadBtn,
    GenageBtn,
    ClipCount,
    FireBtn,
    MoveAround,
    RotateAround,
    Null
};

/// The tutorial of a match: it points at one control at a time, and passes that control's click to the display.
class GuidePlay : public Dialog {
public:
    /// The groups of hints.
    static constexpr int buttons = 1;
    static constexpr int gestures = 2;

    static inline Ref<GuidePlay> guidePlayScript;

    GuidePlay();

    /// Hiding a hint returns to `GAMEPLAY`. Does nothing once the match has ended.
    void Show(bool show, int guide, GUIDEINDEX index);
    void GuidePlayBtnResponse();
    void GuidePlayBtnPressed();
    void ShowMoveAroundDelay() { Show(true, gestures, GUIDEINDEX::MoveAround); }
    void ShowWpRecoDelay();

    /// Both steps count as done from the start, whatever was saved; the setters save.
    bool GuidedStep1() const { return guidedStep1; }
    bool GuidedStep2() const { return guidedStep2; }
    void setGuidedStep1(bool done);
    void setGuidedStep2(bool done);

private:
    friend class GameStatics;

    int order() const override { return Order::MatchScreens; }
    void onCreate() override { guidePlayScript = this; }

    void ShowGuide(bool show, int guide, GUIDEINDEX index);
    /// Tells whether this is the hint's first answer.
    bool mark(GUIDEINDEX hint);
    void forward(GUIDEINDEX hint);
    void answerFire();
    void answerClipCount();
    void replaceFireHint(GUIDEINDEX next);
    void showFireHint(GUIDEINDEX from);
    void ShowRotateAroundDelay();
    void HideRotateAroundDelay();
    void fireHintInPlay();
    void ShowFireBtnDelay() { showFireHint(GUIDEINDEX::RotateAround); }
    void ShowClipDelay() { replaceFireHint(GUIDEINDEX::ClipCount); }
    void ShowSwitchDelay();

    static inline int popCount = 0;
    std::bitset<int(GUIDEINDEX::Null)> answered;
    GUIDEINDEX fireFrom = GUIDEINDEX::Null;
    bool guidedStep1 = true;
    bool guidedStep2 = true;
};

} // namespace kf
