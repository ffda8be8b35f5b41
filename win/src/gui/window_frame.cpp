#include "gui/window_frame.h"

#include <cstdio>
#include <cstdlib>

#include "gui/canvas2d.h"
#include "gui/panel3d_hooks.h"
#include "gui/x11_focus.h"
#include "core/toolkit.h"

WindowFrame::WindowFrame(Window window)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(window->title.c_str()),
              window->x == -1 && window->y == -1 ? wxDefaultPosition : wxPoint(window->x, window->y),
              wxDefaultSize, wxDEFAULT_FRAME_STYLE),
      window_(window) {
    const int w = window->size.x, h = window->size.y;
    Bind(wxEVT_CLOSE_WINDOW, &WindowFrame::OnCloseBox, this);

    auto makePage = [&](wxWindow* parent, int i) -> wxWindow* {
        WindowType type = window->pages[i].type;
        if (type == Window2D) return new Canvas2D(parent, window, i);
        return CreatePanel3D(parent, window, i, type, w, h);
    };

    if (window->PageCount() == 1) {
        SetClientSize(w + 30, h + 30);
        pages_.push_back(makePage(this, 0));
    } else {
        SetClientSize(w + 30, h + 50);
        notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxTAB_TRAVERSAL,
                                   "notebook");
        // A click on a tab would give the keyboard to the tab strip, which
        // keeps it when the page shown does not change: the keys of every
        // later tab click would go nowhere. The strip never takes it, so the
        // keyboard stays on the page shown, or moves to the page a tab shows.
        notebook_->SetCanFocus(false);
        for (int i = 0; i < window->PageCount(); ++i) {
            wxWindow* page = makePage(notebook_, i);
            pages_.push_back(page);
            notebook_->AddPage(page, wxString::FromUTF8(window->pages[i].name.c_str()), false);
        }
    }
    for (size_t i = 0; i < pages_.size(); ++i) window->pages[i].widget = pages_[i];
    window->frame = this;
}

void WindowFrame::SelectPage(int page) {
    if (notebook_ && page >= 0 && page < int(pages_.size())) notebook_->SetSelection(page);
}

wxWindow* WindowFrame::ShownPage() const {
    wxWindow* shown = notebook_ ? notebook_->GetCurrentPage() : nullptr;
    return shown ? shown : pages_[0];
}

void WindowFrame::FirstRenderPanels() {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (window_->pages[i].type != Window2D) FirstRenderPanel3D(pages_[i]);
}

void WindowFrame::TakeKeyboard() {
    Raise();
    // Without a window manager nobody moves the X keyboard focus: ask for it
    // directly (with a desktop's manager this is what it would do anyway).
    FocusTopLevel(GetHandle());
    // The shown page, not the active one: a page behind another tab has no
    // window of its own yet, and the toolkit drops the keys sent to it.
    ShownPage()->SetFocus();
}

void WindowFrame::CloseByLibrary() {
    closing_ = true;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (window_->pages[i].type == Window2D) static_cast<Canvas2D*>(pages_[i])->Detach();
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

// -- the frame requests of the toolkit-free side ---------------------------------

void OpenFrame(Window w) {
    RunOnGuiThread([w] {
        WindowFrame* frame = new WindowFrame(w);
        frame->Show();
        frame->Raise();
        w->pages[0].widget->SetFocus();
    });
    RunOnGuiThread([w] { w->frame->FirstRenderPanels(); });
}

void ShowFramePage(Window w, int page) {
    RunOnGuiThread([w, page] {
        w->frame->SelectPage(page);
        w->frame->Raise();
    });
}

void CloseFrame(Window w) {
    RunOnGuiThread([w] { w->frame->CloseByLibrary(); });
}

void GiveKeyboard(Window w) {
    RunOnGuiThread([w] { w->frame->TakeKeyboard(); });
}
