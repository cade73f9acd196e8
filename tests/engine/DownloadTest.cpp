/*
 * Fetches addresses from a small local server and checks that a download yields a body only for a
 * complete, successful answer within its limits. The fetch lambda polls until the download is done
 * and turns a missing body into "failed", so each case compares plain strings.
 */
#include "engine/platform/Download.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace kf {

namespace {

TEST(Downloads, GiveOnlyAWholeSuccessfulAnswerFromAWebAddress)
{
    using Server = LoopbackServer;
    // "/cut" promises 50 bytes and sends 4. "/large" sends 101, one more than the limit that fetch
    // sets. "/circle" redirects to itself without end.
    const Server server({
        {"/good", Server::ok("picture")},
        {"/moved", Server::redirect("/good")},
        {"/local", Server::redirect("file:///etc/passwd")},
        {"/circle", Server::redirect("/circle")},
        {"/missing", "HTTP/1.0 404 Not Found\r\n\r\nno"},
        {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\npict"},
        {"/large", Server::ok(std::string(101, 'x'))},
    });
    const auto fetch = [](const std::string& address, float seconds = 30) {
        Download download(address, {.bytes = 100, .seconds = seconds});
        while (!download.done())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto body = download.take();
        return body ? std::string(body->begin(), body->end()) : "failed";
    };

    EXPECT_EQ(fetch(server.url("/good")), "picture");
    EXPECT_EQ(fetch(server.url("/moved")), "picture");
    for (const char* path : {"/local", "/circle", "/missing", "/cut", "/large"})
        EXPECT_EQ(fetch(server.url(path)), "failed") << path;
    // This path has no entry in the table. The shorter limit keeps the test from waiting the full
    // 30 seconds.
    EXPECT_EQ(fetch(server.url("/silent"), 0.1f), "failed");
    EXPECT_EQ(fetch("file:///proc/version"), "failed");
}

} // namespace

} // namespace kf
