/*
 * Draws the promoted games as buttons: onGui runs through AdsWL's list, lays the icons in a row
 * and centres a full-screen picture when one is due. onStart fills the list from the file, and
 * DownloadImg fetches pictures, whose arrival makes onGui reload the textures. The records share
 * preShowTime and bShowFullAds, while each counts its own showings.
 */
#include "game/services/promotion/KwAds.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Gui.h"
#include "game/services/kit/GameKw.h"
#include "game/services/kit/U3dCall.h"
#include "game/services/promotion/AdsWL.h"
#include "game/services/promotion/FileManager.h"

namespace kf {

namespace {

constexpr Vec2 iconSize{60, 60};
constexpr Vec2 closeSize{45, 46};
constexpr float iconSpace = 5;

/// Both axes follow the screen's width.
float scale()
{
    // A screen 1200 wide gives 1.5, so a 60-unit icon becomes 90 pixels.
    return float(Screen::width) / 800;
}

struct Placement {
    Vec2 origin;
    bool GameWL::*shown;
};

Placement placement()
{
    const GameWLManager& list = AdsWL::gameWLManager;
    switch (GameKw::gameState) {
    case GameStateKw::MENU:
        return {list.menuShowPos, &GameWL::bMenuShow};
    case GameStateKw::EXIT:
        return {list.exitShowPos, &GameWL::bExitShow};
    case GameStateKw::NONE:
    case GameStateKw::MORE:
        return {list.storeShowPos, &GameWL::bStoreShow};
    default:
        return {list.playShowPos, &GameWL::bPlayShow};
    }
}

// Decodes and resizes only while `copy` is empty, so later frames reuse the texture. At a scale of
// 1.25 the 45x46 close button is cut to 56x57.
const std::shared_ptr<Texture>& scaledCopy(std::shared_ptr<Texture>& copy, const std::string& file, Vec2 designSize)
{
    if (!copy) {
        const std::optional<Image> image = Image::decode(Assets::bytes(file));
        if (!image)
            throw AssetError(Assets::path(file), "not a picture");
        const Vec2 size = designSize * scale();
        copy = std::make_shared<Texture>(image->resized(int(size.x), int(size.y)));
    }
    return copy;
}

Rect placed(Vec2 corner, const Texture& picture)
{
    return {corner.x, corner.y, float(picture.width()), float(picture.height())};
}

void openGame(const GameWL& record)
{
    if (record.package.starts_with("http"))
        Application::openAddress(record.package);
    else
        U3dCall::OpenDownload(record.package);
}

} // namespace

void KwAds::onStart()
{
    kwAds = this;
    const std::string path = FileManager::PathForFile(FileManager::listFile);
    const auto list = FileManager::ReadFile(path);
    // A fresh install has no list yet: the overlay runs with its default icons.
    if (!list)
        Log::info("No promotion list at {}", path);
    else if (AdsWL::ParseWeaponsXml(std::string(list->begin(), list->end())))
        AdsWL::gameWLManager.loadTextures();
}

void KwAds::DownloadImg(const GameWL& record)
{
    // A file name that PathForPicture refuses is skipped without a download.
    if (const auto path = FileManager::PathForPicture(record.filename))
        start(FileManager::DownloadFile(record.img, *path));
}

void KwAds::DownloadImg()
{
    for (const GameWL& record : AdsWL::gameWLManager.gameWLS)
        DownloadImg(record);
}

void KwAds::onGui()
{
    // The flag is cleared before the reload, and downloads that finished since the last frame
    // share one reload.
    if (std::exchange(AdsWL::bUpdateImageToBtn, false))
        AdsWL::gameWLManager.loadTextures();

    const Placement row = placement();
    Vec2 cursor = row.origin * scale();
    // With an empty list nothing is drawn, not even the default icon.
    for (GameWL& record : AdsWL::gameWLManager.gameWLS) {
        if (record.adtype == GameWL::icon && record.*row.shown) {
            ShowAdsBtn(record, cursor);
        } else if (record.adtype == GameWL::fullScreen && record.texture
                   && GameKw::gameState != GameStateKw::GAMEPLAY) {
            // A picture that is open when GAMEPLAY begins is no longer drawn, but bShowFullAds
            // stays set, so it returns afterwards.
            openIfDue(record);
            if (bShowFullAds)
                ShowAdsFullads(record);
        }
    }
}

void KwAds::ShowAdsBtn(const GameWL& record, Vec2& cursor)
{
    const auto& picture = record.texture ? record.texture : scaledCopy(defaultIcon, gameImg, iconSize);
    if (Gui::button(placed(cursor, *picture), picture))
        openGame(record);
    // The step follows the picture's real width: at a scale of 1.5 the default icon takes 90 + 7.5
    // pixels.
    cursor.x += float(picture->width()) + iconSpace * scale();
}

void KwAds::openIfDue(GameWL& record)
{
    // With the default 180, a picture closed at 100 s holds back the next until after 280 s; the 0
    // lets the first one open at once.
    const bool due = preShowTime == 0 || Time::now() - preShowTime > float(record.showinterval);
    if (bShowFullAds || !due || record.hasShowCount >= record.showcount)
        return;
    bShowFullAds = true;
    preShowTime = Time::now();
    ++record.hasShowCount;
}

void KwAds::ShowAdsFullads(const GameWL& record)
{
    // A 600x400 picture on an 800x480 screen lands at (100, 40).
    const Vec2 spare(Screen::width - record.texture->width(), Screen::height - record.texture->height());
    const Rect area = placed(spare / 2.f, *record.texture);
    const auto& close = scaledCopy(closePicture, gameClose, closeSize);

    // Both buttons are drawn before either result counts. The close button comes second, over the
    // picture's corner, and wins if both report a press.
    const bool picturePressed = Gui::button(area, record.texture);
    if (Gui::button(placed({area.x + area.width - float(close->width()), area.y}, *close), close)) {
        preShowTime = Time::now();
        bShowFullAds = false;
    } else if (picturePressed) {
        openGame(record);
    }
}

} // namespace kf
