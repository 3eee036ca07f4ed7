// The "Quicklooks Diagram List" window: one check box per diagram of the main window, choosing
// which diagrams the clock exports as quicklook pictures. The flags live outside the window, which
// is made at its first use (the clock and the configuration file reach them without it); the
// boxes change them only through "&Apply".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

// 1 = the quicklook image of list entry (diagram code) i is exported; the configuration keeps 60
// flags.
struct Quicklook_Diagrams {
    std::array<std::int32_t, 60> On{};
};
extern Quicklook_Diagrams QuicklookDiagrams;

class TQLDiagramList : public plat::Form {
  public:
    // The diagrams the list offers; flag 59 has no diagram (the configuration keeps 60 flags).
    static constexpr int Diagram_Count = 59;
    // The file-name stem of a diagram's pictures, distinct for every diagram; "" outside the list.
    static const char* Stem(int code);

    TQLDiagramList();
    // At the window's place in the start: the designed choice of diagrams, and the configuration
    // fields bound to the flags, as the window's creation at start gave them.
    static void Note_Start_State();

    // The flags (QuicklookDiagrams).
    std::array<std::int32_t, 60>& DiagramOn = QuicklookDiagrams.On;

    plat::Button CancelBut{this, "&Close"};
    plat::Button AcceptBut{this, "&Apply"};
    // The check box of each diagram, by its code.
    plat::CheckBox& Box(int code) { return *boxes_[static_cast<std::size_t>(code)]; }

    void FormShow();
    void Flags_To_Controls();
    void Controls_To_Flags();

  private:
    void Build_Controls();
    std::vector<std::unique_ptr<plat::GroupBox>> groups_;
    std::array<std::unique_ptr<plat::CheckBox>, Diagram_Count> boxes_;
};

extern plat::Lazy_Form<TQLDiagramList> QLDiagramList;
