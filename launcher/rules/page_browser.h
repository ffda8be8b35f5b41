// What the launcher's window does with each event: hover tint, page links,
// commands and "QUIT". The window itself is the caller's; this class only
// decides and draws through a PageScreen.
#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "page_table.h"

// Window size used when the start page has no picture.
const int kFallbackPageWidth = 720;
const int kFallbackPageHeight = 690;

// A picture-less page shows this plain colour (light enough to see the tint).
const Color kPlainPageColour(208, 208, 208);

struct PageSize {
    int width, height;
};

class PageBrowser {
public:
    using CommandRunner = std::function<void(const std::string& word)>;
    enum class Step { Continue, Quit };

    PageBrowser(const PageTable& pages, PageScreen& screen, CommandRunner runCommand, std::ostream& errors);

    // Chooses the start page (an empty one if the table has no such name) and
    // returns the window size its picture needs. Draws nothing yet.
    PageSize Open(const std::string& startName);

    // Draws the whole current page; no area is tinted afterwards.
    void ShowPage();

    // Handles one event; Quit when "QUIT" was clicked.
    Step Handle(const Event& ev);

    const std::string& CurrentName() const { return currentName_; }
    const Page& Current() const { return current_; }
    int Highlighted() const { return highlighted_; }

private:
    void Hover(int x, int y);
    Step Click(int x, int y);

    const PageTable& pages_;
    PageScreen& screen_;
    CommandRunner runCommand_;
    std::ostream& errors_;
    PageSize size_{kFallbackPageWidth, kFallbackPageHeight};
    Page current_;
    std::string currentName_;
    int highlighted_ = -1;
};
