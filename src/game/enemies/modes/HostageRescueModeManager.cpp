/*
 * Runs a match with two goals, killing the gunmen and freeing the hostages. Either goal may be
 * reached last, so the last death and the last rescue each check the other goal before they win.
 * Meanwhile a routine polls for a captive near the player and shows or hides the rescue display,
 * and the role pass keeps a gunman on his way to a hostage.
 */
#include "game/enemies/modes/HostageRescueModeManager.h"

#include "game/core/Tags.h"
#include "game/core/campaign/Numerical.h"
#include "game/enemies/Combat.h"
#include "game/enemies/gunman/TerroristForResuedHostage.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/QDT.h"

#include <algorithm>

namespace kf {

namespace {

constexpr std::string_view rescuePoll = "CheckRescuedHostage";
constexpr float pollInterval = 1;

bool isCaptive(const Ref<Hostage>& hostage)
{
    return hostage && !hostage->bRescued;
}

} // namespace

// Every match scene has this manager, so a rescue that the last match cut short never reaches the next one's gunmen.
void HostageRescueModeManager::onCreate()
{
    hostageRescueModeManager = this;
    rescueingHostag = false;
    player = Object::findWithTag(Tags::Player);
}

void HostageRescueModeManager::CreateQGangsters()
{
    hostagesList.clear();
    // This list is static and would otherwise still hold the last match's hostages.
    TerroristForResuedHostage::hostageObjs.clear();
    beginMatch();
    gangstersCount = NumericalHostageRescueModeManager::getGangstersCount(curSelectLevel);
    timeLimit = NumericalHostageRescueModeManager::getTimeLimit(curSelectLevel);
    needRescueHostageCount = NumericalHostageRescueModeManager::getNeedRescueHostageCount(curSelectLevel);
    hasRescueHostageCount = 0;
    CreateQG();
    CreateHostages();
    PlayUI::playUIScript->StartShowTime();
    // Ends a poll that is already running, so that a second start does not leave two side by side.
    stop(rescuePoll);
    start(rescuePoll, CheckRescuedHostage());
}

void HostageRescueModeManager::CreateHostages()
{
    const Points points = MapPoints::below(MapPoints::onMap(MapPoints::Objectives));
    MapPoints::eachDrawn(points, needRescueHostageCount, [this](Vec3 place) {
        hostagesList.push_back(hostagePref.instantiate(place, Quat()).get<Hostage>());
    });
}

void HostageRescueModeManager::CheckAI(const Census& census)
{
    auto others = gangstersList.begin();
    if (census.nursing == 0) {
        // With nobody alive this gives the end of the list, and the role pass below gets an empty
        // range.
        others = std::ranges::find_if(gangstersList, [](const Ref<Role>& gunman) { return gunman && !gunman->dead(); });
        // The increment steps past the chosen man, so the quotas cannot take him off the hostage
        // in the same pass. If the first gunman is dead, the second goes and the pass starts at
        // the third.
        if (others != gangstersList.end())
            (*others++)->ChangeRoleState(RoleState::SeekHostage);
    }
    assignRoles({others, gangstersList.end()}, census, RoleState::Fighting);
}

void HostageRescueModeManager::onAllKilled()
{
    // While a captive remains nothing more is scheduled, and the win is left to CheckHostage().
    if (CheckHostage2())
        Combat::win(*this);
}

bool HostageRescueModeManager::CheckHostage()
{
    hasRescueHostageCount = int(
        std::ranges::count_if(hostagesList, [](const Ref<Hostage>& hostage) { return hostage && hostage->bRescued; }));
    PlayUI::playUIScript->updatePlayData();
    if (!CheckHostage2()) {
        ShowMessage::msg->showMsg("Rescue Hostage Sccessfully\r\n,Please Rescue Next Hostage");
        return false;
    }
    // With gunmen still left the answer is true all the same, and the win comes from
    // onAllKilled().
    if (CheckQGangsters2())
        Combat::win(*this);
    return true;
}

bool HostageRescueModeManager::CheckHostage2() const
{
    // A hostage whose reference is empty is no captive, so he does not hold up the win, though
    // CheckHostage() does not count him as rescued.
    return std::ranges::none_of(hostagesList, isCaptive);
}

Routine HostageRescueModeManager::CheckRescuedHostage()
{
    for (;;) {
        const Ref<Hostage> captive = captiveInReach();
        if (!captive)
            QDT::qdt->ShowRescueHostage(false, nullptr);
        else if (!rescueingHostag)
            QDT::qdt->ShowRescueHostage(true, captive->object());
        // Remembers this poll's result, so the display is started only when a captive comes into
        // reach, and not again on each poll while he stays there.
        rescueingHostag = bool(captive);
        co_await Wait::seconds(pollInterval);
    }
}

Ref<Hostage> HostageRescueModeManager::captiveInReach() const
{
    for (const Ref<Hostage>& hostage : hostagesList) {
        // The first match in list order is taken, even if another captive is nearer.
        if (isCaptive(hostage) && Distance2Pos(hostage->object().position(), player->position()) <= rescueDistance)
            return hostage;
    }
    return nullptr;
}

} // namespace kf
