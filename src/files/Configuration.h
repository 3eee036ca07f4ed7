// The configuration file "VT9K.CFG": the program's persistent settings, stored one after another
// at fixed places without names. The list of its fields lives in one table that both the
// writer and the reader of the file walk (Files::Save_Configuration, Files::Load_Configuration);
// the windows and objects that keep the settings bind their storage to the fields
// (files/ConfigurationFields.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/ConfigurationFields.h"
#include "platform/Controls.h"

class Files;

// How one field is stored.
enum class Config_Kind {
    FileCode,      // int32 830, compared on reading and never stored into a member
    Int32,         // Count int32 values
    Float32,       // Count float32 values
    Bytes,         // Count bytes, as they stand
    Int16,         // Count 16-bit values
    Text,          // Count texts (std::string): int32 L, then L bytes (Windows-1252, closing zero)
    EditInteger,   // an edit's text as int32 (atoi); read back as "%d"
    FloatList,     // a contour list: int32 N, then N float32 (each item's leading number)
    CheckNonZero,  // a check box as int32 0/1; any value but 0 checks it
    CheckOne,      // a check box as int32 0/1; only the value 1 checks it
    ByteFlag,      // a flag as one byte 0/1; only the value 1 turns it on
    FlagWord,      // a flag as byte 0 of four, the other three 0; byte 0 read as it stands
    Reserved,      // int32 0, read and discarded
    Filter         // a Filter_Settings block: six int32, then a float32
};

// Contour lists that are refilled with a default list when the file holds none.
enum class Contour_Default { None, AbsoluteHumidity, Temperature, BoundaryLayerTemperature, LiquidWater };

struct Config_Field {
    Config_Id Id;
    int Number;        // the field's number in the file (its first number for texts and lists)
    const char* Name;  // owner and member, for tests and diagnostics
    Config_Kind Kind;
    int Count = 1;                 // values of an array, texts of a text array; 1 otherwise
    const char* Format = nullptr;  // item format of a contour list
    const char* Suffix = "";       // appended to each formatted item
    Contour_Default Default = Contour_Default::None;
    Filter_Settings Filter_Default{};  // a filter block's value before the file is read
    // A member of the file store itself, which the configuration file binds on its own.
    Config_Storage Store_Member = nullptr;
};

// The fields of the file in file order.
std::span<const Config_Field> Configuration_Fields();
// The storage bound to a field inside the given file store or its owner, nullptr while none is.
void* Configuration_Storage(const Config_Field& field, Files& store);
// The storage, making its owner when that is a window due but not yet made.
void* Configuration_Storage_Making(const Config_Field& field, Files& store);
// Whether the field's owner is made at its first use: until it is made, the field's values are
// held as the file stores them (Give_Held_Configuration).
bool Configuration_Holds(const Config_Field& field);
// What applies a field's value once it is read; nullptr when nothing does.
Config_Action Configuration_After_Load(const Config_Field& field);
// Runs the steps bound to follow a read file, in their order.
void Finish_Configuration_Load();
// Tells the person at the program, when a notice is bound.
void Show_Configuration_Notice(const Config_Notice& notice);

// ---- The values of owners made at their first use, held while they are not made
// A save writes a held field's bytes as they were read; a field neither held nor reachable is
// taken from its owner, made for it (the owner's own defaults, as a start that made it would
// have saved them).
// Holds the value given (of the field's storage type) as the field's stored value.
void Hold_Configuration_Value(const Config_Field& field, void* value);
// Gives every held value whose owner has been made since to it, with the field's after-load
// step, as a load would have; those values are no longer held.
void Give_Held_Configuration(Files& store);
// Drops every held value (the owners are gone).
void Forget_Held_Configuration();
// Whether a value of the field is held.
bool Configuration_Value_Held(const Config_Field& field);

// Sets the values that Load establishes before it reads the file: the netCDF attribute texts of
// the store and the viewers' data-filter settings.
void Set_Configuration_Defaults(Files& store);

// ---- Contour lists (combo boxes whose items are levels, kept in text order as a sorted list is)
// Inserts an item at its place in text order.
void Add_Contour_Item(plat::ComboBox& list, const std::string& item);
// Empties the list and fills it with its default levels.
void Fill_Default_Contours(plat::ComboBox& list, Contour_Default which);
// The leading decimal number of a text as the C library's atof takes it (0 when none).
double Leading_Number(const std::string& text);
// The leading integer of a text as the C library's atoi takes it, limited to the int32 range.
std::int32_t Leading_Integer(const std::string& text);
