// The application's answer to what the instrument shows: the main window's status bars, the link
// settings dialog's scanning labels, the windows' views of the instrument's state, the state of
// their controls, the windows' actions the instrument asks for, and the live objects' product
// sides registered for the start and the end of a run. The main window installs it when it is
// made.
#pragma once

#include <cstdint>
#include <string_view>

#include "link/InstrumentEvents.h"

void Install_Window_Instrument_Events();

// Each area of the windows registers what it does for its views, controls and requests, by calls
// from Install_Window_Instrument_Events (never from a static initialiser, which a static library
// may drop). One handler for each; a view, control or request without one shows nothing, and a
// parameter set without one leaves RAD's parameters as they are.
using View_Handler = void (*)(int index, const View_Values& values);
using Control_Handler = void (*)(int index, bool enabled);
using Request_Handler = void (*)(int index, std::string_view text);
// Copies the controls of a parameter set into RAD's parameters of the slot.
using Parameter_Handler = void (*)(int slot);
// Shows a step of a product's sample (on the product's thread, or the main thread without one).
using Product_Handler = void (*)(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
void Register_View(Instrument_View view, View_Handler handler);
void Register_Control(Instrument_Control control, Control_Handler handler);
void Register_Request(Window_Request request, Request_Handler handler);
void Register_Parameters(Parameter_Set set, Parameter_Handler handler);
void Register_Product_Display(Product product, Product_Handler handler);
