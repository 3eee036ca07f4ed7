// The Allan staging file "ALN.TMP": any bytes found in the temporary directory when the live
// display stores a batch of samples into it, then read back by the Allan file readers. A batch
// is either appended whole (the file then reads with the batch as its last records) or
// refused.
// Seeds: files that the program's own creator and writer made, for one to fourteen channels
// and several radiometer names.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr int Batch = 8;

std::string Path() {
    return Temp_Directory() + Temporary_Name_Of(DataFileType::ALN);
}

// A batch of the given channel count, as the live display stages it.
struct Staged {
    std::vector<Sample_Time> Times = std::vector<Sample_Time>(BRT_Row);
    std::vector<float> Values, Ambient = std::vector<float>(BRT_Row, 294.5f);
    ALN_Samples Samples;
    explicit Staged(int n) : Values(static_cast<std::size_t>(n + 1) * BRT_Row) {
        for (int i = 0; i < BRT_Row; ++i) {
            Times[static_cast<std::size_t>(i)] = 760000000 + i;
            for (int j = 0; j < n; ++j)
                Values[static_cast<std::size_t>(j) * BRT_Row + static_cast<std::size_t>(i)] =
                    20.0f + static_cast<float>(j) + 0.1f * static_cast<float>(i);
        }
        Samples.Channel_Count = n;
        Samples.Sample_Times = Times;
        Samples.Values = Values;
        Samples.ALN_Values = Ambient;
    }
};

void Write_Seeds() {
    const struct {
        int Channels;
        const char* Name;
    } kinds[] = {{1, "A"}, {4, "SIMULATED RADIOMETER"}, {14, "ORLENTA-9 HUMIDITY AND TEMPERATURE"}};
    for (const auto& k : kinds) {
        std::vector<float> frequencies;
        for (int j = 0; j < k.Channels; ++j) frequencies.push_back(22.24f + static_cast<float>(j));
        if (!FileStore.create_ALN_temporary(frequencies, 1, k.Name)) continue;
        const Staged s(k.Channels);
        FileStore.store_ALN_temporary(Batch - 1, s.Samples);
        fuzz::Seed("aln-" + std::to_string(k.Channels), fuzz::Read_File(Path()));
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    // The first byte: the channel count the display stages (0 to 31).
    const int n = data[0] % 32;
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data + 1), size - 1});
    const Staged s(n);
    FileStore.store_ALN_temporary(Batch - 1, s.Samples);
    const bool grew = fuzz::Read_File(Path()).size() > size - 1;
    ALN_File_Info info;
    if (FileStore.open_ALN_file(Path(), &info)) {
        const std::int64_t count = info.SampleCount;
        Record_Table<ALN_Record> records;
        FileStore.read_ALN_records(Path(), info, 0, std::min<std::int64_t>(count, 64), records);
        if (grew && count >= Batch) {
            // The batch just stored is the file's last records.
            if (!FileStore.read_ALN_records(Path(), info, count - Batch, Batch, records)) std::abort();
            if (records[Batch - 1].Time != s.Times[Batch - 1]) std::abort();
        }
    } else if (grew) {
        std::abort();  // an append made a file its reader refuses
    }
    plat::fs::DeleteFile(Path());
    plat::fs::DeleteFile(fuzz::Program_Dir() + "FileAccessErrors.LOG");
}

}  // namespace

const fuzz::Registration Registered{{"allan_files", fuzz::Windows::None, Write_Seeds, Run}};
