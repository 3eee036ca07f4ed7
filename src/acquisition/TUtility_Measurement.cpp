// Measurement control, status and configuration commands of the utility worker: start, halt,
// continue, end and confirm a measurement, poll its status, fetch the radiometer's definition
// list, send the station position, move the elevation axes by hand, and reload and report the
// radiometer's configuration.
#include <algorithm>
#include <cmath>

#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace {

// Entry of the text table with the single-definition batch name.
constexpr int kSingleDefinitionText = 645;
constexpr const char* kSingleDefinition = "No Batch (single MDF)";

using payload::Put_32;
using payload::Put_Angle;
using payload::Put_F32;

}  // namespace

bool TUtility::Parse_Measurement_Status_Reply(int slot, const std::uint8_t* reply, int length, int* parsed) {
    PayloadReader r(reply, length);
    const std::uint8_t status = r.U8();
    if (parsed) *parsed = r.Position();
    if (slot == 1) {
        r.Into(RAD.Operation_Mode[1], status);
        return r.Ok();
    }
    const std::int32_t trigger = r.I32();
    const std::uint8_t termination = r.U8();
    if (!r.Ok()) return false;  // a short status reply is a failed exchange
    if (parsed) *parsed = r.Position();
    RAD.Operation_Mode[0] = status;
    RAD.Measurement_Info = trigger;
    RAD.Termination_Code = termination;
    return true;
}

void TUtility::get_Measurement_Status() {
    const int slot = ms;
    Exchange({"TUtility::get_Measurement_Status", 33, Tcp::Posts}, Payload("V3"),
             [slot](const std::uint8_t* reply, int length) {
                 return Parse_Measurement_Status_Reply(slot, reply, length);
             });
}

void TUtility::Poll_Measurement_Status() {
    get_Measurement_Status();
    Synchronize([this] { Update_Status_Display(); });
}

void TUtility::Update_Status_Display() {
    Events().Show(Instrument_View::Measurement_Mode, ms);
}

void TUtility::Send_GPS_Position() {
    std::vector<std::uint8_t> p = Payload("O7");
    Put_F32(p, RAD.GPS_Longitude[ms]);
    Put_F32(p, RAD.GPS_Latitude[ms]);
    Exchange({"TUtility::Send_GPS_Position", 81, Tcp::Posts}, p);
}

void TUtility::Terminate_Rad_Software() {
    Exchange({"TUtility::Terminate_Rad_Software", 0, Tcp::SerialOnly}, Payload("J4"));
}

void TUtility::Stop_Measurement() {
    Exchange({"TUtility::Stop_Measurement", 76, Tcp::Posts}, Payload("K1"));
}

void TUtility::Continue_Measurement() {
    Exchange({"TUtility::Continue_Measurement", 77, Tcp::Posts}, Payload("K2"));
}

// Over TCP the request is only posted here; the TCP client sets hMeasStarted once the
// radiometer PC has taken it.
void TUtility::Start_measurement() {
    if (Exchange({"TUtility::Start_measurement", 75, Tcp::Posts}, Payload("J8")) == Outcome::Done)
        RAD.hMeasStarted[ms].Set();
}

// The main window reports the end only once the radiometer took the command. Over TCP the
// request is only posted here; its answer is the TCP client's to report.
void TUtility::End_Measurement() {
    const Outcome o = Exchange({"TUtility::End_Measurement", 78, Tcp::Posts}, Payload("K3"));
    if (o == Outcome::Posted) return;
    const int slot = ms;
    const bool confirmed = o == Outcome::Done;
    Synchronize([slot, confirmed] {
        Events().Request(
            confirmed ? Window_Request::Measurement_End_Confirmed : Window_Request::Measurement_End_Refused,
            slot, {});
    });
}

void TUtility::Confirm_Termination() {
    Exchange({"TUtility::Confirm_Termination", 59, Tcp::Posts}, Payload("K4"), {},
             [] { RAD.Termination_Code = 0; });
}

