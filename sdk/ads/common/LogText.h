#pragma once

#include <string>
#include <string_view>

namespace tavik::ads::sdk {

// Outside text (a server's answer) made fit for one log line: control characters escaped, length capped.
class LogText {
public:
    static constexpr std::size_t kMaxLength = 300;
    static std::string Clip(std::string_view text);
};

}  // namespace tavik::ads::sdk
