// Surface-sensor files MET and infrared files IRT, each with an older version that is still read.
//   MET current: code, N, sensor configuration byte, q (minimum, maximum) pairs, time reference
//                (H = 13 + 8q; q = 5 with wind sensors, else 3)
//   MET older:   code, N, 3 pairs, time reference (H = 36)
//   MET record:  time, rain flag, q values (R = 5 + 4q)
//   IRT current: code, N, minimum, maximum, time reference, p, p wavelengths (H = 24 + 4p)
//   IRT record:  time, rain flag, p IR temperatures, pointing angle (R = 9 + 4p)
//   IRT older:   code, N, minimum, maximum, time reference (H = 20); record time, flag, one
//                temperature (R = 9)
#include <algorithm>

#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

// Pressure, temperature and humidity, which both MET versions store. The older layout has no
// configuration byte to say otherwise, so this is also its fixed count.
constexpr std::int32_t BaseQuantities = 3;

// Both low bits must be set for the wind pair to count: a byte of 3 or 7 gives 5 quantities, while
// 1, 2 or 5 gives 3. Writer and header reader both derive q here, so a change would move the
// record size (25 or 17 bytes) and the header size (53 or 37) for files already on disk.
std::int32_t Quantities_Of(std::uint8_t sensorConfig) {
    return (sensorConfig & 3) == 3 ? MET_Quantities : BaseQuantities;
}

// Quantities lie Row apart whatever the batch size, so q whole rows are asked for: 500 floats for
// q = 5 and Row = 100, even for one sample. A count above Row would run into the next quantity's
// row. The product is formed in 64 bits so that a large Row cannot overflow it.
bool MET_Batch_Fits(const MET_Samples& s, std::int32_t count, std::int32_t q) {
    return s.Row > 0 && count <= s.Row && Holds(s.Sample_Times, count) && Holds(s.Rain_Flags, count) &&
           Holds(s.Values, static_cast<std::int64_t>(q) * s.Row);
}

// Rows of the infrared buffer: channel 1, channel 2, pointing.
constexpr std::int32_t IRTPointingRow = 2;

// A negative channel count passes through the caller's std::min unchanged and is stopped here,
// before it can size a header or a record. Three rows are needed even for p = 1, because the
// pointing stays in row 2.
bool IRT_Batch_Fits(const IRT_Samples& s, std::int32_t count, std::int32_t p) {
    return s.IR_Channel_Count >= 0 && Holds(s.IR_Wavelengths, p) && s.Row > 0 && count <= s.Row &&
           Holds(s.Sample_Times, count) && Holds(s.Flags, count) &&
           Holds(s.Values, static_cast<std::int64_t>(IRTPointingRow + 1) * s.Row);
}

}  // namespace

void Files::store_MET_temporary(std::int32_t* last_index, const MET_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    const std::int32_t q = Quantities_Of(s.Sensor_Config);
    if (count == 0) return;
    if (!MET_Batch_Fits(s, count, q))
        return Refuse_Batch(*this, DataFileType::MET, "store_MET_temporary", count, Buffers_Misfit);
    Batch_Plan plan(DataFileType::MET, "store_MET_temporary", count, 5 + 4 * q);
    // The extremes follow code, N and the configuration byte, hence offset 9. With q = 5 they fill
    // bytes 9 to 48 and the time reference starts at 49; a change to the header below has to move
    // this range too.
    plan.Running = {{9, 8 * q}};
    // The plan's lambdas capture locals and the sample views by reference, so the plan must not
    // outlive this call.
    plan.Header = [&] {
        Record_Builder b;
        b.i32(FileCode::MET).i32(0).u8(s.Sensor_Config);
        for (std::int32_t j = 0; j < q; ++j) b.f32(METMin[j]).f32(METMax[j]);
        b.i32(s.Time_Reference);
        return b.take();
    };
    plan.Reset_Extremes = [&] {
        METMin.fill(Extreme_Start_Min);
        METMax.fill(Extreme_Start_Max);
    };
    // Turns the buffer, laid out by quantity, into records laid out by sample. METMin and METMax
    // take in this batch only as the lambda runs, so extremes read before it lack the new values.
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            b.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]);
            for (std::int32_t j = 0; j < q; ++j) {
                // Temperature (j = 1) of sample 7 is at 1 * 100 + 7 = 107.
                const float v = s.Values[j * s.Row + i];
                Update_Extremes(v, METMin[j], METMax[j]);
                b.f32(v);
            }
        }
    };
    Store_Batch(*this, plan);
}

