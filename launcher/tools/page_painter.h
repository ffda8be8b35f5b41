// Drawing the launcher's page pictures with cairo: backgrounds, headings,
// framed buttons and entries, text.
#pragma once
#include <cairo.h>

#include <string>

struct Rgb {
    double r, g, b;
};

struct Box {
    int x1, y1, x2, y2;  // the area's edges, as the launcher stores them
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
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
    // A filled, framed rectangle with a label centred in it.
    void Button(const Box& box, const std::string& label, Rgb fill, Rgb ink, double size);
    // An entry of a page: a frame with the program's name and what it is.
    void Entry(const Box& box, const std::string& name, const std::string& line, Rgb fill);
    void RoundedRect(double x, double y, double w, double h, double radius);

    // Writes the picture through the library's image saver.
    bool Save(const std::string& path);

private:
    void Font(double size, bool bold);
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
