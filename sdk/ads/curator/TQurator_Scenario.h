#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tavik::ads::sdk {

// The scenario part of the curator's documents: one queue of rules per ad type.
class TQurator_Scenario {
public:
    // A cross-promotion block; the SDK hands it on without reading it.
    struct TBlock {
        std::string Y, C, S, I, V, T, D;
        // The seven fields in this order, as one JSON object.
        std::string ToJson() const;
    };

    struct TRules {
        int U = 0;
        int A = 0;
        int L = 0;
        int V = 0;
        int S = 0;
        int P = 0;
        std::vector<TBlock> B;
        std::string T;
        std::string I;
        int R = 0;
        std::string C;
    };

    struct TQueue {
        int A = 0;
        std::optional<std::vector<TRules>> R;  // absent: the queue makes no rules
    };

    std::vector<TQueue> Q;

    // Throws JsonRead::Error when a field has the wrong kind.
    static TQurator_Scenario Read(const nlohmann::json& object);
    static TQueue ReadQueue(const nlohmann::json& object);

private:
    static TRules ReadRule(const nlohmann::json& object);
    static TBlock ReadBlock(const nlohmann::json& object);
};

}  // namespace tavik::ads::sdk
