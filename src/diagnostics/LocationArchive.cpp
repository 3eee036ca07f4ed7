// The archive of named station positions of the azimuth adjustment window, "LOCATION.ARC" in the
// program directory: an int32 count, then per entry a 50-byte name ended by a zero byte inside
// the field, the latitude and the longitude (float32 degrees, north and east positive), in the
// order they were added.
#include <algorithm>
#include <array>
#include <cstring>

#include "base/MessageTexts.h"
#include "base/PositionText.h"
#include "base/TextTable.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "files/CountedEntries.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

namespace {

constexpr std::size_t kNameBytes = 50;
constexpr std::int64_t kEntryBytes = 58;

std::string Archive_Path(const char* name = LocationArchiveFile) {
    return (Form1 ? Form1->ProgramDir : std::string()) + name;
}

std::string Context(const char* handler) {
    return std::string("AdjustAzimuth --> TAzimuthAdjustment::") + handler;
}

struct Entry {
    std::array<char, kNameBytes> name{};
    float latitude = 0.0f, longitude = 0.0f;
};

// The name in 8-bit characters, ended by a zero byte; the rest of the field is zero. A name
// longer than the field is refused rather than cut.
bool Name_Field(const std::string& text, std::array<char, kNameBytes>& field) {
    const std::string bytes = plat::Utf8ToCp1252(text);
    if (bytes.size() >= kNameBytes) return false;
    field.fill(0);
    std::copy(bytes.begin(), bytes.end(), field.begin());
    return true;
}

std::string Name_Text(const std::array<char, kNameBytes>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return plat::Cp1252ToUtf8(std::string(field.begin(), end));
}

bool Read_Entry(const std::string& context, Entry& e, int h) {
    return FileStore.safe_read(context, e.name.data(), 1, kNameBytes, h) &&
           FileStore.safe_read(context, &e.latitude, 4, 1, h) &&
           FileStore.safe_read(context, &e.longitude, 4, 1, h);
}

bool Write_Entry(const std::string& context, const Entry& e, int h) {
    return FileStore.safe_write(context, e.name.data(), 1, kNameBytes, h) &&
           FileStore.safe_write(context, &e.latitude, 4, 1, h) &&
           FileStore.safe_write(context, &e.longitude, 4, 1, h);
}

// The entries the archive's count stands for: no more than whole entries follow it.
std::int32_t Counted_Entries(std::int32_t n, std::int64_t size) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(size - 4, 0) / kEntryBytes));
}

std::string Entry_Bytes(const Entry& e) {
    std::string bytes(e.name.data(), kNameBytes);
    bytes.append(reinterpret_cast<const char*>(&e.latitude), 4);
    bytes.append(reinterpret_cast<const char*>(&e.longitude), 4);
    return bytes;
}

// Writes a new archive holding the one entry.
bool Start_Archive(const std::string& context, const std::string& path, const Entry& e) {
    const int h = FileStore.safe_open(context, path, "w+b");
    if (h < 0) return false;
    const std::int32_t n = 1;
    const bool ok = FileStore.safe_write(context, &n, 4, 1, h) && Write_Entry(context, e, h);
    FileStore.safe_close(h);
    return ok;
}

// The entry goes where the counted entries end, never after bytes beyond them (an add whose count
// was never raised, or one cut short): those are kept in a copy and cut off, so that the new
// entry is the one listed last.
bool Append_To_Archive(const std::string& context, const Entry& e) {
    const std::string path = Archive_Path();
    if (!FileStore.safe_exists(context, path)) return Start_Archive(context, path, e);
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return false;
    std::int32_t n = 0;
    const std::int64_t size = FileStore.safe_size(h);
    const bool counted = FileStore.safe_read(context, &n, 4, 1, h);
    FileStore.safe_close(h);
    if (!counted) {
        // Too short for its count: kept as it is, and begun anew.
        if (size > 0 && Keep_Copy_Of_Stray_Bytes(FileStore, context, path, 0, size).empty()) return false;
        return Start_Archive(context, path, e);
    }
    Counted_Append a;
    a.Path = path;
    a.Counted = Counted_Entries(n, size);
    a.Counted_End = 4 + kEntryBytes * a.Counted;
    a.Count_Offset = 0;
    a.New_Count = a.Counted + 1;
    return Append_Counted_Entry(FileStore, context, a, Entry_Bytes(e));
}

void Notice(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

constexpr int kNameTooLong = mt::Loc_Name_Too_Long;

}  // namespace

void TAzimuthAdjustment::LoadLocationArchive() {
    const std::string context = Context("LoadLocationArchive");
    LocArchive.ClearItems();
    const std::string path = Archive_Path();
    if (!FileStore.safe_exists(context, path)) return;
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return;
    std::int32_t n = 0;
    // The count is trusted only as far as whole entries follow it: a short file lists what it holds.
    if (FileStore.safe_read(context, &n, 4, 1, h)) {
        n = Counted_Entries(n, FileStore.safe_size(h));
        for (std::int32_t i = 0; i < n; ++i) {
            Entry e;
            if (!Read_Entry(context, e, h)) break;
            LocArchive.AddItem(Name_Text(e.name));
        }
    }
    FileStore.safe_close(h);
    if (LocArchive.ItemCount() > 0) LocArchive.SetItemIndex(0);
}

