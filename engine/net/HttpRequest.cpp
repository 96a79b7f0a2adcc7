/*
 * Shorthand constructors for the two methods: they take their arguments by value and move them in,
 * and leave headers empty for the caller to fill.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::vector<std::pair<std::string, std::string>> fields) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.formFields = std::move(fields);
    return request;
}

}  // namespace engine
