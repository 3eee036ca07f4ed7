/*
 * Converts a stored infrared file into a cloud base height file, one output record for each
 * infrared sample. Create_CBH_File checks names and headers first, asks about replacing an
 * existing file, and only then opens the output. Both inputs are read forward in blocks: the
 * infrared samples drive the loop, and Profile_Cursor follows their times. CBH_Writer collects the
 * records under a temporary name and renames the file at the end, so a return before that removes
 * the partial file. All outcomes but Kept go through Finish, which also shows the message.
 */
#include "viewers/products/CloudBaseFromInfrared.h"

#include <algorithm>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "products/retrieved/CBHWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/frame/ViewerFrame.h"

namespace mt = message_text;

namespace {

using Outcome = CBH_Generation_Outcome;

constexpr const char* Context = "IRTDispWin --> TIRTDisp::Button1Click";
// These numbers index the main form's text tables; the English text passed along with them is used
// when there is no form.
constexpr std::size_t Text_Profile_Empty = 476;  // "Corresponding TPC file is empty!| |No Samples"
constexpr std::size_t Text_Success = 477;  // "Cloud Base Height *.CBH file|successfully created!|Success"
constexpr std::size_t Text_No_File = 478;  // "No *.IRT file loaded!| |Error"
constexpr std::size_t Text_Inconsistent = 356;  // "The selected file is inconsistent!|..."
constexpr std::size_t Format_Not_Found = 59;    // "%s|not found!|Error"
constexpr int Write_Failure = mt::CBH_Not_Written;
constexpr const char* Read_Failure = "%s|could not be read!|Error";

constexpr std::int64_t Block = 4096;  // records read at a time
// Time 4 bytes, rain flag 1, height 4; it must match what the sample loop appends, though it only
// sizes the reservation.
constexpr std::int64_t CBH_Record_Size = 9;
// The minimum starts high and the maximum low so that the heights can pull both in. The same two
// values fill the header until Publish overwrites them.
constexpr float Start_Min = 100000.0f, Start_Max = 0.0f;

std::string Text(std::size_t n, const char* english) {
    return Form1 ? Form1->TextTable[n] : std::string(english);
}

std::string Not_Found(const std::string& name) {
    // The format taken from the table must hold exactly one %s, for the name.
    const char* format = Form1 ? Form1->FormatTexts[Format_Not_Found].c_str() : "%s|not found!|Error";
    return Sprintf(format, name.c_str());
}

// Fills the caller's own result and returns it by reference, so a return statement can set outcome
// and message and leave in one step.
CBH_Generation_Result& Finish(CBH_Generation_Result& r, Outcome outcome, std::string message) {
    r.Outcome = outcome;
    r.Message = std::move(message);
    if (OKMess) OKMess->PMess(r.Message);
    return r;
}

// The profile file's records, read forward a block at a time.
class Profile_Cursor {
  public:
    Profile_Cursor(Files& store, const std::string& name, const Product_File_Info& info)
        : store_(store), name_(name), info_(info) {}

    // Has to succeed before Current is used, because the table is empty until the first Load.
    bool Start() { return Load(0); }
    // Moves to the first profile at or after t, stopping at the last one.
    bool Advance_To(Sample_Time t) {
        // Goes forward only. With profiles at 0, 60 and 120, t = 70 stops at 120, and t = 500
        // stays there as well; a later call with a smaller t does not move back.
        while (Current().Time < t && index_ + 1 < info_.SampleCount)
            if (!Load(index_ + 1)) return false;
        return true;
    }
    const Profile_Record& Current() const { return table_[static_cast<std::size_t>(index_ - first_)]; }

  private:
    // Makes record k current and reads a new block only when k lies past the loaded one. Only the
    // upper end is tested, so k must not fall below first_; Advance_To keeps to this by going up
    // one at a time. With 5000 profiles, k = 4096 reads the remaining 904.
    bool Load(std::int64_t k) {
        index_ = k;
        if (k < first_ + static_cast<std::int64_t>(table_.size())) return true;
        first_ = k;
        const std::int64_t count = std::min<std::int64_t>(Block, info_.SampleCount - k);
        // A block shorter than asked counts as a failure, since Current would otherwise index past
        // the table.
        return store_.read_profile_records(name_, info_, k, count, table_) &&
               static_cast<std::int64_t>(table_.size()) == count;
    }

