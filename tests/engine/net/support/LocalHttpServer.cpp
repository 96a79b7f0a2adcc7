#include "tests/engine/net/support/LocalHttpServer.h"

#include <chrono>
#include <stdexcept>

namespace testing_support {

LocalHttpServer::LocalHttpServer(std::unique_ptr<httplib::Server> server) : m_server(std::move(server)) {}

void LocalHttpServer::Start() {
    // Bound and listening before the thread starts, so early connections wait in the backlog.
    // One request per connection: an idle keep-alive connection would hold one of the server's few worker
    // threads, and a client with many connections open would then wait for nothing.
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("test server could not bind 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    for (int i = 0; i < 2000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

std::string LocalHttpServer::baseUrl(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(m_port);
}

}  // namespace testing_support
