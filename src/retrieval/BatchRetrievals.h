// The retrievals of the batch transformation: the choices of the transformation window's panels
// loaded once per run, and what the level-2 file generation takes from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "retrieval/ThreadRetrievals.h"

class Batch_Retrievals : public Thread_Retrievals {
  public:
    Batch_Retrievals();

    // Columns of RetrievalUse.
    enum { Zenith = 0, Scan = 1, MetSensors = 2, IRSensors = 3 };

    // Loads the files AutoRetNames chooses, with the LWM and RHP companions of the LWP and
    // humidity choices, and fills RetrievalUse.
    void Load_Retrievals();

    // The panel choices in the order LWP, IWV, ATN, SPC, HPT, TPT, TPB, TMR: a file name or "NONE".
    std::array<std::string, 8> AutoRetNames;
    std::array<std::string, 10> RetrievalNames;
    int RetrievalNameCount = 0;
    // Per slot: Zenith, Scan, MetSensors, IRSensors; -1 in all four for a slot not loaded.
    std::int32_t RetrievalUse[20][4]{};

    // What the level-2 files take from the loaded retrievals.
    std::int32_t LV2HPCLevels[200]{};
    std::int32_t LV2HPCLevelCount = 0;
    std::int32_t LV2TPCLevels[200]{};
    std::int32_t LV2TPCLevelCount = 0;
    std::int32_t LV2TPBLevels[200]{};
    std::int32_t LV2TPBLevelCount = 0;
    float LV2SPCFrequencies[200]{};
    std::int32_t LV2SPCFrequencyCount = 0;
    std::uint8_t HPTScanInstalled = 0;
    std::uint8_t RHPInstalled = 0;
    std::uint8_t LWMInstalled = 0;
    std::uint8_t SPCInstalled = 0;

  protected:
    void Apply_Retrieval_Settings(int slot) override;

  private:
    void Add_Name(const std::string& name);
    void Fill_Use(int slot);
    // A refused file into the file log with what was wrong.
    void Log_Refusal(const std::string& name, const std::string& path);
};
