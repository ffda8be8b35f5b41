// Milliseconds per frame of a 20,000-triangle mesh turned with the mouse in a
// 512x512 Window3D page, beside VTK rendering the same mesh alone, in the same run.
//
//   cmake -B build -DVANTOR_BENCH=ON && cmake --build build --target bench_3d
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/win/bench_3d
//
// The page is driven through its own mouse handler and painted synchronously
// on the GUI thread, so one iteration is one complete frame: camera moved,
// scene rendered off-screen, picture read back and painted.
#include <benchmark/benchmark.h>
#include <wx/event.h>

#include <Vantor.h>

#include <cmath>
#include <vector>

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPolyDataNormals.h>
#include <vtkRenderWindow.h>
#include <vtkUnsignedCharArray.h>

#include "core/toolkit.h"
#include "view3d/mesh_data.h"
#include "gui/panel3d.h"
#include "core/state.h"

namespace {

const int kSide = 512;
const int kGrid = 101;  // 101 x 101 points: 2 x 100 x 100 = 20,000 triangles

// A wavy square, so that the lighting varies over it.
Mesh WavySurface() {
    std::vector<double> points;
    std::vector<int> triangles;
    for (int j = 0; j < kGrid; j++)
        for (int i = 0; i < kGrid; i++) {
            double x = i / 50.0 - 1, y = j / 50.0 - 1;
            points.insert(points.end(), {x, y, 0.2 * std::sin(6 * x) * std::cos(6 * y)});
        }
    for (int j = 0; j + 1 < kGrid; j++)
        for (int i = 0; i + 1 < kGrid; i++) {
            int a = j * kGrid + i, b = a + 1, c = a + kGrid, d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    return Mesh(points.data(), kGrid * kGrid, triangles.data(), int(triangles.size() / 3), ConstantColor,
                ComputedNormals);
}

// Vantor: a left-button drag across the page, one motion per frame.
void BM_Vantor_MouseTurnFrame(benchmark::State& s) {
    Window w = OpenWindow(kSide, kSide, "bench3d", Window3D);
    SetActiveWindow(w, 0);
    Mesh mesh = WavySurface();
    mesh.SetColor(Yellow);
    ShowMesh(mesh);
    auto* panel = static_cast<Panel3D*>(w->pages[0].widget);
    auto send = [panel](wxEventType type, int x, int y, bool down) {
        wxMouseEvent ev(type);
        ev.SetPosition(wxPoint(x, y));
        ev.m_leftDown = down;
        ev.SetEventObject(panel);
        panel->HandleWindowEvent(ev);
    };
    RunOnGuiThread([&] { send(wxEVT_LEFT_DOWN, 100, 256, true); });
    int x = 100;
    for (auto _ : s) {
        x = x >= 400 ? 100 : x + 3;
        RunOnGuiThread([&] {
            send(wxEVT_MOTION, x, 256, true);
            panel->Update();  // the paint, render and read-back of this frame
        });
    }
    RunOnGuiThread([&] { send(wxEVT_LEFT_UP, x, 256, false); });
    s.counters["ms_per_frame"] = benchmark::Counter(s.iterations() * 1e-3, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
    CloseWindow(w);
}

// VTK alone: the same mesh and normals turned by the same angle per frame in an
// off-screen 512x512 render window, with and without reading the picture back.
void VtkAlone(benchmark::State& s, bool readBack) {
    Mesh mesh = WavySurface();
    vtkPolyData* data = MeshAccess::Priv(mesh)->data->polyData;
    vtkNew<vtkRenderWindow> window;
    window->SetOffScreenRendering(1);
    window->SetSize(kSide + 30, kSide + 30);  // the page is the frame's client area
    vtkNew<vtkRenderer> renderer;
    renderer->AutomaticLightCreationOff();
    vtkNew<vtkLight> light;
    renderer->AddLight(light);
    window->AddRenderer(renderer);
    vtkNew<vtkPolyDataNormals> normals;
    normals->SetFeatureAngle(60);
    normals->SetInputData(data);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(normals->GetOutputPort());
    mapper->ScalarVisibilityOff();
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    renderer->AddActor(actor);
    renderer->ResetCamera();
    vtkNew<vtkUnsignedCharArray> pixels;
    for (auto _ : s) {
        vtkCamera* c = renderer->GetActiveCamera();
        c->Azimuth(-3);
        c->OrthogonalizeViewUp();
        light->SetPosition(c->GetPosition());
        light->SetFocalPoint(c->GetFocalPoint());
        renderer->ResetCameraClippingRange();
        window->Render();
        if (readBack) window->GetPixelData(0, 0, kSide + 29, kSide + 29, 0, pixels);
    }
    s.counters["ms_per_frame"] = benchmark::Counter(s.iterations() * 1e-3, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
    window->Finalize();
}

void BM_Vtk_RenderFrame(benchmark::State& s) { VtkAlone(s, false); }
void BM_Vtk_RenderAndReadBackFrame(benchmark::State& s) { VtkAlone(s, true); }

}  // namespace

BENCHMARK(BM_Vantor_MouseTurnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Vtk_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Vtk_RenderAndReadBackFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
