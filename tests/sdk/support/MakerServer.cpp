/*
 * Runs a local HTTP server that stands in for the SDK's back ends. Each routed request goes to
 * Handle, which takes the next scripted mode for its path, records and counts the request, checks
 * its query, and then lets Answer turn the mode and the stored document into a response. Handlers
 * run on the server's side while a test calls the public methods, so documents, scripts, records
 * and counts are shared under one mutex. The helpers that look up a mode or a document take no
 * lock themselves and rely on the caller holding it.
 */
#include "tests/sdk/support/MakerServer.h"

#include "engine/net/Gzip.h"

#include <chrono>

namespace testing_support {

std::vector<std::string> MakerServer::Received::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

// An absent field and a field sent with an empty value both give "", so HasField is needed to tell
// them apart.
std::string MakerServer::Received::Field(const std::string& name) const {
    for (const auto& field : fields)
        if (field.first == name) return field.second;
    return "";
}

bool MakerServer::Received::HasField(const std::string& name) const {
    for (const auto& field : fields)
        if (field.first == name) return true;
    return false;
}

MakerServer::MakerServer(std::string accountId, std::string token)
    : m_accountId(std::move(accountId)), m_token(std::move(token)) {
    m_documents = {
        {"/api/init", R"({"G":{"SessionPeriod":13,"TopShowTime":3},"Q":[]})"},
        {"/api/gs", R"({"Q":[]})"},
        {"/api/ETRateApp", R"({"N":0,"Q":5,"R":4})"},
        {"/api/ETReward", R"({"I":false,"D":3,"S":0,"N":0})"},
    };
    // POST routes take a content reader, so the body is still unread when Handle starts and the
    // form parts can be collected in the order they arrive.
    auto withForm = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        Handle(req, res, &read);
    };
    m_local.server().Post(R"(/api/\w+)", withForm);
    m_local.server().Post("/report", withForm);
    // The mirror is a GET without a body, hence the null reader, which makes Handle skip the form
    // parsing.
    m_local.server().Get(R"(/stat/init/[ahi]/.+)",
                         [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res, nullptr); });
    // Starts only after the documents and routes are in place, because a request may be handled as
    // soon as the server listens.
    m_local.Start();
}

// Sets the flag under the mutex and wakes the waiters, so a Slow answer ends at once and does not
// hold up the server's own shutdown, which follows when m_local is destroyed.
MakerServer::~MakerServer() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
}

// The port was free a moment ago and is released when the local server goes out of scope at the
// return, so the URL names a port that no longer has a listener.
std::string MakerServer::RefusingBaseUrl() {
    LocalHttpServer closed;  // bound, then closed again
    closed.Start();
    const int port = closed.port();
    return "http://127.0.0.1:" + std::to_string(port);
}

void MakerServer::SetDocument(const std::string& path, std::string document) {
    std::lock_guard lock(m_mutex);
    m_documents[path] = std::move(document);
}

// Appends to what is still queued for the path: scripting Status500 and then Slow in two calls
// gives the same order as one call with both.
void MakerServer::Script(const std::string& path, std::vector<Mode> modes) {
    std::lock_guard lock(m_mutex);
    auto& script = m_scripts[path];
    script.insert(script.end(), modes.begin(), modes.end());
}

bool MakerServer::IsGzipPath(const std::string& path) {
    return path == "/api/init" || path == "/api/gs" || path.rfind("/stat/init/", 0) == 0;
}

// Consumes one scripted mode per request and falls back to Ok once the queue is empty. The caller
// must hold m_mutex, since this changes the queue.
MakerServer::Mode MakerServer::NextMode(const std::string& path) {
    auto found = m_scripts.find(path);
    if (found == m_scripts.end() || found->second.empty()) return Mode::Ok;
    const Mode mode = found->second.front();
    found->second.pop_front();
    return mode;
}

// Looks for an exact path first. A mirror path without a document of its own shares the one of
// /api/init, so replacing that document changes both; other unknown paths get "OK". The caller
// must hold m_mutex.
std::string MakerServer::DocumentFor(const std::string& path) const {
    const auto found = m_documents.find(path);
    if (found != m_documents.end()) return found->second;
    if (path.rfind("/stat/init/", 0) == 0) {
        const auto init = m_documents.find("/api/init");
        return init == m_documents.end() ? "" : init->second;
    }
    return "OK";
}

