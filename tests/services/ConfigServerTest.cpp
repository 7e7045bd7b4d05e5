/*
 * Runs the configuration loader against a small HTTP server on the loopback address and checks
 * what it asks for and which document it ends up with: the server's, the cached one or the
 * built-in one. A start asks for a client id if none is cached, then for the current version, and
 * for the document only if that version differs from the cached one. Each start is NewLoader()
 * followed by Load(), and Restart() separates runs while PlayerPrefs keeps the cache. The server's
 * handlers run on other threads than the test, so the answers and the request list they share are
 * guarded by one mutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ServicesFixture.h"
#include "TestConfigData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/LoopbackServer.h"
#include "services/config/server/OrvanConfigServerDataLoader.h"
#include "services/config/server/WebRequestHelper.h"

namespace services_test {
namespace {

using engine::PlayerPrefs;

// The configuration server as the client sees it, on the loopback address.
class FakeConfigServer {
public:
    // What one request carried. A field the request does not have stays empty, and Paths() relies
    // on that to tell a client id request from a configuration request.
    struct Request {
        std::string path;
        std::string appId;
        std::string dataVersion;
        std::string clientId;
    };

    FakeConfigServer() {
        _server.Http().Post("/configuration-feeder/clientId",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                // Record() locks _mutex itself, and std::mutex must not be locked
                                // twice by one thread. It therefore has to run before the handler
                                // takes the lock.
                                Record({request.path, request.get_param_value("appId"), {}, {}});
                                std::lock_guard lock(_mutex);
                                response.set_content(_clientId, "text/plain");
                            });
        _server.Http().Get("/configuration-feeder/config", [this](const httplib::Request& request,
                                                                  httplib::Response& response) {
            const std::string dataVersion = request.get_param_value("coordinate.dataVersion");
            Record({request.path, request.get_param_value("coordinate.appId"), dataVersion,
                    request.get_param_value("coordinate.clientId")});
            // A unique_lock, because the wait below has to release the mutex while it sleeps. The
            // test can then still change answers and take requests during a stall.
            std::unique_lock lock(_mutex);
            // The loader sends the data version "0.0.0" to ask which version is current, and gets
            // that as plain text. With another version it asks for the document itself.
            if (dataVersion == "0.0.0") {
                response.set_content(_version, "text/plain");
            } else {
                // A stalled document: the server holds the answer until it is told to stop.
                _release.wait_for(lock, _documentStall, [this] { return _stopping; });
                // With the default stall of 0 seconds the wait ends at once. Otherwise it ends
                // after the stall or as soon as _stopping is set, and the document is sent in
                // either case.
                response.set_content(_document, "application/json");
            }
        });
    }

    ~FakeConfigServer() {
        {
            // The flag is set under the lock so that a handler cannot check it, miss the
            // notification and then sleep through the whole stall.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        // Wakes stalled handlers before the members are destroyed. _server goes first and joins
        // its handlers, which could otherwise take up to the full 30 seconds of a stall.
        _release.notify_all();
    }

    std::string Endpoint() const { return _server.Url(""); }
    void AnswerClientId(std::string id) {
        std::lock_guard lock(_mutex);
        _clientId = std::move(id);
    }
    void StallDocument(std::chrono::seconds stall) {
        std::lock_guard lock(_mutex);
        _documentStall = stall;
    }
    void Serve(std::string version, std::string document) {
        std::lock_guard lock(_mutex);
        _version = std::move(version);
        _document = std::move(document);
    }
    // Hands over the requests so far and leaves the list empty, so the next call returns only what
    // came after this one.
    std::vector<Request> TakeRequests() {
        std::lock_guard lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    // Takes the lock itself, so callers must not hold it.
    void Record(Request request) {
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
    }

    std::mutex _mutex;
    std::condition_variable _release;
    bool _stopping = false;
    std::chrono::seconds _documentStall{0};
    std::string _clientId = "client-42";
    std::string _version = "1.0";
    std::string _document = ConfigDocument("server", 30);
    std::vector<Request> _requests;
    // Last: it stops (and joins its handlers) before what they use goes.
    LoopbackServer _server;
};

class ConfigServerTest : public ServicesFixture {
protected:
    ~ConfigServerTest() override { EndRun(); }  // the client goes before the server

    // A loader asking the fake server (or endpoint), as a new start of the application would make it.
    void NewLoader(const std::string& endpoint) {
        loader = std::make_shared<OrvanConfigServerDataLoader>();
        loader->m_configServerSettings->demoServerEndpoint = endpoint;
        loader->m_configServerSettings->selectedServerAppId = "app-1";
        loader->OnConfigDataLoadError.Subscribe([this] { ++loadErrors; });
        // Only the document is forgotten here; loadErrors keeps counting over the whole test.
        // After a load error, a later Load() in the same test returns without waiting for a
        // document.
        received.reset();
    }
    // Loads through the server; true once a document or the load error has come.
    bool Load() {
        loader->LoadAsync<TestConfigData>(
            [this](std::shared_ptr<TestConfigData> document) { received = document; });
        // The second wait begins only if the first succeeded. It lets requests still running
        // finish, so that checks on the request list, the log and the cache see a settled state.
        return RunUntil([&] { return received != nullptr || loadErrors > 0; }, 3000, true) &&
               RunUntil([] { return WebRequestHelper::RunningCount() == 0; }, 100, true);
    }
    static std::vector<std::string> Paths(const std::vector<FakeConfigServer::Request>& requests) {
        std::vector<std::string> paths;
        for (const auto& request : requests) {
            paths.push_back(request.path + (request.dataVersion.empty() ? "" : "@" + request.dataVersion));
        }
        return paths;
    }
    // A first start online, whose requests are then forgotten.
    void StartOnlineOnce() {
        NewLoader(server.Endpoint());
        // On failure ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(Load());
        server.TakeRequests();
    }
    void ShipBuiltInDocument() {
        // The file is written before the restart, so the new run finds it from its beginning.
        WriteText(resources.Path() / "Configs/GameConfig.json", ConfigDocument("built-in", 5));
        RestartWithResources(resources.Path());
    }

    // Members are destroyed in reverse order, so the loader goes before the resources and the
    // server it was pointed at.
    FakeConfigServer server;
    support::TempDir resources;
    std::shared_ptr<OrvanConfigServerDataLoader> loader;
    std::shared_ptr<TestConfigData> received;
    int loadErrors = 0;
};

TEST_F(ConfigServerTest, FirstStartOnlineAsksForIdVersionAndDocumentAndCachesThem) {
    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->variant, "server");
    EXPECT_EQ(AConfigData::Current(), received);
    const auto requests = server.TakeRequests();
    // The order matters: the id comes first because the later requests carry it, and the version
    // comes before the document because it decides which document to ask for.
    EXPECT_EQ(Paths(requests), (std::vector<std::string>{"/configuration-feeder/clientId",
                                                         "/configuration-feeder/config@0.0.0",
                                                         "/configuration-feeder/config@1.0"}));
    EXPECT_EQ(requests[0].appId, "app-1");
    EXPECT_EQ(requests[2].clientId, "client-42");
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_CLIENT_ID"), "client-42");
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_DATA_VERSION"), "1.0");
    // The blank at the end of the key is part of it. Without the blank the look-up would miss the
    // stored document.
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_GAME_CONFIG "), ConfigDocument("server", 30));
    EXPECT_TRUE(log.Contains("Returning Ovran server config"));
    // The client id is an identifier: the log shows it redacted only.
    EXPECT_FALSE(log.Contains("client-42"));
    EXPECT_TRUE(log.Contains("Client id: clie****"));
}

TEST_F(ConfigServerTest, LaterStartsUseTheCacheForTheSameVersionAndDownloadANewOne) {
    StartOnlineOnce();
    Restart();

    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    // One request is enough: the client id is cached, and the server's version 1.0 equals the
    // cached one.
    EXPECT_EQ(Paths(server.TakeRequests()), std::vector<std::string>{"/configuration-feeder/config@0.0.0"});
    EXPECT_TRUE(log.Contains("Returning Cached config"));
    EXPECT_EQ(received->variant, "server");
    Restart();

    // 2.0 differs from the cached 1.0, so this start asks for the document as well and stores the
    // new version.
    server.Serve("2.0", ConfigDocument("newer", 31));
    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    EXPECT_EQ(Paths(server.TakeRequests()), (std::vector<std::string>{"/configuration-feeder/config@0.0.0",
                                                                      "/configuration-feeder/config@2.0"}));
    EXPECT_EQ(received->variant, "newer");
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_DATA_VERSION"), "2.0");
}

TEST_F(ConfigServerTest, TheSameVersionWithoutACachedDocumentUsesTheBuiltInOneWithoutDownloading) {
    StartOnlineOnce();
    ShipBuiltInDocument();
    // Only the document is removed and its version 1.0 stays cached. The loader therefore sees no
    // new version and does not download, but has no cached document to return either.
    PlayerPrefs::DeleteKey("ORVAN_CACHED_GAME_CONFIG ");

    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    EXPECT_EQ(received->variant, "built-in");
    EXPECT_TRUE(log.Contains("Returning Default config"));
    EXPECT_EQ(Paths(server.TakeRequests()), std::vector<std::string>{"/configuration-feeder/config@0.0.0"});
}

TEST_F(ConfigServerTest, OfflineStartsFallBackToTheCacheAndReportWhenNothingIsLeft) {
    StartOnlineOnce();
    Restart();

    const std::string nobodyListens = "http://127.0.0.1:9";  // the discard port: refused on loopback
    NewLoader(nobodyListens);
    ASSERT_TRUE(Load());
    // The status is 0 because no HTTP answer came at all. An answer that came but was refused
    // shows its own status, such as 200 in the client id test.
    EXPECT_TRUE(log.Contains("Login Error: 0 :: NetworkError: "));
    EXPECT_EQ(received->variant, "server");
    EXPECT_EQ(loadErrors, 0);

    // Clears the document and the client id. No built-in document was shipped in this test either,
    // so the next start has no source left.
    loader->ClearConfigCache();
    loader->ClearUserCache();
    EXPECT_FALSE(PlayerPrefs::HasKey("ORVAN_CACHED_CLIENT_ID"));
    Restart();
    NewLoader("");  // no server configured at all
    // Load() returns true here because the load error came, not a document. The checks below tell
    // the two apart.
    ASSERT_TRUE(Load());
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(loadErrors, 1);
    EXPECT_TRUE(log.Contains("Couldn't find 'Configs/GameConfig' file on a Resource folder"));
}

TEST_F(ConfigServerTest, AnswersOfTheServerNeitherChangeTheQueryNorReplaceTheCacheWithADamagedDocument) {
    StartOnlineOnce();
    Restart();

    // The version text contains "&coordinate.clientId=", which would add a second client id if it
    // were put into the query as it stands. The document is broken JSON.
    server.Serve("3.0&coordinate.clientId=someone-else", "{damaged");
    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The whole text arrives as the value of one parameter, so the loader must have encoded it.
    // The client id next to it is still its own.
    EXPECT_EQ(requests[1].dataVersion, "3.0&coordinate.clientId=someone-else");
    EXPECT_EQ(requests[1].clientId, "client-42");
    // The damaged answer is not kept; the cached document serves instead.
    EXPECT_EQ(received->variant, "server");
    // Version and document are kept together. If 3.0 were stored beside the old document, the next
    // start would see no new version and go on using the old one.
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_DATA_VERSION"), "1.0");
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_GAME_CONFIG "), ConfigDocument("server", 30));
}

TEST_F(ConfigServerTest, ADocumentThatNeverComesTimesOutAndFallsBackToTheCache) {
    StartOnlineOnce();
    Restart();

    server.Serve("2.0", ConfigDocument("newer", 31));
    server.StallDocument(std::chrono::seconds(30));
    NewLoader(server.Endpoint());
    // A limit of 1 is far below the 30-second stall, so the request gives up while the server
    // still holds the answer.
    loader->m_configServerSettings->requestTimeout = 1;
    ASSERT_TRUE(Load());
    EXPECT_EQ(received->variant, "server");
    EXPECT_TRUE(log.Contains("Couldn't load game config from server"));
    // The server did name version 2.0, but its document never came, so 1.0 stays cached and the
    // next start will ask again.
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_DATA_VERSION"), "1.0");
}

TEST_F(ConfigServerTest, AClientIdThatCannotBeUsedIsNeitherStoredNorSent) {
    ShipBuiltInDocument();
    // Among the refused ids are one of 3 * 1024 * 1024 = 3,145,728 characters and one with a line
    // break, which could begin a header line of its own if it were sent on.
    for (const std::string& bad :
         {std::string(3 * 1024 * 1024, 'a'), std::string("id\r\nX-Injected: 1"), std::string()}) {
        server.AnswerClientId(bad);
        NewLoader(server.Endpoint());
        ASSERT_TRUE(Load());
        EXPECT_EQ(received->variant, "built-in");
        EXPECT_FALSE(PlayerPrefs::HasKey("ORVAN_CACHED_CLIENT_ID"));
        EXPECT_TRUE(log.Contains("Login Error: 200 :: the server's client id is not valid"));
        // Without a usable id the loader asks for neither version nor document and goes straight
        // to the built-in one. Taking the requests also empties the list for the next round.
        EXPECT_EQ(Paths(server.TakeRequests()), std::vector<std::string>{"/configuration-feeder/clientId"});
    }

    // A bad id cached by an older build is dropped and a new one asked for.
    PlayerPrefs::SetString("ORVAN_CACHED_CLIENT_ID", "cached\nid");
    server.AnswerClientId("client-43");
    NewLoader(server.Endpoint());
    ASSERT_TRUE(Load());
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_CLIENT_ID"), "client-43");
    EXPECT_TRUE(log.Contains("The cached client id is not valid"));
}

}  // namespace
}  // namespace services_test
