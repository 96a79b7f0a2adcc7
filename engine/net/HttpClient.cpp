/*
 * Runs HTTP transfers side by side on one curl multi handle, without threads of its own. Send
 * builds an Active, keeps it in m_active under its curl handle, and gives the caller a shared
 * HttpTransfer to poll. Step lets curl work, which delivers body bytes to OnBody, and then passes
 * the completed handles to Finish. Finish records the outcome and releases the curl resources,
 * while the HttpTransfer lives on as long as the caller holds it. Network progress depends on Step
 * being called repeatedly.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/internal/PackageFiles.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

// Everything one transfer needs while it runs. Curl keeps a raw pointer to it for OnBody, so it
// lives on the heap, where its address survives moves of the owning pointer and rehashing of the
// map.
struct HttpClient::Active {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();

    ~Active() {
        // These three calls accept null, so a request that failed halfway through its setup is
        // released the same way.
        curl_mime_free(mime);
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0); }

void GlobalInit() {
    // curl_global_init must run before other curl use, and once is enough however many clients are
    // created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings) : m_settings(settings) {
    GlobalInit();
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle first, then clear() destroys them, and the multi handle goes
    // last.
    for (auto& [easy, active] : m_active) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), easy);
    m_active.clear();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

std::shared_ptr<const HttpTransfer> HttpClient::Send(const HttpRequest& request) {
    if (PackageFiles::IsFileUrl(request.url)) return ReadPackageFile(request.url);
    auto active = std::make_unique<Active>();
    active->maxBodyBytes = m_settings.maxBodyBytes;
    active->easy = curl_easy_init();
    std::shared_ptr<const HttpTransfer> transfer = active->transfer;
    // A failed setup still returns a transfer, already done and marked as a network error, so
    // callers handle it like any other failure.
    if (active->easy == nullptr || !Configure(*active, request)) {
        active->transfer->m_done = true;
        active->transfer->m_networkError = true;
        active->transfer->m_error = "request could not be set up";
        // Only the part before the query: a query may carry credentials.
        Log::Warning("http: {} could not be set up", request.url.substr(0, request.url.find('?')));
        return transfer;
    }
    curl_multi_add_handle(static_cast<CURLM*>(m_multi), active->easy);
    // Curl reports completion by this same handle, which is how Finish finds the entry again.
    void* key = active->easy;
    m_active.emplace(key, std::move(active));
    return transfer;
}

// Read here rather than by curl, which would open any file on the disk; the transfer is done at once.
std::shared_ptr<const HttpTransfer> HttpClient::ReadPackageFile(const std::string& url) const {
    auto transfer = std::make_shared<HttpTransfer>();
    PackageFiles::Read read = PackageFiles::ReadUrl(url, m_settings.maxBodyBytes);
    // Empty error text means success; it has to be tested before the next line moves the string
    // away.
    transfer->m_networkError = !read.error.empty();
    transfer->m_error = std::move(read.error);
    transfer->m_body = std::move(read.bytes);
    transfer->m_done = true;
    return transfer;
}

bool HttpClient::Configure(Active& active, const HttpRequest& request) {
    CURL* easy = active.easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // A redirect may move between servers but never from the network onto the local disk.
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(m_settings.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(m_settings.totalTimeoutSeconds));
    // Stops early when the server announces too large a size; OnBody catches bodies whose length
    // was not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_settings.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);

    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way to send a header whose value is empty; "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        active.headers = curl_slist_append(active.headers, line.c_str());
    }
    // curl adds "Expect: 100-continue" to larger posts, which costs a round trip per request.
    active.headers = curl_slist_append(active.headers, "Expect:");
    // Curl does not copy this list, so it stays in Active until the transfer is over.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active.headers);

    if (request.method == HttpRequest::Method::Post) {
        active.mime = curl_mime_init(easy);
        for (const auto& [name, value] : request.formFields) {
            curl_mimepart* part = curl_mime_addpart(active.mime);
            ok = ok && curl_mime_name(part, name.c_str()) == CURLE_OK;
            // Name and data are copied by curl, so the request need not outlive Send. Passing the
            // size lets a value contain zero bytes.
            ok = ok && curl_mime_data(part, value.data(), value.size()) == CURLE_OK;
        }
        ok = ok && curl_easy_setopt(easy, CURLOPT_MIMEPOST, active.mime) == CURLE_OK;
    }
    return ok;
}

std::size_t HttpClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    const std::size_t length = size * count;
    auto& body = active.transfer->m_body;
    // The chunk is refused whole: with a limit of 100 and 90 bytes stored, a chunk of 20 ends the
    // transfer, while one of 10 still fits.
    if (body.size() + length > active.maxBodyBytes) {
        active.bodyTooLarge = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    body.insert(body.end(), data, data + length);
    return length;
}

void HttpClient::Step() {
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Both values are copied into the call, because the message is no longer valid once Finish
        // removes the handle.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void HttpClient::Finish(void* easy, int curlCode) {
    auto found = m_active.find(easy);
    if (found == m_active.end()) return;
    // Ownership leaves the map before the erase, which keeps the curl handle alive until the
    // function returns, after its removal from the multi handle and the last query.
    std::unique_ptr<Active> active = std::move(found->second);
    m_active.erase(found);
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), active->easy);

    HttpTransfer& transfer = *active->transfer;
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        curl_easy_getinfo(active->easy, CURLINFO_RESPONSE_CODE, &transfer.m_responseCode);
        // A 404 sets m_httpError and keeps the body, since the exchange itself worked;
        // m_networkError is for transfers that failed.
        transfer.m_httpError = transfer.m_responseCode >= 400;
        if (transfer.m_httpError) transfer.m_error = "HTTP status " + std::to_string(transfer.m_responseCode);
    } else {
        transfer.m_networkError = true;
        // A stop by OnBody reaches this point as a plain write error, so the flag is needed to
        // give the real reason.
        const bool tooLarge = active->bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED;
        transfer.m_error = tooLarge ? "body larger than " + std::to_string(active->maxBodyBytes) + " bytes"
                                    : curl_easy_strerror(code);
        // A partial body is discarded, so it cannot be taken for a full answer.
        transfer.m_body.clear();
        transfer.m_body.shrink_to_fit();
    }
    transfer.m_done = true;
}

}  // namespace engine
