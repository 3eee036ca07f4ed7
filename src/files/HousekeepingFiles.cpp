// Housekeeping files HKD (master) and SLHKD (slave), level-0 files LV0 and satellite-tracking
// files TRK. None of them keeps running extremes.
//   HKD:  code, N, time reference, content word (H = 16); record time, alarm flag (0 in SLHKD
//         files), then the groups whose bits are set in the content word, in bit order
//   LV0:  code, N, master model, slave model, time reference, n, n frequencies, p, p wavelengths,
//         longitude, latitude, n alpha, n delta-T (H = 36 + 12n + 4p; the older version has no p
//         and no wavelengths, H = 32 + 12n, p = 1); records laid out by the live level-0 object
//         (R = 32 + 16n + 4p, 8 more with a slave)
//   TRK:  code, N, n, n frequencies (H = 12 + 4n); record type, number, rain flag, time,
//         elevation, azimuth, wet delay, LWP, n attenuations (R = 23 + 4n)
#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

// ---- Housekeeping column groups, in record order: GPS, temperatures, stabilities (float32),
//      flash memory, quality flags, status flags (int32).
constexpr int GroupFields[HKD_Groups] = {2, 4, 2, 1, 1, 1};
// Groups below this index hold float32 fields and those from it on hold int32 fields. The size
// check and the record writer both choose Float_Group or Integer_Group by it, so it has to agree
// with the cases of those two functions and with the order of GroupFields.
constexpr int FirstIntegerGroup = 3;
// The model code a content word without one stands for.
constexpr std::int32_t DefaultHousekeepingModel = 3;
// The model code lies above the low eight bits of the content word, clear of the group bits 0 to
// 5. A word of 0x0207 therefore means model 2 with groups 0, 1 and 2 present.
constexpr int ModelShift = 8;

bool Has_Group(std::int32_t contentWord, int group) {
    return (contentWord & (1 << group)) != 0;
}

// Gives the column buffer behind a float group. An integer group yields an empty span, so callers
// compare the index with FirstIntegerGroup before they index into the result.
std::span<const float> Float_Group(const HKD_Samples& s, int group) {
    switch (group) {
        case 0:
            return s.GPS;
        case 1:
            return s.Temperatures;
        case 2:
            return s.Stabilities;
        default:
            return {};
    }
}

std::span<const std::int32_t> Integer_Group(const HKD_Samples& s, int group) {
    switch (group) {
        case 3:
            return s.Flash;
        case 4:
            return s.Quality;
        case 5:
            return s.Status;
        default:
            return {};
    }
}

// Starts from the 5 bytes each record has, an int32 time and the flag byte, and adds 4 bytes per
// field of each group present. Content word 0x07 gives 5 + 4 * (2 + 4 + 2) = 37 bytes, and all six
// groups give 49. Bits above group 5, such as the model code, add nothing.
std::int64_t Housekeeping_Record_Size(std::int32_t contentWord) {
    std::int64_t r = 5;
    for (int g = 0; g < HKD_Groups; ++g)
        if (Has_Group(contentWord, g)) r += 4 * GroupFields[g];
    return r;
}

// Checks the buffers before the writer indexes them. Row is the distance between the columns of a
// group, so count may be smaller than Row but never larger, or one column would run into the next.
// Alarm flags are required only when they will be written.
bool HKD_Batch_Fits(const HKD_Samples& s, std::int32_t count, bool alarmFlags) {
    if (s.Row <= 0 || count > s.Row || !Holds(s.Sample_Times, count) ||
        (alarmFlags && !Holds(s.Alarm_Flags, count)))
        return false;
    for (int g = 0; g < HKD_Groups; ++g) {
        if (!Has_Group(s.Content_Word, g)) continue;
        // A group is stored column after column, so its buffer is checked for full columns of Row
        // values even when count is smaller: the temperatures with Row = 100 need 400 floats. The
        // product is widened first so that it is formed in 64 bits.
        const std::int64_t needed = static_cast<std::int64_t>(GroupFields[g]) * s.Row;
        if (g < FirstIntegerGroup ? !Holds(Float_Group(s, g), needed) : !Holds(Integer_Group(s, g), needed))
            return false;
    }
    return true;
}