    Files& store_;
    // References, not copies: the name and the header info must outlive the cursor, as the locals
    // of Create_CBH_File do.
    const std::string& name_;
    const Product_File_Info& info_;
    Record_Table<Profile_Record> table_;
    std::int64_t first_ = 0, index_ = 0;
};

// The header readers also set the sizes the viewers of these types read their files with; the
// generation must leave a viewer that shows another file undisturbed.
class Viewer_Sizes_Kept {
  public:
    explicit Viewer_Sizes_Kept(Files& store)
        : store_(store), header_(store.HeaderSize), record_(store.RecordSize), code_(store.IRTFileCode) {}
    ~Viewer_Sizes_Kept() {
        store_.HeaderSize = header_;
        store_.RecordSize = record_;
        store_.IRTFileCode = code_;
    }
    // A copy would write the old sizes back a second time, at the end of its own life.
    Viewer_Sizes_Kept(const Viewer_Sizes_Kept&) = delete;
    Viewer_Sizes_Kept& operator=(const Viewer_Sizes_Kept&) = delete;

  private:
    Files& store_;
    decltype(Files::HeaderSize) header_;
    decltype(Files::RecordSize) record_;
    std::int32_t code_;
};

// Picks out the statuses that concern a file's contents; other failures are reported as
// unreadable, except for the empty profile, which is handled before this is asked.
bool Damaged(DataFileStatus s) {
    return s == DataFileStatus::TooShort || s == DataFileStatus::UnknownCode ||
           s == DataFileStatus::CountTooLarge || s == DataFileStatus::LengthMismatch ||
           s == DataFileStatus::AltitudeOutOfBand;
}

// Writes the CBH file under temporary and, when every byte is on the disk, gives it its name.
class CBH_Writer {
  public:
    CBH_Writer(Files& store, std::string temporary) : store_(store), temporary_(std::move(temporary)) {}
    ~CBH_Writer() {
        // Closed before the delete, because Windows normally refuses to delete a file that is
        // still open.
        if (handle_ >= 0) store_.safe_close(handle_);
        if (!published_) store_.safe_delete(Context, temporary_);
    }
    // A copy's destructor would close the handle and delete the temporary file while the original
    // still writes to it.
    CBH_Writer(const CBH_Writer&) = delete;
    CBH_Writer& operator=(const CBH_Writer&) = delete;

    bool Open(std::int32_t n, std::int32_t timeReference) {
        handle_ = store_.safe_open(Context, temporary_, "w+b");
        if (handle_ < 0) return false;
        Record_Builder h;
        // Five 4-byte fields: code at offset 0, count at 4, minimum at 8, maximum at 12, time
        // reference at 16. Publish depends on the extremes starting at 8.
        h.i32(FileCode::CBH).i32(n).f32(Start_Min).f32(Start_Max).i32(timeReference);
        return Put(h.take());
    }
    bool Append(Record_Builder& records) { return Put(records.take()); }
    // Puts the extremes over the placeholders and gives the file its final name.
    bool Publish(float minimum, float maximum, const std::string& finalName) {
        Record_Builder e;
        e.f32(minimum).f32(maximum);
        // Both extremes are replaced in one 8-byte write, then flushed before the file gets its
        // final name.
        if (store_.safe_seek(handle_, 8, 0) != 8 || !Put(e.take()) || !store_.safe_flush(Context, handle_))
            return false;
        store_.safe_close(handle_);
        // Keeps the destructor from closing the handle again. If the move then fails, published_
        // stays false and the destructor deletes the temporary file.
        handle_ = -1;
        published_ = store_.safe_move(temporary_, finalName, Context, 0);
        return published_;
    }

  private:
    bool Put(const std::string& bytes) {
        return bytes.empty() || store_.safe_write(Context, bytes.data(), 1, bytes.size(), handle_);
    }

    Files& store_;
    std::string temporary_;
    int handle_ = -1;
    bool published_ = false;
};

}  // namespace

