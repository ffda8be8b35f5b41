#include "images/colour_count_room.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// A node, and the blocks of 1536 nodes the image library takes them in.
const size_t kNodeBytes = 160;
const size_t kNodesInABlock = 1536;
// A colour in its node's list (24 bytes, in a list the image library grows
// one colour at a time), with what the C library adds to each block.
const size_t kListBytesPerColour = 48;

// A sample's bits spread four apart, the highest first.
std::array<uint32_t, 256> SpreadBits() {
    std::array<uint32_t, 256> spread{};
    for (unsigned v = 0; v < 256; ++v)
        for (int bit = 0; bit < 8; ++bit) spread[v] |= ((v >> bit) & 1u) << (4 * bit);
    return spread;
}

// The pixel's four samples (alpha 255 without one) a bit of each at a time
// from the highest: the nibble at each level is the branch the count takes
// there, the top 24 bits name its node on the sixth level.
class BranchKeys {
public:
    BranchKeys(const unsigned char* pixels, size_t channels) : pixels_(pixels), channels_(channels) {}
    uint32_t operator()(size_t i) const {
        const unsigned char* p = pixels_ + i * channels_;
        return spread_[p[0]] << 3 | spread_[p[1]] << 2 | spread_[p[2]] << 1 | spread_[channels_ > 3 ? p[3] : 255];
    }

private:
    const std::array<uint32_t, 256> spread_ = SpreadBits();
    const unsigned char* pixels_;
    size_t channels_;
};

int Ones(uint64_t bits) { return __builtin_popcountll(bits); }

// The nodes on the sixth level, a bit each (2 MiB).
std::vector<uint64_t> SixthLevel(const BranchKeys& key, size_t count) {
    std::vector<uint64_t> sixth(size_t(1) << 18);
    for (size_t i = 0; i < count; ++i) {
        uint32_t node = key(i) >> 8;
        sixth[node >> 6] |= uint64_t(1) << (node & 63);
    }
    return sixth;
}

// The nodes on the five levels above it: one for each group of sixth-level
// nodes under it that holds one (16 bits a group on the fifth level, 16
// times as many on each level above).
size_t NodesAbove(const std::vector<uint64_t>& sixth) {
    size_t nodes = 0;
    for (size_t quarter = 0; quarter < sixth.size() * 4; ++quarter)
        nodes += (sixth[quarter / 4] >> (16 * (quarter % 4)) & 0xffff) != 0;
    for (size_t words = 4; words <= sixth.size() / 16; words *= 16)
        for (size_t start = 0; start < sixth.size(); start += words) {
            uint64_t any = 0;
            for (size_t w = start; w < start + words; ++w) any |= sixth[w];
            nodes += any != 0;
        }
    return nodes;
}

// The colour reduction's tree: nodes, the blocks of 1920 it takes them in,
// the most it keeps before it merges (139 blocks, over three times the most
// seen), and its buffers beside (2 MiB were seen; 4 leave room).
const size_t kReductionNodeBytes = 216;
const size_t kReductionNodesInABlock = 1920;
const size_t kMostReductionNodes = 266817;
const size_t kReductionBuffers = size_t(4) << 20;

}  // namespace

size_t ColourReductionBytes(const unsigned char* pixels, size_t channels, size_t count) {
    const BranchKeys key(pixels, channels);
    std::vector<uint64_t> sixth = SixthLevel(key, count);
    size_t sixthCount = 0;
    for (uint64_t word : sixth) sixthCount += size_t(Ones(word));
    // Each level below has at most 16 nodes for each above, and no more than
    // the picture's pixels.
    size_t seventh = std::min(16 * sixthCount, count), eighth = std::min(16 * seventh, count);
    size_t nodes = std::min(NodesAbove(sixth) + sixthCount + seventh + eighth, kMostReductionNodes);
    size_t blocks = nodes / kReductionNodesInABlock + 2;
    return blocks * kReductionNodesInABlock * kReductionNodeBytes + kReductionBuffers;
}

size_t ColourCountBytes(const unsigned char* pixels, size_t channels, size_t count) {
    const BranchKeys key(pixels, channels);
    // Where each word's nodes of the sixth level start among them.
    std::vector<uint64_t> sixth = SixthLevel(key, count);
    std::vector<uint32_t> sixthBefore(sixth.size());
    size_t nodes = NodesAbove(sixth), sixthCount = 0;
    for (size_t w = 0; w < sixth.size(); ++w) {
        sixthBefore[w] = uint32_t(sixthCount);
        sixthCount += size_t(Ones(sixth[w]));
    }
    auto sixthIndex = [&](uint32_t k) {
        uint32_t node = k >> 8;
        return sixthBefore[node >> 6] + uint32_t(Ones(sixth[node >> 6] & ((uint64_t(1) << (node & 63)) - 1)));
    };
    // The seventh level: the branches each sixth-level node takes, a bit
    // each; and the colours under each seventh-level node, a bit each.
    std::vector<uint16_t> seventh(sixthCount);
    for (size_t i = 0; i < count; ++i) {
        uint32_t k = key(i);
        seventh[sixthIndex(k)] |= uint16_t(1u << (k >> 4 & 15));
    }
    std::vector<uint32_t> seventhBefore(sixthCount);
    size_t seventhCount = 0;
    for (size_t j = 0; j < sixthCount; ++j) {
        seventhBefore[j] = uint32_t(seventhCount);
        seventhCount += size_t(Ones(seventh[j]));
    }
    std::vector<uint16_t> colourBits(seventhCount);
    for (size_t i = 0; i < count; ++i) {
        uint32_t k = key(i), j = sixthIndex(k), branch = k >> 4 & 15;
        colourBits[seventhBefore[j] + uint32_t(Ones(seventh[j] & ((1u << branch) - 1)))] |= uint16_t(1u << (k & 15));
    }
    size_t colours = 0;
    for (uint16_t bits : colourBits) colours += size_t(Ones(bits));
    nodes += sixthCount + seventhCount;
    size_t blocks = nodes / kNodesInABlock + 1;
    return blocks * kNodesInABlock * kNodeBytes + colours * kListBytesPerColour;
}
