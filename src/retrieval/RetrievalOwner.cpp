/*
 * Brings retrieval and Tmr files from disk into the owner's set, from their text or from a binary
 * cache. Text and cache loads that parse both end in Install, which tests the fit and applies the
 * owner's settings; sources_ keeps the fingerprint of the text behind each slot, and the cache
 * writers stamp it into the image. LastRefusal explains a Refused result only: a Missing result
 * returns without touching it, so callers must look at the result first.
 */
#include "retrieval/RetrievalOwner.h"

#include <cctype>

#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "retrieval/LineReader.h"

namespace {

constexpr const char* kNoStorage = "no coefficient storage for this product";

}  // namespace

Retrieval_Owner::Retrieval_Owner(const Owner_Names& names)
    : RetrievalSet(Make_Retrieval_Set()), names_(names) {}

// Gives for example "TransToAD --> TAutoTrans::Load_Retrieval_ASCII".
std::string Retrieval_Owner::Context(const char* method) const {
    return std::string(names_.Unit) + " --> " + names_.Class + "::" + method;
}

// Callers append folder names directly to the result, so a configured directory has to end with
// "/" itself.
std::string Retrieval_Owner::Retrieval_Root() {
    const std::string& directory = Current_Settings().RetrievalDir;
    return directory.empty() ? std::string("RETRIEVALS/") : directory;
}

std::string Retrieval_Owner::Cache_Path(const std::string& name) {
    std::string file = Extract_File_Name(name).substr(0, 100);
    // "abc.ret" becomes "abc." here, then "abc.BIN" and at last "ABC.BIN". A name of fewer than
    // three characters is emptied first and gives just "BIN". Texts of the same name in different
    // product directories share one cache path; the fingerprint tells them apart.
    file.resize(file.size() >= 3 ? file.size() - 3 : 0);
    file += "BIN";
    for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Retrieval_Root() + "BINARY/" + file;
}

std::string Retrieval_Owner::Retrieval_Path(const std::string& directory, const std::string& name) {
    const std::string folder = Retrieval_Root() + directory;
    // A name with wildcards is returned as written, so that the search below cannot resolve it to
    // whichever file happens to match first.
    if (plat::fs::FileExists(folder + name) || name.find_first_of("*?") != std::string::npos)
        return folder + name;
    for (const plat::FoundFile& f : plat::fs::FindFiles(folder, name))
        if (!f.IsDirectory) return folder + f.Name;
    // With no match the path as written goes back, and the caller's existence test then reports
    // the file as Missing.
    return folder + name;
}

// Callers also pass slot numbers that have no storage, such as -1, so the range is tested before
// the slot is reset.
Retrieval_Load Retrieval_Owner::Refuse(int slot, Refusal_Kind kind, const Text_Failure& failure) {
    // A refused Tmr text leaves the table as it was; a refused slot is left empty.
    if (slot >= 0 && slot < rs::Slots) {
        Reset_Slot(*RetrievalSet, slot);
        Update_HPT_From_Scan(*RetrievalSet);
    }
    LastRefusal = {};
    // Copies reason, line and end mark only; the kind is not part of Text_Failure and is set
    // separately.
    static_cast<Text_Failure&>(LastRefusal) = failure;
    LastRefusal.Kind = kind;
    return Retrieval_Load::Refused;
}

// The last step of text and cache loads alike. A slot that does not fit is emptied by Refuse, even
// when it came from a cache. The Tmr table skips both the fit test and the settings.
Retrieval_Load Retrieval_Owner::Install(int slot) {
    std::string reason;
    if (slot != PS_TMR && !Fits_Instrument(slot, reason)) return Refuse(slot, Refusal_Kind::Unfit, {reason});
    if (slot != PS_TMR) Apply_Retrieval_Settings(slot);
    LastRefusal = {};
    return Retrieval_Load::Loaded;
}

Retrieval_Load Retrieval_Owner::Parse_Text(int slot, std::string_view text) {
    Text_Failure failure;
    const bool parsed = slot == PS_TMR ? Parse_Tmr_Text(*RetrievalSet, text, failure)
                                       : Parse_Retrieval_Text(*RetrievalSet, slot, text, failure);
    return parsed ? Install(slot) : Refuse(slot, Refusal_Kind::Damaged, failure);
}

Retrieval_Load Retrieval_Owner::Load_Retrieval_ASCII(int slot, const std::string& path) {
    if (slot < 0 || slot >= rs::CoefSlots) return Refuse(slot, Refusal_Kind::Unsupported, {kNoStorage});
    const std::string context = Context("Load_Retrieval_ASCII");
    if (!FileStore.safe_exists(context, path)) return Retrieval_Load::Missing;
    std::string text;
    if (!Read_Text_File(context, path, text, Retrieval_File_Limit, &RetFile))
        return Refuse(slot, Refusal_Kind::Unreadable, {"retrieval text cannot be read"});
    // Recorded before parsing, so that a cache created from this slot later is marked with this
    // text.
    sources_[slot] = Fingerprint_Of(text);
    return Parse_Text(slot, text);
}

Retrieval_Load Retrieval_Owner::Load_Tmr_Retrieval_ASCII(const std::string& path) {
    const std::string context = Context(names_.TmrTextMethod);
    if (!FileStore.safe_exists(context, path)) return Retrieval_Load::Missing;
    std::string text;
    if (!Read_Text_File(context, path, text, Retrieval_File_Limit, &RetFile))
        return Refuse(PS_TMR, Refusal_Kind::Unreadable, {"Tmr text cannot be read"});
    sources_[PS_TMR] = Fingerprint_Of(text);
    return Parse_Text(PS_TMR, text);
}

