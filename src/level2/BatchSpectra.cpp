/*
 * Turns the level-1 samples of one base name into files with at most one record per sample:
 * spectra, attenuations and cloud base heights. Both entry points read their source in blocks,
 * gather the records in memory and publish after the last block, so a stop request seen on the way
 * leaves no file. Spectral_Files runs each BRT sample through the retrievals in r, with sensor
 * readings carried forward by time. Cloud_Base_File pairs infrared samples with temperature
 * profiles read back from disk, so those must already be written under o. A missing source gives
 * an empty result without a message; a file that cannot be stored gives a message.
 */
#include "level2/BatchSpectra.h"

#include <algorithm>
#include <cmath>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "level2/O2LineShift.h"
#include "level2/ProfileFile.h"
#include "retrieval/BatchRetrievals.h"
#include "retrieval/CloudBaseRule.h"

namespace mt = message_text;

namespace batch {

namespace {

constexpr const char* Context = "TransToAD.cpp --> TAutoTrans::Generate_LV2_Files";
// The stop flag is looked at once per block. A file of 10000 samples is read as 4096, 4096 and
// 1808.
constexpr std::int64_t Block = 4096;  // records read at a time
// A retrieval input takes the last channel within this many GHz of its frequency.
constexpr float Input_Match = 0.01f;

// One file of the BRT layout family: code, N, time reference, [retrieval], channel count,
// frequencies, per-channel minima and maxima; records of time, flag, one value per channel and the
// angle word.
struct Channel_File {
    std::int32_t Code = 0;
    bool Has_Retrieval = false;
    std::vector<float> Frequencies;
    std::vector<float> Lo, Hi;
    // Records already serialised; the header is built apart, in Bytes.
    Record_Builder Body;
    std::int32_t Records = 0;

    // v must hold at least as many values as Frequencies, which must keep its length from the
    // first Add on, since Lo, Hi and every record are sized by it.
    void Add(std::int32_t time, std::uint8_t flag, const float* v, float angle) {
        const std::size_t n = Frequencies.size();
        // The first record seeds both ranges, so no artificial start value can end up in the
        // header.
        if (Records == 0) {
            Lo.assign(v, v + n);
            Hi.assign(v, v + n);
        }
        Body.i32(time).u8(flag);
        for (std::size_t k = 0; k < n; ++k) {
            Lo[k] = std::min(Lo[k], v[k]);
            Hi[k] = std::max(Hi[k], v[k]);
            Body.f32(v[k]);
        }
        Body.f32(angle);
        ++Records;
    }
    // Called after the last Add, because the record count and the ranges in the header are known
    // only then. The retrieval argument is ignored for a file without that header word.
    std::string Bytes(std::int32_t timeReference, std::int32_t retrieval) const {
        Record_Builder h;
        h.i32(Code).i32(Records).i32(timeReference);
        if (Has_Retrieval) h.i32(retrieval);
        h.i32(static_cast<std::int32_t>(Frequencies.size())).f32_list(Frequencies).f32_list(Lo).f32_list(Hi);
        return h.take() + Body.data();
    }
};

// The last channel within the match of the line's first frequency, when the seven line channels
// follow it; -1 otherwise.
int O2_Line_Start(const std::vector<float>& f) {
    int start = -1;
    for (std::size_t c = 0; c < f.size(); ++c)
        if (std::fabs(f[c] - o2shift::Frequencies[0]) < Input_Match) start = static_cast<int>(c);
    // Only the first line frequency is compared; the rest are taken by position. With 14 channels
    // a start at 7 passes (7 + 7 = 14), while a start at 8 would run past the end and gives -1.
    return start >= 0 && start + 7 <= static_cast<int>(f.size()) ? start : -1;
}

// MET records read forward: the latest at or before a time.
struct MET_Stream {
    MET_File_Info Info;
    std::string Name;
    bool Open = false;
    // Index in the file of the first record not yet taken; it never moves back, so Advance_To has
    // to be called with times that do not decrease.
    std::int64_t Next = 0;
    Record_Table<MET_Record> Records;
    std::int64_t First = 0;  // index of Records[0]
    // Stays false until a record at or before a sample's time was reached; P, T and RH mean
    // nothing before that.
    bool Seen = false;
    float P = 0, T = 0, RH = 0;

