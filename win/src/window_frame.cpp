#include "window_frame.h"

#include <cstdio>
#include <cstdlib>

#include "canvas2d.h"
#include "panel3d_hooks.h"
#include "x11_focus.h"

WindowFrame::WindowFrame(Window window)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(window->title.c_str()),
              window->x == -1 && window->y == -1 ? wxDefaultPosition : wxPoint(window->x, window->y),
              wxDefaultSize, wxDEFAULT_FRAME_STYLE),
      window_(window) {
    const int w = window->size.x, h = window->size.y;
    Bind(wxEVT_CLOSE_WINDOW, &WindowFrame::OnCloseBox, this);

    auto makePage = [&](wxWindow* parent, int i) -> wxWindow* {
        if (window->types[i] == Window2D) return new Canvas2D(parent, window, i);
        return CreatePanel3D(parent, window, i, window->types[i], w, h);
    };

    if (window->nSub == 1) {
        SetClientSize(w + 30, h + 30);
        pages_.push_back(makePage(this, 0));
    } else {
        SetClientSize(w + 30, h + 50);
        notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxTAB_TRAVERSAL,
                                   "notebook");
        for (int i = 0; i < window->nSub; ++i) {
            wxWindow* page = makePage(notebook_, i);
            pages_.push_back(page);
            notebook_->AddPage(page, wxString::FromUTF8(window->names[i].c_str()), false);
        }
    }
    window->pages = pages_;
    window->frame = this;
}

void WindowFrame::SelectPage(int subWin) {
    if (notebook_ && subWin >= 0 && subWin < int(pages_.size())) notebook_->SetSelection(subWin);
}

void WindowFrame::FirstRenderPanels() {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (window_->types[i] != Window2D) FirstRenderPanel3D(pages_[i]);
}

void WindowFrame::TakeKeyboard() {
    Raise();
    // Without a window manager nobody moves the X keyboard focus: ask for it
    // directly (with a desktop's manager this is what it would do anyway).
    FocusTopLevel(GetHandle());
    pages_[window_->theActiveWin]->SetFocus();
}

void WindowFrame::CloseByLibrary() {
    closing_ = true;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (window_->types[i] == Window2D) static_cast<Canvas2D*>(pages_[i])->Detach();
        else ReleasePanel3D(pages_[i]);
    }
    Hide();
    Destroy();
}

void WindowFrame::OnCloseBox(wxCloseEvent& ev) {
    if (closing_) {
        ev.Skip();
        return;
    }
    // The user closed a window: the whole program ends, whatever it was doing.
    std::fprintf(stderr, "Dying....\n");
    State().guiRunning = false;
    // Not fflush(nullptr): the user thread may hold standard input's lock
    // while it waits for a line, and flushing every stream would wait for it.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
