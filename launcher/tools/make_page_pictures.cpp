// Writes the launcher's page pictures into <run directory>/Images.
#include <cstdio>
#include <iostream>
#include <string>

#include "page_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture directory>\n", argv[0]);
        return 2;
    }
    // The pages' areas without their pictures, which are what we are making.
    PageTable pages = BuildPageTable([](const std::string&, Color*&, int&, int&) { return false; }, std::cerr);
    for (const std::string& name : PictureNames()) {
        PagePainter painter(kPictureWidth, kPictureHeight);
        PaintPicture(name, pages, painter);
        std::string path = std::string(argv[1]) + "/" + name + ".png";
        if (!painter.Save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
