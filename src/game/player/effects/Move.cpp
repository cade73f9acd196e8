/*
 * Moves the object along its forward axis by speed times frame time, and on starting schedules a
 * single ricochet sound 0.7 to 1.5 seconds ahead.
 */
#include "game/player/effects/Move.h"

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/sound/GameSoundResPlayR.h"

namespace kf {

void Move::onStart()
{
    after(Random::real(0.7f, 1.5f), [this] { PlayRicochet(); });
}

void Move::onFrame()
{
    object().setPosition(object().position() + object().forward() * moveSpeed * Time::delta());
}

void Move::PlayRicochet()
{
    GamePlayR::gameSoundResPlay->PlayRicochet();
}

} // namespace kf
