// The worker of one concatenation slot of the file job hub. Each job appends an hourly data
// file to its daily file, or makes it the daily file when there is none yet.
#pragma once

#include <cstdint>
#include <string>

#include "export/FileJobWorker.h"

class TConcatFile : public File_Job_Worker {
  public:
    TConcatFile(THiddenVT9K& hub, int slot, plat::Event& wake);
    ~TConcatFile() override;

  protected:
    // kind: JOB_ARCHIVE_CONCAT or JOB_MULTI_CONCAT.
    void Run_Job(const std::string& hourly, std::uint8_t kind) override;

  private:
    // The first hourly file of a day becomes the daily file.
    bool Start_Daily_File(const std::string& hourly, const std::string& daily);
    bool Delete_Hourly_Wanted(std::uint8_t kind) const;
};