void TUtility::Receive_MDF_List() {
    const Outcome o = Exchange({"TUtility::Receive_MDF_List", 74, Tcp::Waits}, Payload("F8"),
                               [this](const std::uint8_t* reply, int length) {
                                   PayloadReader r(reply, length);
                                   const int count = r.U8();
                                   if (!r.Ok()) return false;
                                   // A list longer than the name table is refused whole, never stored beyond
                                   // it.
                                   if (count > Radiometer::BatchCapacity) return false;
                                   if (count == 0) {
                                       RAD.MDF_List_Count = 0;
                                       return true;
                                   }
                                   std::vector<std::string> names;
                                   for (int i = 0; i < count; ++i) names.push_back(r.Text());
                                   const std::string batch = r.Text();
                                   if (!r.Ok()) return false;
                                   RAD.MDF_List_Count = count;
                                   for (int i = 0; i < count; ++i)
                                       RAD.Valid_MDF_Names[static_cast<std::size_t>(i)] =
                                           names[static_cast<std::size_t>(i)];
                                   if (batch == kSingleDefinition) {
                                       ReceivedBatchName = Program_Text(kSingleDefinitionText);
                                       RAD.Running_Batch_Name.Set(RAD.Valid_MDF_Names[0]);
                                   } else {
                                       ReceivedBatchName = batch;
                                       RAD.Running_Batch_Name.Set(batch);
                                   }
                                   return true;
                               });
    if (o == Outcome::Done) Synchronize([this] { Show_MDF_List(); });
}

// The main window's definition lists and batch name (it reads RAD's list and ReceivedBatchName
// while this thread waits).
void TUtility::Show_MDF_List() {
    Events().Show(Instrument_View::MDF_List, ms);
}

void TUtility::Start_Internal_Elevation_Movement(float angle) {
    std::vector<std::uint8_t> p = Payload("H2");
    Put_Angle(p, angle, 100.0);
    const int slot = ms;
    // The position watcher is woken before the lock is left, so that no other exchange of the
    // slot comes between the move and the first position read.
    Exchange({"TUtility::Start_Internal_Elevation_Movement", 0, Tcp::SerialOnly}, p, {}, [slot] {
        plat::Sleep(100);
        RAD.hPositioning[slot].Set();
    });
}

void TUtility::Start_External_Elevation_Movement(float angle) {
    std::vector<std::uint8_t> p = Payload("FA");
    Put_Angle(p, angle, 100.0);
    const int slot = ms;
    Exchange({"TUtility::Start_External_Elevation_Movement", 0, Tcp::SerialOnly}, p, {}, [slot] {
        plat::Sleep(100);
        RAD.hPositioning[slot].Set();
    });
}

void TUtility::Reload_Configuration() {
    Exchange({"TUtility::Reload_Configuration", 72, Tcp::Posts}, Payload("D6"));
}

void TUtility::Get_Radiometer_Configuration() {
    const Outcome o = Exchange({"TUtility::Get_Radiometer_Configuration", 73, Tcp::Waits}, Payload("D7"),
                               [this](const std::uint8_t* reply, int length) {
                                   PayloadReader r(reply, length);
                                   std::uint8_t bytes[22];
                                   r.Raw(bytes, 22);
                                   float values[7];
                                   for (float& v : values) v = static_cast<float>(r.I16()) * 0.001f;
                                   if (!r.Ok()) return false;
                                   std::memcpy(ConfigBytes, bytes, sizeof bytes);
                                   std::memcpy(ValueBuffer, values, sizeof values);
                                   return true;
                               });
    if (o == Outcome::Done) Synchronize([this] { Show_Configuration(); });
}

void TUtility::Show_Configuration() {
    RAD.Show_Radiometer_Configuration(ms, ConfigBytes, ValueBuffer);
}
