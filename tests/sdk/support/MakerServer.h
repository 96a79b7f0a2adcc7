#pragma once

#include "tests/engine/net/support/LocalHttpServer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Plays the maker's servers on 127.0.0.1 for the SDK's tests: the curator (/api/init, /api/gs), its
// static mirror (/stat/init/<store>/<account>), the session and event servers (/api/...) and the crash
// report server (/report). It checks the authentication suffix, records every request with its headers
// and ordered form fields, answers the curator and the mirror with gzip documents, and can be scripted to
// fail per path.
class MakerServer {
public:
    enum class Mode { Ok, Status500, Slow, NotGzip, TruncatedGzip, InvalidJson, HugeBody };

    struct Received {
        std::string path;
        bool authOk = false;  // ?id=<account>&token=<token> as configured (the mirror carries none)
        bool hasQuery = false;
        std::string acceptEncoding;
        std::vector<std::pair<std::string, std::string>> fields;
        Mode answeredWith = Mode::Ok;

        std::vector<std::string> FieldNames() const;
        // The value of the first field of that name; "" when absent.
        std::string Field(const std::string& name) const;
        bool HasField(const std::string& name) const;
    };

    MakerServer(std::string accountId, std::string token);
    ~MakerServer();

    std::string baseUrl() const { return m_local.baseUrl(); }
    // A base on which nothing listens: connections are refused.
    static std::string RefusingBaseUrl();

    // The document answered on `path` (the curator's and the mirror's are sent gzip-compressed).
    void SetDocument(const std::string& path, std::string document);
    // How the next requests on `path` are answered, in order; after them, normally.
    void Script(const std::string& path, std::vector<Mode> modes);
    void SetSlowSeconds(double seconds) { m_slowSeconds = seconds; }
    // Off: requests are only counted (long benchmarks would otherwise measure the server's own record).
    void SetKeepRequests(bool keep);

    std::vector<Received> Requests() const;
    std::vector<Received> Requests(const std::string& path) const;
    int Count(const std::string& path) const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader* read);
    Mode NextMode(const std::string& path);
    std::string DocumentFor(const std::string& path) const;
    void Answer(const std::string& path, Mode mode, httplib::Response& response);
    static bool IsGzipPath(const std::string& path);

    std::string m_accountId;
    std::string m_token;
    double m_slowSeconds = 2.0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_closing = false;
    std::map<std::string, std::string> m_documents;
    std::map<std::string, std::deque<Mode>> m_scripts;
    std::vector<Received> m_received;
    std::map<std::string, int> m_counts;
    bool m_keepRequests = true;
    LocalHttpServer m_local;  // last: its thread stops before the state above goes
};

}  // namespace testing_support
