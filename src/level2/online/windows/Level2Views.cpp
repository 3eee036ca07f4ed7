/*
 * Connects the instrument's requests, views and control states to the main window through three
 * registered handlers. Each handler returns at once while Form1 is null, so an event that arrives
 * then is dropped and not kept for later.
 */
#include "level2/online/windows/Level2Views.h"

#include <string>
#include <string_view>

#include "link/InstrumentEvents.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"

namespace {

void List_Retrieval(int, std::string_view text) {
    if (!Form1) return;
    Form1->RetrievalList.AddItem(std::string(text));
    // Entry 0 stays the selected one, however many names are added after it.
    Form1->RetrievalList.SetItemIndex(0);
}

// Bits 1: the product's retrieval takes the spectrum's brightness temperatures, 0 the sample's.
void Show_Retrieval_Source(int product, const View_Values& values) {
    if (!Form1) return;
    Form1->Set_Retrieval_Source(product, values.Bits != 0);
}

void Enable_Retrieval_Source_Button(int product, bool enabled) {
    if (!Form1) return;
    Form1->Retrieval_Source_Button(product)->SetEnabled(enabled);
}

}  // namespace

void Register_Level2_Views() {
    Register_Request(Window_Request::List_Retrieval, List_Retrieval);
    Register_View(Instrument_View::Retrieval_Source, Show_Retrieval_Source);
    Register_Control(Instrument_Control::Retrieval_Source_Button, Enable_Retrieval_Source_Button);
}
