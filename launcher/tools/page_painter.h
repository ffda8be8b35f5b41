// Drawing the launcher's page pictures with cairo: backgrounds, headings,
// framed buttons and entries, text.
#pragma once
#include <Vantor.h>
#include <cairo.h>

#include <string>
#include <vector>

struct Rgb {
    double r, g, b;
};

struct Box {
    int x1, y1, x2, y2;  // the area's edges, as the launcher stores them
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
};

// What a page drew, so that its layout can be checked: each framed box, and
// each text with the rectangle its ink covers and the box it must stay in, in
// the picture's coordinates (pixel x covers x to x + 1).
struct DrawnBox {
    double x1, y1, x2, y2;
};
struct DrawnText {
    std::string text;
    double x1, y1, x2, y2;   // the pixels the text inked, as rendered
    DrawnBox within;         // inside its frame's line (button, entry, menu cell), or the whole page
};

class PagePainter {
public:
    PagePainter(int width, int height);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    cairo_t* Cairo() { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Background(Rgb top, Rgb bottom);
    // A band across the top with a title and, under it, a smaller line.
    void Header(int height, const std::string& title, const std::string& subtitle, Rgb band);
    void Text(double x, double baseline, const std::string& text, double size, Rgb colour, bool bold = false);
    void CentredText(double centreX, double baseline, const std::string& text, double size, Rgb colour,
                     bool bold = false);
    double TextWidth(const std::string& text, double size, bool bold);
    // A rounded card inset in box, filled and framed; returns what it covers.
    DrawnBox Card(const Box& box, double inset, Rgb fill, Rgb frame);
    // The inside of a card's frame line, where its texts go.
    static DrawnBox CardInside(const DrawnBox& card);
    // Text centred in a part of a card: its ink must stay within.
    void CentredTextIn(const DrawnBox& within, double baseline, const std::string& text, double size, Rgb colour,
                       bool bold);
    // A filled, framed rectangle with a label centred in it.
    void Button(const Box& box, const std::string& label, Rgb fill, Rgb ink, double size);
    // An entry of a page: a frame with the program's name and what it is.
    void Entry(const Box& box, const std::string& name, const std::string& line, Rgb fill);
    void RoundedRect(double x, double y, double w, double h, double radius);

    // Writes the picture through the library's image saver.
    bool Save(const std::string& path);
    // The colour drawn at (x, y).
    Color PixelAt(int x, int y);

    const std::vector<DrawnBox>& Boxes() const { return boxes_; }
    const std::vector<DrawnText>& Texts() const { return texts_; }

private:
    void Font(double size, bool bold);
    // The pixels the text inks when drawn at (x, baseline) in the current font.
    DrawnBox InkOf(double x, double baseline, const std::string& text);
    void TextIn(double x, double baseline, const std::string& text, double size, Rgb colour, bool bold,
                const DrawnBox& within);
    // The largest size up to `size` at which text fits in width.
    double FittingSize(const std::string& text, double size, bool bold, double width);
    std::vector<DrawnBox> boxes_;
    std::vector<DrawnText> texts_;
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