// Common path of the master and slave stores: obtain the count, check the buffers, describe the
// header and records in a plan, then hand the plan to Store_Batch. The two lambdas refer to the
// samples and to locals of this call, so the plan must not outlive it.
void Store_Housekeeping(Files& store, DataFileType type, const char* method, const HKD_Samples& s,
                        std::int32_t* last_index) {
    const std::int32_t count = Take_Batch(last_index);
    // The slave's records carry no alarm flag: their flag byte is always 0.
    const bool alarmFlags = type == DataFileType::HKD;
    if (count == 0) return;
    if (!HKD_Batch_Fits(s, count, alarmFlags))
        return Refuse_Batch(store, type, method, count, Buffers_Misfit);
    // The size given here has to equal the bytes the Records lambda appends per record. Both come
    // from the same content word and GroupFields, so a change to one needs the matching change in
    // the other.
    Batch_Plan plan(type, method, count, Housekeeping_Record_Size(s.Content_Word));
    plan.Header = [&] {
        Record_Builder b;
        // The zero holds the place of the sample count N. Slave batches carry the HKD code in
        // their header too, so the code does not tell the two kinds apart.
        b.i32(FileCode::HKD).i32(0).i32(s.Time_Reference).i32(s.Content_Word);
        return b.take();
    };
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            // For slave data the condition keeps Alarm_Flags from being indexed at all, which
            // matters because the fit check has not tested that buffer then.
            b.i32(s.Sample_Times[i]).u8(alarmFlags ? s.Alarm_Flags[i] : 0);
            for (int g = 0; g < HKD_Groups; ++g) {
                if (!Has_Group(s.Content_Word, g)) continue;
                for (int k = 0; k < GroupFields[g]; ++k) {
                    // Turns the column layout in memory into the record layout of the file: field
                    // k of sample i lies k columns further on. With Row = 100, field 2 of sample 5
                    // is element 205.
                    const std::int64_t at = static_cast<std::int64_t>(k) * s.Row + i;
                    if (g < FirstIntegerGroup)
                        b.f32(Float_Group(s, g)[at]);
                    else
                        b.i32(Integer_Group(s, g)[at]);
                }
            }
        }
    };
    Store_Batch(store, plan);
}

// After a housekeeping file is accepted: the group buttons follow its content word, and a
// selected group the file lacks gives way to the first group it has.
void Select_Housekeeping_Group(HKD_File_Info& info) {
    // Set only when the selected group is one the file lacks, so a selection that is still
    // available survives opening another file. With groups 1 and 2 present and group 0 selected,
    // the selection moves to 1. If the file has no group at all, the second loop finds nothing and
    // the selection stays as it was.
    bool reselect = false;
    for (int g = 0; g < HKD_Groups; ++g) {
        info.GroupEnabled[g] = Has_Group(info.ContentWord, g);
        if (!info.GroupEnabled[g] && info.SelectedGroup == g) reselect = true;
    }
    if (!reselect) return;
    for (int g = 0; g < HKD_Groups; ++g) {
        if (info.GroupEnabled[g]) {
            info.SelectedGroup = g;
            return;
        }
    }
}

// ---- Level 0

std::int64_t Level0_Record_Size(std::int64_t n, std::int64_t p, std::int32_t slaveType) {
    // The 32 bytes are eight 4-byte fields: time, elevation, azimuth, ambient temperature, its
    // status, environment temperature, pressure and humidity. Four lists of n channel values and
    // one of p infrared temperatures follow, and a slave adds its own ambient temperature and
    // status. For n = 14 and p = 2 that is 264 bytes, or 272 with a slave.
    return 32 + 16 * n + 4 * p + (slaveType != 0 ? 8 : 0);
}

// The records arrive already laid out in Raw and are copied without being interpreted. The
// declared record size must therefore match the one that the channel counts and slave model in the
// header imply, or a reader would split the records at the wrong places. Negative counts are
// refused before the caller turns them into unsigned lengths.
bool LV0_Batch_Fits(const LV0_Samples& s, std::int32_t count) {
    const std::int64_t n = s.Channel_Count;
    const std::int64_t p = s.IR_Channel_Count;
    return n >= 0 && p >= 0 && Holds(s.Frequencies, n) && Holds(s.IR_Wavelengths, p) && Holds(s.Alpha, n) &&
           Holds(s.DelT, n) && s.Raw_Record_Size == Level0_Record_Size(n, p, s.Slave_Type) &&
           Holds(s.Raw, count * static_cast<std::int64_t>(s.Raw_Record_Size));
}

