/*
 * Sends text through gzip and back, then feeds the decoder damaged, foreign and oversized input.
 * Decompress returns whether it succeeded and replaces the contents of out, so the tests reuse one
 * string. Rejected data must leave out empty and a reason in error.
 */
#include "engine/net/Gzip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace {

std::string Text(std::size_t size) {
    std::string text;
    // The last entry may overshoot size, so the text is cut afterwards, perhaps inside an entry.
    for (std::size_t i = 0; text.size() < size; ++i) text += "{\"A\":" + std::to_string(i % 97) + "},";
    text.resize(size);
    return text;
}

std::string ZlibWrapped(const std::string& text) {
    // compress writes the zlib format, not gzip. size goes in as the room in out and comes back as
    // the bytes written, hence the second resize.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}

TEST(Gzip, InflatesWhatWasCompressedIncludingSeveralMembers) {
    const std::string text = Text(100000);
    std::string out, error;
    ASSERT_TRUE(engine::Gzip::Decompress(engine::Gzip::Compress(text), out, error)) << error;
    EXPECT_EQ(out, text);

    // A gzip stream may hold several members back to back, so decoding must go on past the end of
    // the first.
    const std::string twoMembers = engine::Gzip::Compress("first,") + engine::Gzip::Compress("second");
    ASSERT_TRUE(engine::Gzip::Decompress(twoMembers, out, error)) << error;
    EXPECT_EQ(out, "first,second");

    ASSERT_TRUE(engine::Gzip::Decompress(engine::Gzip::Compress(""), out, error)) << error;
    EXPECT_EQ(out, "");
}

TEST(Gzip, RejectsDataThatIsNotWholeGzip) {
    const std::string good = engine::Gzip::Compress(Text(5000));
    struct Case {
        const char* name;
        std::string data;
        const char* reason;
    };
    // A plain gzip header is 10 bytes, and the trailer is a 4-byte CRC-32 followed by a 4-byte
    // length. Dropping 4 bytes therefore loses the length, and size - 6 lies in the checksum.
    const Case cases[] = {
        {"empty", "", "not gzip"},
        {"plain json", "{\"G\":{}}", "not gzip"},
        {"zlib wrapper instead of gzip", ZlibWrapped(Text(100)), "not gzip"},
        {"header only", good.substr(0, 10), "truncated"},
        {"cut in the middle", good.substr(0, good.size() / 2), "truncated"},
        {"trailer missing", good.substr(0, good.size() - 4), "truncated"},
        {"garbage after the end", good + "xyz", "after the end"},
        {"corrupt body", [&] { std::string bad = good; bad[20] ^= 0x55; bad[21] ^= 0x55; return bad; }(), ""},
        {"corrupt checksum", [&] { std::string bad = good; bad[bad.size() - 6] ^= 0x01; return bad; }(), ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so the check below proves that a failure clears it.
        std::string out = "stale", error;
        EXPECT_FALSE(engine::Gzip::Decompress(c.data, out, error)) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Gzip, StopsAtTheOutputLimit) {
    const std::string bomb = engine::Gzip::Compress(std::string(10 * 1024 * 1024, 'a'));
    std::string out, error;
    EXPECT_FALSE(engine::Gzip::Decompress(bomb, out, error, 1024 * 1024));
    EXPECT_NE(error.find("limit"), std::string::npos);
    // The limit is inclusive: 10 MiB of output fits a limit of exactly 10 MiB.
    EXPECT_TRUE(engine::Gzip::Decompress(bomb, out, error, 10 * 1024 * 1024)) << error;
    EXPECT_EQ(out.size(), 10u * 1024u * 1024u);
}

}  // namespace
