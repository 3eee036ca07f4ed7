// The detector voltage files (".VLT") of the diagnostics window's recording, through the file
// store. Loading replaces the window's recording only when the whole file was read; the store
// keeps the description of the last new-layout file read (Files::VLT_*).
#pragma once

#include <string>

class Files;

void store_voltage_file_new(Files& f, const std::string& fileName);
bool load_voltage_file_new(Files& f, const std::string& fileName);
bool load_voltage_file_old(Files& f, const std::string& fileName);
