#include "retrieval/MeasDefRetrievals.h"

#include <atomic>

#include "retrieval/LineReader.h"

MeasDef_Retrievals::MeasDef_Retrievals() : Retrieval_Owner({"DefMeas", "TMeasDef", "fill_Tmr", false}) {}

Retrieval_Load MeasDef_Retrievals::fill_retrieval_arrays(int slot, const std::string& path) {
    plat::Lock lock(SetLock);
    const std::string name = Extract_File_Name(path).substr(0, 100);
    return Load_Retrieval_File(slot, path, name, "fill_retrieval_arrays");
}

Retrieval_Load MeasDef_Retrievals::fill_Tmr(const std::string& path) {
    plat::Lock lock(SetLock);
    return Load_Tmr_Retrieval_ASCII(path);
}

namespace {
std::atomic<MeasDef_Retrievals*> gDefinitionRetrievals{nullptr};
}  // namespace

MeasDef_Retrievals& Definition_Retrievals() {
    if (MeasDef_Retrievals* set = gDefinitionRetrievals.load()) return *set;
    static MeasDef_Retrievals own;
    return own;
}

void Use_Definition_Retrievals(MeasDef_Retrievals* set) {
    gDefinitionRetrievals.store(set);
}
