// The launcher: picture pages whose areas lead to other pages or start the
// bundle's programs by their command words.
#include <Vantor.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "command_lines.h"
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

void RunThroughShell(const std::string& command) {
    int status = std::system(command.c_str());
    (void)status;  // the program reports its own troubles
}

// The launcher's pictures and the programs' command words live in its run
// directory, the folder of its own executable: it moves there however it was
// started (another folder, a desktop icon, a home folder with its own Images/).
void MoveToRunDirectory(const char* started) {
    std::string folder = RunDirectory(started ? started : "", "/proc/self/exe");
    if (folder.empty()) {
        std::cerr << "launcher: cannot tell which folder it was started from; it stays in the working directory"
                  << std::endl;
        return;
    }
    if (chdir(folder.c_str()) != 0)
        std::cerr << "launcher: cannot move to its folder " << folder << std::endl;
}

// Command words are files of the working directory, found on PATH by the
// command interpreter: put the directory first so that they are found however
// the launcher was started.
void PutWorkingDirectoryOnPath() {
    char here[4096];
    if (!getcwd(here, sizeof here)) return;
    const char* path = std::getenv("PATH");
    std::string newPath = std::string(here) + (path && *path ? std::string(":") + path : std::string());
    setenv("PATH", newPath.c_str(), 1);
}

// Shows the pages from startName until "QUIT" is clicked; the window stays open.
void RunPageMenu(PageTable& pages, const std::string& startName) {
    WindowScreen screen;
    PageBrowser browser(
        pages, screen, [](const std::string& word) { RunCommandWord(word, std::cout, RunThroughShell); },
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
    MoveToRunDirectory(argc > 0 ? argv[0] : nullptr);
    PutWorkingDirectoryOnPath();
    PageTable pages = BuildPageTable(LoadWithLibrary, std::cerr);
    RunPageMenu(pages, "intro");

    Page farewell(FarewellPicturePath(), LoadWithLibrary);
    if (!farewell.image.Empty())
        PutColorImage(0, 0, farewell.image.pixels, farewell.image.width, farewell.image.height, false);
    SleepMs(1500);
    TerminateVantor(false);
    return 0;
}
