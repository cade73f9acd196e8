/*
 * Tests the game's list of promoted games: reading it, showing icons and a large picture from it,
 * and taking a new list with its pictures from a server. Tests that launch the game put the files
 * they need into the data folder first. Most then tap the screen and look at the page that opens,
 * or read the parsed list through games, which refers to the one static manager.
 */
#include "engine/platform/Text.h"
#include "engine/render/Texture.h"
#include "game/services/promotion/AdsWL.h"
#include "game/services/promotion/FileManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace kf {

namespace {

std::string png(int width, int height)
{
    const Bytes bytes = Image{width, height, Bytes(std::size_t(width * height * 4), 255)}.encodePng();
    return {bytes.begin(), bytes.end()};
}

std::string record(const std::string& package, const std::string& file, const std::string& more = "")
{
    return fmt::format("<ad><package>{}</package><filename>{}</filename>{}</ad>", package, file, more);
}

class Promotion : public GameTest {
protected:
    void put(const std::string& name, const std::string& content)
    {
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(Files::write(data.path + "/" + name, Bytes(content.begin(), content.end())));
    }

    std::string fileText(const std::string& name) const
    {
        const Bytes bytes = Files::read(data.path + "/" + name).value_or(Bytes());
        return {bytes.begin(), bytes.end()};
    }

    /// Taps a pixel counted from the top left, and tells whether that opened a page with this text.
    bool opens(float x, float y, std::string_view text)
    {
        // Touches count y from the bottom, so y is turned over, which fits only a screen 480 high.
        for (const char* action : {"down", "up"})
            game->answer(fmt::format("touch 1 {} {} {}", action, x, 480 - y));
        const bool opened = game->state().overlay == "page" && shows(text);
        if (opened)
            tap("HostClose");
        return opened;
    }

    std::vector<GameWL>& games = AdsWL::gameWLManager.gameWLS;
};

TEST_F(Promotion, TheListKeepsWhatItCanReadAndTheLastRecordOfAPackage)
{
    // The third number of "40, 12,9" is dropped, and a single 7 sets x alone, leaving y at 410.
    // The first record of package a goes and the later one stands behind b. An unreadable
    // showcount leaves 2.
    EXPECT_TRUE(AdsWL::ParseWeaponsXml("<game><MenuShowPos>40, 12,9</MenuShowPos><PlayShowPos>7</PlayShowPos><ads>"
                                       + record("a", "old")
                                       + record("b", "b", "<showcount>many</showcount><MenuShow>FALSE</MenuShow>")
                                       + record("a", "new") + "</ads></game>"));
    EXPECT_EQ(AdsWL::gameWLManager.menuShowPos, Vec2(40, 12));
    EXPECT_EQ(AdsWL::gameWLManager.playShowPos, Vec2(7, 410));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_TRUE(games[0].showcount == 2 && !games[0].bMenuShow);
    EXPECT_EQ(games[1].filename, "new");

    // Nesting 100000 deep has to end in a plain refusal. A parser that calls itself for each level
    // could run out of stack on it.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<game>";
    for (const std::string& broken : {std::string("<game>"), std::string("<list/>"),
                                      std::string("<game><id>x</id></game>"), deep + replaced(deep, "<", "</")})
        EXPECT_FALSE(AdsWL::ParseWeaponsXml(broken));
    EXPECT_EQ(AdsWL::getRMD("{\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}").rc, -1);
}

TEST_F(Promotion, IconsOpenTheirGameAndFallBackToTheDefaultPicture)
{
    put("wide.png", png(100, 40));
    put("huge.png", png(801, 10));
    put("broken.png", "not a picture");
    // A package that is itself a web address is opened as it stands, while a plain name becomes a
    // store address.
    put("WL.wat", "<game><ads>" + record("org.example.a", "wide.png") + record("https://example.org/b", "huge.png")
                      + record("org.example.c", "broken.png") + "</ads></game>");
    launch({"--size", "800x480", "--ads", "off"});
    seconds(0.5f);

    EXPECT_TRUE(opens(120, 30, "market://details?id=org.example.a"));
    EXPECT_TRUE(opens(135, 80, "https://example.org/b"));
    EXPECT_TRUE(opens(250, 80, "org.example.c"));
}

TEST_F(Promotion, TheLargePictureComesBackAfterItsIntervalUpToItsCount)
{
    put("large.png", png(200, 100));
    put("WL.wat", "<game><ads>"
                      + record("org.example.a", "large.png", "<adtype>1</adtype><showinterval>5</showinterval>")
                      + "</ads></game>");
    launch({"--size", "800x480", "--ads", "off"});
    // The count is 2 unless the record sets it, so the third wait brings nothing. A 200 by 100
    // picture centred on this screen covers 300 to 500 across and 190 to 290 down, which puts
    // (490, 200) in its upper right corner. A tap there opens no page, and after it the middle
    // opens none either.
    for (const bool expected : {true, true, false}) {
        seconds(5.5f);
        EXPECT_EQ(opens(400, 240, "org.example.a"), expected);
        EXPECT_FALSE(opens(490, 200, "org.example.a"));
        EXPECT_FALSE(opens(400, 240, "org.example.a"));
    }
}

TEST_F(Promotion, AReplyReplacesTheListAndOnlyGoodDownloadsReplacePictures)
{
    // The second answer promises 50 bytes and ends after 4, as a broken connection would.
    const LoopbackServer server(
        {{"/good", LoopbackServer::ok(png(32, 16))}, {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\npict"}});
    put("kept.png", "earlier picture");
    launch();
    const auto from = [&](const char* path) { return "<img>" + server.url(path) + "</img>"; };
    // Records b and c name files that the game itself keeps, its list and its database, and a
    // download must not overwrite them.
    const std::string list = "<game><ads>" + record("a", "kept.png", from("/cut"))
                             + record("b", "WL.wat", from("/good")) + record("c", "files/prefs.db", from("/good"))
                             + record("d", "new.png", from("/good")) + "</ads></game>";

    // The reply's code may be a number or a string. With 3 the list is not taken, although the
    // data is there.
    AdsWL::getAdsRet(R"({"rc": 3, "msg": "busy", "data": ")" + list + "\"}");
    EXPECT_TRUE(AdsWL::ret == 3 && games.empty());
    AdsWL::getAdsRet(R"({"rc": "0", "msg": "", "data": ")" + list + "\"}");
    ASSERT_EQ(games.size(), 4u);
    // The short sleep gives the server real time to answer between the game's steps.
    ASSERT_TRUE(runUntil([&] { return usleep(2000), games[3].texture != nullptr; }, 300));

    EXPECT_EQ(games[3].texture->width(), 32);
    EXPECT_EQ(fileText("kept.png"), "earlier picture");
    EXPECT_EQ(fileText("WL.wat"), list);
    EXPECT_TRUE(fileText("files/prefs.db").starts_with("SQLite"));
}

} // namespace

} // namespace kf
