// Draws the launcher's page pictures into <run directory>/Images: the intro,
// the menu, the scores page, the sixteen program pages and the farewell. Every
// button and entry is drawn on the very rectangle the launcher makes clickable.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue.h"
#include "family_sketches.h"
#include "page_painter.h"
#include "page_table.h"

namespace {

const int kPageWidth = 720, kPageHeight = 690;

const Rgb kWhite{1, 1, 1};
const Rgb kInk{0.10, 0.12, 0.20};
const Rgb kSoftInk{0.30, 0.32, 0.40};
const Rgb kBand{0.13, 0.22, 0.45};
const Rgb kPaperTop{0.98, 0.97, 0.93};
const Rgb kPaperBottom{0.90, 0.92, 0.96};
// Warm fills: the launcher's hover tint sets the blue byte to full, which shows
// on yellowish paper and would not show on white.
const Rgb kEntryFill{1.0, 0.95, 0.76};
const Rgb kLinkFill{0.98, 0.87, 0.60};
const Rgb kCellFill{1.0, 0.96, 0.84};
const Rgb kQuitFill{0.98, 0.80, 0.78};

// The drawing that illustrates each program page p0 .. p15.
const char* const kPageSketch[16] = {"maze",  "discs", "metro", "turtle", "blocks", "corridor", "blobs",  "bars",
                                     "duel",  "life",  "pegs",  "metro",  "blocks", "discs",    "blobs",  "turtle"};

Box BoxOf(const ClickArea& a) { return Box{a.x1, a.y1, a.x2, a.y2}; }

// Splits text into lines no wider than width at the given size.
std::vector<std::string> Wrap(PagePainter& p, const std::string& text, double width, double size) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && p.TextWidth(candidate, size, true) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') flushWord(); else word += c;
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool Intro(const Page& page, const std::string& dir) {
    PagePainter p(kPageWidth, kPageHeight);
    p.Background(Rgb{0.10, 0.16, 0.36}, Rgb{0.30, 0.45, 0.72});
    p.CentredText(kPageWidth / 2.0, 150, "Info Kavo", 60, kWhite, true);
    p.CentredText(kPageWidth / 2.0, 205, "2003/2004", 34, Rgb{1.0, 0.85, 0.35}, true);
    p.CentredText(kPageWidth / 2.0, 250, "Les programmes du cours d'informatique", 19, Rgb{0.88, 0.92, 1.0});
    const char* sketches[4] = {"blocks", "discs", "metro", "blobs"};
    for (int i = 0; i < 4; ++i) {
        double x = 40 + i * 165;
        p.RoundedRect(x, 295, 145, 215, 10);
        cairo_set_source_rgb(p.Cairo(), 0.97, 0.97, 1.0);
        cairo_fill(p.Cairo());
        DrawSketch(p.Cairo(), sketches[i], x + 10, 305, 125, 195);
    }
    p.CentredText(kPageWidth / 2.0, 560, "Jeux, itinéraires de métro, dessins et démonstrations", 17, kWhite);
    p.CentredText(kPageWidth / 2.0, 590, "Cliquez sur Entrer pour choisir un programme.", 14, Rgb{0.85, 0.9, 1.0});
    p.Button(BoxOf(page.areas[0]), "Entrer", Rgb{1.0, 0.85, 0.35}, kInk, 18);
    return p.Save(dir + "/intro.png");
}

bool Menu(const Page& page, const std::string& dir) {
    PagePainter p(kPageWidth, kPageHeight);
    p.Background(kPaperTop, kPaperBottom);
    p.Header(46, "Info Kavo 2003/2004 : menu", "", kBand);
    p.Button(BoxOf(page.areas[0]), "Quitter", kQuitFill, kInk, 12);
    const std::vector<CataloguePage>& catalogue = Catalogue();
    for (size_t i = 1; i < page.areas.size(); ++i) {
        const ClickArea& a = page.areas[i];
        int n = std::stoi(a.target.substr(1));
        Box b = BoxOf(a);
        p.RoundedRect(b.x1 + 3, b.y1 + 3, b.Width() - 6, b.Height() - 6, 8);
        cairo_set_source_rgb(p.Cairo(), kCellFill.r, kCellFill.g, kCellFill.b);
        cairo_fill_preserve(p.Cairo());
        cairo_set_source_rgb(p.Cairo(), kBand.r, kBand.g, kBand.b);
        cairo_set_line_width(p.Cairo(), 1.5);
        cairo_stroke(p.Cairo());
        DrawSketch(p.Cairo(), kPageSketch[n], b.x1 + 12, b.y1 + 10, b.Width() - 24, b.Height() - 62);
        std::vector<std::string> lines = Wrap(p, catalogue[n].title, b.Width() - 14, 13);
        double baseline = b.y2 - 14 - 16 * (lines.size() - 1);
        for (const std::string& line : lines) {
            p.CentredText((b.x1 + b.x2) / 2.0, baseline, line, 13, kInk, true);
            baseline += 16;
        }
    }
    // The band between the two halves of the grid has no area: a caption.
    p.CentredText((99 + 690) / 2.0, 382, "Programmes seuls et favoris", 17, kSoftInk, true);
    return p.Save(dir + "/menu.png");
}

void Blurb(PagePainter& p, const std::vector<std::string>& lines) {
    double baseline = 106;
    for (const std::string& line : lines) {
        p.Text(36, baseline, line, 15, kSoftInk);
        baseline += 21;
    }
}

bool ProgramPage(int n, const Page& page, const std::string& dir) {
    const CataloguePage& info = Catalogue()[n];
    PagePainter p(kPageWidth, kPageHeight);
    p.Background(kPaperTop, kPaperBottom);
    p.Header(72, info.title, info.family, kBand);
    Blurb(p, info.blurb);
    DrawSketch(p.Cairo(), kPageSketch[n], 40, 165, 640, 255);
    // Entries first, then the way back, which lies on top where they meet.
    for (size_t i = 1; i < page.areas.size(); ++i) {
        const CatalogueEntry& e = info.entries[i - 1];
        if (e.word.empty())
            p.Button(BoxOf(page.areas[i]), e.label + " : " + e.line, kLinkFill, kInk, 14);
        else
            p.Entry(BoxOf(page.areas[i]), e.label, e.line, kEntryFill);
    }
    p.Button(BoxOf(page.areas[0]), "Retour au menu", kLinkFill, kInk, 13);
    return p.Save(dir + "/p" + ToString(n) + ".png");
}

bool Scores(const Page& page, const std::string& dir) {
    PagePainter p(kPageWidth, kPageHeight);
    p.Background(kPaperTop, kPaperBottom);
    p.Header(72, "Scores et statistiques", "Course-poursuite", kBand);
    Blurb(p, {"Le menu de la course-poursuite joue aussi des séries de parties sans les montrer.",
              "Choisissez une stratégie pour le glouton et une pour les fantômes,",
              "le nombre de parties, puis lancez la série : la console donne le score",
              "et le niveau atteint à chaque partie, puis les moyennes.",
              "Comparez les versions de stratégie pour trouver la meilleure."});
    DrawSketch(p.Cairo(), "bars", 40, 230, 640, 300);
    p.Button(BoxOf(page.areas[0]), "Retour", kLinkFill, kInk, 13);
    return p.Save(dir + "/scores.png");
}

bool Farewell(const std::string& dir) {
    PagePainter p(kPageWidth, kPageHeight);
    p.Background(Rgb{0.30, 0.45, 0.72}, Rgb{0.10, 0.16, 0.36});
    p.CentredText(kPageWidth / 2.0, 320, "Au revoir !", 64, kWhite, true);
    p.CentredText(kPageWidth / 2.0, 380, "À bientôt dans Info Kavo 2003/2004", 20, Rgb{1.0, 0.85, 0.35});
    return p.Save(dir + "/quit.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture directory>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // The pages' areas without their pictures, which are what we are making.
    PageTable pages = BuildPageTable([](const std::string&, Color*&, int&, int&) { return false; });
    bool ok = Intro(pages["intro"], dir) && Menu(pages["menu"], dir) && Scores(pages["scores"], dir) &&
              Farewell(dir);
    for (int n = 0; n < 16 && ok; ++n) ok = ProgramPage(n, pages["p" + ToString(n)], dir);
    return ok ? 0 : 1;
}
