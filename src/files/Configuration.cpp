// Writing and reading "VT9K.CFG". The file is built in memory from the field table, written
// whole to "VT9K.CFG.NEW" and flushed, and then renamed over the previous one, which replaces it
// in one step: a full disk, a kill or a power cut at any moment of the save leaves the old or the
// new complete file under the name, never none. A save cut short leaves the new file beside it;
// the next start puts it in place when it is complete (it holds the newest settings) and removes
// it otherwise. Reading takes the file into memory and walks the same table with every length
// checked against what is left: a short or damaged file restores what it holds intact, and
// everything after the damage keeps its default. Since the next save replaces a damaged file
// with a complete one, a copy of it is kept beside it ("VT9K.CFG.BAD"), the damage is logged and
// the user is told.
#include "files/Configuration.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "platform/Text1252.h"

namespace mt = message_text;

namespace {

constexpr const char* FileName = "VT9K.CFG";
// The new file is written beside the old one, so that replacing it is a rename on one disk.
constexpr const char* NewFileName = "VT9K.CFG.NEW";
constexpr const char* SaveContext = "Files --> Files::Save_Configuration";
constexpr const char* LoadContext = "Files --> Files::Load_Configuration";
constexpr std::int32_t ConfigFileCode = 830;
// A text is taken into a buffer of this size; what a longer stored text holds beyond it is
// skipped.
constexpr std::size_t TextBufferSize = 1000;
// More contour levels than this no list holds; a larger count marks a damaged file.
constexpr std::int32_t MaxListItems = 1000;
// The file is a few kilobytes; anything beyond this cannot belong to any field.
constexpr std::int64_t MaxFileBytes = 4 * 1024 * 1024;
constexpr int MismatchText = 563;  // "VT9K.CFG configuration file not compatible with| ..."
// The copy of a damaged file.
constexpr const char* DamagedFileName = "VT9K.CFG.BAD";
constexpr int DamagedText = mt::Config_Damaged_Kept;
constexpr const char* NewFileTakenText =
    "The settings of a save that was not finished are complete: taken as the configuration file.";
constexpr const char* NewFileRemovedText =
    "The settings of a save that was not finished are incomplete: removed; the configuration file "
    "stays as it was.";
constexpr int DamagedNotKeptText = mt::Config_Damaged_Not_Kept;

// ---- Little-endian encoding of the field values

class Writer {
  public:
    void i32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void i16(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        put(u, 4);
    }
    void raw(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    void raw(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void text(const std::string& utf8) {
        const std::string s = plat::Utf8ToCp1252(utf8);
        i32(static_cast<std::int32_t>(
            std::min<std::size_t>(s.size() + 1, std::numeric_limits<std::int32_t>::max())));
        raw(s);
        u8(0);
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    void put(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    // The bytes from an earlier position up to here.
    std::span<const std::uint8_t> taken_since(std::size_t start) const {
        return bytes_.subspan(start, pos_ - start);
    }
    bool u8(std::uint8_t& v) {
        if (remaining() < 1) return false;
        v = bytes_[pos_++];
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (remaining() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool i32(std::int32_t& v) {
        std::uint32_t u;
        if (!u32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool f32(float& v) {
        std::uint32_t u;
        if (!u32(u)) return false;
        std::memcpy(&v, &u, 4);
        return true;
    }
    bool i16(std::int16_t& v) {
        if (remaining() < 2) return false;
        v = static_cast<std::int16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    // A stored text: its length L (at least 1, and no more than the file still holds), then L
    // bytes of which the first TextBufferSize are taken, up to the first zero.
    bool text(std::string& utf8) {
        std::int32_t length = 0;
        if (!i32(length) || length < 1 || static_cast<std::size_t>(length) > remaining()) return false;
        const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(length), TextBufferSize);
        const auto* begin = reinterpret_cast<const char*>(bytes_.data() + pos_);
        const std::size_t used = std::find(begin, begin + kept, '\0') - begin;
        utf8 = plat::Cp1252ToUtf8(std::string(begin, used));
        pos_ += static_cast<std::size_t>(length);
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Text order without regard to case, as a sorted list keeps it.
bool Text_Order(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lx = static_cast<unsigned char>(x >= 'A' && x <= 'Z' ? x + 32 : x);
        const auto ly = static_cast<unsigned char>(y >= 'A' && y <= 'Z' ? y + 32 : y);
        return lx < ly;
    });
}

// Replaces a list's items by the levels in the format, in text order.
void Set_Levels(plat::ComboBox& list, const std::vector<double>& levels, const char* format,
                const char* suffix) {
    std::vector<std::string> items;
    for (double v : levels) items.push_back(Sprintf(format, v) + suffix);
    std::stable_sort(items.begin(), items.end(), Text_Order);
    list.SetItems(items);
}

// ---- Save: one field into the file image

void Encode(const Config_Field& f, void* target, Writer& w) {
    switch (f.Kind) {
        case Config_Kind::FileCode:
            w.i32(ConfigFileCode);
            break;
        case Config_Kind::Int32:
            for (int i = 0; i < f.Count; ++i) w.i32(target ? static_cast<const std::int32_t*>(target)[i] : 0);
            break;
        case Config_Kind::Float32:
            for (int i = 0; i < f.Count; ++i) w.f32(target ? static_cast<const float*>(target)[i] : 0.0f);
            break;
        case Config_Kind::Bytes:
            for (int i = 0; i < f.Count; ++i) w.u8(target ? static_cast<const std::uint8_t*>(target)[i] : 0);
            break;
        case Config_Kind::Int16:
            for (int i = 0; i < f.Count; ++i) w.i16(target ? static_cast<const std::int16_t*>(target)[i] : 0);
            break;
        case Config_Kind::Text:
            for (int i = 0; i < f.Count; ++i)
                w.text(target ? static_cast<const std::string*>(target)[i] : "");
            break;
        case Config_Kind::EditInteger:
            w.i32(target ? Leading_Integer(plat::Utf8ToCp1252(static_cast<plat::Edit*>(target)->Text())) : 0);
            break;
        case Config_Kind::FloatList: {
            const std::vector<std::string> items =
                target ? static_cast<plat::ComboBox*>(target)->Items() : std::vector<std::string>{};
            w.i32(static_cast<std::int32_t>(items.size()));
            for (const std::string& item : items)
                w.f32(static_cast<float>(Leading_Number(plat::Utf8ToCp1252(item))));
            break;
        }
        case Config_Kind::CheckNonZero:
        case Config_Kind::CheckOne:
            w.i32(target && static_cast<plat::CheckBox*>(target)->Checked() ? 1 : 0);
            break;
        case Config_Kind::ByteFlag:
            w.u8(target && *static_cast<const std::uint8_t*>(target) != 0 ? 1 : 0);
            break;
        case Config_Kind::FlagWord:
            w.u8(target ? *static_cast<const std::uint8_t*>(target) : 0);
            for (int i = 0; i < 3; ++i) w.u8(0);
            break;
        case Config_Kind::Reserved:
            w.i32(0);
            break;
        case Config_Kind::Filter: {
            const Filter_Settings s =
                target ? *static_cast<const Filter_Settings*>(target) : Filter_Settings{};
            for (std::int32_t v : {s.Enabled, s.InterpolateRain, s.Averaging, s.SpikeClipping,
                                   s.IntegrationSamples, s.MaxSpikeLength})
                w.i32(v);
            w.f32(s.ClipThreshold);
            break;
        }
    }
}

// ---- Load: one field from the file image. False when the field could not be read whole: the
// file ends inside it, or a length in it cannot be right. Values read before that point of the
// field are kept; nothing after it is trusted.

template <class T, class ReadOne>
bool Decode_Array(void* target, int count, ReadOne readOne) {
    for (int i = 0; i < count; ++i) {
        T v{};
        if (!readOne(v)) return false;
        if (target) static_cast<T*>(target)[i] = v;
    }
    return true;
}

bool Decode_List(const Config_Field& f, plat::ComboBox* list, Reader& r) {
    std::int32_t n = 0;
    if (!r.i32(n)) return false;
    if (n <= 0) {
        if (list) {
            if (f.Default != Contour_Default::None)
                Fill_Default_Contours(*list, f.Default);
            else
                list->ClearItems();
        }
        return true;
    }
    if (n > MaxListItems || static_cast<std::size_t>(n) * 4 > r.remaining()) return false;
    std::vector<double> levels(static_cast<std::size_t>(n));
    for (double& v : levels) {
        float level = 0;
        r.f32(level);
        v = level;
    }
    if (list) Set_Levels(*list, levels, f.Format, f.Suffix);
    return true;
}

bool Decode(const Config_Field& f, void* target, Reader& r) {
    switch (f.Kind) {
        case Config_Kind::FileCode: {
            std::int32_t code;
            return r.i32(code);
        }
        case Config_Kind::Int32:
            return Decode_Array<std::int32_t>(target, f.Count, [&](std::int32_t& v) { return r.i32(v); });
        case Config_Kind::Float32:
            return Decode_Array<float>(target, f.Count, [&](float& v) { return r.f32(v); });
        case Config_Kind::Bytes:
            return Decode_Array<std::uint8_t>(target, f.Count, [&](std::uint8_t& v) { return r.u8(v); });
        case Config_Kind::Int16:
            return Decode_Array<std::int16_t>(target, f.Count, [&](std::int16_t& v) { return r.i16(v); });
        case Config_Kind::Text:
            return Decode_Array<std::string>(target, f.Count, [&](std::string& v) { return r.text(v); });
        case Config_Kind::EditInteger: {
            std::int32_t v;
            if (!r.i32(v)) return false;
            if (target) static_cast<plat::Edit*>(target)->SetText(Sprintf("%d", v));
            return true;
        }
        case Config_Kind::FloatList:
            return Decode_List(f, static_cast<plat::ComboBox*>(target), r);
        case Config_Kind::CheckNonZero:
        case Config_Kind::CheckOne: {
            std::int32_t v;
            if (!r.i32(v)) return false;
            if (target)
                static_cast<plat::CheckBox*>(target)->SetChecked(f.Kind == Config_Kind::CheckOne ? v == 1
                                                                                                 : v != 0);
            return true;
        }
        case Config_Kind::ByteFlag: {
            std::uint8_t v;
            if (!r.u8(v)) return false;
            if (target) *static_cast<std::uint8_t*>(target) = v == 1 ? 1 : 0;
            return true;
        }
        case Config_Kind::FlagWord: {
            std::uint32_t v;
            if (!r.u32(v)) return false;
            if (target) *static_cast<std::uint8_t*>(target) = static_cast<std::uint8_t>(v & 0xFF);
            return true;
        }
        case Config_Kind::Reserved: {
            std::int32_t v;
            return r.i32(v);
        }
        case Config_Kind::Filter: {
            Filter_Settings s = target ? *static_cast<Filter_Settings*>(target) : Filter_Settings{};
            bool whole = true;
            for (std::int32_t* v : {&s.Enabled, &s.InterpolateRain, &s.Averaging, &s.SpikeClipping,
                                    &s.IntegrationSamples, &s.MaxSpikeLength})
                if (whole && !r.i32(*v)) whole = false;
            if (whole && !r.f32(s.ClipThreshold)) whole = false;
            if (target) *static_cast<Filter_Settings*>(target) = s;
            return whole;
        }
    }
    return false;
}

// ---- Held values: the file's bytes of each field whose owner is not made yet, by id

using Held_Bytes = std::optional<std::vector<std::uint8_t>>;

Held_Bytes& Held_Of(const Config_Field& f) {
    static std::array<Held_Bytes, static_cast<std::size_t>(Config_Id::Count)> held;
    return held.at(static_cast<std::size_t>(f.Id));
}

void Hold(const Config_Field& f, std::span<const std::uint8_t> bytes) {
    Held_Of(f).emplace(bytes.begin(), bytes.end());
}

// A field into the file image: from its owner's storage, else as held, else from the owner
// made for it.
void Encode_Field(const Config_Field& f, Files& store, Writer& w) {
    if (void* target = Configuration_Storage(f, store)) return Encode(f, target, w);
    if (const Held_Bytes& held = Held_Of(f)) return w.raw(*held);
    Encode(f, Configuration_Storage_Making(f, store), w);
}

// The whole file: nothing when it cannot be opened, empty when it cannot be read.
std::optional<std::vector<std::uint8_t>> Read_Image(Files& store, const std::string& name) {
    const int handle = store.safe_open(LoadContext, name, "rb");
    if (handle < 0) return std::nullopt;
    const std::int64_t size = std::min(std::max<std::int64_t>(store.safe_size(handle), 0), MaxFileBytes);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
    const bool read = size > 0 && store.safe_read(LoadContext, image.data(), 1, image.size(), handle);
    store.safe_close(handle);
    if (!read) image.clear();
    return image;
}

// Whether the image holds the settings whole: this version's file code and every field to its
// end, read as the loader reads them.
bool Complete_Image(std::span<const std::uint8_t> image) {
    Reader r(image);
    std::int32_t code = 0;
    if (!r.i32(code) || code != ConfigFileCode) return false;
    const std::span<const Config_Field> fields = Configuration_Fields();
    for (auto f = fields.begin() + 1; f != fields.end(); ++f)
        if (!Decode(*f, nullptr, r)) return false;
    return true;
}

// What a save that was cut short left beside the file: complete, it is the newest settings and
// takes the file's place; cut short itself, it is removed and the file stays.
void Settle_Unfinished_Save(Files& store) {
    const std::string target = Program_Directory() + FileName;
    const std::string fresh = Program_Directory() + NewFileName;
    if (!store.safe_exists(LoadContext, fresh)) return;
    const auto image = Read_Image(store, fresh);
    if (!image) return;  // held elsewhere: left for the next start
    if (!Complete_Image(*image)) {
        if (store.safe_delete(LoadContext, fresh))
            store.log_file_event(fresh, "", NewFileRemovedText, LoadContext);
        return;
    }
    if (!store.safe_move(fresh, target, LoadContext, 0)) return;
    plat::fs::SyncDirectory(Program_Directory());
    store.log_file_event(fresh, target, NewFileTakenText, LoadContext);
}

// A file that could not be read: the next save replaces it, so it is copied beside it first and
// logged. True when the copy was made.
bool Keep_Damaged_Copy(Files& store, const std::string& name) {
    const bool kept = store.safe_copy(name, Program_Directory() + DamagedFileName, LoadContext, 0);
    store.log_access_error(plat::err::FileCorrupt, name, FOP_READ,
                           kept ? std::string(LoadContext) + " (damaged file kept as " + DamagedFileName + ")"
                                : std::string(LoadContext));
    return kept;
}

// A file that could not be read to its end: kept, logged and reported.
void Keep_Damaged_File(Files& store, const std::string& name) {
    const bool kept = Keep_Damaged_Copy(store, name);
    Show_Configuration_Notice({kept ? DamagedText : DamagedNotKeptText, nullptr});
}

}  // namespace

void Files::Save_Configuration() {
    Writer w;
    for (const Config_Field& f : Configuration_Fields()) Encode_Field(f, *this, w);
    const std::vector<std::uint8_t>& image = w.bytes();

    const std::string target = Program_Directory() + FileName;
    const std::string fresh = Program_Directory() + NewFileName;
    const int handle = safe_open(SaveContext, fresh, "w+b");
    if (handle < 0) return;
    // The old file is replaced only by a new one that is complete on the disk.
    const bool written =
        safe_write(SaveContext, image.data(), 1, image.size(), handle) && safe_flush(SaveContext, handle);
    safe_close(handle);
    if (!written || !safe_move(fresh, target, SaveContext, 0)) {
        safe_delete(SaveContext, fresh);
        return;
    }
    // The rename itself reaches the disk, so that a power cut does not bring the old file back.
    plat::fs::SyncDirectory(Program_Directory());
}

void Files::Load_Configuration() {
    Set_Configuration_Defaults(*this);
    Settle_Unfinished_Save(*this);
    const std::string name = Program_Directory() + FileName;
    if (!safe_exists(LoadContext, name)) return;
    const auto image = Read_Image(*this, name);
    if (!image) return;

    Reader r(*image);
    std::int32_t code = 0;
    if (!r.i32(code) || code != ConfigFileCode) {
        // Another version's file and one whose file code alone is damaged look alike; either is
        // replaced with defaults by the next save, so a copy is kept as for any other damage.
        if (!image->empty()) Keep_Damaged_Copy(*this, name);
        Show_Configuration_Notice({MismatchText, nullptr});
        return;
    }
    const std::span<const Config_Field> fields = Configuration_Fields();
    bool whole = true;
    for (auto f = fields.begin() + 1; f != fields.end(); ++f) {
        void* const target = Configuration_Storage(*f, *this);
        const std::size_t start = r.position();
        if (!Decode(*f, target, r)) {
            whole = false;
            break;
        }
        if (!target && Configuration_Holds(*f)) Hold(*f, r.taken_since(start));
        if (const Config_Action apply = Configuration_After_Load(*f)) apply();
    }
    if (!whole) Keep_Damaged_File(*this, name);
    Finish_Configuration_Load();
}

// ---- Held values

void Hold_Configuration_Value(const Config_Field& field, void* value) {
    Writer w;
    Encode(field, value, w);
    Hold(field, w.bytes());
}

void Give_Held_Configuration(Files& store) {
    for (const Config_Field& f : Configuration_Fields()) {
        Held_Bytes& held = Held_Of(f);
        if (!held) continue;
        void* const target = Configuration_Storage(f, store);
        if (!target) continue;
        const std::vector<std::uint8_t> bytes = std::move(*held);
        held.reset();
        Reader r(bytes);
        Decode(f, target, r);
        if (const Config_Action apply = Configuration_After_Load(f)) apply();
    }
}

void Forget_Held_Configuration() {
    for (const Config_Field& f : Configuration_Fields()) Held_Of(f).reset();
}

bool Configuration_Value_Held(const Config_Field& field) {
    return Held_Of(field).has_value();
}

// ---- Contour lists

void Add_Contour_Item(plat::ComboBox& list, const std::string& item) {
    // An item equal to others goes behind them.
    std::vector<std::string> items = list.Items();
    items.insert(std::upper_bound(items.begin(), items.end(), item, Text_Order), item);
    list.SetItems(items);
}

void Fill_Default_Contours(plat::ComboBox& list, Contour_Default which) {
    std::vector<double> levels;
    const char* format = " %5.1f K";
    switch (which) {
        case Contour_Default::None:
            break;
        case Contour_Default::AbsoluteHumidity:
            levels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 18, 20};
            format = " %5.1f g/m^3";
            break;
        case Contour_Default::Temperature:
            for (int t = 220; t <= 270; t += 5) levels.push_back(t);
            for (int t = 272; t <= 302; t += 2) levels.push_back(t);
            break;
        case Contour_Default::BoundaryLayerTemperature:
            for (int t = 260; t <= 302; t += 2) levels.push_back(t);
            break;
        case Contour_Default::LiquidWater:
            for (int i = 1; i <= 22; ++i) levels.push_back(i / 100.0);
            format = "%5.3f g/m^3";
            break;
    }
    Set_Levels(list, levels, format, "");
}

double Leading_Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::int32_t Leading_Integer(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) break;
    }
    if (negative) v = -v;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
