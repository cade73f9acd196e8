/*
 * Turns objects by speed times elapsed time: the fans in physics steps from radians, Rotate in
 * frames from degrees.
 */
#include "game/player/decoration/Fans.h"

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace kf {

void Fan::onStep()
{
    object().rotate(angleAxis(degrees(m_Speed * Time::physicsStep), axis));
}

void FanRotate1::onEnable()
{
    m_Speed = Random::real(1, 2) * factor;
}

void Rotate::onFrame()
{
    object().rotate(angleAxis(rotateSpeed * Time::delta(), Axis::forward));
}

} // namespace kf
