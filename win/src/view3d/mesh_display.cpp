// Putting a mesh on a 3D page and taking it off again (GUI thread side).
#include "view3d/mesh_display.h"

#include <mutex>

#include <vtkNew.h>
#include <vtkObject.h>
#include <vtkPlanes.h>
#include <vtkPolyDataNormals.h>
#include <vtkProperty.h>

#include "core/state.h"
#include "core/toolkit.h"
#include "view3d/scene_view.h"

namespace {

using ActorMap = std::map<DisplayKey, DisplayActor>;

// Drops the display from the mesh and from its window's mesh set. The window
// record outlives its displays: CloseWindow takes every mesh off before it
// frees the record.
void DropDisplay(MeshData* d, DisplayKey key, ActorMap::iterator main, ActorMap::iterator cut) {
    // The page's set is keyed by the mesh pointer, so erasing a mesh that is not there changes
    // nothing.
    key.win->pages[key.page].meshes.erase(d);
    // The caller found these iterators, and either may be end(), so each is checked before
    // erasing. A clipped display without a visible cut part has no clippedActors entry.
    if (main != d->actors.end()) d->actors.erase(main);
    if (cut != d->clippedActors.end()) d->clippedActors.erase(cut);
    // Erasing by key is harmless when the key is absent. An unclipped display has no clip filter,
    // and the matrix entry goes with the display.
    d->clipFilters.erase(key);
    d->userMatrices.erase(key);
}

// With a feature angle of 60 degrees, an edge between faces whose normals differ by more than 60
// degrees stays sharp instead of being smoothed over.
vtkSmartPointer<vtkPolyDataNormals> NormalsFilter() {
    auto f = vtkSmartPointer<vtkPolyDataNormals>::New();
    f->SetFeatureAngle(60);
    return f;
}

vtkSmartPointer<vtkPlanes> ClipPlanes(const Clipping& c) {
    vtkNew<vtkPoints> points;
    vtkNew<vtkDoubleArray> normals;
    normals->SetNumberOfComponents(3);
    // Only index pairs that have both a point and a normal become planes. For example, 3 points
    // and 2 normals give 2 planes, and the third point is ignored.
    size_t n = std::min(c.planePoints.size(), c.planeNormals.size());
    for (size_t i = 0; i < n; i++) {
        points->InsertNextPoint(c.planePoints[i].x, c.planePoints[i].y, c.planePoints[i].z);
        normals->InsertNextTuple3(c.planeNormals[i].x, c.planeNormals[i].y, c.planeNormals[i].z);
    }
    auto planes = vtkSmartPointer<vtkPlanes>::New();
    planes->SetPoints(points);
    planes->SetNormals(normals);
    return planes;
}

}  // namespace

