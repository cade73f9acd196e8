/*
 * Runs one curl transfer on its own thread and hands the body over when it is finished. The
 * constructor starts the thread, which alone writes `body` and `succeeded` until it sets
 * `finished`; after that the owner may read them. The destructor sets `cancelled`, which curl's
 * progress callback reports, and joins the thread before `Work` is freed.
 */
#include "engine/platform/Download.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace kf {

// Bytes are compared unsigned, so those above 0x7f pass; as negative chars they would count as
// blanks.
bool isWebAddress(std::string_view address)
{
    return (address.starts_with("http://") || address.starts_with("https://"))
           && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

struct Download::Work {
    static constexpr long mostRedirects = 5;
    static constexpr long statusOk = 200;

    static std::size_t receive(char* data, std::size_t, std::size_t size, Work* work)
    {
        // Taking fewer bytes than offered makes curl fail the transfer. With a limit of 10 and 8
        // held, 2 more fit and 3 end it.
        if (work->body.size() + size > work->limits.bytes)
            return 0;
        work->body.insert(work->body.end(), data, data + size);
        return size;
    }

    // A nonzero result makes curl abort.
    static int giveUp(Work* work, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return work->cancelled; }

    bool fetch(const std::string& address)
    {
        const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = transfer.get();
        if (!curl)
            return false;
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(limits.seconds * 1000));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // Curl calls `giveUp` only while NOPROGRESS is 0.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, giveUp);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

        long status = 0;
        return curl_easy_perform(curl) == CURLE_OK
               && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == statusOk;
    }

    Limits limits;
    std::vector<std::uint8_t> body;
    bool succeeded = false;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
    std::thread thread;
};

Download::Download(std::string address, Limits limits) : work(new Work{limits})
{
    // Runs once, before the first transfer thread exists.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    work->thread = std::thread([work = work.get(), address = std::move(address)] {
        work->succeeded = isWebAddress(address) && work->fetch(address);
        // Set last: whoever sees it true also sees the final `body` and `succeeded`.
        work->finished = true;
    });
}

Download::~Download()
{
    work->cancelled = true;
    work->thread.join();
}

bool Download::done() const
{
    return work->finished;
}

std::optional<std::vector<std::uint8_t>> Download::take()
{
    if (!done() || !work->succeeded)
        return std::nullopt;
    return std::move(work->body);
}

} // namespace kf
