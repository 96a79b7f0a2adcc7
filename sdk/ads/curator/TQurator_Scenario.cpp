/*
 * Reads the queues, rules and blocks of a document from the outside in, and writes a block back as
 * JSON text. ReadQueue also serves alone, for a document that is a single queue.
 */
#include "sdk/ads/curator/TQurator_Scenario.h"

#include "sdk/ads/common/JsonRead.h"

namespace tavik::ads::sdk {

using nlohmann::json;

namespace {

// An invalid UTF-8 byte would make dump throw with its default handler; replace puts U+FFFD in its
// place.
std::string Quoted(const std::string& text) { return json(text).dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

// Joined by hand to keep this order: a default nlohmann json object would sort its keys and begin
// with C.
std::string TQurator_Scenario::TBlock::ToJson() const {
    return "{\"Y\":" + Quoted(Y) + ",\"C\":" + Quoted(C) + ",\"S\":" + Quoted(S) + ",\"I\":" + Quoted(I) +
           ",\"V\":" + Quoted(V) + ",\"T\":" + Quoted(T) + ",\"D\":" + Quoted(D) + "}";
}

TQurator_Scenario TQurator_Scenario::Read(const json& object) {
    TQurator_Scenario scenario;
    if (const json* queues = JsonRead::List(object, "Q")) {
        scenario.Q.reserve(queues->size());
        for (const json& queue : *queues) scenario.Q.push_back(ReadQueue(queue));
    }
    return scenario;
}

TQurator_Scenario::TQueue TQurator_Scenario::ReadQueue(const json& object) {
    TQueue queue;
    queue.A = JsonRead::Int(object, "A");
    if (const json* rules = JsonRead::List(object, "R")) {
        // A list that is present but empty still sets R; only a missing one leaves it absent.
        queue.R.emplace();
        queue.R->reserve(rules->size());
        for (const json& rule : *rules) queue.R->push_back(ReadRule(rule));
    }
    return queue;
}

TQurator_Scenario::TRules TQurator_Scenario::ReadRule(const json& object) {
    TRules rule;
    rule.U = JsonRead::Int(object, "U");
    rule.A = JsonRead::Int(object, "A");
    rule.L = JsonRead::Int(object, "L");
    rule.V = JsonRead::Int(object, "V");
    rule.S = JsonRead::Int(object, "S");
    rule.P = JsonRead::Int(object, "P");
    if (const json* blocks = JsonRead::List(object, "B"))
        for (const json& block : *blocks) rule.B.push_back(ReadBlock(block));
    rule.T = JsonRead::Text(object, "T");
    rule.I = JsonRead::Text(object, "I");
    rule.R = JsonRead::Int(object, "R");
    rule.C = JsonRead::Text(object, "C");
    return rule;
}

TQurator_Scenario::TBlock TQurator_Scenario::ReadBlock(const json& object) {
    // Positional: the values must follow the order in which TBlock declares its fields, and as all
    // are strings a swap would still compile.
    return {JsonRead::Text(object, "Y"), JsonRead::Text(object, "C"), JsonRead::Text(object, "S"),
            JsonRead::Text(object, "I"), JsonRead::Text(object, "V"), JsonRead::Text(object, "T"),
            JsonRead::Text(object, "D")};
}

}  // namespace tavik::ads::sdk