void Attach(MeshData* d, DisplayKey key, const AttachSettings& s) {
    // The lock is taken before any map of d is touched. The setters on the user thread change
    // these same maps and VTK objects under the same lock.
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    SceneView* scene = FindScene(key);
    // Returns before anything is recorded. Without a scene the mesh gets no actor, matrix or page
    // entry for this key.
    if (!scene) return;
    // The main actor and the cut actor share this one matrix, so a transform stored in
    // userMatrices moves both parts together.
    auto matrix = vtkSmartPointer<vtkMatrix4x4>::New();  // a new display starts untransformed
    d->userMatrices[key] = matrix;
    DisplayActor main{vtkSmartPointer<vtkPolyDataMapper>::New(), vtkSmartPointer<vtkActor>::New()};
    DisplayActor cut;
    bool computed = d->normalsMode == ComputedNormals;
    // There are four pipelines: with or without clipping, and with or without computed normals.
    // With clipping, the normals run after the clip, so cut faces get their own normals.
    if (!s.clipping.clip) {
        if (computed) {
            auto normals = NormalsFilter();
            normals->SetInputData(d->polyData);
            main.mapper->SetInputConnection(normals->GetOutputPort());
        } else {
            main.mapper->SetInputData(d->polyData);
        }
    } else {
        auto clip = vtkSmartPointer<vtkClipPolyData>::New();
        clip->SetClipFunction(ClipPlanes(s.clipping));
        clip->SetInputData(d->polyData);
        if (s.clipping.showClipped) {
            // Turns on a second output port that carries the part cut away, which feeds the cut
            // actor.
            clip->GenerateClippedOutputOn();
            cut = DisplayActor{vtkSmartPointer<vtkPolyDataMapper>::New(), vtkSmartPointer<vtkActor>::New()};
            cut.actor->GetProperty()->SetOpacity(s.clipping.clippedOpacity);
        }
        if (computed) {
            // A plane that cuts nothing away leaves an empty part, which the
            // normals filter would report on every render.
            vtkObject::GlobalWarningDisplayOff();
            auto normals = NormalsFilter();
            normals->SetInputConnection(clip->GetOutputPort());
            main.mapper->SetInputConnection(normals->GetOutputPort());
            if (cut.mapper) {
                auto cutNormals = NormalsFilter();
                cutNormals->SetInputConnection(clip->GetClippedOutputPort());
                cut.mapper->SetInputConnection(cutNormals->GetOutputPort());
            }
        } else {
            main.mapper->SetInputConnection(clip->GetOutputPort());
            if (cut.mapper) cut.mapper->SetInputConnection(clip->GetClippedOutputPort());
        }
        // The clip filter is stored only for clipped displays, and DropDisplay removes it by the
        // same key.
        d->clipFilters[key] = clip;
        if (cut.actor) {
            cut.actor->SetMapper(cut.mapper);
            cut.actor->SetUserMatrix(matrix);
            // A cut actor is recorded only when showClipped is set. Its mapper, property and
            // matrix are complete before the scene sees it.
            d->clippedActors[key] = cut;
        }
    }
    main.actor->SetMapper(main.mapper);
    main.actor->GetProperty()->SetOpacity(s.opacity);
    // ConstantColor uses the actor colour and hides scalars. The two rainbow modes map scalars
    // through the handle's range. The other modes only turn scalar colouring on.
    switch (d->colorMode) {
    case ConstantColor:
        // Channels go from 0–255 to VTK's 0–1. For example, 255 becomes 1.0 and 128 becomes about
        // 0.502.
        main.actor->GetProperty()->SetColor(s.color.r / 255.0, s.color.g / 255.0, s.color.b / 255.0);
        main.mapper->ScalarVisibilityOff();
        if (cut.actor) {
            // The cut part takes its colour from the clipping settings, not from the handle's
            // colour.
            const Color& c = s.clipping.clippedColor;
            cut.actor->GetProperty()->SetColor(c.r / 255.0, c.g / 255.0, c.b / 255.0);
            cut.mapper->ScalarVisibilityOff();
        }
        break;
    case TriangleRainbow:
    case PointRainbow:
        main.mapper->SetScalarRange(s.rangeMin, s.rangeMax);
        main.mapper->ScalarVisibilityOn();
        // The cut mapper gets the same range, so both parts use the same rainbow.
        if (cut.mapper) cut.mapper->SetScalarRange(s.rangeMin, s.rangeMax);
        break;
    default:
        main.mapper->ScalarVisibilityOn();
        break;
    }
    main.actor->SetUserMatrix(matrix);
    d->actors[key] = main;
    // AddActor gives each actor the page's current wireframe or surface look and its ambient
    // share.
    scene->AddActor(main.actor);
    if (cut.actor) scene->AddActor(cut.actor);
    // Only Window3D pages are reframed around the new mesh. Manual pages keep the camera the user
    // set.
    if (scene->Type() == Window3D) scene->ResetCamera();
    key.win->pages[key.page].meshes.insert(d);
}

void Detach(MeshData* d, DisplayKey key) {
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    SceneView* scene = FindScene(key);
    // The iterators are found before the scene check, because the records are dropped even when
    // the scene no longer exists.
    auto main = d->actors.find(key);
    auto cut = d->clippedActors.find(key);
    if (scene) {
        // Removing the actor also frees its graphics resources, unless the scene has already
        // released them.
        if (main != d->actors.end()) scene->RemoveActor(main->second.actor);
        if (cut != d->clippedActors.end()) scene->RemoveActor(cut->second.actor);
        if (scene->Type() == Window3D) scene->ResetCamera();
    }
    DropDisplay(d, key, main, cut);
}

// Drops only the records. The scene is not looked up, and its actors are left as they are.
void ForgetDisplay(MeshData* d, DisplayKey key) {
    std::lock_guard<std::recursive_mutex> lock(RenderMutex());
    DropDisplay(d, key, d->actors.find(key), d->clippedActors.find(key));
}