void MakerServer::Handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* read) {
    Received received;
    received.path = req.path;
    received.hasQuery = !req.params.empty();
    // Exactly two parameters are accepted, so an extra or repeated one fails the check even when
    // the id and token are right.
    received.authOk = req.params.size() == 2 && req.get_param_value("id") == m_accountId &&
                      req.get_param_value("token") == m_token;
    received.acceptEncoding = req.get_header_value("Accept-Encoding");
    if (read != nullptr && req.is_multipart_form_data()) {
        auto& fields = received.fields;
        (*read)([&](const httplib::MultipartFormData& part) { fields.emplace_back(part.name, ""); return true; },
                [&](const char* data, size_t size) { fields.back().second.append(data, size); return true; });
    }
    const bool isMirror = req.path.rfind("/stat/init/", 0) == 0;
    Mode mode;
    {
        // Mode, count and record change under one lock, so concurrent requests cannot take the
        // same scripted mode. This happens before the query check, so a refused request also uses
        // up a mode and is counted.
        std::lock_guard lock(m_mutex);
        mode = NextMode(req.path);
        received.answeredWith = mode;
        ++m_counts[req.path];
        if (m_keepRequests) m_received.push_back(received);
    }
    m_changed.notify_all();
    // The rules are opposite: the mirror refuses a request that carries any query, while the other
    // paths refuse one without the exact id and token.
    if (isMirror ? received.hasQuery : !received.authOk) {
        res.status = 403;
        return;
    }
    Answer(req.path, mode, res);
}

void MakerServer::Answer(const std::string& path, Mode mode, httplib::Response& res) {
    // A type httplib leaves alone: for text types it would gzip the answer itself when asked to.
    static constexpr const char* kType = "application/octet-stream";
    std::string document;
    {
        std::lock_guard lock(m_mutex);
        document = DocumentFor(path);
    }
    const bool gzip = IsGzipPath(path);
    const std::string body = gzip ? engine::Gzip::Compress(document) : document;
    switch (mode) {
        case Mode::Ok: res.set_content(body, kType); return;
        case Mode::Status500: res.status = 500; res.set_content("server error", kType); return;
        case Mode::Slow: {
            std::unique_lock lock(m_mutex);
            // Waiting releases the mutex, so other requests and the test go on meanwhile. Each
            // recorded request also notifies this condition, but the predicate sends the waiter
            // back to sleep unless the server is closing.
            m_changed.wait_for(lock, std::chrono::duration<double>(m_slowSeconds), [&] { return m_closing; });
            res.set_content(body, kType);
            return;
        }
        case Mode::NotGzip: res.set_content(document, kType); return;
        // Keeps the first half of the bytes. On a path that is not compressed this simply halves
        // the plain text, so "OK" becomes "O".
        case Mode::TruncatedGzip: res.set_content(body.substr(0, body.size() / 2), kType); return;
        // The text stops inside an array but is compressed whole on gzip paths, so unpacking
        // succeeds and only the JSON parsing fails.
        case Mode::InvalidJson: {
            const std::string broken = "{\"G\":{\"SessionPeriod\":13},\"Q\":[{\"A\":0,";
            res.set_content(gzip ? engine::Gzip::Compress(broken) : broken, kType);
            return;
        }
        // Sends 9 * 1024 * 1024 = 9,437,184 bytes, uncompressed on every path.
        case Mode::HugeBody: res.set_content(std::string(9u * 1024u * 1024u, 'z'), kType); return;
    }
}

std::vector<MakerServer::Received> MakerServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<MakerServer::Received> MakerServer::Requests(const std::string& path) const {
    std::vector<Received> found;
    // Filters the copy made by the other overload, which has already released the mutex; locking
    // here around that call would deadlock.
    for (auto& received : Requests())
        if (received.path == path) found.push_back(received);
    return found;
}

int MakerServer::Count(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(path);
    return found == m_counts.end() ? 0 : found->second;
}

void MakerServer::SetKeepRequests(bool keep) {
    std::lock_guard lock(m_mutex);
    m_keepRequests = keep;
}

}  // namespace testing_support
