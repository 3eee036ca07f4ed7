// What every owner of a retrieval set has: the set, the handle of the retrieval text being read,
// the readers of the retrieval and Tmr texts and of their binary caches, and the common loading
// step (cache when it belongs to the text, else the text, then the cache written anew). The
// owners (the measurement definition window, the batch transformation thread and the online
// level-2 threads) derive from it and differ only in their names, in whether they write caches
// and in what they install after a load.
#pragma once

#include <string>

#include "retrieval/RetrievalFiles.h"
#include "retrieval/RetrievalSet.h"

enum class Retrieval_Load { Loaded, Missing, Refused };

// What made a loader refuse a retrieval file.
enum class Refusal_Kind {
    Damaged,      // the text (or its cache) is not a whole retrieval: Line says where
    Unfit,        // its frequencies are not the instrument's channels
    Unreadable,   // the file layer could not read it (and logged why)
    Unsupported,  // a product without coefficient storage
};

// Why a file was refused: the kind, what was wrong and, for a damaged text, where.
struct Retrieval_Refusal : Text_Failure {
    Refusal_Kind Kind = Refusal_Kind::Damaged;
};

class Retrieval_Owner {
  public:
    Retrieval_Owner(const Retrieval_Owner&) = delete;
    Retrieval_Owner& operator=(const Retrieval_Owner&) = delete;

    RetrievalSetPtr RetrievalSet;
    // The retrieval text file being read; other readers of line-based files set their own handle
    // here before calling get_new_line.
    int RetFile = -1;
    // Why the last refused file was refused (an empty reason after a load that went well).
    Retrieval_Refusal LastRefusal;

    // One retrieval text into a slot (0 to 10); a refused file leaves the slot empty.
    Retrieval_Load Load_Retrieval_ASCII(int slot, const std::string& path);
    // One retrieval cache into a slot; a refused cache leaves the slot as it was.
    Retrieval_Load Load_Retrieval_Binary(int slot, const std::string& cachePath);
    // Writes the cache of a slot (marked with the text it was parsed from); false when it could
    // not be written.
    bool Create_Retrieval_Binary(int slot, const std::string& cachePath);
    Retrieval_Load Load_Tmr_Retrieval_ASCII(const std::string& path);
    Retrieval_Load Load_Tmr_Retrieval_Binary(const std::string& cachePath);
    bool Create_Tmr_Retrieval_Binary(const std::string& cachePath);

    // The next line of the file in RetFile (lines longer than 9999 characters are cut).
    void get_new_line(std::string& line);

    // The loading step for one file: nothing when the text does not exist; its cache when that
    // was made from this very text; otherwise the text, and then (owners that keep caches) the
    // cache written for it. Slot 15 is the Tmr table. contextMethod names the caller in the log.
    Retrieval_Load Load_Retrieval_File(int slot, const std::string& path, const std::string& name,
                                       const char* contextMethod);

    // The cache of a retrieval text: "BINARY/" in the retrieval root, named after the text file
    // alone, in upper case, with "BIN" in place of its last three characters.
    static std::string Cache_Path(const std::string& name);
    // The retrieval root (ending with "/").
    static std::string Retrieval_Root();
    // The path of a named retrieval file in a product directory below the root. Names come from
    // the instrument and the panels in any case: when no file has the name as written, the one
    // whose name differs only in case is taken.
    static std::string Retrieval_Path(const std::string& directory, const std::string& name);

    // The names an owner gives the file layer's log, and whether it keeps caches.
    struct Owner_Names {
        const char* Unit;           // "TransToAD"
        const char* Class;          // "TAutoTrans"
        const char* TmrTextMethod;  // "Load_Tmr_Retrieval_ASCII" or "fill_Tmr"
        bool KeepsCaches;
    };

  protected:
    explicit Retrieval_Owner(const Owner_Names& names);
    virtual ~Retrieval_Owner() = default;

    // Installs a freshly loaded slot into the owner's product settings.
    virtual void Apply_Retrieval_Settings(int slot) {}
    // Whether a freshly loaded slot can run on the connected instrument; else reason names what
    // does not fit. Asked before the slot is installed; an owner without an instrument takes all.
    virtual bool Fits_Instrument(int slot, std::string& reason) const { return true; }
    std::string Context(const char* method) const;

  private:
    // Records why a file was refused; a refused slot is left empty.
    Retrieval_Load Refuse(int slot, Refusal_Kind kind, const Text_Failure& failure);
    // The fit test and the owner's settings for a slot just filled.
    Retrieval_Load Install(int slot);
    Retrieval_Load Parse_Text(int slot, std::string_view text);
    Retrieval_Load Load_Cache(int slot, const std::string& cachePath, const Text_Fingerprint* expected);
    bool Write_Cache(const std::string& cachePath, const std::string& image, const char* method);

    Owner_Names names_;
    // The fingerprint of the text each slot (index 15: the Tmr table) was last loaded from.
    Text_Fingerprint sources_[16];
};
