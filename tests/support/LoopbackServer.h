/*
 * Serves canned responses from one background thread, one connection at a time, from construction
 * until destruction. A request for an unknown path holds that thread until its client gives up,
 * and other clients wait meanwhile.
 */
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

namespace kf {

/// A web server on 127.0.0.1 that answers each path with fixed bytes, and any other never.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> answers) : answers(std::move(answers))
    {
        // Port 0 lets the system pick a free one, which getsockname reads back for url().
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0
            || getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("cannot listen on the loopback");
        port = ntohs(address.sin_port);
        setenv("no_proxy", "127.0.0.1", 1);
        thread = std::thread([this] { serve(); });
    }

    ~LoopbackServer()
    {
        // Wakes the thread out of accept with an error, which ends its loop. The descriptor is
        // closed only after the join, so the thread cannot accept on a reused number.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    static std::string ok(const std::string& body)
    {
        return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string redirect(const std::string& to) { return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n"; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void serve()
    {
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request(4096, '\0');
            if (recv(client, request.data(), request.size(), 0) <= 0)
                continue;
            // Skips the four characters of "GET ", so "GET /a HTTP/1.1" looks up "/a".
            const auto answer = answers.find(request.substr(4, request.find(' ', 4) - 4));
            if (answer != answers.end())
                send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
            else
                recv(client, request.data(), request.size(), 0);
        }
    }

    std::map<std::string, std::string> answers;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;
};

} // namespace kf
