/*
 * Takes the server's reply about promoted games from text to stored list. getAdsRet has the JSON
 * envelope unpacked by getRMD, and if its code is 0 passes the data, an XML text, to
 * ParseWeaponsXml, which fills gameWLManager. Only a list that parsed is written to disk, and only
 * after a successful write are the images requested. The reply and its code stay in rmd and ret.
 */
#include "game/services/promotion/AdsWL.h"

#include "engine/assets/Json.h"
#include "engine/assets/Xml.h"
#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "game/services/promotion/FileManager.h"
#include "game/services/promotion/KwAds.h"

namespace kf {

namespace {

// Reads "120,-40" as 120 for the first axis and -40 for the second. The first piece that is no
// whole number ends the reading, and the axes not yet reached keep their values: "120,x" changes
// the first one only.
void readPosition(Vec2& position, std::string_view text)
{
    for (int axis = 0; axis < 2; ++axis) {
        const auto comma = text.find(',');
        const std::optional<int> value = parseInt(text.substr(0, comma));
        if (!value)
            return;
        position[axis] = float(*value);
        text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
    }
}

GameWL readRecord(const XmlElement& ad)
{
    static constexpr std::pair<std::string_view, std::string GameWL::*> texts[] = {
        {"name", &GameWL::name}, {"package", &GameWL::package}, {"img", &GameWL::img}, {"filename", &GameWL::filename}};
    static constexpr std::pair<std::string_view, int GameWL::*> numbers[] = {
        {"adtype", &GameWL::adtype}, {"showinterval", &GameWL::showinterval}, {"showcount", &GameWL::showcount}};
    static constexpr std::pair<std::string_view, bool GameWL::*> flags[] = {{"MenuShow", &GameWL::bMenuShow},
                                                                            {"StoreShow", &GameWL::bStoreShow},
                                                                            {"PlayShow", &GameWL::bPlayShow},
                                                                            {"ExitShow", &GameWL::bExitShow}};

    GameWL record;
    for (const XmlElement& field : ad.children) {
        // Each field is tried against all three tables, and the element name picks the member. The
        // value is a pointer for texts and an optional for numbers and flags, so the same test and
        // dereference serve both. A number or flag that cannot be parsed leaves the member at its
        // default, and of repeated fields the last readable one wins.
        const auto assign = [&](const auto& table, const auto& value) {
            for (const auto& [name, member] : table) {
                if (name == field.name && value)
                    record.*member = *value;
            }
        };
        assign(texts, &field.text);
        assign(numbers, parseInt(field.text));
        assign(flags, parseBool(field.text));
    }
    return record;
}

bool isAdNetworkId(std::string_view name)
{
    return name == "admobbannerid" || name == "admobfullid" || name == "unityid" || name == "chartboostappid"
           || name == "chartboostappsign";
}

void readEntry(GameWLManager& list, const XmlElement& entry)
{
    if (entry.name == "id") {
        const std::optional<int> id = parseInt(entry.text);
        // A bad id rejects the list by way of the catch in ParseWeaponsXml, unlike a bad position
        // or record field, which is skipped.
        if (!id)
            throw std::runtime_error("its id is no whole number");
        list.id = *id;
    } else if (isAdNetworkId(entry.name)) {
        // These ids are only logged; nothing is stored from them.
        Log::info("{}:{}", entry.name, entry.text);
    } else if (entry.name == "MenuShowPos") {
        readPosition(list.menuShowPos, entry.text);
    } else if (entry.name == "StoreShowPos") {
        readPosition(list.storeShowPos, entry.text);
    } else if (entry.name == "PlayShowPos") {
        readPosition(list.playShowPos, entry.text);
    } else if (entry.name == "ExitShowPos") {
        readPosition(list.exitShowPos, entry.text);
    } else if (entry.name == "ads") {
        for (const XmlElement& ad : entry.children) {
            if (ad.name == "ad")
                list.addGameWL(readRecord(ad));
        }
    }
}

} // namespace

bool AdsWL::ParseWeaponsXml(std::string_view text)
{
    try {
        const XmlElement root = XmlElement::parse(text);
        if (root.name != "game")
            throw std::runtime_error("its root is not <game>");
        for (const XmlElement& entry : root.children)
            readEntry(gameWLManager, entry);
        return true;
    } catch (const std::runtime_error& fault) {
        Log::warning("The promotion list is broken: {}", fault.what());
        return false;
    }
}

RMD AdsWL::getRMD(std::string_view text)
{
    Log::info("{}", text);
    RMD reply;
    // Text that is no JSON object becomes an empty set of members, so the reply keeps the defaults
    // of RMD.
    JsonMembers members = parseJsonObject(text).value_or(JsonMembers());
    const std::optional<int> code = parseInt(members["rc"]);
    reply.rc = code.value_or(reply.rc);
    // The data is taken only along with a readable code and a msg. A reply with code 0 and data
    // but no msg yields code 0 and the default data.
    if (code && members.contains("msg")) {
        reply.msg = members["msg"];
        reply.data = members["data"];
    }
    return reply;
}

void AdsWL::getAdsRet(std::string_view text)
{
    const RMD& reply = rmd.emplace(getRMD(text));
    Log::info("rc:{} msg:{} data:{}", reply.rc, reply.msg, reply.data);
    ret = reply.rc;
    if (ret != 0 || !ParseWeaponsXml(reply.data))
        return;
    const Bytes list(reply.data.begin(), reply.data.end());
    // The XML is saved as it came. The save stands first in the condition, so it happens even when
    // no KwAds exists to fetch the images.
    if (FileManager::SaveNativeFile(list, FileManager::PathForFile(FileManager::listFile)) && KwAds::kwAds)
        KwAds::kwAds->DownloadImg();
}

} // namespace kf
