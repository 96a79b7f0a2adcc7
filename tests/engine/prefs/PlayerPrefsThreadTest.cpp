/*
 * Four threads set, read and save through one open store, which is then closed and reopened so
 * that the last checks read what was kept.
 */
#include "tests/engine/prefs/PrefsTestDir.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using engine::PlayerPrefs;

namespace {

using PlayerPrefsThreadTest = PrefsTest;

std::string ThreadKey(int thread) { return NumberedKey("thread", thread); }

// The ad plugin's thread and the main loop use the store at once: no change is lost, and every read
// sees one whole value.
TEST_F(PlayerPrefsThreadTest, ThreadsShareTheStore) {
    constexpr int kThreads = 4;
    constexpr int kWrites = 300;
    PlayerPrefs::Open(path);
    std::atomic<int> tornReads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &tornReads] {
            const std::string mine(64, static_cast<char>('a' + t));
            for (int i = 0; i < kWrites; ++i) {
                PlayerPrefs::SetInt(ThreadKey(t), i);
                PlayerPrefs::SetString("shared", mine);
                const std::string seen = PlayerPrefs::GetString("shared");
                // A text is 64 copies of one letter, 'a' to 'd', so a mix of two writes shows as a
                // second letter or a wrong length. The length is tested first because front()
                // needs a non-empty string.
                if (seen.size() != mine.size() || seen.find_first_not_of(seen.front()) != std::string::npos)
                    ++tornReads;
                // Saves fall at 0, 25 and so on up to 275, so the final counter, 299, is set after
                // this thread's own last save.
                if (i % 25 == 0) PlayerPrefs::Save();
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(tornReads.load(), 0);
    PlayerPrefs::Close();

    PlayerPrefs::Open(path);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(PlayerPrefs::GetInt(ThreadKey(t)), kWrites - 1) << t;
    EXPECT_EQ(PlayerPrefs::GetString("shared").size(), 64u);
}

}  // namespace
