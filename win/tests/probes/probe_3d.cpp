// Drives the 3D calls from commands on standard input, one per line, so that
// end-to-end tests can change what a 3D page shows step by step and look at
// the screen in between. Each command answers "ok <command>" when done.
//
//   open NAME auto|manual X Y   a 300x300 window, current from now on
//   tabbed NAME KIND KIND X Y   a window of two 300x300 pages, each manual, auto or 2d, page 0 current
//   use NAME [PAGE]             makes it current, with page PAGE (0 when not given) active
//   cube M R G B                M := a cube of half-edge 1 at the origin, coloured
//   flat M                      M := two triangles side by side (triangle rainbow, values 0 and 1)
//   copy M N                    N := M (shares the mesh)
//   drop M                      the handle M goes away
//   show M | hide M             on the current page
//   clip M | clipshow M         shown cut by the plane x = 0 (keeping x > 0), the cut part shown or not
//   color M R G B | opacity M A | range M MIN MAX | geometry M
//   move M                      rigid fit moving the mesh 3 to the right (current page)
//   reset M                     back where its points say
//   camera PX PY PZ DX DY DZ ZOOM
//   ambient A | clear | close NAME | events | terminate
//   anyclick | anymouse | anykey  waits for a click or a key in any window (as programs wait in the
//                               library); answers "any N" with what the call returned
//   pace WHAT M N [drawfirst]   N passes of GetEvent(0), a change of the current page (WHAT: camera,
//                               color of M, ambient, showhide of M), SleepMs(5); answers
//                               "pace WHAT median=MS p95=MS" with the length of the sleeps. With
//                               drawfirst: the change, PollKey(), SleepMs(5)
//   terminatewait               TerminateVantor(true), then the program ends
// Calls the library must refuse:
//   badopen T | badtabs T       OpenWindow of type number T / OpenTabbedWindow with a page of type T;
//                               answers "window null" or "window made"
//   sphere M RES                M := a sphere of radius 1.5 at the origin, of resolution RES
//   nullmove M                  Transform of M given null point arrays (current page, then every page)
//   nonormals                   a mesh of GivenNormals built without normals: a fatal error
//   badmesh M C N               M := two triangles of colour mode number C and normals mode number N
//   nullarrays M                M's SetColors, SetValues, SetPoints and SetGeometry given null arrays
//   nullcamera                  SetCamera given null float arrays (all three, then one)
//   tabs N                      OpenTabbedWindow of N pages named "tabs" (close it as tabs); answers
//                               "window null" or "window made"
#include <Vantor.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::map<std::string, Window> windows;
std::map<std::string, Mesh> meshes;

void PrintEvents() {
    Event ev;
    for (;;) {
        GetEvent(0, ev);
        if (ev.type == NoEvent) break;
        std::string window = "?";
        for (auto& w : windows)
            if (w.second == ev.win) window = w.first;
        std::printf("event type=%d x=%d y=%d button=%d key=%d state=%d win=%s sub=%d\n", ev.type, ev.x, ev.y,
                    ev.type == ButtonDown || ev.type == ButtonUp ? ev.button : 0,
                    ev.type == KeyDown || ev.type == KeyUp ? ev.key : 0, ev.state, window.c_str(), ev.subWin);
    }
}

Mesh FlatPair() {
    const double points[] = {-2, -1, 0, 0, -1, 0, 0, 1, 0, -2, 1, 0, 2, -1, 0, 2, 1, 0};
    const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
    Mesh m(points, 6, triangles, 4, TriangleRainbow, NoNormals);
    const double values[] = {0, 0, 1, 1};
    m.SetValues(values);
    return m;
}

Mesh ColoredPair() {
    const double points[] = {-2, -1, 0, 0, -1, 0, 0, 1, 0, -2, 1, 0, 2, -1, 0, 2, 1, 0};
    const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
    Mesh m(points, 6, triangles, 4, TriangleColor, NoNormals);
    const Color colors[] = {Red, Red, Green, Green};
    m.SetColors(colors);
    return m;
}

// What the page shows changes at every pass: the loop of a 3D animation.
void ChangePage(const std::string& what, Mesh& m, int pass) {
    if (what == "camera") {
        double a = pass * 0.05;
        Vector3 eye(10 * std::sin(a), 0, 10 * std::cos(a));
        SetCamera(eye, -1 * eye, Vector3(0, 1, 0));
    } else if (what == "color") {
        m.SetColor(Color(255 - pass % 128, 0, 0));
    } else if (what == "ambient") {
        SetAmbient(pass % 10 / 10.0);
    } else if (what == "showhide") {
        if (pass % 2) HideMesh(m);
        else ShowMesh(m);
    }
}

