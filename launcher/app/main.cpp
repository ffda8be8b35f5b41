// The launcher: picture pages whose areas lead to other pages or start the
// bundle's programs by their command words.
#include <Vantor.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "command_lines.h"
#include "missing_files.h"
#include "page_browser.h"
#include "page_table.h"
#include "run_directory.h"

namespace {

class WindowScreen : public PageScreen {
public:
    void Put(int x, int y, const Color* pixels, int width, int height) override {
        PutColorImage(x, y, pixels, width, height, false);
    }
};

bool LoadWithLibrary(const std::string& path, Color*& pixels, int& width, int& height) {
    return LoadColorImage(path.c_str(), pixels, width, height);
}

// For a folder without a single picture: the pages go without them, and the
// folder is reported once instead of each picture on its own.
bool LoadNothing(const std::string&, Color*&, int&, int&) { return false; }

bool FileIsThere(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void RunThroughShell(const std::string& commandLine) {
    int status = std::system(commandLine.c_str());
    (void)status;  // the program reports its own troubles
}

// The launcher's pictures and the programs' command words live in its run
// directory, the folder of its own executable: it moves there however it was
// started (another folder, a desktop icon, a home folder with its own Images/).
// Returns the folder it runs from: the run directory, or the working directory
// when it cannot move there.
std::string MoveToRunDirectory(const char* started) {
    std::string folder = RunDirectory(started ? started : "", "/proc/self/exe");
    if (folder.empty())
        std::cerr << "launcher: cannot tell which folder it was started from; it stays in the working directory"
                  << std::endl;
    else if (chdir(folder.c_str()) != 0)
        std::cerr << "launcher: cannot move to its folder " << folder << std::endl;
    else
        return folder;
    char here[4096];
    return getcwd(here, sizeof here) ? std::string(here) : std::string(".");
}

// Shows the pages from startName until "QUIT" is clicked; the window stays open.
// Command words run from folder.
void RunPageMenu(PageTable& pages, const std::string& startName, const std::string& folder) {
    WindowScreen screen;
    PageBrowser browser(
        pages, screen,
        [&](const std::string& word) {
            RunCommandWord(word, folder, std::cout, std::cerr, FileIsThere, RunThroughShell);
        },
        std::cerr);
    PageSize size = browser.Open(startName);
    OpenWindow(size.width, size.height, "Info Kavo 2003/2004", Window2D, 10, 10);
    browser.ShowPage();
    for (;;) {
        Event ev;
        GetEvent(5, ev);
        if (browser.Handle(ev) == PageBrowser::Step::Quit) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = MoveToRunDirectory(argc > 0 ? argv[0] : nullptr);
    const bool noPictures = NoneThere(PicturePaths(), FileIsThere);
    const PictureLoader load = noPictures ? PictureLoader(LoadNothing) : PictureLoader(LoadWithLibrary);
    PageTable pages = BuildPageTable(load, std::cerr);
    std::string missing = MissingFilesLine(folder, noPictures, NoneThere(CommandWords(pages), FileIsThere));
    if (!missing.empty()) std::cerr << missing << std::endl;
    RunPageMenu(pages, "intro", folder);

    Page farewell(FarewellPicturePath(), load);
    if (!farewell.image.Empty())
        PutColorImage(0, 0, farewell.image.pixels, farewell.image.width, farewell.image.height, false);
    SleepMs(1500);
    TerminateVantor(false);
    return 0;
}
