// Measurement batch files (".MBF"): any bytes, loaded by the definition window's own batch load,
// which parses the file and fills the batch lists.
// Seeds: batches made by the batch writer.
#include "FuzzTarget.h"
#include "measdef/MBFFile.h"
#include "measdef/TMeasDef.h"

namespace {

const std::string kFile = "FUZZ.MBF";

void Write_Seeds() {
    MBF_Batch batch;
    fuzz::Seed("batch-empty", Serialize_MBF(batch));
    batch.Entries = {{"MDF_MBF/FIRST.MDF", "FIRST.MDF"}, {"MDF_MBF/SECOND.MDF", "SECOND.MDF \xC2\xB0"}};
    batch.Repetitions = 3;
    fuzz::Seed("batch-two", Serialize_MBF(batch));
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Program_Dir() + kFile;
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data), size});
    MeasDef->load_Batch(path);
}

}  // namespace

const fuzz::Registration Registered{{"batches", fuzz::Windows::Always, Write_Seeds, Run}};