// ---- Tracking

constexpr std::int64_t TrackingTimeOffset = 3;  // type, number and rain flag come first

// Attenuations are laid out by record, unlike the column layout of the housekeeping groups.
// Attenuation_Row is the distance between two records and may exceed the channel count, and the
// last record needs its full row as well.
bool TRK_Batch_Fits(const TRK_Samples& s, std::int32_t count) {
    const std::int64_t n = s.Channel_Count;
    return Count_Fits(n, s.Attenuation_Row) && Holds(s.Frequencies, n) && Holds(s.Types, count) &&
           Holds(s.Numbers, count) && Holds(s.Rain_Flags, count) && Holds(s.Times, count) &&
           Holds(s.Elevations, count) && Holds(s.Azimuths, count) && Holds(s.Wet_Delays, count) &&
           Holds(s.LWP, count) && Holds(s.Attenuations, static_cast<std::int64_t>(count) * s.Attenuation_Row);
}

}  // namespace

void Files::store_HKD_temporary(std::int32_t* last_index, const HKD_Samples& samples) {
    Store_Housekeeping(*this, DataFileType::HKD, "store_HKD_temporary", samples, last_index);
}

void Files::store_SLHKD_temporary(std::int32_t* last_index, const HKD_Samples& samples) {
    Store_Housekeeping(*this, DataFileType::SLHKD, "store_SLHKD_temporary", samples, last_index);
}

void Files::store_LV0_temporary(std::int32_t* last_index, const LV0_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    if (!LV0_Batch_Fits(s, count))
        return Refuse_Batch(*this, DataFileType::LV0, "store_LV0_temporary", count, Buffers_Misfit);
    const auto n = static_cast<std::size_t>(s.Channel_Count);
    Batch_Plan plan(DataFileType::LV0, "store_LV0_temporary", count, s.Raw_Record_Size);
    plan.Header = [&] {
        Record_Builder b;
        // The fields follow the order in which open_LV0_file reads them back, with each list
        // directly after its count. For n = 14 and p = 2 the header takes 36 + 168 + 8 = 212
        // bytes.
        b.i32(FileCode::LV0).i32(0).i32(s.Master_Type).i32(s.Slave_Type).i32(s.Time_Reference);
        b.i32(s.Channel_Count).f32_list(s.Frequencies.first(n));
        b.i32(s.IR_Channel_Count)
            .f32_list(s.IR_Wavelengths.first(static_cast<std::size_t>(s.IR_Channel_Count)));
        b.f32(s.GPS_Longitude).f32(s.GPS_Latitude);
        b.f32_list(s.Alpha.first(n)).f32_list(s.DelT.first(n));
        return b.take();
    };
    plan.Records = [&](Record_Builder& b) {
        b.raw(s.Raw.data(), static_cast<std::size_t>(count) * static_cast<std::size_t>(s.Raw_Record_Size));
    };
    Store_Batch(*this, plan);
}

void Files::store_TRK_temporary(std::int32_t* last_index, const TRK_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    if (!TRK_Batch_Fits(s, count))
        return Refuse_Batch(*this, DataFileType::TRK, "store_TRK_temporary", count, Buffers_Misfit);
    const auto n = static_cast<std::size_t>(s.Channel_Count);
    // The fixed 23 bytes are three single bytes, the int32 time and four floats (3 + 4 + 16). With
    // 8 channels a record takes 55 bytes.
    Batch_Plan plan(DataFileType::TRK, "store_TRK_temporary", count, 23 + 4 * static_cast<std::int64_t>(n));
    plan.Header = [&] {
        Record_Builder b;
        b.i32(FileCode::TRK).i32(0).i32(s.Channel_Count).f32_list(s.Frequencies.first(n));
        return b.take();
    };
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            b.u8(s.Types[i]).u8(s.Numbers[i]).u8(s.Rain_Flags[i]).i32(s.Times[i]);
            b.f32(s.Elevations[i]).f32(s.Azimuths[i]).f32(s.Wet_Delays[i]).f32(s.LWP[i]);
            // Steps by the full row but writes only the n channels in use: with a row of 32 and 8
            // channels, record 2 takes elements 64 to 71.
            b.f32_list(s.Attenuations.subspan(static_cast<std::size_t>(i) * s.Attenuation_Row, n));
        }
    };
    Store_Batch(*this, plan);
}

