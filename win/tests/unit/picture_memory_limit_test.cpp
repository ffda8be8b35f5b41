// Saving and loading pictures at the size bound in a process under a memory
// limit (ulimit -v or -d: RLIMIT_AS, RLIMIT_DATA), in each format the programs
// use, from a limit that leaves too little room for anything up to one that
// leaves enough: every call ends with a line or with the picture, never with a
// signal or an exit of the process; a failure says that memory ran short;
// no temporary folder is left behind; and the target is either the file that
// was there before or a whole picture. Saves of a gradient of many colours try
// the coders that reduce or count a picture's colours (GIF, PNG8, XPM, PALM)
// and a few others in fine steps of room.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "process_size.h"
#include "sanitizer_build.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const int kW = 4096, kH = 2048;  // a picture at the bound

// The room a child is given beyond what it holds when the call starts, in MB:
// from too little for the picture's own pixels, through the room where one
// coder or another runs short, to enough for every format.
const std::vector<long> kSaveRoomsMb = {16, 40, 64, 70, 78, 82, 92, 100, 108, 120, 140, 170, 200, 280, 400};
// A load runs short within a narrower range, in narrower steps where the
// image library loads its coders and starts its threads.
std::vector<long> LoadRoomsMb() {
    std::vector<long> rooms;
    for (long room = 2; room <= 58; room += 4) rooms.push_back(room);
    for (long room : {90, 94, 104, 108, 112, 250}) rooms.push_back(room);
    return rooms;
}

