/*
 * Sends real requests through the HTTP client to a server on a loopback port and checks what comes
 * back. The client reports completion through the runtime's frames while the server answers on its
 * own thread in real time, so the tests alternate frames with short sleeps until an operation is
 * done. Responses separate HTTP errors, where a status arrived, from network errors, where the
 * exchange itself failed. The server is declared before the harness because locals are destroyed
 * in reverse order.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/net/HttpClient.h"
#include "support/HeadlessHarness.h"

using namespace engine;

namespace {

// Runs frames (with a short real pause, the server runs in real time) until done or 10 s have passed.
template <class Done>
bool RunUntil(support::HeadlessHarness& harness, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the deadline, so an operation that is already done succeeds
    // without running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Uses EXPECT_TRUE because googletest's ASSERT macros return without a value and so cannot stand
// in a function that returns a response. After a timeout the test therefore goes on with whatever
// response the operation holds.
HttpResponse SendAndWait(support::HeadlessHarness& harness, HttpRequest request) {
    auto operation = HttpClient::Current().Send(std::move(request));
    EXPECT_TRUE(RunUntil(harness, [&] { return operation->IsDone(); })) << "no completion";
    return operation->Response();
}

// "/slow" answers only when the server goes away.
void AddSlowRoute(LoopbackServer& server) {
    // The handler blocks a server thread until LoopbackServer's destructor sets its release flag.
    // That flag is set before the server is stopped and joined, otherwise the join would wait on
    // this handler forever.
    server.Http().Get("/slow", [&server](const httplib::Request&, httplib::Response& response) {
        server.HoldUntilReleased();
        response.set_content("late", "text/plain");
    });
}

// A port on which nothing listens: bound once to learn it, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which asks the system to choose a free one;
    // getsockname then reads back the choice.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The socket address holds the port in network byte order, so it is converted before being put
    // into a URL.
    return ntohs(address.sin_port);
}

}  // namespace

TEST(HttpClient, GetSendsHeadersAndCompletesInALaterFrame) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    server.Http().Get("/level", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("auth=" + request.get_header_value("Authorization") +
                                 " x=" + request.get_header_value("X-Empty-Or-Not", 0),
                             "application/json");
    });
    // Empty means the callback never ran, which a plain counter starting at 0 could not tell from
    // completion in frame 0.
    std::optional<std::uint64_t> completedInFrame;
    auto operation = HttpClient::Current().Send(
        HttpRequest::Get(server.Url("/level")).SetRequestHeader("Authorization", "Basic dXNlcjpwYXNz"),
        [&](const HttpResponse&) { completedInFrame = harness.Runtime().FrameCount(); });
    // No frame has run since Send, so this is still the sending frame. The operation must not be
    // done yet, and the callback has to record a strictly greater frame number.
    const std::uint64_t sentInFrame = harness.Runtime().FrameCount();
    EXPECT_FALSE(operation->IsDone());
    ASSERT_TRUE(RunUntil(harness, [&] { return operation->IsDone(); }));

    const HttpResponse& response = operation->Response();
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Text(), "auth=Basic dXNlcjpwYXNz x=");
    ASSERT_TRUE(completedInFrame.has_value());
    EXPECT_GT(*completedInFrame, sentInFrame);
}

TEST(HttpClient, FormPostSendsEncodedFields) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    server.Http().Post("/clientId", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "|" + request.get_param_value("appId") +
                                 "|" + request.get_param_value("note"),
                             "text/plain");
    });
    // The note holds a space, '&', '=', '/' and a non-ASCII letter. Sent unencoded, "a b&c=d/ü"
    // would split at '&' into a second field named c; getting the same text back shows that
    // encoding and decoding match.
    const HttpResponse response = SendAndWait(
        harness, HttpRequest::PostForm(server.Url("/clientId"), {{"appId", "reef-42"}, {"note", "a b&c=d/ü"}}));
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.Text(), "application/x-www-form-urlencoded|reef-42|a b&c=d/ü");
}

TEST(HttpClient, TellsHttpErrorsFromNetworkErrors) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    AddSlowRoute(server);

    // No route is registered for this path, so the server itself answers 404: a completed exchange
    // that counts as an HTTP error only.
    const HttpResponse missing = SendAndWait(harness, HttpRequest::Get(server.Url("/missing")));
    EXPECT_EQ(missing.responseCode, 404);
    EXPECT_TRUE(missing.isHttpError);
    EXPECT_FALSE(missing.isNetworkError);
    EXPECT_NE(missing.error.find("404"), std::string::npos) << missing.error;

    // Without a listener the connection is refused and no status line arrives, hence response code
    // 0 together with an error text.
    const HttpResponse refused =
        SendAndWait(harness, HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
    EXPECT_TRUE(refused.isNetworkError);
    EXPECT_FALSE(refused.isHttpError);
    EXPECT_EQ(refused.responseCode, 0);
    EXPECT_FALSE(refused.error.empty());

    // The request's own timeout has to expire before RunUntil's ten-second limit, since the route
    // does not answer while the server lives.
    const HttpResponse timedOut = SendAndWait(harness, HttpRequest::Get(server.Url("/slow")).SetTimeout(1));
    EXPECT_TRUE(timedOut.isNetworkError);
    // A timeout must stay distinguishable from a call to Abort, although both count as network
    // errors.
    EXPECT_FALSE(timedOut.isAborted);
    EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;
}

TEST(HttpClient, AbortEndsARequestInFlight) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    AddSlowRoute(server);
    auto operation = HttpClient::Current().Send(HttpRequest::Get(server.Url("/slow")));
    // Running frames first lets the client start on the request, so that Abort meets it under way.
    harness.RunFrames(2);
    operation->Abort();
    ASSERT_TRUE(RunUntil(harness, [&] { return operation->IsDone(); }));
    EXPECT_TRUE(operation->Response().isAborted);
    EXPECT_TRUE(operation->Response().isNetworkError);
}

TEST(HttpClient, RefusesUnsafeRequestsAndOversizedBodies) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    server.Http().Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(100000, 'x'), "text/plain");
    });
    // The body has 100000 bytes against a limit of 1000, so the transfer must end in an error
    // instead of a shortened success.
    HttpRequest big = HttpRequest::Get(server.Url("/big"));
    big.maxBodyBytes = 1000;
    const HttpResponse tooLarge = SendAndWait(harness, big);
    EXPECT_TRUE(tooLarge.isNetworkError);
    EXPECT_NE(tooLarge.error.find("exceeds"), std::string::npos) << tooLarge.error;

    // A line break inside a header value would begin a second header on the wire. The request has
    // to fail, with an error that names the header concerned.
    const HttpResponse injected = SendAndWait(
        harness, HttpRequest::Get(server.Url("/big")).SetRequestHeader("X-Id", "1\r\nX-Evil: yes"));
    EXPECT_TRUE(injected.isNetworkError);
    EXPECT_NE(injected.error.find("X-Id"), std::string::npos) << injected.error;

    // The client speaks HTTP, so another scheme must fail without any file content reaching the
    // body.
    const HttpResponse otherScheme = SendAndWait(harness, HttpRequest::Get("file:///etc/passwd"));
    EXPECT_TRUE(otherScheme.isNetworkError);
    EXPECT_TRUE(otherScheme.body.empty());
}

TEST(HttpClient, SendAsyncResumesTheAwaitingCoroutine) {
    LoopbackServer server;  // outlives the client, which closes its kept-alive connections
    support::HeadlessHarness harness;
    server.Http().Get("/version", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("1.2.3", "text/plain");
    });
    std::string version;
    // A coroutine lambda reaches its captures through the closure object, not through a copy in
    // the coroutine frame. The closure is therefore kept in a named local that outlives the task;
    // calling a temporary lambda would leave the references dangling after the first suspension.
    auto fetch = [&]() -> Task<> {
        const HttpResponse response = co_await HttpClient::Current().SendAsync(HttpRequest::Get(server.Url("/version")));
        version = response.Text();
    };
    Task<> task = fetch();
    ASSERT_TRUE(RunUntil(harness, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(version, "1.2.3");
}