bool Files::test_for_HKD_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_HKD_file"), fileName, DataFileType::HKD);
}

bool Files::open_HKD_file(const std::string& fileName, HKD_File_Info* info) {
    auto fields = [info](std::int32_t, FieldReader& r) {
        info->TimeReference = r.i32();
        info->ContentWord = r.i32();
        // A word of 0x023F gives model 2, while 0x003F gives 0 and so falls back to the default,
        // 3.
        info->ModelCode = info->ContentWord >> ModelShift;
        if (info->ModelCode == 0) info->ModelCode = DefaultHousekeepingModel;
    };
    if (!Open_Data_File(*this, Files_Routine("open_HKD_file"), fileName, DataFileType::HKD, *info, *info,
                        fields, 0, VFT_HKD))
        return false;
    // Runs only after the file was accepted, so a failed open leaves the group buttons and the
    // selected group alone.
    Select_Housekeeping_Group(*info);
    return true;
}

bool Files::open_LV0_file(const std::string& fileName, LV0_File_Info* info) {
    // The code is kept and also steers the parsing, since it decides whether a wavelength list is
    // present. The fields must be read strictly in file order, because each list's length depends
    // on the count before it.
    auto fields = [info](std::int32_t code, FieldReader& r) {
        info->FileCode = code;
        info->MasterType = r.i32();
        info->SlaveType = r.i32();
        info->TimeReference = r.i32();
        const std::int64_t n = r.count();
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
        if (code == FileCode::LV0) {
            const std::int64_t p = r.count();
            info->IRChannelCount = static_cast<std::int32_t>(p);
            r.f32_list(info->IRWavelengths.data(), p, Viewer_IR_Channels);
        } else {
            // The older header states no infrared count, yet its records still end with one
            // infrared temperature, so the count has to be 1 for the record size and for
            // read_LV0_records to come out right. IRWavelengths is not filled in this case.
            info->IRChannelCount = 1;
        }
        info->GPSLongitude = r.f32();
        info->GPSLatitude = r.f32();
        r.f32_list(info->Alpha.data(), n, Viewer_Channels);
        r.f32_list(info->DelT.data(), n, Viewer_Channels);
    };
    return Open_Data_File(*this, Files_Routine("open_LV0_file"), fileName, DataFileType::LV0, *info, *info,
                          fields, 0, -1);
}

bool Files::open_TRK_file(const std::string& fileName, TRK_File_Info* info) {
    const std::string routine = Files_Routine("open_TRK_file");
    auto fields = [info](std::int32_t, FieldReader& r) {
        const std::int64_t n = r.count();
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
    };
    if (!Open_Data_File(*this, routine, fileName, DataFileType::TRK, *info, *info, fields, 0, -1))
        return false;
    // The frame reads each record's time from its start; here it follows three bytes.
    Sample_Time times[2] = {};
    // Only the first and the last record are read. For a file of one sample both indices are 0,
    // which gives equal times and a span of 0.
    const std::int64_t at[2] = {0, info->SampleCount - 1};
    for (int k = 0; k < 2; ++k) {
        Record_Blocks record(*this, routine, fileName, info->Geometry, at[k], 1);
        const std::span<const unsigned char> bytes = record.Next();
        Record_View v(bytes.data(), bytes.size());
        for (std::int64_t b = 0; b < TrackingTimeOffset; ++b) v.u8();
        times[k] = v.i32();
        // One test after the reads covers a block that is empty or too short. Neither time is
        // stored in info until both have been read.
        if (!v.ok()) {
            info->Status = DataFileStatus::TooShort;
            return false;
        }
    }
    // From here on the time fields set by the frame are replaced. Those came from the type, number
    // and rain flag bytes and the first byte of the time, so they mean nothing for this file type.
    info->FirstTime = times[0];
    info->LastTime = times[1];
    // Taken as the frame's header reader takes it: the difference of two times of a damaged
    // file may exceed 32 bits.
    info->TimeSpan = static_cast<std::int32_t>(static_cast<std::int64_t>(times[1]) - times[0]);
    info->FirstDate = Sample_Time_To_Date(times[0]);
    info->LastDate = Sample_Time_To_Date(times[1]);
    return true;
}

