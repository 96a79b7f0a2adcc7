#pragma once

#include "sdk/ads/store/IdbLocal.h"

#include <string>

namespace tavik::ads::sdk {

// Keeps nothing itself: every accessor reads or writes the preference store at once. Writes the built-in
// defaults, the default rules among them, when the marker key of this store version is absent.
class dbLocal : public IdbLocal {
public:
    static constexpr const char* mk_version = "tavik_dbLocal_6.0.2";
    static constexpr const char* mk_isFirstStart = "mk_isFirstStart";
    static constexpr const char* mk_clientID = "mk_clientID";
    static constexpr const char* mk_sessionPeriod = "mk_sessionPeriod";
    static constexpr const char* mk_videoVolume = "mk_videoVolume";
    static constexpr const char* mk_domenUrlClick = "mk_domenUrlClick";
    static constexpr const char* mk_domenUrlImage = "mk_domenUrlImage";
    static constexpr const char* mk_domenUrlVideo = "mk_domenUrlVideo";
    static constexpr const char* mk_scenarioRules = "mk_scenarioRules_";
    static constexpr const char* mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
    static constexpr const char* mk_rewardCountShowing24 = "mk_rewardCountShowing24";
    static constexpr const char* mk_rewardNextShowAvailable = "mk_rewardNextShowAvailable";
    static constexpr const char* mk_installRefferer = "mk_installRefferer";

    static const char* const DEFAULT_RULES_BANNER;
    static const char* const DEFAULT_RULES_INTERSTITIAL;
    static const char* const DEFAULT_RULES_REWARD;
    static const char* const DEFAULT_RULES_GAME_TOP;

    // Once per process; a second call does nothing.
    static void Create();
    static dbLocal* _get() { return As<dbLocal>(); }

    bool _firstStart() override;
    std::string _installRefferer() const override;
    void Set_installRefferer(const std::string& value) override;
    std::string _clientID() const override;
    void Set_clientID(const std::string& value) override;
    int _sessionPeriod() const override;
    void Set_sessionPeriod(int value) override;
    int _videoVolume() const override;
    void Set_videoVolume(int value) override;
    std::string _domenUrlClick() const override;
    void Set_domenUrlClick(const std::string& value) override;
    std::string _domenUrlImage() const override;
    void Set_domenUrlImage(const std::string& value) override;
    std::string _domenUrlVideo() const override;
    void Set_domenUrlVideo(const std::string& value) override;
    std::string GetScenarioRules(EAdUnitType::E _eAdUnitType) const override;
    void SetScenarioRules(EAdUnitType::E _eAdUnitType, const std::string& _rules);
    void SetRewardData(int _countPerDayMax, int _rewardCountShowing24, int _rewardNextShowAvailable) override;
    bool _isRewardAvailable() const override;
    int _isRewardTimeOk() const override;

    // While one lives, the values changed are written to disk by one save when the last one ends,
    // instead of a save each: a server document changes several at once.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

private:
    dbLocal();
    void WriteDefaults();
    static void SetFlushed(const char* key, const std::string& value);
    static void SetFlushed(const char* key, int value);
    static bool IsStored(const char* key, const std::string& value);
    static bool IsStored(const char* key, int value);
    static void Flush();

    // Guarded by the batch lock in dbLocal.cpp.
    static inline int s_batchDepth = 0;
    static inline bool s_flushPending = false;
};

}  // namespace tavik::ads::sdk