void Pace(const std::string& what, Mesh& m, int passes, bool drawFirst) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    Event ev;
    for (int i = 0; i < passes; ++i) {
        if (drawFirst) {
            ChangePage(what, m, i);
            PollKey();
        } else {
            GetEvent(0, ev);
            ChangePage(what, m, i);
        }
        Clock::time_point t0 = Clock::now();
        SleepMs(5);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("pace %s median=%.2f p95=%.2f\n", what.c_str(), ms[ms.size() / 2], ms[ms.size() * 95 / 100]);
}

bool Run(const std::string& line) {
    std::istringstream in(line);
    std::string cmd, name;
    in >> cmd;
    if (cmd == "open") {
        std::string type;
        int x, y;
        in >> name >> type >> x >> y;
        windows[name] = OpenWindow(300, 300, name.c_str(), type == "manual" ? Window3DManual : Window3D, x, y);
        SetActiveWindow(windows[name], 0);
    } else if (cmd == "tabbed") {
        std::string kinds[2];
        int x, y;
        in >> name >> kinds[0] >> kinds[1] >> x >> y;
        WindowType types[2];
        for (int i = 0; i < 2; ++i)
            types[i] = kinds[i] == "manual" ? Window3DManual : kinds[i] == "auto" ? Window3D : Window2D;
        windows[name] = OpenTabbedWindow(300, 300, name.c_str(), 2, types, nullptr, x, y);
        SetActiveWindow(windows[name], 0);
    } else if (cmd == "use") {
        int page = 0;
        in >> name >> page;
        SetActiveWindow(windows[name], page);
    } else if (cmd == "cube") {
        int r, g, b;
        in >> name >> r >> g >> b;
        meshes[name].MakeCube(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
        meshes[name].SetColor(Color(r, g, b));
    } else if (cmd == "flat") {
        in >> name;
        meshes[name] = FlatPair();
    } else if (cmd == "pair") {
        in >> name;
        meshes[name] = ColoredPair();
    } else if (cmd == "copy") {
        std::string other;
        in >> name >> other;
        meshes[other] = meshes[name];
    } else if (cmd == "drop") {
        in >> name;
        meshes.erase(name);
    } else if (cmd == "show") {
        in >> name;
        ShowMesh(meshes[name]);
    } else if (cmd == "hide") {
        in >> name;
        HideMesh(meshes[name]);
    } else if (cmd == "clip" || cmd == "clipshow") {
        in >> name;
        Clipping c;
        c.clip = true;
        c.showClipped = cmd == "clipshow";
        c.planePoints.push_back(Vector3(0, 0, 0));
        c.planeNormals.push_back(Vector3(1, 0, 0));
        c.clippedColor = Yellow;
        c.clippedOpacity = 1;
        ShowMesh(meshes[name], c);
    } else if (cmd == "color") {
        int r, g, b;
        in >> name >> r >> g >> b;
        meshes[name].SetColor(Color(r, g, b));
    } else if (cmd == "opacity") {
        double a;
        in >> name >> a;
        meshes[name].SetOpacity(a);
    } else if (cmd == "range") {
        double lo, hi;
        in >> name >> lo >> hi;
        meshes[name].SetRange(lo, hi);
    } else if (cmd == "geometry") {
        in >> name;
        const double points[] = {-2, -1, 0, 0, -1, 0, 0, 1, 0, -2, 1, 0, 2, -1, 0, 2, 1, 0};
        const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
        meshes[name].SetGeometry(points, 6, triangles, 4);
    } else if (cmd == "move") {
        in >> name;
        Vector3 from[2] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
        Vector3 to[2] = {Vector3(3, 0, 0), Vector3(4, 0, 0)};
        meshes[name].Transform(from, to, 2, false, true);
    } else if (cmd == "affine") {
        in >> name;
        Vector3 from[2] = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
        Vector3 to[2] = {Vector3(0, 0, 0), Vector3(0, 2, 0)};
        meshes[name].Transform(from, to, 2, true, true);
    } else if (cmd == "reset") {
        in >> name;
        meshes[name].ResetTransform(true);
    } else if (cmd == "camera") {
        double px, py, pz, dx, dy, dz, zoom;
        in >> px >> py >> pz >> dx >> dy >> dz >> zoom;
        SetCamera(Vector3(px, py, pz), Vector3(dx, dy, dz), Vector3(0, 1, 0), zoom);
    } else if (cmd == "ambient") {
        double a;
        in >> a;
        SetAmbient(a);
    } else if (cmd == "clear") {
        ClearWindow();
    } else if (cmd == "close") {
        in >> name;
        CloseWindow(windows[name]);
    } else if (cmd == "anyclick" || cmd == "anymouse" || cmd == "anykey") {
        std::printf("waiting\n");
        std::fflush(stdout);
        int x, y, page;
        Window w;
        int got = cmd == "anyclick" ? AnyClick() : cmd == "anymouse" ? AnyGetMouse(x, y, w, page) : AnyGetKey(w, page);
        std::printf("any %d\n", got);
    } else if (cmd == "pace") {
        std::string what, order;
        int passes;
        in >> what >> name >> passes >> order;
        Pace(what, meshes[name], std::max(1, passes), order == "drawfirst");
    } else if (cmd == "events") {
        PrintEvents();
    } else if (cmd == "badopen" || cmd == "badtabs") {
        int type;
        in >> type;
        // As a program casts a wrong number.
        WindowType types[2] = {Window3D, static_cast<WindowType>(type)};
        Window w = cmd == "badopen" ? OpenWindow(300, 300, "bad", static_cast<WindowType>(type))
                                    : OpenTabbedWindow(300, 300, "bad", 2, types, nullptr);
        std::printf("window %s\n", w ? "made" : "null");
    } else if (cmd == "sphere") {
        int resolution;
        in >> name >> resolution;
        meshes[name].MakeSphere(Vector3(0, 0, 0), 1.5, resolution);
    } else if (cmd == "nullmove") {
        in >> name;
        const Vector3 to[3] = {Vector3(3, 0, 0), Vector3(4, 0, 0), Vector3(3, 1, 0)};
        meshes[name].Transform(nullptr, nullptr, 2, false, true);
        meshes[name].Transform(nullptr, to, 3, true, false);
    } else if (cmd == "nonormals") {
        const double points[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const int triangles[] = {0, 1, 2};
        Mesh m(points, 3, triangles, 1, ConstantColor, GivenNormals, static_cast<const double*>(nullptr));
        std::printf("built without normals\n");
    } else if (cmd == "badmesh") {
        int colorMode, normalsMode;
        in >> name >> colorMode >> normalsMode;
        const double points[] = {-2, -1, 0, 0, -1, 0, 0, 1, 0, -2, 1, 0, 2, -1, 0, 2, 1, 0};
        const int triangles[] = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
        // As a program casts wrong numbers.
        meshes[name] = Mesh(points, 6, triangles, 4, static_cast<ColorMode>(colorMode),
                            static_cast<NormalsMode>(normalsMode));
    } else if (cmd == "nullarrays") {
        in >> name;
        Mesh& m = meshes[name];
        m.SetColors(nullptr);
        m.SetValues(static_cast<const double*>(nullptr));
        m.SetPoints(static_cast<const float*>(nullptr));
        m.SetGeometry(static_cast<const double*>(nullptr), 3, nullptr, 1);
    } else if (cmd == "nullcamera") {
        const float eye[3] = {0, 0, 10}, up[3] = {0, 1, 0};
        SetCamera(static_cast<const float*>(nullptr), nullptr, nullptr, 1);
        SetCamera(eye, nullptr, up, 2);
    } else if (cmd == "tabs") {
        int pages;
        in >> pages;
        windows["tabs"] = OpenTabbedWindow(100, 100, "tabs", pages, nullptr, nullptr);
        std::printf("window %s\n", windows["tabs"] ? "made" : "null");
    } else if (cmd == "terminatewait") {
        TerminateVantor(true);
        return false;
    } else if (cmd == "terminate") {
        TerminateVantor(false);
        return false;
    } else if (!cmd.empty()) {
        std::printf("unknown %s\n", cmd.c_str());
    }
    return true;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        bool more = Run(line);
        std::printf("ok %s\n", line.c_str());
        std::fflush(stdout);
        if (!more) break;
    }
    meshes.clear();
    return 0;
}
