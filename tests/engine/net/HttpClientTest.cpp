/*
 * Runs the client against local servers and package files and checks how each transfer ends: in
 * success, in an HTTP error, or in a network error that carries only a message. Send hands back a
 * transfer at once and the client's Step moves it on, so the tests call Drive before they read a
 * result. Handlers run on the server's threads, so data they share with the test and change is
 * guarded by a mutex or is atomic. They are registered before Start, and URLs are built after it,
 * when the port is known.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Gzip.h"
#include "tests/engine/net/support/LocalHttpServer.h"
#include "tests/engine/net/support/TempPackage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpSettings;
using engine::HttpTransfer;
using testing_support::LocalHttpServer;
using testing_support::TempPackage;

// Steps the client like a frame loop would until the transfer is done; bounded by a deadline so a fault
// fails the test instead of hanging it.
bool Drive(HttpClient& client, const HttpTransfer& transfer, double seconds = 20.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // A finished transfer ends the loop at once, and the return value tells it from a passed
    // deadline. The short sleep leaves the processor to the server's threads.
    while (!transfer.isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return transfer.isDone();
}

struct Field {
    std::string name, value;
    // Lets EXPECT_EQ compare whole vectors, so order, repeated names and empty values all count.
    bool operator==(const Field&) const = default;
};

TEST(HttpClient, PostsOrderedMultipartFieldsAndHeaders) {
    LocalHttpServer local;
    std::mutex mutex;
    std::vector<Field> fields;
    httplib::Headers headers;
    local.server().Post("/api/init", [&](const httplib::Request& req, httplib::Response& res,
                                         const httplib::ContentReader& read) {
        std::lock_guard lock(mutex);
        headers = req.headers;
        // The first callback opens a field for each part. The second may run several times for one
        // value, as the data arrives in pieces, and so appends to the field opened last.
        read([&](const httplib::MultipartFormData& part) { fields.push_back({part.name, ""}); return true; },
             [&](const char* data, size_t size) { fields.back().value.append(data, size); return true; });
        res.set_content("accepted", "text/plain");
    });

    local.Start();
    HttpClient client;
    // Test is sent twice and Empty has no value, so a client that kept its fields in a map or
    // dropped blanks would fail. The last value holds &, =, a non-ASCII letter and a line break,
    // which multipart carries without escaping.
    auto request = HttpRequest::Post(local.baseUrl() + "/api/init?id=7&token=t",
                                     {{"Bundle", "com.example"}, {"Test", "1"}, {"Test", "0"}, {"Empty", ""},
                                      {"Text", "a&b=c ü\r\n"}});
    request.headers = {{"Accept-Encoding", "gzip"}};
    auto transfer = client.Send(request);
    ASSERT_TRUE(Drive(client, *transfer));

    EXPECT_TRUE(transfer->succeeded()) << transfer->error();
    EXPECT_EQ(transfer->responseCode(), 200);
    // The server compressed its answer because we asked for gzip; the client leaves decoding to the caller.
    std::string text, error;
    EXPECT_TRUE(engine::Gzip::Decompress(transfer->text(), text, error)) << error;
    EXPECT_EQ(text, "accepted");
    std::lock_guard lock(mutex);
    const std::vector<Field> expected{
        {"Bundle", "com.example"}, {"Test", "1"}, {"Test", "0"}, {"Empty", ""}, {"Text", "a&b=c ü\r\n"}};
    EXPECT_EQ(fields, expected);
    ASSERT_EQ(headers.count("Accept-Encoding"), 1u);
    EXPECT_EQ(headers.find("Accept-Encoding")->second, "gzip");
    // With an Expect header a client may hold back the body until the server sends an interim
    // answer, so none may go out.
    EXPECT_EQ(headers.count("Expect"), 0u);
}

TEST(HttpClient, GetHandsBackTheBodyBytesUndecoded) {
    LocalHttpServer local;
    // The explicit length keeps the zero byte and what follows it: 8 characters of JSON, the zero
    // and 4 of tail make 13.
    const std::string gz = engine::Gzip::Compress(std::string("{\"Q\":[]}\0tail", 13));
    local.server().Get("/stat/init/a/42", [&](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(gz, "application/octet-stream");
    });
    local.Start();
    HttpClient client;
    auto transfer = client.Send(HttpRequest::Get(local.baseUrl() + "/stat/init/a/42"));
    ASSERT_TRUE(Drive(client, *transfer));
    EXPECT_TRUE(transfer->succeeded()) << transfer->error();
    EXPECT_EQ(std::string(transfer->text()), gz);
    EXPECT_EQ(transfer->bytes().size(), gz.size());
}

TEST(HttpClient, ErrorStatusesAreHttpErrorsWithTheirBody) {
    LocalHttpServer local;
    local.server().Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    local.Start();
    HttpClient client;
    // The handler sets 500, while 404 comes from the server itself, as no handler matches
    // /missing. Both are answers, so they count as HTTP errors and not as network errors.
    for (const auto& [path, code] : {std::pair{"/fail", 500L}, std::pair{"/missing", 404L}}) {
        auto transfer = client.Send(HttpRequest::Get(local.baseUrl() + path));
        ASSERT_TRUE(Drive(client, *transfer));
        EXPECT_TRUE(transfer->httpError()) << path;
        EXPECT_FALSE(transfer->networkError()) << path;
        EXPECT_FALSE(transfer->succeeded()) << path;
        EXPECT_EQ(transfer->responseCode(), code);
    }
}

// A listener whose accept queue is full: the kernel drops further connection attempts, so a connect hangs.
class FullListener {
public:
    FullListener() {
        m_listener = Socket();
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, so the system picks a free one; getsockname reads it back into
        // address, which the fillers then connect to.
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 0);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Four attempts are more than a backlog of 0 takes in. The sockets are non-blocking, so
        // connect returns at once; a blocking one would hang the constructor when the queue is
        // full.
        for (int& filler : m_fillers) {
            filler = Socket();
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~FullListener() {
        for (int filler : m_fillers) close(filler);
        close(m_listener);
    }
    int port() const { return m_port; }

private:
    static int Socket() { return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0); }
    int m_listener = -1;
    int m_fillers[4] = {-1, -1, -1, -1};
    int m_port = 0;
};

// A TLS server whose certificate no authority signed.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid for an hour from now, so a refusal comes from the missing authority and not from the
    // dates.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the certificate is signed with its own key, so no
    // chain leads to a known authority.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references to both, so only the local ones are given
    // up here.
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

TEST(HttpClient, FailuresWithoutAnAnswerAreNetworkErrors) {
    // The server stops when the lambda returns, which leaves a port that was just free and has no
    // listener, so a connect to it is refused.
    const int closedPort = [] {
        LocalHttpServer closed;
        closed.Start();
        return closed.port();
    }();
    LocalHttpServer local;
    local.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Longer than the 0.3 seconds the quick client allows for the whole transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        res.set_content("late", "text/plain");
    });
    local.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "text/plain");
    });
    local.server().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        // A chunked answer does not announce its length, unlike /big, so the limit can only be
        // noticed while the body arrives.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(1000, 'y');
            for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    FullListener full;
    LocalHttpServer tls(SelfSignedServer());
    tls.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    local.Start();
    tls.Start();

    // Short time-outs only where the time-out is what is tested: on a loaded machine (or under a
    // sanitizer) the other failures must not be overtaken by one.
    HttpSettings quick;
    quick.connectTimeoutSeconds = 0.3;
    quick.totalTimeoutSeconds = 0.3;
    quick.maxBodyBytes = 1000;
    // Copied before the time-outs are raised, so both clients share the limit of 1000 bytes.
    HttpSettings patient = quick;
    patient.connectTimeoutSeconds = 10.0;
    patient.totalTimeoutSeconds = 10.0;
    HttpClient quickClient(quick);
    HttpClient patientClient(patient);
    // Each reason is a part of the message. Some leave out the first letter, so "Timeout" and
    // "timeout" both match. The timeout flag picks the client in the loop below.
    const struct {
        std::string url;
        const char* reason;
        bool timeout;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "connect", false},
        {local.baseUrl() + "/slow", "imeout", true},
        {"http://127.0.0.1:" + std::to_string(full.port()) + "/", "imeout", true},
        {local.baseUrl() + "/big", "larger than 1000", false},
        {local.baseUrl() + "/big-chunked", "larger than 1000", false},
        {tls.baseUrl("https") + "/", "certificate", false},
        {"ftp://127.0.0.1:21/x", "nsupported", false},
    };
    for (const auto& c : cases) {
        HttpClient& client = c.timeout ? quickClient : patientClient;
        auto transfer = client.Send(HttpRequest::Get(c.url));
        ASSERT_TRUE(Drive(client, *transfer)) << c.url;
        EXPECT_TRUE(transfer->networkError()) << c.url;
        EXPECT_FALSE(transfer->httpError()) << c.url;
        // Holds for the chunked body too, although a part of it had already arrived.
        EXPECT_TRUE(transfer->text().empty()) << c.url;
        EXPECT_NE(transfer->error().find(c.reason), std::string::npos) << c.url << ": " << transfer->error();
    }
    // Failed transfers must leave the client as well, or the count would grow with each of them.
    EXPECT_EQ(quickClient.activeCount(), 0u);
    EXPECT_EQ(patientClient.activeCount(), 0u);
}

// File URLs reach the asset package's folders only; the rest of the disk is a failed transfer.
TEST(HttpClient, ReadsFileUrlsOfThePackageOnly) {
    TempPackage package;
    const std::string content("\x89PNG\0\x01\x02 picture", 15);
    const auto picture = package.Write("StreamingAssets/Images/picture.bytes", content);
    package.Write("StreamingAssets/Images/big.bytes", std::string(2000, 'x'));
    package.Link("StreamingAssets/Images/leak.bytes", package.secret());
    HttpSettings settings;
    settings.maxBodyBytes = 1000;
    HttpClient client(settings);
    auto transfer = client.Send(HttpRequest::Get(TempPackage::Url(picture)));
    ASSERT_TRUE(Drive(client, *transfer));
    EXPECT_TRUE(transfer->succeeded()) << transfer->error();
    EXPECT_EQ(std::string(transfer->text()), content);

    // Images lies two levels below the root, so three ".." steps reach the folder that holds both
    // the root and outside. %2e is an escaped dot, so the escaped URL names the same path.
    // leak.bytes has a harmless path but links to the secret file.
    const std::string images = TempPackage::Url(package.root() / "StreamingAssets/Images");
    const struct {
        std::string url;
        const char* reason;
    } refused[] = {
        {TempPackage::Url(package.secret()), "outside"},
        {images + "/../../../outside/secret.txt", "outside"},
        {images + "/%2e%2e/%2e%2e/%2e%2e/outside/secret.txt", "outside"},
        {images + "/leak.bytes", "outside"},
        {images + "/none.json", "not found"},
        {images + "/big.bytes", "larger than 1000"},
    };
    for (const auto& c : refused) {
        testing_support::LogCapture log;
        auto failed = client.Send(HttpRequest::Get(c.url));
        ASSERT_TRUE(Drive(client, *failed)) << c.url;
        EXPECT_TRUE(failed->networkError()) << c.url;
        EXPECT_TRUE(failed->text().empty()) << c.url;
        EXPECT_NE(failed->error().find(c.reason), std::string::npos) << c.url << ": " << failed->error();
        EXPECT_EQ(log.Warnings().size(), 1u) << c.url;
    }
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClient, StepReturnsWhileTheServerIsStillThinking) {
    LocalHttpServer local;
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    std::atomic<int> arrived{0};
    local.server().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        std::unique_lock lock(mutex);
        // The wait releases the mutex, so the test can set go meanwhile. After 5 seconds the
        // handler answers anyway, which keeps a failing test from blocking the server.
        const bool wasReleased = released.wait_for(lock, std::chrono::seconds(5), [&] { return go; });
        res.set_content(wasReleased ? "released" : "gave up", "text/plain");
    });
    local.Start();
    HttpClient client;
    auto transfer = client.Send(HttpRequest::Get(local.baseUrl() + "/held"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (arrived == 0 && std::chrono::steady_clock::now() < deadline) {
        client.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(arrived, 1);
    // The handler is waiting by now, so the transfer cannot finish. A Step that waited for the
    // answer would sit here until the handler gave up, and isDone would then be true.
    for (int frame = 0; frame < 10; ++frame) client.Step();
    EXPECT_FALSE(transfer->isDone());
    {
        // Set under the mutex, so the change cannot fall between the handler's check of go and its
        // wait, where the notification would be lost.
        std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
    ASSERT_TRUE(Drive(client, *transfer));
    EXPECT_EQ(transfer->text(), "released");
}

TEST(HttpClient, RunsManyTransfersSideBySide) {
    LocalHttpServer local;
    local.server().Get(R"(/item/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("item " + req.matches[1].str(), "text/plain");
    });
    local.Start();
    HttpClient client;
    std::vector<std::shared_ptr<const HttpTransfer>> transfers;
    for (int i = 0; i < 20; ++i) transfers.push_back(client.Send(HttpRequest::Get(local.baseUrl() + "/item/" + std::to_string(i))));
    // Counted before any Step, so a transfer is active from Send on.
    EXPECT_EQ(client.activeCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        // Step serves the whole client, so driving one transfer moves the others too, and later
        // rounds may find theirs done. The text shows that no answers were swapped.
        ASSERT_TRUE(Drive(client, *transfers[i]));
        EXPECT_EQ(transfers[i]->text(), "item " + std::to_string(i));
    }
}

}  // namespace
