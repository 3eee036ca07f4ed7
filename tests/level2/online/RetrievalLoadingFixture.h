// The fixture of the online loading of the retrievals (its tests in the instrument's program, and
// those of the list and messages the windows show, above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/FileTestSupport.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "retrieval/LoadingTexts.h"

namespace level2test {

class Loading_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        loading::Clear_Retrievals();
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.SPCRetrievalActive = 0;
        RAD.Spectrum_Present = 0;
        RAD.LWMRetrievalLoaded = RAD.RHPRetrievalLoaded = 0;
        RAD.HumidityScanRetrieval = 0;
        // No instrument channels known: any retrieval fits.
        RAD.BRT_Channel_Count = 0;
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override {
        SetUp_Names({});
        RAD.SPC_Channel_Count = 0;
        RAD.BRT_Channel_Count = 0;
    }
    static void Set_Channels(const std::vector<float>& frequencies) {
        RAD.BRT_Channel_Count = static_cast<std::int32_t>(frequencies.size());
        std::copy(frequencies.begin(), frequencies.end(), RAD.BRT_Frequencies);
    }
    static void SetUp_Names(const std::vector<std::string>& names) {
        RAD.MeasRetrievalCount = static_cast<std::int32_t>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) RAD.MeasRetrievalNames[i] = names[i];
    }
};

}  // namespace level2test
