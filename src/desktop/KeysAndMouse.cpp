/*
 * Routes keys and mouse along one of two paths, chosen by whether play has captured the mouse.
 * Before each frame update settles that: beginPlay lays down the fingers for looking and walking,
 * endPlay withdraws them, and steer moves the walking finger by the keys held. Outside play the
 * left button drives a single finger through the host, which may give it to an overlay. Held keys
 * are recorded on both paths, so walking keys are already known when play begins.
 */
#include "desktop/KeysAndMouse.h"

#include "desktop/Host.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/player/controls/MoveR.h"

namespace kf::desktop {

namespace {

/// Far above the numbers of real fingers. A key's finger is `FirstKey` plus the key.
enum Finger { Pointer = 1000, Look, Stick, FirstKey };

constexpr std::pair<Key, std::string_view> buttonKeys[] = {
    {Key::MouseLeft, "FireBtn"}, {Key::MouseRight, "Zoom"}, {Key::R, "ReloadBtn"}, {Key::Space, "Jump"},
    {Key::C, "Crouch"},          {Key::Q, "SwitchBtn"},     {Key::G, "GenageBtn"}, {Key::H, "MedicalBtn"},
    {Key::E, "Decoy"},           {Key::B, "ClipCount"},     {Key::Tab, "WpBtn"},   {Key::U, "RecommandWP"},
    {Key::N, "NewGift"},
};

constexpr float zoomPerNotch = 0.125f;
// Unlike the other keys' fingers, this one stays down as long as the button does, so endPlay has
// to withdraw it.
constexpr int fireFinger = FirstKey + int(Key::MouseLeft);

Vec2 stickRest()
{
    return Vec2(Screen::width, Screen::height) * Vec2(0.17f, 0.24f);
}

} // namespace

void KeysAndMouse::key(Key key, bool down)
{
    if (key == Key::Escape) {
        if (down)
            host.back();
        return;
    }
    held[std::size_t(key)] = down;
    if (!host.inBackground())
        InputFeed::key(key, down);

    if (captured()) {
        keyInPlay(key, down);
    } else if (key == Key::MouseLeft && std::exchange(touching, down) != down) {
        // Only a change gets here, so a release whose press was cancelled or forgotten lifts
        // nothing.
        if (down)
            host.fingerDown(Pointer, pointer);
        else
            host.fingerUp(Pointer, pointer);
    }
}

void KeysAndMouse::keyInPlay(Key key, bool down)
{
    const int finger = FirstKey + int(key);
    if (!down)
        return InputFeed::fingerUp(finger);
    for (const auto& [boundKey, name] : buttonKeys) {
        if (const auto button = boundKey == key ? Widgets::findReachable(name) : std::nullopt) {
            InputFeed::fingerDown(finger, button->pixel);
            // A button acts when its finger lifts, but a key should act when it goes down.
            if (finger != fireFinger)
                InputFeed::fingerUp(finger);
        }
    }
}

void KeysAndMouse::mouseMoved(Vec2 position, Vec2 movement)
{
    if (captured())
        return InputFeed::fingerSlide(Look, movement);
    pointer = position;
    InputFeed::mouse(position, host.inBackground() ? Vec2(0) : movement);
    if (touching)
        host.fingerMove(Pointer, position);
}

void KeysAndMouse::wheel(float notches)
{
    if (!captured()) {
        if (!host.inBackground())
            InputFeed::wheel(notches);
    } else if (const auto control = Widgets::findReachable("CameraFovS")) {
        // Moved as a finger would leave it, but without a finger in the stick's zone, whose lift would let go of the
        // stick that the keys hold.
        Slider& slider = *control->object->get<Slider>();
        // Two notches up take off 0.25, so a slider at 0.75 goes to 0.5.
        slider.setValue(slider.value() - notches * zoomPerNotch);
    }
}

void KeysAndMouse::update()
{
    // The null check on move is needed by beginPlay and steer, which use it without asking.
    const bool inPlay = GameR::playing() && GamePlayR::move && !host.inBackground() && !Application::isEditor;
    // After a new activation the fingers still belong to the earlier one, so play ends here and
    // begins again at the next update.
    if (captured() && (!inPlay || playScene != Scenes::activations()))
        endPlay();
    else if (!captured() && inPlay)
        beginPlay();
    if (captured())
        steer();
}

void KeysAndMouse::letGo()
{
    endPlay();
    // Without the focus the releases go elsewhere, and a key left in here would keep the player
    // walking.
    held.reset();
    touching = false;
    InputFeed::releaseAll();
}

void KeysAndMouse::beginPlay()
{
    playScene = Scenes::activations();
    if (std::exchange(touching, false))
        InputFeed::fingerCancel(Pointer);
    host.fingerDown(Look, Vec2(Screen::width, Screen::height) / 2.f);
    if (GamePlayR::move->mayWalk())
        host.fingerDown(Stick, stickRest());
}

void KeysAndMouse::endPlay()
{
    playScene = 0;
    for (const int finger : {int(Look), int(Stick), fireFinger})
        InputFeed::fingerCancel(finger);
}

void KeysAndMouse::steer()
{
    const auto axis = [this](Key plus, Key minus) {
        return float(held[std::size_t(plus)]) - float(held[std::size_t(minus)]);
    };
    const Vec2 travel = GamePlayR::move->joyStick->pixels.size() / 2.f;
    // Opposite keys cancel out. With a joystick 200 pixels across, W and D together put the finger
    // 100 to the right of its rest and 100 above.
    InputFeed::fingerMove(Stick, stickRest() + Vec2(axis(Key::D, Key::A), axis(Key::W, Key::S)) * travel);
}

} // namespace kf::desktop
