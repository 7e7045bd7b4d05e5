/*
 * Runs a small HTTP server that plays the level repository for the download tests. A test hands it
 * texts by file name, the server's handler threads look them up, and the test then reads back the
 * paths, the authorization headers and the highest number of overlapping requests. One mutex
 * guards all that the handlers and the test share, and it is let go during waits, so that requests
 * can overlap.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/LoopbackServer.h"

namespace tooltest {

// The level repository on the loopback address: serves the files it was given, answers 404 otherwise, and
// records what was asked.
class FakeLevelRepository {
public:
    // Served as this text, a file never arrives.
    static constexpr const char* Hang = "(hang)";

    FakeLevelRepository() {
        // The first group is the owner, the second the file name: a path ending in
        // "/src/master/Level 1.json" looks up "Level 1.json". A path that does not match never
        // reaches this handler and is not recorded.
        _server.Http().Get(R"(/2\.0/repositories/([^/]+)/tide-pop-levels/src/master/(.+))",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               std::unique_lock lock(_mutex);
                               // Counted before the delay, so requests that sleep at the same time
                               // count as overlapping.
                               ++_inFlight;
                               _maxInFlight = std::max(_maxInFlight, _inFlight);
                               // Takes the lock back if the caller has let go of it, so the count
                               // only changes under the mutex.
                               const auto answered = [this](std::unique_lock<std::mutex>& held) {
                                   if (!held.owns_lock()) held.lock();
                                   --_inFlight;
                               };
                               if (_answerDelay.count() > 0) {
                                   // Sleeping with the lock held would make the requests queue up,
                                   // and the overlap would never exceed one.
                                   lock.unlock();
                                   std::this_thread::sleep_for(_answerDelay);
                                   lock.lock();
                               }
                               _paths.push_back(request.path);
                               _authorizations.push_back(request.get_header_value("Authorization"));
                               const auto file = _files.find(request.matches[2]);
                               if (file != _files.end() && file->second == Hang) {
                                   // The lock is dropped while the request is held, or the test's
                                   // own calls and other requests would block with it.
                                   lock.unlock();
                                   _server.HoldUntilReleased();
                                   answered(lock);
                                   return;
                               }
                               if (file == _files.end()) {
                                   response.status = 404;
                               } else {
                                   response.set_content(file->second, "text/plain");
                               }
                               answered(lock);
                           });
    }

    std::string Endpoint() const { return _server.Url(""); }
    void Serve(const std::string& fileName, std::string text) {
        std::lock_guard lock(_mutex);
        // A second text for the same name replaces the first, so a test can change what a file
        // holds between runs.
        _files[fileName] = std::move(text);
    }
    std::vector<std::string> Paths() {
        std::lock_guard lock(_mutex);
        // Returns a copy made under the lock, so the caller can go through it while handlers still
        // append.
        return _paths;
    }
    // Each answer waits this long first, so that requests overlap.
    void DelayAnswers(std::chrono::milliseconds delay) {
        std::lock_guard lock(_mutex);
        _answerDelay = delay;
    }
    int MaxRequestsAtOnce() {
        std::lock_guard lock(_mutex);
        return _maxInFlight;
    }
    std::vector<std::string> Authorizations() {
        std::lock_guard lock(_mutex);
        return _authorizations;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::vector<std::string> _paths;
    std::vector<std::string> _authorizations;
    std::chrono::milliseconds _answerDelay{0};
    int _inFlight = 0;
    int _maxInFlight = 0;
    // Last: it stops (and joins its handlers) before what they use goes.
    LoopbackServer _server;
};

}  // namespace tooltest
