// The worker of one conversion slot of the file job hub. Each job runs the exports of its
// kind on one data file: ASCII and BUFR as the data-format settings ask (automatic jobs), or one
// of ASCII, netCDF, BUFR and the split of a brightness-temperature file.
#pragma once

#include <cstdint>
#include <string>

#include "export/FileJobWorker.h"

class TConvert : public File_Job_Worker {
  public:
    TConvert(THiddenVT9K& hub, int slot, plat::Event& wake);
    ~TConvert() override;

    // 1 when the file part of the name starts with "CS_" (any letter case): a current-sample file.
    static std::uint8_t Current_Sample_Flag(const std::string& fileName);

  protected:
    void Run_Job(const std::string& fileName, std::uint8_t kind) override;

  private:
    // The outcome of the job's export (an automatic job, which may run two, gives its last).
    Export_Outcome Run_Exports(const std::string& fileName, std::uint8_t kind);
};
