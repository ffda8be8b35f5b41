// A picture call starts no other program. The image library hands some
// formats to programs it finds on the PATH (its delegates: inkscape for SVG,
// html2ps for HTML, ffmpeg for video, ...); here a load draws a drawing with
// the image library's own renderer, and a format that needs such a program
// fails with a line that says so.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

// The programs the image library's delegates start, as its delegates.xml on
// this system names them.
const char* const kDelegatePrograms[] = {
    "JxrDecApp", "JxrEncApp", "blender",   "bpgdec",       "bpgenc",    "convert",     "curl",         "cwebp",
    "display",   "dot",       "dvips",     "dwebp",        "ffmpeg",    "gimp",        "gs",           "gxps",
    "hp2xx",     "html2ps",   "ilbmtoppm", "inkscape",     "lepton",    "libreoffice", "lpr",          "mrsidgeodecode",
    "pcl6",      "potrace",   "ppmtoilbm", "rsvg-convert", "tesseract", "ufraw-batch", "uniconvertor", "xdg-open"};

// Stand-ins for those programs in `bin`, each of which writes its name into
// `log` when it starts.
void MakeStandIns(const std::string& bin, const std::string& log) {
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    for (const char* program : kDelegatePrograms) {
        const std::string path = bin + "/" + program;
        WriteFile(path, "#!/bin/sh\necho " + std::string(program) + " >> '" + log + "'\n");
        ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
}

// What a load gave: its size and the red of a pixel inside, or its line.
std::string LoadLine(const std::string& file) {
    unsigned char* rgba = nullptr;
    int w = 0, h = 0;
    testing::internal::CaptureStderr();
    bool ok = LoadAlphaColorImage(file.c_str(), rgba, w, h);
    std::string line = testing::internal::GetCapturedStderr();
    std::string said = ok ? "loaded " + std::to_string(w) + " x " + std::to_string(h) + ", red " +
                                std::to_string(rgba[4 * (2 * w + 3)]) + "\n"
                          : line;
    delete[] rgba;
    return said;
}

// What a save gave: "saved", or its line.
std::string SaveLine(const std::string& file) {
    const unsigned char rgba[4 * 2] = {255, 0, 0, 255, 0, 0, 255, 255};
    testing::internal::CaptureStderr();
    bool ok = SaveAlphaColorImage(file.c_str(), rgba, 2, 1);
    std::string line = testing::internal::GetCapturedStderr();
    return ok ? "saved\n" : line;
}

// With a stand-in for every program on the PATH: a drawing is drawn by the
// image library itself, a 6-byte HTML file (named .svg or .png) and a video
// save fail with their lines, and no stand-in ever starts.
TEST(PicturePrograms, ALoadOrASaveStartsNoOtherProgram) {
    TempDir dir;
    const std::string bin = dir.File("bin"), log = dir.File("started");
    MakeStandIns(bin, log);
    const std::string square = dir.File("square.svg"), html = dir.File("page.svg"), htmlPng = dir.File("page.png"),
                      film = dir.File("film.mp4");
    WriteFile(square,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">"
              "<rect width=\"6\" height=\"4\" fill=\"red\"/></svg>\n");
    WriteFile(html, "<html>");
    WriteFile(htmlPng, "<html>");
    std::string said = unit_support::ReadInChild(
        [&] {
            setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
            return LoadLine(square) + LoadLine(html) + LoadLine(htmlPng) + SaveLine(film);
        },
        {30, 1024});
    const std::string html2ps = "the image library reads it only through another program (its delegate `HTML'), "
                                "which a load does not start\n";
    EXPECT_EQ(said, "loaded 6 x 4, red 255\n"
                    "Vantor Error: cannot load the picture \"" + html + "\": " + html2ps +
                    "Vantor Error: cannot load the picture \"" + htmlPng + "\": " + html2ps +
                    "Caught exception: the image library writes `MP4' files only through another program (its "
                    "delegate `video:encode'), which a save does not start (" + film + ")\n");
    EXPECT_EQ(ReadFile(log), "") << "programs started";
    EXPECT_EQ(FolderNames(dir.File("")),
              (std::vector<std::string>{"bin", "page.png", "page.svg", "square.svg"}));
}

}  // namespace
