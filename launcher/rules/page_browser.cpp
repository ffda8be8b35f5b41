#include "page_browser.h"

#include <utility>

PageBrowser::PageBrowser(const PageTable& pages, PageScreen& screen, CommandRunner runCommand,
                         std::ostream& errors)
    : pages_(pages), screen_(screen), runCommand_(std::move(runCommand)), errors_(errors) {}

PageSize PageBrowser::Open(const std::string& startName) {
    auto it = pages_.find(startName);
    current_ = it != pages_.end() ? it->second : Page();
    currentName_ = startName;
    highlighted_ = -1;
    if (!current_.image.Empty()) size_ = PageSize{current_.image.width, current_.image.height};
    return size_;
}

void PageBrowser::ShowPage() {
    // A page whose picture could not be read still shows its areas' tint on a
    // plain background, and covers what the previous page left in the window.
    if (current_.image.Empty()) {
        current_.image = RgbImage(size_.width, size_.height);
        for (int i = 0; i < size_.width * size_.height; ++i) current_.image.pixels[i] = kPlainPageColour;
    }
    screen_.Put(0, 0, current_.image.pixels, current_.image.width, current_.image.height);
    highlighted_ = -1;
}

PageBrowser::Step PageBrowser::Handle(const Event& ev) {
    if (ev.type == Motion) Hover(ev.x, ev.y);
    if (ev.type == ButtonDown) return Click(ev.x, ev.y);
    return Step::Continue;
}

void PageBrowser::Hover(int x, int y) {
    int idx = current_.FindAreaAt(x, y);
    if (idx == highlighted_) return;
    if (highlighted_ >= 0) current_.DrawAreaPlain(highlighted_, screen_);
    highlighted_ = idx;
    if (idx >= 0) current_.DrawAreaHighlighted(idx, screen_);
}

PageBrowser::Step PageBrowser::Click(int x, int y) {
    int idx = current_.FindAreaAt(x, y);
    if (idx < 0) return Step::Continue;
    // A copy: running a command or changing page must not depend on the area
    // staying where it is.
    ClickArea area = current_.areas[idx];
    if (area.isPage) {
        auto it = pages_.find(area.target);
        if (it == pages_.end()) {
            errors_ << "No page named " << area.target << std::endl;
            return Step::Continue;
        }
        current_ = it->second;
        currentName_ = area.target;
        ShowPage();
        return Step::Continue;
    }
    if (area.target == "QUIT") return Step::Quit;
    runCommand_(area.target);
    return Step::Continue;
}
