// The launcher's page pictures: the intro, the menu, the scores page, the
// sixteen program pages and the farewell. Every button and entry is drawn on
// the very rectangle the launcher makes clickable.
#include "page_pictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "family_sketches.h"

namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk{0.10, 0.12, 0.20};
const Rgb kSoftInk{0.30, 0.32, 0.40};
const Rgb kBand{0.13, 0.22, 0.45};
const Rgb kPaperTop{0.98, 0.97, 0.93};
const Rgb kPaperBottom{0.90, 0.92, 0.96};
// Warm fills with little blue: the launcher's hover tint sets the blue byte to
// full, which only shows where there was little of it.
const Rgb kEntryFill{1.0, 0.86, 0.45};
const Rgb kLinkFill{0.98, 0.76, 0.36};
const Rgb kCellFill{1.0, 0.90, 0.50};
const Rgb kQuitFill{0.98, 0.55, 0.40};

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

// A label's lines and the size they are written at.
struct Label {
    std::vector<std::string> lines;
    double size;
    double lineStep;  // from one baseline to the next
};

// The largest size up to `size` at which text, wrapped between words, takes at
// most maxLines lines no wider than width. A single word too long for the
// width makes the whole label smaller rather than spill over its frame.
Label FitLabel(PagePainter& p, const std::string& text, double width, double size, size_t maxLines) {
    const double smallest = 8;
    for (;; size -= 0.5) {
        std::vector<std::string> lines = Wrap(p, text, width, size);
        bool fits = lines.size() <= maxLines;
        for (const std::string& line : lines) fits = fits && p.TextWidth(line, size, true) <= width;
        if (fits || size <= smallest) return Label{lines, size, std::round(size * 1.25)};
    }
}

void Intro(const Page& page, PagePainter& p) {
    p.Background(Rgb{0.10, 0.16, 0.36}, Rgb{0.30, 0.45, 0.72});
    p.CentredText(kPictureWidth / 2.0, 150, "Info Kavo", 60, kWhite, true);
    p.CentredText(kPictureWidth / 2.0, 205, "2003/2004", 34, Rgb{1.0, 0.85, 0.35}, true);
    p.CentredText(kPictureWidth / 2.0, 250, "Les programmes du cours d'informatique", 19, Rgb{0.88, 0.92, 1.0});
    const char* sketches[4] = {"tumblok7", "flipora1", "metro2", "blubo3"};
    for (int i = 0; i < 4; ++i) {
        double x = 40 + i * 165;
        p.RoundedRect(x, 295, 145, 215, 10);
        cairo_set_source_rgb(p.Cairo(), 0.97, 0.97, 1.0);
        cairo_fill(p.Cairo());
        DrawSketch(p.Cairo(), sketches[i], x + 10, 305, 125, 195);
    }
    p.CentredText(kPictureWidth / 2.0, 560, "Jeux, itinéraires de métro, dessins et démonstrations", 17, kWhite);
    p.CentredText(kPictureWidth / 2.0, 590, "Cliquez sur Entrer pour choisir un programme.", 14, Rgb{0.85, 0.9, 1.0});
    p.Button(BoxOf(page.areas[0]), "Entrer", Rgb{1.0, 0.85, 0.35}, kInk, 18);
}

void Menu(const Page& page, PagePainter& p) {
    p.Background(kPaperTop, kPaperBottom);
    p.Header(46, "Info Kavo 2003/2004 : menu", "", kBand);
    p.Button(BoxOf(page.areas[0]), "Quitter", kQuitFill, kInk, 12);
    const std::vector<CataloguePage>& catalogue = Catalogue();
    for (size_t i = 1; i < page.areas.size(); ++i) {
        const ClickArea& a = page.areas[i];
        int n = std::stoi(a.target.substr(1));
        Box b = BoxOf(a);
        DrawnBox card = p.Card(b, 3, kCellFill, kBand);
        const double sketchBottom = b.y2 - 56;
        DrawSketch(p.Cairo(), PageSketch(n), b.x1 + 14, b.y1 + 10, b.Width() - 28, sketchBottom - (b.y1 + 10));
        // The label goes under the sketch, inside the card's frame line.
        DrawnBox band = PagePainter::CardInside(card);
        band.y1 = sketchBottom;
        Label label = FitLabel(p, catalogue[n].title, band.x2 - band.x1 - 6, 13, 2);
        double baseline = b.y2 - 14 - label.lineStep * (label.lines.size() - 1);
        for (const std::string& line : label.lines) {
            p.CentredTextIn(band, baseline, line, label.size, kInk, true);
            baseline += label.lineStep;
        }
    }
    // The band between the two halves of the grid has no area: a caption.
    p.CentredText((99 + 690) / 2.0, 382, "Programmes seuls et favoris", 17, kSoftInk, true);
}