// Reads the records back by the content word that open_HKD_file stored. The record type has fixed
// fields for all groups, so no channel values are requested from the table, hence the 0.
bool Files::read_HKD_records(const std::string& fileName, const HKD_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<HKD_Record>& records) {
    const std::int32_t word = info.ContentWord;
    return Read_Records(*this, Files_Routine("read_HKD_records"), fileName, info.Geometry, first, count, 0,
                        records, [word](Record_View& v, HKD_Record& r, std::span<float>) {
                            r.Time = v.i32();
                            r.AlarmFlag = v.u8();
                            // Groups present follow each other without gaps, so the tests must
                            // stay in bit order and an absent group must consume no bytes. With
                            // groups 0 and 3 only, GPS takes bytes 5 to 12 and the flash value
                            // bytes 13 to 16. Fields of absent groups are not assigned here.
                            if (Has_Group(word, 0)) v.f32_list(r.GPS.data(), r.GPS.size());
                            if (Has_Group(word, 1)) v.f32_list(r.Temperatures.data(), r.Temperatures.size());
                            if (Has_Group(word, 2)) v.f32_list(r.Stabilities.data(), r.Stabilities.size());
                            if (Has_Group(word, 3)) r.Flash = v.i32();
                            if (Has_Group(word, 4)) r.Quality = v.i32();
                            if (Has_Group(word, 5)) r.Status = v.i32();
                        });
}

bool Files::read_LV0_records(const std::string& fileName, const LV0_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<LV0_Record>& records) {
    const std::int64_t n = info.ChannelCount;
    const std::int64_t p = info.IRChannelCount;
    // The counts come from the caller's info and size the value lists below, so they are checked
    // against the viewer's limits before they are converted to unsigned lengths.
    if (!Count_Fits(n, Viewer_Channels) || !Count_Fits(p, Viewer_IR_Channels)) return No_Records(records);
    const bool slave = info.SlaveType != 0;
    const auto channels = static_cast<std::size_t>(n);
    const auto irChannels = static_cast<std::size_t>(p);
    // Four lists of n channel values and one of p infrared temperatures.
    return Read_Records(*this, Files_Routine("read_LV0_records"), fileName, info.Geometry, first, count,
                        4 * n + p, records, [&](Record_View& v, LV0_Record& r, std::span<float> values) {
                            // Hands out parts of this record's values, one list after another. The
                            // five lists taken below add up to the 4 * n + p values requested
                            // above, 58 for n = 14 and p = 2, so a list added or removed changes
                            // that sum as well.
                            Value_Slots slots(values);
                            r.Time = v.i32();
                            r.DetectorVoltages = v.f32_list(slots.Take(channels));
                            r.Elevation = v.f32();
                            r.Azimuth = v.f32();
                            r.Ambient1 = v.f32();
                            r.Status1 = v.i32();
                            // The slave's 8 bytes lie between the master's status and the gains.
                            // Reading them for a file without a slave, or passing over them for
                            // one with a slave, would shift every later field of the record.
                            if (slave) {
                                r.Ambient2 = v.f32();
                                r.Status2 = v.i32();
                            }
                            r.Gains = v.f32_list(slots.Take(channels));
                            r.SystemTemperatures = v.f32_list(slots.Take(channels));
                            r.NoiseDiodeTemperatures = v.f32_list(slots.Take(channels));
                            r.EnvironmentTemperature = v.f32();
                            r.Pressure = v.f32();
                            r.Humidity = v.f32();
                            r.IRTemperatures = v.f32_list(slots.Take(irChannels));
                        });
}

bool Files::read_TRK_records(const std::string& fileName, const TRK_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<TRK_Record>& records) {
    const std::int64_t n = info.ChannelCount;
    // A channel count outside the viewer's range ends the call before the file is read.
    if (!Count_Fits(n, Viewer_Channels)) return No_Records(records);
    return Read_Records(*this, Files_Routine("read_TRK_records"), fileName, info.Geometry, first, count, n,
                        records, [](Record_View& v, TRK_Record& r, std::span<float> channels) {
                            // The three single bytes come before the time, so the time starts at
                            // byte 3 of the record. This is the offset open_TRK_file skips to when
                            // it reads the first and last times.
                            r.Type = v.u8();
                            r.Number = v.u8();
                            r.RainFlag = v.u8();
                            r.Time = v.i32();
                            r.Elevation = v.f32();
                            r.Azimuth = v.f32();
                            r.WetDelay = v.f32();
                            r.LWP = v.f32();
                            r.Attenuations = v.f32_list(channels);
                        });
}
