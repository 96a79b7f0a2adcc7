/*
 * Packs and unpacks gzip data held in memory. Decompress hands the work to an Inflater, which owns
 * the zlib state and runs a loop that inflates into a fixed chunk, checks the limit, and appends
 * to the output. Compress needs no loop, because it reserves the worst-case size up front.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

namespace engine {

namespace {

// Tests the two gzip magic bytes. The casts matter: where char is signed, 0x8b would be negative
// and never match.
bool StartsMember(std::string_view data) {
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

class Inflater {
public:
    Inflater() { m_ready = inflateInit2(&m_stream, 16 + MAX_WBITS) == Z_OK; }  // 16+: gzip wrapper only
    ~Inflater() {
        // Only a stream that was initialized has zlib memory to release.
        if (m_ready) inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Run(std::string_view data, std::string& out, std::string& error, std::size_t maxOutput) {
        if (!m_ready) return Fail(error, "zlib could not start");
        if (!StartsMember(data)) return Fail(error, "not gzip data");
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        m_stream.avail_in = static_cast<uInt>(data.size());
        char chunk[16384];
        for (;;) {
            m_stream.next_out = reinterpret_cast<Bytef*>(chunk);
            m_stream.avail_out = sizeof chunk;
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR passes this test because it only means that no progress was possible;
            // the end of the loop body decides what it means here.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return Fail(error, m_stream.msg != nullptr ? m_stream.msg : "corrupt gzip data");
            const std::size_t produced = sizeof chunk - m_stream.avail_out;
            // Checked before appending, so out never grows past maxOutput; output of exactly that
            // size is accepted.
            if (out.size() + produced > maxOutput) return Fail(error, "gzip data inflates past the limit");
            out.append(chunk, produced);
            if (status == Z_STREAM_END) {
                const std::string_view rest(reinterpret_cast<const char*>(m_stream.next_in), m_stream.avail_in);
                if (rest.empty()) return true;
                if (!StartsMember(rest)) return Fail(error, "data after the end of the gzip stream");
                // The reset leaves next_in and avail_in alone, so the next member starts where the
                // last one ended and its text is appended to the same output.
                inflateReset(&m_stream);
            } else if (status == Z_BUF_ERROR) {  // fresh output space each round: the input ran out
                return Fail(error, "truncated gzip data");
            }
        }
    }

private:
    static bool Fail(std::string& error, const char* reason) {
        error = reason;
        return false;
    }

    z_stream m_stream{};
    bool m_ready = false;
};

}  // namespace

bool Gzip::Decompress(std::string_view data, std::string& out, std::string& error, std::size_t maxOutput) {
    out.clear();
    Inflater inflater;
    if (inflater.Run(data, out, error, maxOutput)) return true;
    // Text inflated before the error is dropped, so a failed call leaves out empty.
    out.clear();
    return false;
}

std::string Gzip::Compress(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives an upper limit for the compressed size, so a single deflate call with
    // Z_FINISH has room to complete; total_out then trims the unused tail.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace engine
