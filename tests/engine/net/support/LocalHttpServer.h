#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace testing_support {

// A cpp-httplib server on 127.0.0.1 and a port the system picks. Register the handlers on server(), then
// Start(): it listens on its own thread until destruction.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return *m_server; }
    void Start();
    int port() const { return m_port; }
    // "http://127.0.0.1:PORT" (or https for a TLS server), without a trailing slash.
    std::string baseUrl(const std::string& scheme = "http") const;

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = -1;
    std::thread m_thread;
};

}  // namespace testing_support