    void Advance_To(std::int32_t t) {
        while (Open && Next < Info.SampleCount) {
            const std::int64_t at = Next - First;
            if (at < 0 || at >= static_cast<std::int64_t>(Records.size())) {
                const std::int64_t count = std::min<std::int64_t>(Block, Info.SampleCount - Next);
                // An empty block has to end the stream as a failed read does, or the loop would
                // ask for the same record forever. Values taken earlier remain in use.
                if (!FileStore.read_MET_records(Name, Info, Next, count, Records) || Records.size() == 0) {
                    Open = false;
                    return;
                }
                First = Next;
                continue;
            }
            const MET_Record& m = Records[static_cast<std::size_t>(at)];
            // The later record is left for a following call. With records at 10, 20 and 30, a call
            // for 25 takes 10 and 20 and keeps the values of 20.
            if (m.Time > t) return;
            P = m.Values[0];
            T = m.Values[1];
            RH = m.Values[2];
            Seen = true;
            ++Next;
        }
    }
};

bool Needs_Met(const Batch_Retrievals& r, int slot) {
    return r.RetrievalUse[slot][Batch_Retrievals::MetSensors] > 0;
}

}  // namespace

Spectra_Result Cloud_Base_File(const Base_Item& item, const std::string& o, const std::atomic<bool>* stop) {
    Spectra_Result out;
    if (!item.HasIRT) return out;
    profile_file::Profiles profile;
    // The candidates are tried in order, the composite profile first; one that is unreadable or
    // empty gives way to the next.
    bool found = false;
    for (const char* extension : {".CMP.TPC", ".TPC", ".TPB"})
        if (!found && FileStore.safe_exists(Context, o + extension) &&
            profile_file::Read(Context, o + extension, profile) && profile.Count() > 0 &&
            profile.Levels() > 0)
            found = true;
    if (!found) return out;
    const std::string name = item.Directory + item.Base + ".IRT";
    IRT_File_Info ir;
    // At least one infrared channel is required because the loop reads IR[0].
    if (!FileStore.open_IRT_file(name, &ir) || ir.IRChannelCount < 1) return out;
    const std::vector<float> heights(profile.Altitudes.begin(), profile.Altitudes.end());
    Record_Builder body;
    float lo = 10000.0f, hi = -10000.0f;
    std::int32_t records = 0;
    // Moves forward only, which relies on profiles and samples both being in time order. With
    // profiles at 0, 600 and 1200, a sample at 600 or 650 uses index 1; samples before the first
    // profile are left out.
    std::int64_t p = -1;  // the latest profile at or before the sample
    Record_Table<IRT_Record> block;
    for (std::int64_t first = 0; first < ir.SampleCount; first += Block) {
        if (stop && stop->load()) {
            out.Broken = true;
            return out;
        }
        const std::int64_t count = std::min<std::int64_t>(Block, ir.SampleCount - first);
        if (!FileStore.read_IRT_records(name, ir, first, count, block)) break;
        for (const IRT_Record& s : block) {
            while (p + 1 < profile.Count() && profile.Times[static_cast<std::size_t>(p + 1)] <= s.Time) ++p;
            if (p < 0) continue;
            const float h = Cloud_Base_From_Profile(s.IR[0], profile.Record(p), heights.data(),
                                                    profile.Levels(), Cloud_Base_Variant::Level2);
            lo = std::min(lo, h);
            hi = std::max(hi, h);
            body.i32(s.Time).u8(s.RainFlag).f32(h);
            ++records;
        }
    }
    if (records == 0) return out;
    Record_Builder h;
    // Here the range comes before the time reference, unlike the header that Channel_File writes.
    h.i32(FileCode::CBH).i32(records).f32(lo).f32(hi).i32(ir.TimeReference);
    const std::string target = o + ".CBH";
    if (profile_file::Publish(Context, target, h.take() + body.data()))
        out.Files.push_back(target);
    else
        out.Messages.push_back(Sprintf(Program_Text(mt::L2_Not_Stored).c_str(),
                                       target.substr(target.find_last_of("/\\") + 1).c_str()));
    return out;
}

Spectra_Result Spectral_Files(Batch_Retrievals& r, const Base_Item& item, const std::string& o,
                              const Batch_Config& config, const std::atomic<bool>* stop) {
    Spectra_Result out;
    const bool spectrum = r.SPCInstalled && r.RetrievalUse[PS_SPC][Batch_Retrievals::Zenith] >= 0;
    // Attenuation is computed here only when no retrieval for it is loaded; otherwise the product
    // loop of Generate_LV2_Files handles that slot, which it skips on the same negative value.
    const bool attenuation = r.RetrievalUse[PS_ATN][Batch_Retrievals::Zenith] < 0;
    if (!item.HasBRT || (!spectrum && !attenuation)) return out;
    const std::string in = item.Directory + item.Base;
    BRT_File_Info brt;
    if (!FileStore.open_BRT_file(in + ".BRT", &brt) || brt.ChannelCount < 1) return out;
    MET_Stream met;
    met.Name = in + ".MET";
    met.Open = item.HasMET && FileStore.open_MET_file(met.Name, &met.Info);
    // The spectrum needs what its retrieval reads; the attenuation always reads the sensors.
    const bool spectrumUsable = spectrum && (!Needs_Met(r, PS_SPC) || met.Open);
    const bool attenuationUsable = attenuation && met.Open;
    if (!spectrumUsable && !attenuationUsable) return out;

    const int n = brt.ChannelCount;
    const std::vector<float> frequencies(brt.Frequencies.begin(), brt.Frequencies.begin() + n);
    // Bounded by the array, as the count is used below to copy from it and to size the buffers.
    const int m = std::clamp(r.LV2SPCFrequencyCount, 0, static_cast<int>(std::size(r.LV2SPCFrequencies)));
    Channel_File spc{FileCode::BRT, false, {r.LV2SPCFrequencies, r.LV2SPCFrequencies + m}, {}, {}, {}, 0};
    Channel_File atn{FileCode::ATN, true, frequencies, {}, {}, {}, 0};
    Channel_File ats{FileCode::ATS, true, spc.Frequencies, {}, {}, {}, 0};
    const int o2 = O2_Line_Start(frequencies);
    const Retrieval_Set& set = *r.RetrievalSet;
    // The bound matches the length of inputs, which the channel search fills by index j.
    const int nSPC = std::clamp(set.NFreq[PS_SPC], 0, rs::MaxFreq);
    std::vector<float> tb(static_cast<std::size_t>(n)),
        spcValues(static_cast<std::size_t>(rs::AngLevels + 1)),
        attenuated(static_cast<std::size_t>(std::max(n, m) + 1));
    std::vector<float> inputs(rs::MaxFreq, 0.0f);
    r.TmrAttenuationOn = 1;
    Record_Table<BRT_Record> block;
    for (std::int64_t first = 0; first < brt.SampleCount; first += Block) {
        if (stop && stop->load()) {
            out.Broken = true;
            return out;
        }
        const std::int64_t count = std::min<std::int64_t>(Block, brt.SampleCount - first);
        if (!FileStore.read_BRT_records(in + ".BRT", brt, first, count, block)) break;
        for (const BRT_Record& s : block) {
            // A working copy, so the line shift below leaves the block untouched, and spectrum and
            // attenuation both start from the shifted values.
            std::copy_n(s.Values.begin(), std::min<std::size_t>(s.Values.size(), tb.size()), tb.begin());
            if (o2 >= 0) o2shift::Shift_Channels(tb.data(), n, o2, config.O2_Shifts);
            met.Advance_To(s.Time);
            // Before the first sensor record r keeps whatever it held, so the steps that depend on
            // the sensors also test met.Seen.
            if (met.Seen) {
                r.SensorP = met.P;
                r.SensorT = met.T;
                r.SensorRH = met.RH;
            }
            r.SensorTime = s.Time;
            r.SampleElevation = Retrieval_Evaluator::Elevation_Of(s.Pointing);
            const bool spcDue =
                spectrumUsable && !std::isnan(r.SampleElevation) && (!Needs_Met(r, PS_SPC) || met.Seen);
            if (spcDue) {
                for (int j = 0; j < nSPC; ++j)
                    for (int c = 0; c < n; ++c) {
                        // A later matching channel overwrites an earlier one. For an input at
                        // 31.40, a channel at 31.405 matches and one at 31.42 does not; an input
                        // without a match stays 0.
                        const float d = set.Freq[PS_SPC][j] - frequencies[static_cast<std::size_t>(c)];
                        if (-Input_Match < d && d < Input_Match)
                            inputs[static_cast<std::size_t>(j)] = tb[static_cast<std::size_t>(c)];
                    }
                r.Apply_SPC_Retrieval(spcValues.data(), inputs.data());
                spc.Add(s.Time, s.RainFlag, spcValues.data(), s.Pointing);
            }
            if (!attenuationUsable || !met.Seen) continue;
            // A sample the retrieval refuses is left out of this file alone, so the three files
            // can differ in record count.
            if (r.Retrieve_Attenuation(n, frequencies.data(), tb.data(), attenuated.data()))
                atn.Add(s.Time, s.RainFlag, attenuated.data(), s.Pointing);
            // The attenuation of the retrieved spectrum needs the spcValues of this very sample,
            // hence spcDue. The buffer can be reused because Add has already serialised its
            // contents.
            if (spcDue &&
                r.Retrieve_Attenuation(m, spc.Frequencies.data(), spcValues.data(), attenuated.data()))
                ats.Add(s.Time, s.RainFlag, attenuated.data(), s.Pointing);
        }
    }
    const std::int32_t tmr = set.TmrRetType;
    const struct {
        const Channel_File& File;
        const char* Extension;
    } files[] = {{spc, ".SPC"}, {atn, ".ATN"}, {ats, ".ATS"}};
    for (const auto& f : files) {
        // Without records there are no minima and maxima to put in a header, so no file is made.
        if (f.File.Records == 0) continue;
        const std::string target = o + f.Extension;
        if (profile_file::Publish(Context, target, f.File.Bytes(brt.TimeReference, tmr)))
            out.Files.push_back(target);
        else
            out.Messages.push_back(Sprintf(Program_Text(mt::L2_Not_Stored).c_str(),
                                           target.substr(target.find_last_of("/\\") + 1).c_str()));
    }
    return out;
}

}  // namespace batch