void Files::store_IRT_temporary(std::int32_t* last_index, const IRT_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    // The live buffer has rows for two IR channels: a file never announces more than it holds.
    const std::int32_t p = std::min(s.IR_Channel_Count, IRT_Buffer_Channels);
    if (count == 0) return;
    if (!IRT_Batch_Fits(s, count, p))
        return Refuse_Batch(*this, DataFileType::IRT, "store_IRT_temporary", count, Buffers_Misfit);
    Batch_Plan plan(DataFileType::IRT, "store_IRT_temporary", count, 9 + 4 * p);
    // Minimum and maximum directly follow code and N, in bytes 8 to 15.
    plan.Running = {{8, 8}};
    plan.Header = [&] {
        Record_Builder b;
        b.i32(FileCode::IRT).i32(0).f32(IRTMin).f32(IRTMax).i32(s.Time_Reference).i32(p);
        // Only the p announced wavelengths are written, even if the instrument has more: three
        // channels give p = 2 and a header of 24 + 8 = 32 bytes. IRT_Batch_Fits has already made
        // sure that first(p) stays within the span.
        b.f32_list(s.IR_Wavelengths.first(static_cast<std::size_t>(p)));
        return b.take();
    };
    // The maximum starts far below zero so that negative temperatures can raise it: readings of
    // -40 and -25 give the range -40 to -25.
    plan.Reset_Extremes = [&] {
        IRTMin = Extreme_Start_Min;
        IRTMax = IRT_Start_Max;
    };
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            // The live flag byte taken as signed, modulo 2.
            const auto flag = static_cast<std::uint8_t>(static_cast<std::int8_t>(s.Flags[i]) % 2);
            // The remainder keeps the sign, so a flag byte of 0x81 (-127) gives -1 and is stored
            // as 255, while 0x01 is stored as 1. Test the stored flag for nonzero, not for 1.
            b.i32(s.Sample_Times[i]).u8(flag);
            for (std::int32_t k = 0; k < p; ++k) {
                const float v = s.Values[k * s.Row + i];
                Update_Extremes(v, IRTMin, IRTMax);
                b.f32(v);
            }
            // The pointing comes from row 2 even when only one channel is stored, and does not
            // enter the temperature extremes.
            b.f32(s.Values[IRTPointingRow * s.Row + i]);
        }
    };
    Store_Batch(*this, plan);
}

bool Files::test_for_MET_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_MET_file"), fileName, DataFileType::MET);
}

bool Files::test_for_IRT_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_IRT_file"), fileName, DataFileType::IRT);
}

bool Files::open_MET_file(const std::string& fileName, MET_File_Info* info) {
    auto fields = [info](std::int32_t code, FieldReader& r) {
        info->QuantityCount = BaseQuantities;
        // Only the current version has this byte; reading it from an older file would shift every
        // later field by one byte.
        if (code == FileCode::MET) info->QuantityCount = Quantities_Of(r.u8());
        info->PressureMin = r.f32();
        info->PressureMax = r.f32();
        info->TemperatureMin = r.f32();
        info->TemperatureMax = r.f32();
        info->HumidityMin = r.f32();
        info->HumidityMax = r.f32();
        // Without wind sensors these fields keep what the caller's info held before, so
        // QuantityCount has to be checked before they are used.
        if (info->QuantityCount > BaseQuantities) {
            info->WindSpeedMin = r.f32();
            info->WindSpeedMax = r.f32();
            info->WindDirectionMin = r.f32();
            info->WindDirectionMax = r.f32();
        }
        info->TimeReference = r.i32();
    };
    return Open_Data_File(*this, Files_Routine("open_MET_file"), fileName, DataFileType::MET, *info, *info,
                          fields, 0, VFT_MET);
}

bool Files::open_IRT_file(const std::string& fileName, IRT_File_Info* info) {
    auto fields = [this, info](std::int32_t code, FieldReader& r) {
        info->FileCode = code;
        // This copy lives in the Files object and is overwritten by the next infrared header read;
        // read_IRT_records goes by the code in info instead, so several files can be used side by
        // side.
        IRTFileCode = code;
        info->Minimum = r.f32();
        info->Maximum = r.f32();
        info->TimeReference = r.i32();
        if (code == FileCode::IRT) {
            const std::int64_t p = r.count();
            info->IRChannelCount = static_cast<std::int32_t>(p);
            r.f32_list(info->IRWavelengths.data(), p, Viewer_IR_Channels);
        } else {
            // The older header ends after the time reference, so the channel count and wavelength
            // are supplied here.
            info->IRChannelCount = 1;
            info->IRWavelengths[0] = IRT_Older_Wavelength;
        }
    };
    return Open_Data_File(*this, Files_Routine("open_IRT_file"), fileName, DataFileType::IRT, *info, *info,
                          fields, 0, VFT_IRT);
}

bool Files::read_MET_records(const std::string& fileName, const MET_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<MET_Record>& records) {
    const std::int32_t q = info.QuantityCount;
    // q sizes the write into the record's five-element array, so it is checked before any record
    // is decoded. Both q and the geometry come from info, which must therefore describe this same
    // file.
    if (!Count_Fits(q, MET_Quantities)) return No_Records(records);
    return Read_Records(*this, Files_Routine("read_MET_records"), fileName, info.Geometry, first, count, 0,
                        records, [q](Record_View& v, MET_Record& r, std::span<float>) {
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            // Without wind sensors only the first three entries are read; the wind
                            // entries stay NaN and cannot pass for a measured 0.
                            r.Values.fill(NAN);
                            v.f32_list(r.Values.data(), static_cast<std::size_t>(q));
                        });
}

bool Files::read_IRT_records(const std::string& fileName, const IRT_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<IRT_Record>& records) {
    const std::int32_t p = info.IRChannelCount;
    if (!Count_Fits(p, Viewer_IR_Channels)) return No_Records(records);
    const bool older = info.FileCode == FileCode::IRT_V1;
    return Read_Records(*this, Files_Routine("read_IRT_records"), fileName, info.Geometry, first, count, 0,
                        records, [p, older](Record_View& v, IRT_Record& r, std::span<float>) {
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            r.IR.fill(NAN);
                            v.f32_list(r.IR.data(), static_cast<std::size_t>(p));
                            // An older record is used up after 4 + 1 + 4 = 9 bytes, so there is no
                            // pointing left to read and the field is not touched.
                            if (!older) r.Pointing = v.f32();
                        });
}
