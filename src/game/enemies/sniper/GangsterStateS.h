/*
 * Lists what a sniper-mode gangster can be doing; he starts in Idle.
 */
#pragma once

namespace kf {

enum class GangsterStateS { Idle, ReadyFight, Hide, Fighting, FindingPlayer, Reload, Die };

} // namespace kf
