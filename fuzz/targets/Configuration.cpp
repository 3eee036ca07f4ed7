// The configuration file "VT9K.CFG": any bytes in it, read by the program's own load at start,
// with every window in place that the fields are read into.
// Seeds: the file the program saves with its defaults, and with changed lists and texts.
#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "shell/TForm1.h"

namespace {

const std::string kFile = "VT9K.CFG";

void Write_Seeds() {
    FileStore.Save_Configuration();
    fuzz::Seed("configuration-defaults", fuzz::Read_File(fuzz::Program_Dir() + kFile));
    Form1->GenASCII = 1;
    Form1->DataDir = fuzz::Program_Dir() + "DATA/\xC3\xA4/";
    FileStore.NetCDFTexts[0] = " Station \xC2\xB0 text";
    FileStore.Save_Configuration();
    fuzz::Seed("configuration-changed", fuzz::Read_File(fuzz::Program_Dir() + kFile));
}

void Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Write_File(fuzz::Program_Dir() + kFile, {reinterpret_cast<const char*>(data), size});
    FileStore.Load_Configuration();
    // A damaged file leaves its copy and a log entry; they would pile up over the run.
    for (const char* left : {"VT9K.CFG.BAD", "FileAccessErrors.LOG"})
        plat::fs::DeleteFile(fuzz::Program_Dir() + left);
}

}  // namespace

const fuzz::Registration Registered{{"configuration", fuzz::Windows::Always, Write_Seeds, Run}};