Retrieval_Load Retrieval_Owner::Load_Cache(int slot, const std::string& cachePath,
                                           const Text_Fingerprint* expected) {
    const bool tmr = slot == PS_TMR;
    const std::string context = Context(tmr ? "Load_Tmr_Retrieval_Binary" : "Load_Retrieval_Binary");
    std::string image, reason;
    // A refused cache leaves the slot as it was: the text is read next.
    LastRefusal = {};
    if (!Read_Text_File(context, cachePath, image, Retrieval_File_Limit)) {
        // Set directly rather than through Refuse, which would empty the slot.
        LastRefusal.Kind = Refusal_Kind::Unreadable;
        LastRefusal.Reason = "cache cannot be read";
        return Retrieval_Load::Refused;
    }
    const bool ok = tmr ? Load_Tmr_Cache_Image(*RetrievalSet, image, expected, reason)
                        : Load_Retrieval_Cache_Image(*RetrievalSet, slot, image, expected, reason);
    if (!ok) {
        // The kind stays Damaged from the reset above, which lets Load_Retrieval_File tell this
        // case from Unfit and go on to the text.
        LastRefusal.Reason = reason;
        return Retrieval_Load::Refused;
    }
    // Without an expected fingerprint the source text is not known here, so an empty one is
    // recorded.
    sources_[slot] = expected ? *expected : Text_Fingerprint{};
    return Install(slot);
}

Retrieval_Load Retrieval_Owner::Load_Retrieval_Binary(int slot, const std::string& cachePath) {
    if (slot < 0 || slot >= rs::CoefSlots) return Refuse(slot, Refusal_Kind::Unsupported, {kNoStorage});
    return Load_Cache(slot, cachePath, nullptr);
}

Retrieval_Load Retrieval_Owner::Load_Tmr_Retrieval_Binary(const std::string& cachePath) {
    return Load_Cache(PS_TMR, cachePath, nullptr);
}

bool Retrieval_Owner::Write_Cache(const std::string& cachePath, const std::string& image,
                                  const char* method) {
    const std::string context = Context(method);
    const std::string directory = Retrieval_Root() + "BINARY";
    // The cache directory is created on the first write.
    if (!plat::fs::DirectoryExists(directory)) plat::fs::CreateDirectory(directory);
    const int handle = FileStore.safe_open(context, cachePath, "w+b");
    if (handle < 0) return false;
    const bool ok = FileStore.safe_write(context, image.data(), 1, image.size(), handle);
    FileStore.safe_close(handle);
    return ok;
}

bool Retrieval_Owner::Create_Retrieval_Binary(int slot, const std::string& cachePath) {
    // An empty slot has nothing to cache, so no file is opened for it.
    if (!Slot_Loaded(*RetrievalSet, slot)) return false;
    return Write_Cache(cachePath, Retrieval_Cache_Image(*RetrievalSet, slot, sources_[slot]),
                       "Create_Retrieval_Binary");
}

bool Retrieval_Owner::Create_Tmr_Retrieval_Binary(const std::string& cachePath) {
    return Write_Cache(cachePath, Tmr_Cache_Image(*RetrievalSet, sources_[PS_TMR]),
                       "Create_Tmr_Retrieval_Binary");
}

void Retrieval_Owner::get_new_line(std::string& line) {
    Read_Text_Line(Context("get_new_line"), RetFile, line, Retrieval_Line_Limit);
}

// The text is read even when a cache exists, because only its fingerprint shows whether the cache
// belongs to it. What a matching cache saves is the parsing, not the reading.
Retrieval_Load Retrieval_Owner::Load_Retrieval_File(int slot, const std::string& path,
                                                    const std::string& name, const char* contextMethod) {
    const bool tmr = slot == PS_TMR;
    if (!tmr && (slot < 0 || slot >= rs::CoefSlots))
        return Refuse(slot, Refusal_Kind::Unsupported, {kNoStorage});
    const std::string context = Context(contextMethod);
    if (!FileStore.safe_exists(context, path)) return Retrieval_Load::Missing;
    std::string text;
    const std::string readContext = Context(tmr ? names_.TmrTextMethod : "Load_Retrieval_ASCII");
    if (!Read_Text_File(readContext, path, text, Retrieval_File_Limit, &RetFile))
        return Refuse(slot, Refusal_Kind::Unreadable, {"retrieval text cannot be read"});
    const Text_Fingerprint source = Fingerprint_Of(text);
    const std::string cache = Cache_Path(name);
    // Retrieval slots use an existing cache for every owner; the Tmr table does so only for owners
    // that keep caches. Writing, further down, is limited to those owners in both cases.
    const bool useCache = !tmr || names_.KeepsCaches;
    if (useCache && FileStore.safe_exists(context, cache)) {
        const Retrieval_Load cached = Load_Cache(slot, cache, &source);
        // A cache of this very text that does not fit the instrument: its text fits no better.
        if (cached == Retrieval_Load::Loaded || LastRefusal.Kind == Refusal_Kind::Unfit) return cached;
    }
    // Must come before the cache is written below, since the Create methods take the fingerprint
    // from sources_.
    sources_[slot] = source;
    const Retrieval_Load result = Parse_Text(slot, text);
    // The outcome of the write is not looked at: a cache that could not be written leaves the load
    // Loaded, and the next load parses the text again.
    if (result == Retrieval_Load::Loaded && names_.KeepsCaches)
        tmr ? Create_Tmr_Retrieval_Binary(cache) : Create_Retrieval_Binary(slot, cache);
    return result;
}
