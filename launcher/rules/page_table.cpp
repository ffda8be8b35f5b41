#include "page_table.h"

#include <algorithm>

const std::string kImageDirectory = "Images/";

std::string ToString(int n) { return std::to_string(n); }

std::string CommandWord(int page, int entry) { return "Prog-" + ToString(page) + "-" + ToString(entry); }

std::string FarewellPicturePath() { return kImageDirectory + "quit.png"; }

namespace {

// Each page's picture is named after the page.
std::string PicturePath(const std::string& page) { return kImageDirectory + page + ".png"; }

ClickArea PageLink(int x1, int y1, int x2, int y2, const std::string& page) {
    return ClickArea{x1, y1, x2, y2, true, page};
}

ClickArea Command(int x1, int y1, int x2, int y2, const std::string& word) {
    return ClickArea{x1, y1, x2, y2, false, word};
}

// Entries on the pages p0 .. p7 (one each on p8 .. p15).
const int kEntriesOnPage[8] = {2, 5, 6, 3, 7, 1, 6, 1};

// The menu's 4 x 4 grid: column edges, and the top and bottom edge of each row.
// Rows 1 and 2 leave a band between them with no area.
const int kGridX[5] = {133, 306, 512, 729, 920};
const int kGridTop[4] = {69, 257, 538, 728};
const int kGridBottom[4] = {257, 465, 728, 910};

// Every page but the intro and the menu has its way back in the same place.
const ClickArea kBackLinkBox{44, 863, 315, 892, true, ""};

ClickArea BackLink(const std::string& page) {
    ClickArea a = kBackLinkBox;
    a.target = page;
    return a;
}

// Areas off the picture would show nothing to hover and nothing to click
// (a 1 x 1 intro would open a 1 x 1 window): such a picture is let go.
void RefusePictureTooSmall(Page& page, const std::string& path, std::ostream& errors) {
    if (page.image.Empty()) return;
    int width = 0, height = 0;
    page.AreasExtent(width, height);
    if (page.image.width >= width && page.image.height >= height) return;
    errors << "Picture " << path << " is " << page.image.width << " x " << page.image.height
           << ", too small for its page (" << width << " x " << height << " needed): the page is shown without it"
           << std::endl;
    page.image = RgbImage();
}

// Stores a complete page under its name.
void Keep(PageTable& pages, const std::string& name, Page& page, std::ostream& errors) {
    RefusePictureTooSmall(page, PicturePath(name), errors);
    pages[name] = page;
}

}  // namespace

PageTable BuildPageTable(const PictureLoader& load, std::ostream& errors) {
    PageTable pages;

    Page intro(PicturePath("intro"), load);
    intro.AddArea(PageLink(358, 827, 577, 874, "menu"));
    Keep(pages, "intro", intro, errors);

    Page menu(PicturePath("menu"), load);
    menu.AddArea(Command(855, 20, 937, 45, "QUIT"));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            menu.AddArea(PageLink(kGridX[c], kGridTop[r], kGridX[c + 1], kGridBottom[r], "p" + ToString(c + 4 * r)));
    Keep(pages, "menu", menu, errors);

    Page scores(PicturePath("scores"), load);
    scores.AddArea(BackLink("p0"));
    Keep(pages, "scores", scores, errors);

    for (int i = 0; i < 16; ++i) {
        std::string name = "p" + ToString(i);
        Page page(PicturePath(name), load);
        page.AddArea(BackLink("menu"));
        if (i < 8) {
            for (int j = 0; j < kEntriesOnPage[i]; ++j) {
                int top = 590 + 40 * j, bottom = 630 + 40 * j;
                if (i == 0 && j == 0)
                    page.AddArea(PageLink(44, top, 950, bottom, "scores"));
                else
                    page.AddArea(Command(44, top, 950, bottom, CommandWord(i, j)));
            }
        } else {
            page.AddArea(Command(44, 588, 614, 640, CommandWord(i, 0)));
        }
        Keep(pages, name, page, errors);
    }
    return pages;
}

std::vector<std::string> PicturePaths() {
    std::vector<std::string> paths = {PicturePath("intro"), PicturePath("menu"), PicturePath("scores")};
    for (int i = 0; i < 16; ++i) paths.push_back(PicturePath("p" + ToString(i)));
    paths.push_back(FarewellPicturePath());
    return paths;
}

std::vector<std::string> CommandWords(const PageTable& pages) {
    std::vector<std::string> words;
    for (const auto& named : pages)
        for (const ClickArea& area : named.second.areas)
            if (!area.isPage && area.target != "QUIT" &&
                std::find(words.begin(), words.end(), area.target) == words.end())
                words.push_back(area.target);
    return words;
}
