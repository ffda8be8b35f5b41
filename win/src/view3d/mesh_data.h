// The shared part of a mesh and the per-handle part.
//
// Every copy of a Mesh has its own MeshHandle (its colour, opacity, range and
// clipping settings) pointing to one MeshData shared by all copies: the VTK
// data and the per-display objects. The windows' mesh sets hold MeshData
// pointers, so a mesh shown through one copy can be hidden or released through
// any other and the registration stays valid as long as any copy lives.
#pragma once
#include <map>
#include <utility>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>

#include "core/state.h"
#include "vantor/view3d.h"

struct DisplayActor {
    vtkSmartPointer<vtkPolyDataMapper> mapper;
    vtkSmartPointer<vtkActor> actor;
};

// Everything copies share. The user thread changes it under the render lock;
// the display maps change only on the GUI thread while the user thread waits.
struct MeshData {
    vtkSmartPointer<vtkPoints> points;     // null for a shape mesh
    vtkSmartPointer<vtkCellArray> polys;   // null for a shape mesh
    vtkSmartPointer<vtkPolyData> polyData;
    std::map<DisplayKey, vtkSmartPointer<vtkMatrix4x4>> userMatrices;
    std::map<DisplayKey, DisplayActor> actors;
    std::map<DisplayKey, DisplayActor> clippedActors;
    std::map<DisplayKey, vtkSmartPointer<vtkClipPolyData>> clipFilters;
    int refCount = 1;  // handles sharing this record; changed by the user thread only
    ColorMode colorMode = ConstantColor;
    NormalsMode normalsMode = ComputedNormals;
    vtkSmartPointer<vtkUnsignedCharArray> colors;  // TriangleColor, PointColor
    vtkSmartPointer<vtkFloatArray> values;         // TriangleRainbow, PointRainbow
    vtkSmartPointer<vtkDoubleArray> normals;       // GivenNormals
};

// What each copy keeps for itself.
struct MeshHandle {
    MeshData* data = nullptr;
    Color color = White;
    double opacity = 1;
    double rangeMin = 0, rangeMax = 1;
    Clipping clipping;  // used by the next ShowMesh through this handle
};

// The library's way into a Mesh's handle.
struct MeshAccess {
    static MeshHandle*& Priv(Mesh& m) { return m.priv; }
    static MeshHandle* Priv(const Mesh& m) { return m.priv; }
};

// What an attach needs from the handle it comes through.
struct AttachSettings {
    Color color;
    double opacity;
    double rangeMin, rangeMax;
    Clipping clipping;
};
