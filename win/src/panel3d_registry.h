// Finding the 3D page of a display, and asking it to repaint from any thread.
#pragma once
#include "mesh_data.h"

class Panel3D;
class SceneView;

// GUI thread: the page comes and goes with its frame.
void RegisterPanel3D(DisplayKey key, Panel3D* panel);
void UnregisterPanel3D(Panel3D* panel);

// GUI thread: the page or scene of a display, null once it is gone.
Panel3D* FindPanel3D(DisplayKey key);
SceneView* FindScene(DisplayKey key);

// Any thread: the display is drawn again soon. Requests for one page are
// merged until the GUI thread takes them, and a page closed meanwhile is skipped.
void Render3D(DisplayKey key);
