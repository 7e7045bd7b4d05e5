#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

// A cpp-httplib server on 127.0.0.1 and a free port, listening on its own thread from construction to
// destruction. Register handlers on Http() before sending requests.
class LoopbackServer {
public:
    LoopbackServer() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("cannot bind a loopback port");
        // The socket already listens, so requests queue until the thread accepts them.
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        _release = true;
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return _server; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // For handlers that must hang: true once the server is going away.
    bool Released() const { return _release; }
    void HoldUntilReleased() const {
        while (!_release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _release = false;
    std::thread _thread;
};
