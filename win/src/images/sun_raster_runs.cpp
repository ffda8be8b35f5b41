#include "images/sun_raster_runs.h"

#include "images/byte_order.h"
#include "images/picture_bound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The first four bytes of a Sun raster, read as a big-endian number.
const long kSunRasterSignature = 0x59A66A95L;
// Its header: the signature, width, height, bits a pixel, length of the
// pixels, type, colour map's type and colour map's length, 32 bits each.
const size_t kHeaderBytes = 32, kLengthAt = 16, kTypeAt = 20, kMapLengthAt = 28;
const long kPlain = 1, kRuns = 2;
// In runs, 0x80 then a count less one and a byte make a run of that byte;
// 0x80 then 0 is a byte of 0x80.
const unsigned char kRunMarker = 0x80;

bool DepthOfSunRaster(long bits) { return bits == 1 || bits == 8 || bits == 24 || bits == 32; }

// Decodes the runs of `in` (n bytes) into at most `room` bytes at `out`; the
// count of bytes decoded.
size_t DecodeRuns(const unsigned char* in, size_t n, unsigned char* out, size_t room) {
    size_t i = 0, q = 0;
    while (i < n && q < room) {
        unsigned char byte = in[i++];
        if (byte != kRunMarker) {
            out[q++] = byte;
            continue;
        }
        if (i >= n) break;
        size_t count = in[i++];
        if (count == 0) {
            out[q++] = kRunMarker;
            continue;
        }
        if (i >= n) break;
        size_t run = std::min(count + 1, room - q);
        std::memset(out + q, in[i++], run);
        q += run;
    }
    return q;
}

}  // namespace

Magick::Blob WithSunRowsStoredPlainly(const Magick::Blob& bytes) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.length();
    if (n < kHeaderBytes || Be32(p) != kSunRasterSignature || Be32(p + kTypeAt) != kRuns) return bytes;
    long w = Be32(p + 4), h = Be32(p + 8), bits = Be32(p + 12);
    uint64_t map = uint64_t(Be32(p + kMapLengthAt));
    if (w <= 0 || h <= 0 || Oversized(w, h) || !DepthOfSunRaster(bits) || map > n - kHeaderBytes) return bytes;
    // Each row is padded to whole 16 bits.
    size_t rows = (size_t(w) * size_t(bits) + 15) / 16 * 2 * size_t(h);
    size_t start = kHeaderBytes + size_t(map);
    size_t runs = std::min<uint64_t>(uint64_t(Be32(p + kLengthAt)), n - start);

    std::unique_ptr<unsigned char[]> plain(new unsigned char[start + rows]);
    std::memcpy(plain.get(), p, start);
    PutBe32(plain.get() + kLengthAt, uint32_t(rows));
    PutBe32(plain.get() + kTypeAt, uint32_t(kPlain));
    size_t decoded = DecodeRuns(p + start, runs, plain.get() + start, rows);
    Magick::Blob out;
    out.updateNoCopy(plain.release(), start + decoded, Magick::Blob::NewAllocator);
    return out;
}