// Colours in blocks of 64 pixels, and alpha in stripes: small in any
// compressed format and held exactly by a palette.
std::vector<Color> Colours() {
    std::vector<Color> pixels(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[size_t(y) * kW + x] = Color(51 * (x / 64 % 6), 51 * (y / 64 % 6), 51 * ((x + y) / 64 % 6));
    return pixels;
}

unsigned char AlphaAt(size_t i) { return (i / kW) / 128 % 2 ? 255 : 0; }

// A gradient of some 40,000 colours, which the coders that reduce a
// picture's colours (GIF, PNG8, XPM) or count them (PALM) work through in
// trees of many small blocks.
std::vector<Color> Gradient() {
    std::vector<Color> pixels(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[size_t(y) * kW + x] = Color((x * 7 + y) & 255, (y * 5 + 3 * x) & 255, (x * y) & 255);
    return pixels;
}

// Alpha of noise, whose encoding takes the WEBP coder the most memory.
unsigned char NoisyAlphaAt(size_t i) {
    uint32_t x = uint32_t(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<unsigned char>(x >> 24);
}

enum class Limit { AddressSpace, Data };

// What the picture holds: the colours above, with alpha in stripes when the
// case has alpha, or with alpha of noise; or the greys of their red, saved
// with SaveGreyImage (a grey PNG, say) and loaded with LoadGreyImage; or the
// gradient, with alpha in stripes when the case has alpha.
enum class Pixels { Colours, NoisyAlpha, Grey, Gradient };

struct MemoryCase {
    const char* name;
    const char* file;  // its extension gives the format
    bool alpha;        // saved with SaveAlphaColorImage from planes, else SaveColorImage from colours
    Limit limit;
    Pixels pixels = Pixels::Colours;
};
void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

// The rooms a save is tried in. Alpha of noise takes the WEBP coder some 425
// MB, and just short of that its encoder fails without a reason, in a band
// about 15 MB wide (from 410 MB here): that band and a little around it are
// tried in steps of 3 MB, each in a child forked from the test's own thread,
// as a program's would be (forked from another thread, the band was not seen).
// The gradient's colours are reduced or counted once the picture's own
// stores are had, from some 70 MB on: there the image library ran short in a
// tree of small blocks and ended the process (its colour reduction under a
// data limit from 74 to 82 MB here, its count of colours for PALM in a band
// about 10 MB wide). Those rooms are tried in steps of 2 MB.
std::vector<long> SaveRoomsMb(const MemoryCase& c) {
    if (c.pixels == Pixels::Gradient) {
        std::vector<long> rooms;
        for (long room = 64; room <= 100; room += 2) rooms.push_back(room);
        rooms.push_back(400);
        return rooms;
    }
    if (c.pixels != Pixels::NoisyAlpha) return kSaveRoomsMb;
    std::vector<long> rooms;
    for (long room = 404; room <= 428; room += 3) rooms.push_back(room);
    rooms.push_back(480);
    return rooms;
}

// Sets the limit at `roomMb` beyond the child's current size; 0 leaves room
// enough for anything but still sets a limit, as a shared machine would. The
// soft limit only, so that a later call may set it again.
bool LimitTo(Limit limit, long roomMb) {
    int resource = limit == Limit::AddressSpace ? RLIMIT_AS : RLIMIT_DATA;
    rlimit value;
    if (getrlimit(resource, &value) != 0) return false;
    value.rlim_cur = std::min(value.rlim_max, rlim_t(CurrentMb(resource) + (roomMb ? roomMb : 100000)) * 1000000);
    return setrlimit(resource, &value) == 0;
}

// In a child: saves the picture under the limit, with the image library's
// temporary files in `temporary`. "saved", or "failed: " and what the call
// printed.
std::string SaveUnder(const MemoryCase& c, const std::string& file, long roomMb, const std::string& temporary) {
    setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
    std::vector<Color> colours = c.pixels == Pixels::Gradient ? Gradient() : Colours();
    std::vector<unsigned char> r, g, b, a;
    if (c.alpha || c.pixels == Pixels::Grey) {
        size_t n = colours.size();
        r.resize(n), g.resize(n), b.resize(n), a.resize(n);
        for (size_t i = 0; i < n; ++i) {
            r[i] = colours[i].r, g[i] = colours[i].g, b[i] = colours[i].b;
            a[i] = c.pixels == Pixels::NoisyAlpha ? NoisyAlphaAt(i) : AlphaAt(i);
        }
        std::vector<Color>().swap(colours);
    }
    if (!LimitTo(c.limit, roomMb)) return "<no limit>";
    testing::internal::CaptureStderr();
    bool ok = c.pixels == Pixels::Grey ? SaveGreyImage(file.c_str(), r.data(), kW, kH)
              : c.alpha ? SaveAlphaColorImage(file.c_str(), r.data(), g.data(), b.data(), a.data(), kW, kH)
                        : SaveColorImage(file.c_str(), colours.data(), kW, kH);
    std::string said = testing::internal::GetCapturedStderr();
    return ok ? "saved" + said : "failed: " + said;
}

// In a child: loads the file under the limit, as SaveUnder says.
std::string LoadUnder(const MemoryCase& c, const std::string& file, long roomMb, const std::string& temporary) {
    setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
    if (!LimitTo(c.limit, roomMb)) return "<no limit>";
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    testing::internal::CaptureStderr();
    bool ok = c.pixels == Pixels::Grey ? LoadGreyImage(file.c_str(), pixels, w, h)
                                       : LoadAlphaColorImage(file.c_str(), pixels, w, h);
    std::string said = testing::internal::GetCapturedStderr();
    delete[] pixels;
    return ok ? "loaded " + std::to_string(w) + " x " + std::to_string(h) + said : "failed: " + said;
}

// Whether a failure's line says that memory ran short, and is one line.
bool SaysMemoryRanShort(const std::string& said) {
    std::string line = said.substr(said.find(':') + 2);
    bool one = !line.empty() && line.find('\n') == line.size() - 1;
    return one && (line.find("ran out of resources") != std::string::npos ||
                   line.find("not enough memory") != std::string::npos);
}

// Runs `work(room)` for each room in its own guarded child: three at a time
// (each may take a few hundred MB), or one after the other from the test's own
// thread. A child forked from another thread takes its memory from that
// thread's heap, whose room was reserved ahead, so it runs short later than a
// program does; saves run short all the same, loads need the program's heap.
enum class Children { ThreeAtATime, FromThisThread };
std::vector<std::string> InChildren(const std::vector<long>& rooms, Children how,
                                    const std::function<std::string(long)>& work) {
    const size_t count = rooms.size();
    std::vector<std::string> said(count);
    unit_support::ChildGuard guard;
    guard.seconds = 60;
    guard.megabytes = 2048;
    if (how == Children::FromThisThread) {
        for (size_t k = 0; k < count; ++k) said[k] = unit_support::ReadInChild([&] { return work(rooms[k]); }, guard);
        return said;
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> runners;
    for (int i = 0; i < 3; ++i)
        runners.emplace_back([&] {
            for (size_t k; (k = next++) < count;)
                said[k] = unit_support::ReadInChild([&] { return work(rooms[k]); }, guard);
        });
    for (std::thread& runner : runners) runner.join();
    return said;
}

class UnderMemoryLimit : public ::testing::TestWithParam<MemoryCase> {
protected:
    void SetUp() override {
        // The sanitizer reserves terabytes of address space up front.
        if (UnderASanitizer()) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
    }
};
class PictureSaveMemoryLimit : public UnderMemoryLimit {};
class PictureLoadMemoryLimit : public UnderMemoryLimit {};

TEST_P(PictureSaveMemoryLimit, EndsWithThePictureOrALineSayingMemoryRanShort) {
    const MemoryCase& c = GetParam();
    TempDir dir;
    std::string temporary = dir.File("temporary"), reference = dir.File(std::string("reference-") + c.file);
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    // The picture as a process with room enough saves it: the same bytes
    // whatever the room, and a whole picture. (The test process itself makes
    // no large picture call: the image library's threads, once started,
    // would not be there in the children.)
    ASSERT_EQ(unit_support::ReadInChild(
                  [&] {
                      std::string saved = SaveUnder(c, reference, 0, temporary);
                      return saved == "saved" ? saved + ", " + LoadUnder(c, reference, 0, temporary) : saved;
                  },
                  {60, 2048}),
              "saved, loaded 4096 x 2048");
    const std::string whole = ReadFile(reference), old = "an earlier file";

    // Each child saves over an earlier file in a folder of its own.
    const std::vector<long> rooms = SaveRoomsMb(c);
    for (long room : rooms) {
        std::string folder = dir.File(std::to_string(room));
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        WriteFile(folder + "/" + c.file, old);
    }
    // The count of colours for PALM ran short in the program's own heap only.
    Children how = c.pixels == Pixels::NoisyAlpha || std::string(c.file) == "a.palm" ? Children::FromThisThread
                                                                                       : Children::ThreeAtATime;
    std::vector<std::string> said = InChildren(rooms, how, [&](long room) {
        return SaveUnder(c, dir.File(std::to_string(room)) + "/" + c.file, room, temporary);
    });

    for (size_t k = 0; k < said.size(); ++k) {
        long room = rooms[k];
        SCOPED_TRACE("room " + std::to_string(room) + " MB: " + said[k]);
        std::string target = dir.File(std::to_string(room)) + "/" + c.file;
        if (said[k] == "saved") {
            EXPECT_EQ(ReadFile(target), whole);
        } else {
            EXPECT_EQ(said[k].rfind("failed: Caught exception: ", 0), 0u);
            EXPECT_PRED1(SaysMemoryRanShort, said[k]);
            EXPECT_EQ(ReadFile(target), old);
        }
        EXPECT_EQ(FolderNames(dir.File(std::to_string(room))), std::vector<std::string>{c.file});
    }
    EXPECT_EQ(said.back(), "saved") << "with the most room";
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

TEST_P(PictureLoadMemoryLimit, EndsWithThePictureOrALineSayingMemoryRanShort) {
    const MemoryCase& c = GetParam();
    TempDir dir;
    std::string temporary = dir.File("temporary"), file = dir.File(c.file);
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    ASSERT_EQ(unit_support::ReadInChild([&] { return SaveUnder(c, file, 0, temporary); }, {60, 2048}), "saved");

    const std::vector<long> rooms = LoadRoomsMb();
    std::vector<std::string> said =
        InChildren(rooms, Children::FromThisThread, [&](long room) { return LoadUnder(c, file, room, temporary); });
    for (size_t k = 0; k < said.size(); ++k) {
        SCOPED_TRACE("room " + std::to_string(rooms[k]) + " MB: " + said[k]);
        if (said[k].rfind("loaded", 0) == 0) {
            EXPECT_EQ(said[k], "loaded 4096 x 2048");
        } else {
            EXPECT_EQ(said[k].rfind("failed: Vantor Error: cannot load the picture \"" + file + "\": ", 0), 0u);
            EXPECT_PRED1(SaysMemoryRanShort, said[k]);
        }
    }
    EXPECT_EQ(said.back(), "loaded 4096 x 2048") << "with the most room";
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureSaveMemoryLimit,
    ::testing::Values(MemoryCase{"png_colours", "a.png", false, Limit::AddressSpace},
                      MemoryCase{"png_alpha", "a.png", true, Limit::AddressSpace},
                      MemoryCase{"bmp_colours", "a.bmp", false, Limit::AddressSpace},
                      MemoryCase{"bmp_alpha", "a.bmp", true, Limit::AddressSpace},
                      MemoryCase{"jpg_colours", "a.jpg", false, Limit::AddressSpace},
                      MemoryCase{"jpg_alpha", "a.jpg", true, Limit::AddressSpace},
                      MemoryCase{"gif_colours", "a.gif", false, Limit::AddressSpace},
                      MemoryCase{"gif_alpha", "a.gif", true, Limit::AddressSpace},
                      MemoryCase{"tif_colours", "a.tif", false, Limit::AddressSpace},
                      MemoryCase{"tif_alpha", "a.tif", true, Limit::AddressSpace},
                      MemoryCase{"webp_colours", "a.webp", false, Limit::AddressSpace},
                      MemoryCase{"webp_alpha", "a.webp", true, Limit::AddressSpace},
                      MemoryCase{"ppm_colours", "a.ppm", false, Limit::AddressSpace},
                      MemoryCase{"ppm_alpha", "a.ppm", true, Limit::AddressSpace},
                      MemoryCase{"tga_colours", "a.tga", false, Limit::AddressSpace},
                      MemoryCase{"tga_alpha", "a.tga", true, Limit::AddressSpace},
                      MemoryCase{"tif_alpha_data_limit", "a.tif", true, Limit::Data},
                      MemoryCase{"webp_alpha_data_limit", "a.webp", true, Limit::Data},
                      MemoryCase{"png_alpha_data_limit", "a.png", true, Limit::Data},
                      MemoryCase{"webp_noisy_alpha_data_limit", "a.webp", true, Limit::Data, Pixels::NoisyAlpha},
                      MemoryCase{"gif_gradient", "a.gif", false, Limit::AddressSpace, Pixels::Gradient},
                      MemoryCase{"gif_gradient_data_limit", "a.gif", false, Limit::Data, Pixels::Gradient},
                      MemoryCase{"png8_gradient", "a.png8", false, Limit::AddressSpace, Pixels::Gradient},
                      MemoryCase{"png8_gradient_data_limit", "a.png8", false, Limit::Data, Pixels::Gradient},
                      MemoryCase{"xpm_gradient_data_limit", "a.xpm", false, Limit::Data, Pixels::Gradient},
                      MemoryCase{"palm_gradient", "a.palm", false, Limit::AddressSpace, Pixels::Gradient},
                      MemoryCase{"palm_gradient_data_limit", "a.palm", false, Limit::Data, Pixels::Gradient},
                      MemoryCase{"pcx_gradient_data_limit", "a.pcx", false, Limit::Data, Pixels::Gradient},
                      MemoryCase{"sgi_gradient_alpha", "a.sgi", true, Limit::AddressSpace, Pixels::Gradient}),
    [](const auto& info) { return std::string(info.param.name); });

// Loads of the pictures saved with alpha (which a few formats drop), and of
// grey ones, which the image library decodes into two stores at once.
INSTANTIATE_TEST_SUITE_P(
    Formats, PictureLoadMemoryLimit,
    ::testing::Values(MemoryCase{"png", "a.png", true, Limit::AddressSpace},
                      MemoryCase{"bmp", "a.bmp", true, Limit::AddressSpace},
                      MemoryCase{"jpg", "a.jpg", true, Limit::AddressSpace},
                      MemoryCase{"gif", "a.gif", true, Limit::AddressSpace},
                      MemoryCase{"tif", "a.tif", true, Limit::AddressSpace},
                      MemoryCase{"webp", "a.webp", true, Limit::AddressSpace},
                      MemoryCase{"ppm", "a.ppm", true, Limit::AddressSpace},
                      MemoryCase{"tga", "a.tga", true, Limit::AddressSpace},
                      MemoryCase{"tif_data_limit", "a.tif", true, Limit::Data},
                      MemoryCase{"webp_data_limit", "a.webp", true, Limit::Data},
                      MemoryCase{"png_grey", "g.png", false, Limit::AddressSpace, Pixels::Grey},
                      MemoryCase{"png_grey_data_limit", "g.png", false, Limit::Data, Pixels::Grey},
                      MemoryCase{"pgm", "g.pgm", false, Limit::AddressSpace, Pixels::Grey},
                      MemoryCase{"pgm_data_limit", "g.pgm", false, Limit::Data, Pixels::Grey}),
    [](const auto& info) { return std::string(info.param.name); });

// A PICT the library saved itself loads back as saved, at the bound and at
// 2000 x 2000 (with no memory limit): its reader asks for one block of 288 MiB
// and of 265 MiB to decode them, and of 500 MiB for a picture 10 pixels wide
// and 4000 high (128 KiB more than its pixels a row), more than the image
// library's renderer may ask for at once.
TEST(PictSingleRequests, APictWithinTheBoundLoadsAsSaved) {
    TempDir dir;
    const struct {
        int w, h;
    } sizes[] = {{kW, kH}, {2000, 2000}, {10, 4000}};
    for (const auto& size : sizes) {
        const std::string name = std::to_string(size.w) + " x " + std::to_string(size.h);
        SCOPED_TRACE(name);
        std::string file = dir.File("a.pict");
        std::string said = unit_support::ReadInChild(
            [&] {
                std::vector<Color> colours(size_t(size.w) * size.h);
                for (size_t i = 0; i < colours.size(); ++i)
                    colours[i] = Color(i % size.w % 256, i / size.w % 256, (i % size.w + i / size.w) / 64 % 256);
                if (!SaveColorImage(file.c_str(), colours.data(), size.w, size.h)) return std::string("not saved");
                Color* loaded = nullptr;
                int w = 0, h = 0;
                testing::internal::CaptureStderr();
                bool ok = LoadColorImage(file.c_str(), loaded, w, h);
                std::string line = testing::internal::GetCapturedStderr();
                bool same = ok && w == size.w && h == size.h && std::equal(colours.begin(), colours.end(), loaded);
                delete[] loaded;
                if (!ok) return "failed: " + line;
                return std::to_string(w) + " x " + std::to_string(h) + (same ? ", as saved" : ", not as saved");
            },
            {120, 2048});
        EXPECT_EQ(said, name + ", as saved");
    }
}

}  // namespace
