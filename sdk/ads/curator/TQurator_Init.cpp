/*
 * Reads the settings part of the init document and applies it. Read builds the whole value first,
 * so a field of the wrong kind throws before Apply has changed anything; Apply then passes the
 * values to the local store, the rate record and the game-top scenario's static show time.
 */
#include "sdk/ads/curator/TQurator_Init.h"

#include "sdk/ads/common/JsonRead.h"
#include "sdk/ads/scenarios/ScenarioGameTop.h"
#include "sdk/ads/store/dbLocal.h"

#include <nlohmann/json.hpp>

namespace tavik::ads::sdk {

using nlohmann::json;

namespace {

const json& EmptyObject() {
    // Static, so the reference that ObjectOrEmpty returns stays valid.
    static const json empty = json::object();
    return empty;
}

const json& ObjectOrEmpty(const json& object, const char* key) {
    const json* found = JsonRead::Object(object, key);
    return found != nullptr ? *found : EmptyObject();
}

}  // namespace

TQurator_Init TQurator_Init::Read(const json& object) {
    TQurator_Init init;
    init.G = ReadGlobal(ObjectOrEmpty(object, "G"));
    init.R = TQurator_Reward::Read(ObjectOrEmpty(object, "R"));
    if (const json* rate = JsonRead::Object(object, "A")) init.A = TRate::Read(*rate);
    init.E = JsonRead::Text(object, "E");
    return init;
}

TQurator_Init::TGlobalSetting TQurator_Init::ReadGlobal(const json& object) {
    TGlobalSetting global;
    global.P = JsonRead::Text(object, "P");
    global.RD = JsonRead::Text(object, "RD");
    global.V = JsonRead::Text(object, "V");
    global.SessionPeriod = JsonRead::Int(object, "SessionPeriod");
    global.TopShowTime = JsonRead::Int(object, "TopShowTime");
    return global;
}

void TQurator_Init::Apply() const {
    if (!E.empty()) return;
    R.Apply();
    ApplyGlobal();
    if (A) A->Apply();
}

void TQurator_Init::ApplyGlobal() const {
    if (dbLocal* store = dbLocal::_get()) {
        // An empty domain leaves the stored one in place, while the session period is written
        // whatever its value.
        if (!G.P.empty()) store->Set_domenUrlImage(G.P);
        if (!G.RD.empty()) store->Set_domenUrlClick(G.RD);
        if (!G.V.empty()) store->Set_domenUrlVideo(G.V);
        store->Set_sessionPeriod(G.SessionPeriod);
    }
    // Outside the store check, as it is a static of the scenario and needs no store.
    ScenarioGameTop::m_showTime = G.TopShowTime;
}

}  // namespace tavik::ads::sdk
