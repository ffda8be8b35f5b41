#include "map_drawing.h"

#include <Vantor.h>

void DrawNetworkMap(const StationTables& stations, const Reseau& reseau) {
    const std::vector<int>& xs = stations.coordx_station;
    const std::vector<int>& ys = stations.coordy_station;
    int n = stations.count;
    for (int i = 0; i < n; i++) DrawCircle(xs[i], ys[i], 2, Black);
    // A link is drawn only when both ends lie on the map: right of the margin,
    // and its start above the bottom.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            if (reseau.At(i, j).temps != kNoLink && xs[j] > 10 && ys[j] < 1500 && xs[i] > 10 && ys[i] < 1000)
                DrawLine(xs[i], ys[i], xs[j], ys[j], Black);
}

void DrawLogo() {
    unsigned char *r = nullptr, *g = nullptr, *b = nullptr;
    int w = 0, h = 0;
    if (!LoadColorImage("logo.bmp", r, g, b, w, h)) return;   // the library has said why
    PutColorImage(10, 10, r, g, b, w, h);
    delete[] r;
    delete[] g;
    delete[] b;
}

void DrawRouteMarks(const std::vector<RouteMark>& marks) {
    for (const RouteMark& mark : marks) {
        switch (mark.kind) {
            case RouteMark::Circle: DrawCircle(mark.x, mark.y, 5, Red); break;
            case RouteMark::Name: DrawString(mark.x, mark.y, mark.text, Blue); break;
            case RouteMark::Line: DrawString(mark.x, mark.y, mark.text, Green); break;
        }
    }
}
