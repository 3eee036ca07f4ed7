// The BUFR layouts of the data-file types: for each, the header fields read after the file code
// and the sample count, the descriptors and data written once per message, and the value piece
// of each record. Series of single quantities (IWV, LWP, CBH, IRT, MET, STA) are in
// BufrSeriesLayouts.cpp, profiles and spectra (TPC, TPB, LPR, HPC, BRT, SPC, ATN, ATS) in
// BufrProfileLayouts.cpp.
//
// The local elements (Y of 192 and above, each behind 2 06 YYY) are described for decoders by the
// ecCodes tables in share/eccodes-definitions: a local element changed here changes there too.
#pragma once

#include <cstdint>
#include <string>

#include "export/BufrMessage.h"
#include "files/DataFileFrame.h"

namespace bufr {

// How long the data file must be: H + Record_Sets * N * R + Extra_Octets.
struct File_Frame {
    std::int64_t Header_Size = 0;
    std::int64_t Record_Size = 0;
    std::int64_t Record_Sets = 1;
    std::int64_t Extra_Octets = 0;
};

// Reads the type's header fields (the reader stands behind the sample count; source holds the
// code and N) and lays out the message. False, with the reason in refusal, when the header asks
// for what a message cannot carry; a header cut short shows in the reader's status instead.
using Layout_Reader = bool (*)(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                               std::string& refusal);

// The layout of a file code; nullptr for a code without one.
Layout_Reader Layout_For(std::int32_t code);

// The series of single quantities.
bool Read_Column_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                        std::string& refusal);  // IWV, LWP
bool Read_Cloud_Base_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                            std::string& refusal);
bool Read_Infrared_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                          std::string& refusal);
bool Read_Meteo_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                       std::string& refusal);
bool Read_Stability_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                           std::string& refusal);
// The profiles and spectra.
bool Read_Profile_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                         std::string& refusal);  // TPC, TPB, LPR, HPC
bool Read_Spectrum_Layout(FieldReader& header, Source& source, File_Frame& frame, Layout& layout,
                          std::string& refusal);  // BRT, SPC, ATN, ATS

// Most values a fixed replication (1 X Y) can repeat: Y is one octet, and Y = 0 would mean a
// delayed replication.
constexpr std::int64_t Max_Replicated = 255;

}  // namespace bufr
