// Putting a mesh on a 3D page and taking it off again.
#pragma once
#include "view3d/mesh_data.h"

// GUI thread, under the render lock: builds the display's mapper, actor, user
// matrix and, with clipping, the clip filter and the cut-away part's actor,
// from the settings of the handle the mesh is shown through.
void Attach(MeshData* d, DisplayKey key, const AttachSettings& s);
// GUI thread, under the render lock: takes the display down.
void Detach(MeshData* d, DisplayKey key);

// When the GUI thread cannot take a display down any more (the process is
// ending): forgets it without touching the page.
void ForgetDisplay(MeshData* d, DisplayKey key);

// User thread: shows the mesh on the display unless it is there already
// ("Mesh already in window").
void AddToWindow(MeshHandle& h, DisplayKey key);
// User thread: takes the mesh off the display ("Mesh not in window" when it
// is not there), waiting until the GUI thread has done it.
void RemoveFromWindow(MeshData* d, DisplayKey key, bool refresh);

// User thread: lets go of a handle's record; the last handle of a mesh takes
// it off every page and frees it.
void ReleaseHandle(MeshHandle*& h);

// User thread: repaints every page the mesh is on.
void RedrawDisplays(const MeshData& d);
