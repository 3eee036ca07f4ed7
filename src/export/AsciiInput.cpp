/*
 * Opens one binary data file for an export, checks it and hands out its header fields. The code is
 * read first, then the sample count and geometry, and after that the layouts read on from where
 * the header reader stands. A failed step records its reason, and only the first reason is kept.
 */
#include "export/AsciiInput.h"

#include "files/Files.h"
#include "shell/TextFormat.h"

namespace ascii {

Input::Input(Files& store, std::string routine, std::string fileName)
    : store_(store), routine_(std::move(routine)), fileName_(std::move(fileName)) {}

Input::~Input() {
    Close();
}

void Input::Close() {
    // The reader works on the handle, so it goes before the handle is closed.
    header_.reset();
    if (handle_ >= 0) store_.safe_close(handle_);
    handle_ = -1;
}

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

bool Input::Read_Frame(DataLayout layout) {
    FieldReader& r = *header_;
    const std::int32_t n = r.i32();
    if (!r.ok()) return Fail("the file ends before its sample count");
    if (n < 0) return Fail(Sprintf("its sample count %d is negative", n));
    count_ = n;
    if (!Layout_Geometry(layout, code_, r, geometry_)) return Fail("the file ends inside its header");
    if (!Frame_Length_Is(geometry_, count_, r.length()))
        return Fail(Sprintf("its length of %lld bytes is not that of its header and %d samples",
                            static_cast<long long>(r.length()), n));
    // Measuring the geometry moved the reader, so it is set back for the layouts.
    r.seek(FRAME_TYPE_HEADER_OFFSET);
    return true;
}

std::vector<float> Input::Floats(std::int64_t n) {
    FieldReader& r = *header_;
    if (!r.ok()) return {};
    // Tested before the allocation, and by division so that a damaged count cannot overflow: 10
    // bytes left allow 2 floats.
    if (n < 0 || n > (r.length() - r.position()) / 4) {
        r.fail(DataFileStatus::TooShort);
        return {};
    }
    std::vector<float> values(static_cast<std::size_t>(n));
    r.f32_list(values.data(), n, n);
    return values;
}

bool Input::Header_Ok() {
    return header_ && header_->ok() ? true : Fail("the file ends inside its header");
}

}  // namespace ascii
