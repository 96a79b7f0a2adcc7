#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;

// The state of one request as the client fills it in. Callers only read it; it is final once isDone().
class HttpTransfer {
public:
    bool isDone() const { return m_done; }
    // No answer: refused, unreachable, timed out, TLS failure, body over the size limit, a file that is
    // missing or outside the package folders.
    bool networkError() const { return m_networkError; }
    // An answer with a status of 400 or above.
    bool httpError() const { return m_httpError; }
    bool succeeded() const { return m_done && !m_networkError && !m_httpError; }
    long responseCode() const { return m_responseCode; }
    const std::string& error() const { return m_error; }
    const std::vector<std::uint8_t>& bytes() const { return m_body; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(m_body.data()), m_body.size()};
    }

private:
    friend class HttpClient;

    bool m_done = false;
    bool m_networkError = false;
    bool m_httpError = false;
    long m_responseCode = 0;
    std::string m_error;
    std::vector<std::uint8_t> m_body;
};

}  // namespace engine
