#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// What to send. A POST with form fields goes out as multipart/form-data, the fields in list order; a name
// may appear more than once. An empty header value sends the header with nothing after the colon.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> formFields;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::vector<std::pair<std::string, std::string>> fields);
};

}  // namespace engine
