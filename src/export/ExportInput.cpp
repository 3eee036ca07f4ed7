/*
 * Reads a data file's code, sample count and header, and refuses the file when its length
 * disagrees with them. Open puts a reader on the handle, Read_Frame fills the count and geometry
 * that the record reads rely on, and the list readers go on from the reader's position. Closing
 * drops that reader, so header fields must be read and checked before the records.
 */
#include "export/ExportInput.h"

#include "base/TextFormat.h"
#include "files/Files.h"

namespace export_input {

Input::Input(Files& store, std::string routine, std::string fileName)
    : store_(store), routine_(std::move(routine)), fileName_(std::move(fileName)) {}

Input::~Input() {
    Close();
}

// The reader goes before the handle it was built on. With the handle back at -1 a second call does
// nothing, so the destructor may follow an earlier close.
void Input::Close() {
    header_.reset();
    if (handle_ >= 0) store_.safe_close(handle_);
    handle_ = -1;
}

// The first reason is kept, as later failures may only follow from it; the constant false lets
// callers return the call directly.
bool Input::Fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
    return false;
}

bool Input::Open() {
    handle_ = store_.safe_open(routine_, fileName_, "rb");
    if (handle_ < 0) return false;
    header_.emplace(store_, routine_, handle_);
    code_ = header_->i32();
    if (!header_->ok()) return Fail("the file is too short to hold a file code");
    return true;
}

bool Input::Is_Of(DataLayout layout) const {
    const DataFileKind* kind = Kind_For_Code(code_);
    return kind && kind->Layout == layout;
}

bool Input::Read_Frame(DataLayout layout) {
    FieldReader& r = *header_;
    const std::int32_t n = r.i32();
    if (!r.ok()) return Fail("the file ends before its sample count");
    if (n < 0) return Fail(Sprintf("its sample count %d is negative", n));
    count_ = n;
    if (!Layout_Geometry(layout, code_, r, geometry_)) return Fail("the file ends inside its header");
    // A humidity-profile file with its relative-humidity block holds a second set of N records
    // and the block's two bounds.
    const bool rhBlock = code_ == FileCode::HPC_RH;
    if (!Frame_Length_Is(geometry_, count_, r.length(), rhBlock ? 2 : 1, rhBlock ? 8 : 0))
        return Fail(Sprintf("its length of %lld bytes is not that of its header and %d samples",
                            static_cast<long long>(r.length()), n));
    // The geometry step was given this same reader and may have moved it.
    r.seek(FRAME_TYPE_HEADER_OFFSET);
    return true;
}

bool Input::Read_Header(DataLayout layout, const Header_Field_Reader& fields) {
    if (!Open()) return false;
    if (!Is_Of(layout)) return Fail("its file code is not one of the layout's");
    if (!Read_Frame(layout)) return false;
    if (fields) fields(code_, Header());
    return Header_Ok();
}

bool Input::List_Fits(std::int64_t n) {
    FieldReader& r = *header_;
    if (!r.ok()) return false;
    // Dividing the bytes left avoids an overflow of n * 4, and testing before the vectors are
    // sized keeps a damaged count from a huge allocation. With 10 bytes left, 2 values fit and 3
    // do not.
    if (n >= 0 && n <= (r.length() - r.position()) / 4) return true;
    r.fail(DataFileStatus::TooShort);
    return false;
}

std::vector<float> Input::Floats(std::int64_t n) {
    if (!List_Fits(n)) return {};
    std::vector<float> values(static_cast<std::size_t>(n));
    header_->f32_list(values.data(), n, n);
    return values;
}

std::vector<std::int32_t> Input::Ints(std::int64_t n) {
    if (!List_Fits(n)) return {};
    std::vector<std::int32_t> values(static_cast<std::size_t>(n));
    header_->i32_list(values.data(), n, n);
    return values;
}

bool Input::Second_Block(float& minimum, float& maximum) {
    Close();
    const std::int64_t bounds = count_ * geometry_.RecordSize;
    handle_ = store_.safe_open(routine_, fileName_, "rb");
    if (handle_ < 0) return Fail("its relative-humidity block cannot be read");
    bool ok = false;
    {
        FieldReader r(store_, routine_, handle_);
        r.seek(geometry_.HeaderSize + bounds);
        minimum = r.f32();
        maximum = r.f32();
        ok = r.ok();
    }
    Close();
    // Counted from the header's end: 100 records of 20 bytes take 2000 bytes and the two bounds 8
    // more, so Each_Block then starts 2008 bytes behind the header.
    blockOffset_ = bounds + 8;
    return ok ? true : Fail("its relative-humidity block cannot be read");
}

// Once the reader is closed this fails with the short-header text, so it belongs before Each_Block
// and Second_Block.
bool Input::Header_Ok() {
    if (header_ && header_->ok()) return true;
    return Fail(header_ && header_->status() == DataFileStatus::CountTooLarge
                    ? "a count of its header exceeds what the export takes"
                    : "the file ends inside its header");
}

std::int32_t Read_File_Code(Files& store, const std::string& routine, const std::string& fileName) {
    const int handle = store.safe_open(routine, fileName, "rb");
    if (handle < 0) return -1;
    FieldReader reader(store, routine, handle);
    const std::int32_t code = reader.i32();
    store.safe_close(handle);
    return reader.ok() ? code : -1;
}

}  // namespace export_input
