/*
 * Maps the SDK's settings to keys in PlayerPrefs and supplies the values used before anything else
 * has been stored. Most setters go through SetFlushed, which skips unchanged values and otherwise
 * writes and calls Flush. Flush saves at once, or only marks a save as pending while a SaveBatch
 * lives; the last batch to end then does the saving. The batch counter and the pending mark are
 * shared by all threads under one mutex.
 */
#include "sdk/ads/store/dbLocal.h"

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/common/SdkClock.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace tavik::ads::sdk {

using engine::PlayerPrefs;

// These texts are stored and returned as they are; nothing in this class parses them.
const char* const dbLocal::DEFAULT_RULES_BANNER =
    R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":50,"P":2},{"U":0,"A":3,"L":2,"V":0,"S":40,"P":1},{"U":0,"A":3,"L":3,"V":0,"S":30,"P":0}]})";
const char* const dbLocal::DEFAULT_RULES_INTERSTITIAL =
    R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2},{"U":0,"A":3,"L":2,"V":0,"S":3,"P":1},{"U":0,"A":3,"L":3,"V":0,"S":3,"P":0}]})";
const char* const dbLocal::DEFAULT_RULES_REWARD =
    R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2},{"U":0,"A":3,"L":2,"V":0,"S":30,"P":1},{"U":0,"A":3,"L":3,"V":0,"S":30,"P":0}]})";
const char* const dbLocal::DEFAULT_RULES_GAME_TOP = R"({"A":3})";

void dbLocal::Create() {
    if (mc_this == nullptr) mc_this.reset(new dbLocal());
}

dbLocal::dbLocal() {
    if (!PlayerPrefs::HasKey(mk_version)) WriteDefaults();
}

// One save, and the marker in it: a first start cut short leaves no marker, so the next start writes
// the defaults again.
void dbLocal::WriteDefaults() {
    // Must come before the setters: each of them calls Flush, which would otherwise save
    // separately and could put a half-written set of defaults on disk.
    const SaveBatch batch;
    Set_installRefferer("");
    Set_sessionPeriod(13);
    Set_videoVolume(21);
    SetScenarioRules(EAdUnitType::E::_BANNER, DEFAULT_RULES_BANNER);
    SetScenarioRules(EAdUnitType::E::_INTERSTITIAL, DEFAULT_RULES_INTERSTITIAL);
    SetScenarioRules(EAdUnitType::E::_REWARD, DEFAULT_RULES_REWARD);
    SetScenarioRules(EAdUnitType::E::_GAME_TOP, DEFAULT_RULES_GAME_TOP);
    // The negative maximum means no daily limit.
    SetRewardData(-1, 55, 0);
    // Only the key's presence counts; the constructor never reads the 0.
    PlayerPrefs::SetInt(mk_version, 0);
    // SetInt above does not ask for a save itself. Inside the batch this only marks one as
    // pending, and the batch's destructor carries it out.
    Flush();
}

namespace {
// Guards s_batchDepth and s_flushPending: the ad plugin's thread sets values (the video volume) while the
// main loop may hold a batch.
std::mutex s_batchMutex;
}  // namespace

dbLocal::SaveBatch::SaveBatch() {
    const std::lock_guard lock(s_batchMutex);
    ++s_batchDepth;
}

dbLocal::SaveBatch::~SaveBatch() {
    {
        const std::lock_guard lock(s_batchMutex);
        // With two batches open, the first to end brings the depth from 2 to 1 and leaves the save
        // to the other. The last one saves only if a Flush was asked for meanwhile.
        if (--s_batchDepth > 0 || !s_flushPending) return;
        s_flushPending = false;
    }
    // Outside the lock, so a thread that sets a value meanwhile does not wait for the disk on this
    // mutex.
    PlayerPrefs::Save();
}

void dbLocal::Flush() {
    {
        const std::lock_guard lock(s_batchMutex);
        if (s_batchDepth > 0) {
            s_flushPending = true;
            return;
        }
    }
    PlayerPrefs::Save();
}

bool dbLocal::IsStored(const char* key, const std::string& value) {
    // The key must exist as well: the fallback read for a missing key could equal the new value,
    // and that value would then never be written.
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) == value;
}

bool dbLocal::IsStored(const char* key, int value) { return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key) == value; }

// A flush waits for the disk; a value that is already stored needs neither the write nor the flush.
void dbLocal::SetFlushed(const char* key, const std::string& value) {
    if (IsStored(key, value)) return;
    PlayerPrefs::SetString(key, value);
    Flush();
}