void TAzimuthAdjustment::get_new_position_from_archive() {
    const std::string context = Context("get_new_position_from_archive");
    const int index = LocArchive.ItemIndex();
    if (index < 0) return;
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    const int h = FileStore.safe_open(context, Archive_Path(), "rb");
    if (h >= 0) {
        Entry e;
        if (FileStore.safe_seek(h, 4 + kEntryBytes * index, 0) >= 0 && Read_Entry(context, e, h)) {
            RAD.Location_Name = Name_Text(e.name);
            Location.SetText(RAD.Location_Name);
            RAD.GPS_Latitude[s] = e.latitude;
            RAD.GPS_Longitude[s] = e.longitude;
        }
        FileStore.safe_close(h);
    }
    Show_Location();
    if (Form1) {
        const std::string text = position_text::Both(RAD.GPS_Latitude[s], RAD.GPS_Longitude[s]);
        Form1->GPSPos_M.SetCaption(text);
        Form1->GPSPos_S.SetCaption(text);
    }
}

void TAzimuthAdjustment::LocArchiveChange() {
    get_new_position_from_archive();
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    if (RAD.Connected || ETHCOM.Use_TCP[s]) RAD.Post_Utility_Command(9, Selected_MS);
}

void TAzimuthAdjustment::LocArchiveDblClick() {
    get_new_position_from_archive();
}

void TAzimuthAdjustment::AddToArchiveButClick() {
    const std::string context = Context("AddToArchiveButClick");
    Apply_Longitude();
    Apply_Latitude();
    Entry e;
    if (!Name_Field(Location.Text(), e.name)) {
        Notice(Program_Text(kNameTooLong));
        return;
    }
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    e.latitude = RAD.GPS_Latitude[s];
    e.longitude = RAD.GPS_Longitude[s];
    if (!Append_To_Archive(context, e)) {
        Notice(Program_Text(mt::Loc_Not_Written));
        return;
    }
    LocArchive.AddItem(Name_Text(e.name));
    Notice(Program_Text(447));  // "New location entry added to archive."
    LocArchive.SetItemIndex(0);
}

void TAzimuthAdjustment::OverwriteEntryButClick() {
    const std::string context = Context("OverwriteEntryButClick");
    if (!YesNoDialog ||
        !YesNoDialog->decide(Program_Text(651)))  // "Are you sure to overwrite the current location entry?"
        return;
    const int index = LocArchive.ItemIndex();
    if (index < 0) return;
    Entry e;
    if (!Name_Field(RAD.Location_Name, e.name)) {
        Notice(Program_Text(kNameTooLong));
        return;
    }
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    e.latitude = RAD.GPS_Latitude[s];
    e.longitude = RAD.GPS_Longitude[s];
    const int h = FileStore.safe_open(context, Archive_Path(), "r+b");
    if (h >= 0) {
        if (FileStore.safe_seek(h, 4 + kEntryBytes * index, 0) >= 0) Write_Entry(context, e, h);
        FileStore.safe_close(h);
    }
    LoadLocationArchive();
    Notice(Program_Text(448));  // "Location entry has been overwritten successfully!"
}

void TAzimuthAdjustment::DelFromArchiveButClick() {
    const std::string context = Context("DelFromArchiveButClick");
    if (!YesNoDialog ||
        !YesNoDialog->decide(Program_Text(652)))  // "Are you sure to delete the current location entry?"
        return;
    const int index = LocArchive.ItemIndex();
    if (index < 0) return;
    const std::string path = Archive_Path(), temp = Archive_Path("TEMP.ARC");
    if (LocArchive.ItemCount() == 1) {
        FileStore.safe_delete(context, path);
        LoadLocationArchive();
        return;
    }
    const int in = FileStore.safe_open(context, path, "rb");
    if (in < 0) return;
    const int out = FileStore.safe_open(context, temp, "w+b");
    if (out < 0) {
        FileStore.safe_close(in);
        return;
    }
    std::int32_t n = 0;
    bool ok = FileStore.safe_read(context, &n, 4, 1, in);
    const std::int32_t rest = n - 1;
    ok = ok && FileStore.safe_write(context, &rest, 4, 1, out);
    for (int i = 0; ok && i < LocArchive.ItemCount(); ++i) {
        Entry e;
        ok = Read_Entry(context, e, in);
        if (ok && i != index) ok = Write_Entry(context, e, out);
    }
    FileStore.safe_close(in);
    FileStore.safe_close(out);
    // The archive is replaced only by a complete copy: a failed one leaves it as it was.
    if (!ok) {
        FileStore.safe_delete(context, temp);
        return;
    }
    FileStore.safe_delete(context, path);
    FileStore.safe_move(temp, path, context, 0);
    LoadLocationArchive();
    LocArchive.SetItemIndex(0);
}