CBH_Generation_Result Create_CBH_File(Files& store, std::int32_t fileLoaded,
                                      const std::string& loadedFileName) {
    CBH_Generation_Result r;
    // The length test also protects the subtraction below, which would wrap round for a name
    // shorter than three characters.
    if (fileLoaded == 0 || loadedFileName.size() < 3)
        return Finish(r, Outcome::No_File_Loaded, Text(Text_No_File, "No *.IRT file loaded!| |Error"));
    // The dot stays: day.IRT gives day., and from it day.CMP.TPC, day.TPC and day.CBH.
    const std::string base = loadedFileName.substr(0, loadedFileName.size() - 3);
    const std::string composite = base + "CMP.TPC", plain = base + "TPC";
    r.OutputName = base + "CBH";
    if (store.safe_exists(Context, composite))
        r.ProfileName = composite;
    else if (store.safe_exists(Context, plain))
        r.ProfileName = plain;
    else {
        r.ProfileName = plain;
        return Finish(r, Outcome::Profile_Missing, Not_Found(plain));
    }
    if (!store.safe_exists(Context, loadedFileName))
        return Finish(r, Outcome::Infrared_Missing, Not_Found(loadedFileName));

    // Must be created before the two open calls, which change the sizes; its destructor puts them
    // back on every return from here on.
    const Viewer_Sizes_Kept kept(store);
    const std::string inconsistent = Text(
        Text_Inconsistent, "The selected file is inconsistent!|File loading aborted.|File Inconsistence");
    IRT_File_Info ir;
    if (!store.open_IRT_file(loadedFileName, &ir))
        return Damaged(ir.Status)
                   ? Finish(r, Outcome::Input_Damaged, inconsistent)
                   : Finish(r, Outcome::Input_Unreadable, Sprintf(Read_Failure, loadedFileName.c_str()));
    // A file of no channel has no temperature to compare.
    if (ir.IRChannelCount < 1) return Finish(r, Outcome::Input_Damaged, inconsistent);
    Product_File_Info tp;
    if (!store.open_TPC_file(r.ProfileName, &tp)) {
        if (tp.Status == DataFileStatus::NoRecords)
            return Finish(r, Outcome::Profile_Empty,
                          Text(Text_Profile_Empty, "Corresponding TPC file is empty!| |No Samples"));
        return Damaged(tp.Status)
                   ? Finish(r, Outcome::Input_Damaged, inconsistent)
                   : Finish(r, Outcome::Input_Unreadable, Sprintf(Read_Failure, r.ProfileName.c_str()));
    }

    // Asked last, once the inputs are known to give a file: the answer No leaves everything as
    // it was and needs no message of its own.
    if (!viewer::Replacing_Allowed(r.OutputName)) {
        r.Outcome = Outcome::Kept;
        return r;
    }
    // Created after the question, so the answer No touches no file. From here on its destructor
    // cleans up after each failing return.
    CBH_Writer out(store, r.OutputName + ".TMP");
    const std::string writeFailure = Program_Text(Write_Failure);
    // The sample count goes into the header before any record is written, so the loop has to
    // append exactly that many; a short read therefore ends the whole run.
    if (!out.Open(ir.SampleCount, ir.TimeReference)) return Finish(r, Outcome::Output_Failed, writeFailure);
    Profile_Cursor profile(store, r.ProfileName, tp);
    if (!profile.Start())
        return Finish(r, Outcome::Input_Unreadable, Sprintf(Read_Failure, r.ProfileName.c_str()));

    float minimum = Start_Min, maximum = Start_Max;
    Record_Table<IRT_Record> block;
    // 10000 samples are read as blocks of 4096, 4096 and 1808.
    for (std::int64_t first = 0; first < ir.SampleCount; first += Block) {
        const std::int64_t count = std::min<std::int64_t>(Block, ir.SampleCount - first);
        if (!store.read_IRT_records(loadedFileName, ir, first, count, block) ||
            static_cast<std::int64_t>(block.size()) != count)
            return Finish(r, Outcome::Input_Unreadable, Sprintf(Read_Failure, loadedFileName.c_str()));
        Record_Builder records;
        records.reserve(static_cast<std::size_t>(count * CBH_Record_Size));
        for (const IRT_Record& s : block) {
            // The cursor lives outside the block loop and keeps its place from block to block,
            // which relies on sample times that do not go backwards.
            if (!profile.Advance_To(s.Time))
                return Finish(r, Outcome::Input_Unreadable, Sprintf(Read_Failure, r.ProfileName.c_str()));
            // Refers into the cursor's table, so it holds only until the next Advance_To.
            const Profile_Record& p = profile.Current();
            const float height =
                CBHWin.Calc_Cloud_Base_Height(s.IR[0], p.Values.data(), tp.Altitudes.data(), tp.LevelCount);
            Update_Extremes(height, minimum, maximum);
            // The order and widths are the file's record layout: time, flag, height.
            records.i32(s.Time).u8(s.RainFlag).f32(height);
        }
        if (!out.Append(records)) return Finish(r, Outcome::Output_Failed, writeFailure);
    }
    if (!out.Publish(minimum, maximum, r.OutputName)) return Finish(r, Outcome::Output_Failed, writeFailure);
    // Set only after the file has its final name; a failed run reports 0 samples and zero
    // extremes.
    r.Samples = ir.SampleCount;
    r.Minimum = minimum;
    r.Maximum = maximum;
    return Finish(r, Outcome::Created,
                  Text(Text_Success, "Cloud Base Height *.CBH file|successfully created!|Success"));
}
