// The top-level frame of a window: one page, or a notebook of pages. GUI thread only.
#pragma once
#include <wx/frame.h>
#include <wx/notebook.h>

#include <vector>

#include "core/state.h"

class WindowFrame : public wxFrame {
public:
    explicit WindowFrame(Window window);

    // The library closes the frame (CloseWindow): no "Dying....".
    void CloseByLibrary();
    void SelectPage(int page);
    void FirstRenderPanels();
    // Brings the frame to the front with the keyboard on the page it shows.
    void TakeKeyboard();

private:
    void OnCloseBox(wxCloseEvent& ev);
    // The page in view: the notebook's selected page, or the only one.
    wxWindow* ShownPage() const;

    Window window_;
    wxNotebook* notebook_ = nullptr;
    std::vector<wxWindow*> pages_;
    bool closing_ = false;
};
