#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/HttpTransfer.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

// HTTP over libcurl's multi interface. Send() only queues; Step() moves every transfer as far as it can
// without waiting and finishes the ones that are done, so the frame loop calls it once per frame and never
// blocks on the network. Supports http, https (certificates verified) and file URLs of the asset
// package's folders (PackageFiles), which are read at once.
class HttpClient {
public:
    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request);
    void Step();
    std::size_t activeCount() const { return m_active.size(); }
    const HttpSettings& settings() const { return m_settings; }

private:
    struct Active;

    std::shared_ptr<const HttpTransfer> ReadPackageFile(const std::string& url) const;
    bool Configure(Active& active, const HttpRequest& request);
    void Finish(void* easy, int curlCode);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);

    HttpSettings m_settings;
    void* m_multi = nullptr;
    std::unordered_map<void*, std::unique_ptr<Active>> m_active;
};

}  // namespace engine