void Blurb(PagePainter& p, const std::vector<std::string>& lines) {
    double baseline = 106;
    for (const std::string& line : lines) {
        p.Text(36, baseline, line, 15, kSoftInk);
        baseline += 21;
    }
}

void ProgramPage(int n, const Page& page, PagePainter& p) {
    const CataloguePage& info = Catalogue()[n];
    p.Background(kPaperTop, kPaperBottom);
    p.Header(72, info.title, info.family, kBand);
    Blurb(p, info.blurb);
    DrawSketch(p.Cairo(), PageSketch(n), 40, 165, 640, 255);
    // Where an entry's area runs under the way back (the back link wins the
    // clicks there), the entry is drawn shorter, so that both stay readable.
    const Box back = BoxOf(page.areas[0]);
    for (size_t i = 1; i < page.areas.size(); ++i) {
        const CatalogueEntry& e = info.entries[i - 1];
        Box b = BoxOf(page.areas[i]);
        if (b.y1 < back.y1 && b.y2 > back.y1 - 2 && b.x1 < back.x2 && back.x1 < b.x2) b.y2 = back.y1 - 2;
        if (e.word.empty())
            p.Button(b, e.label + " : " + e.line, kLinkFill, kInk, 14);
        else
            p.Entry(b, e.label, e.line, kEntryFill);
    }
    p.Button(BoxOf(page.areas[0]), "Retour au menu", kLinkFill, kInk, 13);
}

void Scores(const Page& page, PagePainter& p) {
    p.Background(kPaperTop, kPaperBottom);
    p.Header(72, "Scores et statistiques", "Course-poursuite", kBand);
    Blurb(p, {"Le menu de la course-poursuite joue aussi des séries de parties sans les montrer.",
              "Choisissez une stratégie pour le glouton et une pour les fantômes,",
              "le nombre de parties, puis lancez la série. Pour chaque partie, la console",
              "écrit le nombre de tableaux terminés, « - », puis le score ; à la fin,",
              "le score moyen et le nombre moyen de tableaux terminés.",
              "Comparez les versions de stratégie pour trouver la meilleure."});
    DrawSketch(p.Cairo(), "mazechase-statistics", 40, 230, 640, 300);
    p.Button(BoxOf(page.areas[0]), "Retour", kLinkFill, kInk, 13);
}

void Farewell(PagePainter& p) {
    p.Background(Rgb{0.30, 0.45, 0.72}, Rgb{0.10, 0.16, 0.36});
    p.CentredText(kPictureWidth / 2.0, 320, "Au revoir !", 64, kWhite, true);
    p.CentredText(kPictureWidth / 2.0, 380, "À bientôt dans Info Kavo 2003/2004", 20, Rgb{1.0, 0.85, 0.35});
}

}  // namespace

std::vector<std::string> PictureNames() {
    std::vector<std::string> names = {"intro", "menu", "scores", "quit"};
    for (int n = 0; n < 16; ++n) names.push_back("p" + ToString(n));
    return names;
}

void PaintPicture(const std::string& name, PageTable& pages, PagePainter& painter) {
    if (name == "intro") Intro(pages["intro"], painter);
    else if (name == "menu") Menu(pages["menu"], painter);
    else if (name == "scores") Scores(pages["scores"], painter);
    else if (name == "quit") Farewell(painter);
    else ProgramPage(std::stoi(name.substr(1)), pages[name], painter);
}