void dbLocal::SetFlushed(const char* key, int value) {
    if (IsStored(key, value)) return;
    PlayerPrefs::SetInt(key, value);
    Flush();
}

bool dbLocal::_firstStart() {
    // The key's presence is the answer, so it is written before returning true and later calls
    // return false.
    if (PlayerPrefs::HasKey(mk_isFirstStart)) return false;
    PlayerPrefs::SetInt(mk_isFirstStart, 0);
    Flush();
    return true;
}

std::string dbLocal::_installRefferer() const { return PlayerPrefs::GetString(mk_installRefferer, ""); }
void dbLocal::Set_installRefferer(const std::string& value) { PlayerPrefs::SetString(mk_installRefferer, value); }

std::string dbLocal::_clientID() const { return PlayerPrefs::GetString(mk_clientID, ""); }
void dbLocal::Set_clientID(const std::string& value) { PlayerPrefs::SetString(mk_clientID, value); }

int dbLocal::_sessionPeriod() const { return PlayerPrefs::GetInt(mk_sessionPeriod, 10); }
// Values below 10 are raised to 10, the same number the getter falls back to: 7 is stored as 10,
// 13 stays 13. The comparison in SetFlushed sees the raised value.
void dbLocal::Set_sessionPeriod(int value) { SetFlushed(mk_sessionPeriod, value <= 10 ? 10 : value); }

int dbLocal::_videoVolume() const { return PlayerPrefs::GetInt(mk_videoVolume, 21); }
void dbLocal::Set_videoVolume(int value) { SetFlushed(mk_videoVolume, value); }

std::string dbLocal::_domenUrlClick() const { return PlayerPrefs::GetString(mk_domenUrlClick, ""); }
void dbLocal::Set_domenUrlClick(const std::string& value) { SetFlushed(mk_domenUrlClick, value); }
std::string dbLocal::_domenUrlImage() const { return PlayerPrefs::GetString(mk_domenUrlImage, ""); }
void dbLocal::Set_domenUrlImage(const std::string& value) { SetFlushed(mk_domenUrlImage, value); }
std::string dbLocal::_domenUrlVideo() const { return PlayerPrefs::GetString(mk_domenUrlVideo, ""); }
void dbLocal::Set_domenUrlVideo(const std::string& value) { SetFlushed(mk_domenUrlVideo, value); }

std::string dbLocal::GetScenarioRules(EAdUnitType::E type) const {
    return PlayerPrefs::GetString(mk_scenarioRules + EAdUnitType::GetString(type), "");
}

void dbLocal::SetScenarioRules(EAdUnitType::E type, const std::string& rules) {
    // An empty text leaves the rules already stored in force.
    if (rules.empty()) return;
    // The joined key is a temporary that lives until the end of this statement, so its c_str() is
    // valid for the whole call.
    SetFlushed((mk_scenarioRules + EAdUnitType::GetString(type)).c_str(), rules);
}

void dbLocal::SetRewardData(int countPerDayMax, int rewardCountShowing24, int rewardNextShowAvailable) {
    // One difference is enough to write all three; the single Flush after them keeps it to one
    // save.
    if (IsStored(mk_rewardCountPerDayMax, countPerDayMax) && IsStored(mk_rewardCountShowing24, rewardCountShowing24) &&
        IsStored(mk_rewardNextShowAvailable, rewardNextShowAvailable))
        return;
    PlayerPrefs::SetInt(mk_rewardCountPerDayMax, countPerDayMax);
    PlayerPrefs::SetInt(mk_rewardCountShowing24, rewardCountShowing24);
    PlayerPrefs::SetInt(mk_rewardNextShowAvailable, rewardNextShowAvailable);
    Flush();
}

bool dbLocal::_isRewardAvailable() const {
    // Absent, the daily limit reads -1 here (no limit): a store without reward data never holds rewards back.
    const int perDayMax = PlayerPrefs::GetInt(mk_rewardCountPerDayMax, -1);
    if (perDayMax < 0) return true;
    return PlayerPrefs::GetInt(mk_rewardCountShowing24, 0) < perDayMax && _isRewardTimeOk() >= 0;
}

// Seconds from now to the stored time: with 1000 stored, the result is 60 at 940 and -60 at 1060.
// A missing time counts as 0 and so lies far in the past.
int dbLocal::_isRewardTimeOk() const {
    // The stored time comes from the server: the difference is taken wide and kept inside an int.
    const std::int64_t left =
        std::int64_t{PlayerPrefs::GetInt(mk_rewardNextShowAvailable, 0)} - SdkClock::GetUnixTimeStamp();
    return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

}  // namespace tavik::ads::sdk
